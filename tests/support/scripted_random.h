// A random source for tests: it returns the values it is given, in order, and logs every
// call, so a test can force any task and check the reseeds around each draw.
#pragma once

#include "random_source.h"

#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace trainer::testing {

class ScriptedRandom final : public RandomSource {
public:
    // Shared with the test, which can go on scripting after handing the source to a window.
    struct Script {
        std::deque<float> values;
        std::string log; // "R" for a reseed, "N" for a draw
        std::vector<float> seeds;
    };

    explicit ScriptedRandom(std::shared_ptr<Script> script)
        : script_(std::move(script)) {}
    explicit ScriptedRandom(const std::vector<float>& values)
        : script_(std::make_shared<Script>()) {
        script_->values.assign(values.begin(), values.end());
    }

    float next() override {
        script_->log += 'N';
        if (script_->values.empty()) {
            ADD_FAILURE() << "more draws than scripted";
            return 0.0F;
        }
        const float r = script_->values.front();
        script_->values.pop_front();
        return r;
    }
    void reseed(float seed) override {
        script_->log += 'R';
        script_->seeds.push_back(seed);
    }

    const std::string& log() const { return script_->log; }
    const std::vector<float>& seeds() const { return script_->seeds; }
    bool exhausted() const { return script_->values.empty(); }

private:
    std::shared_ptr<Script> script_;
};

// The value that makes a draw over 1..n come out as `draw`: the middle of its band.
inline float drawValue(int draw, int n) {
    return static_cast<float>((draw - 0.5) / n);
}

} // namespace trainer::testing
