// The random source behind task drawing and the clock that reseeds it, as small interfaces
// so that tests can script every draw.
#pragma once

#include <array>
#include <cstdint>

namespace trainer {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // The next value, evenly spread, 0 <= r < 1.
    virtual float next() = 0;
    // Mixes `seed` into the state. Reseeding with the same number as the time before does
    // not restart the sequence.
    virtual void reseed(float seed) = 0;
};

// xoshiro128** seeded through SplitMix64; a reseed feeds the seed's bits and the current
// state through SplitMix64 again, so no seed ever replays an earlier stretch of draws.
class MixingRandom final : public RandomSource {
public:
    MixingRandom();
    float next() override;
    void reseed(float seed) override;

private:
    std::array<std::uint32_t, 4> state_{};
};

class Clock {
public:
    virtual ~Clock() = default;
    // Local time of day in seconds since midnight, with its fraction.
    virtual float secondsSinceMidnight() = 0;
};

class SystemClock final : public Clock {
public:
    float secondsSinceMidnight() override;
};

} // namespace trainer
