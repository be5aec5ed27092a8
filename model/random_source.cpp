// The production random source (xoshiro128** fed through SplitMix64) and the wall clock
// that reseeds it.
#include "random_source.h"

#include <bit>
#include <chrono>
#include <ctime>
#include <random>

namespace trainer {

namespace {

constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;

// The SplitMix64 output function: a bijection of 64-bit words with full avalanche.
constexpr std::uint64_t mix64(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// One SplitMix64 step from state `z`.
constexpr std::uint64_t splitMix64(std::uint64_t z) {
    return mix64(z + kGoldenGamma);
}

std::uint64_t startingEntropy() {
    try {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    } catch (...) {
        // No entropy source on this machine: the time will do, the state is reseeded from
        // the clock before every draw anyway.
        return static_cast<std::uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
    }
}

} // namespace

MixingRandom::MixingRandom() {
    const std::uint64_t high = splitMix64(startingEntropy());
    const std::uint64_t low = splitMix64(high);
    state_ = {static_cast<std::uint32_t>(high >> 32), static_cast<std::uint32_t>(high),
              static_cast<std::uint32_t>(low >> 32), static_cast<std::uint32_t>(low)};
    if (high == 0 && low == 0) {
        state_[0] = 1; // xoshiro never leaves the all-zero state
    }
}

float MixingRandom::next() {
    const std::uint32_t result = std::rotl(state_[1] * 5, 7) * 9;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 11);
    // The top 24 bits fill a single's significand exactly; the largest is 1 - 2^-24.
    return static_cast<float>(result >> 8) * 0x1p-24F;
}

void MixingRandom::reseed(float seed) {
    // The map from old state to new is a bijection for every seed (each half goes through
    // a bijective mix, the second keyed by the first), so a reseed never merges two
    // states, and reseeding twice with the same time of day still moves the state on.
    const std::uint64_t seedBits = std::bit_cast<std::uint32_t>(seed);
    const std::uint64_t oldHigh = (static_cast<std::uint64_t>(state_[0]) << 32) | state_[1];
    const std::uint64_t oldLow = (static_cast<std::uint64_t>(state_[2]) << 32) | state_[3];
    const std::uint64_t high = splitMix64(oldHigh ^ mix64(seedBits));
    const std::uint64_t low = splitMix64(oldLow ^ high);
    state_ = {static_cast<std::uint32_t>(high >> 32), static_cast<std::uint32_t>(high),
              static_cast<std::uint32_t>(low >> 32), static_cast<std::uint32_t>(low)};
    if (high == 0 && low == 0) {
        state_[0] = 1;
    }
}

float SystemClock::secondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    const double fraction = duration<double>(now - system_clock::from_time_t(whole)).count();
    std::tm local{};
    if (localtime_r(&whole, &local) == nullptr) {
        // Without a time zone the day is the UTC one.
        return static_cast<float>(static_cast<double>(whole % 86400) + fraction);
    }
    const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
    return static_cast<float>(seconds);
}

} // namespace trainer
