// The production random source and clock: the range of the draws, and reseeds that never
// replay a stretch of earlier draws.
#include "random_source.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace trainer {
namespace {

std::vector<float> drawMany(RandomSource& random, int n) {
    std::vector<float> draws;
    for (int i = 0; i < n; ++i) {
        draws.push_back(random.next());
    }
    return draws;
}

TEST(MixingRandom, DrawsAreMultiplesOfTwoToTheMinus24BelowOne) {
    MixingRandom random;
    for (int i = 0; i < 100'000; ++i) {
        const float r = random.next();
        ASSERT_GE(r, 0.0F);
        ASSERT_LT(r, 1.0F);
        const float scaled = r * 0x1p24F;
        ASSERT_EQ(scaled, std::floor(scaled)) << r;
    }
}

TEST(MixingRandom, DrawsAreEvenlySpread) {
    MixingRandom random;
    constexpr int kDraws = 160'000;
    constexpr int kBins = 16;
    std::array<int, kBins> counts{};
    for (int i = 0; i < kDraws; ++i) {
        ++counts[static_cast<int>(random.next() * kBins)];
    }
    // 10000 expected per bin, sigma about 97: six sigma either side.
    for (int bin = 0; bin < kBins; ++bin) {
        EXPECT_NEAR(counts[bin], kDraws / kBins, 600) << "bin " << bin;
    }
}

TEST(MixingRandom, TheSameSeedTwiceDoesNotRestartTheSequence) {
    MixingRandom random;
    random.reseed(43200.5F);
    const std::vector<float> first = drawMany(random, 8);
    random.reseed(43200.5F);
    const std::vector<float> second = drawMany(random, 8);
    EXPECT_NE(first, second);

    // Two reseeds in a row, with no draw between, move the state on as well.
    random.reseed(7.0F);
    random.reseed(7.0F);
    const std::vector<float> third = drawMany(random, 8);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
}

TEST(MixingRandom, AReseedBeforeEveryDrawStillGivesFreshValues) {
    // As in the divisions loop, where the clock has not ticked between the passes. A
    // restarted sequence would give one value over and over; a chance repeat among 200
    // draws from 2^24 values is already rare.
    MixingRandom random;
    std::vector<float> draws;
    for (int i = 0; i < 200; ++i) {
        random.reseed(0.0F);
        draws.push_back(random.next());
    }
    std::sort(draws.begin(), draws.end());
    const auto distinct = std::unique(draws.begin(), draws.end()) - draws.begin();
    EXPECT_GE(distinct, 195);
}

TEST(MixingRandom, TwoSourcesStartApart) {
    MixingRandom a;
    MixingRandom b;
    EXPECT_NE(drawMany(a, 8), drawMany(b, 8));
}

TEST(SystemClock, SecondsOfTheDay) {
    SystemClock clock;
    const float seconds = clock.secondsSinceMidnight();
    EXPECT_GE(seconds, 0.0F);
    EXPECT_LE(seconds, 86401.0F); // a leap second may run past the day's end
}

} // namespace
} // namespace trainer
