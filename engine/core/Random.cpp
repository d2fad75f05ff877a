/*
 * Produces repeatable random numbers from one seed. Reseed derives a separate seed for each
 * stream, and SplitMix spreads that seed over the four state words the generator steps through.
 * Range, Value and RangeF each map raw 64-bit draws to their result. The streams are created on
 * first use, which also registers their reset, so results depend on the last seed and on the order
 * of draws within a stream.
 */
#include "engine/core/Random.h"

#include <array>
#include <cstddef>
#include <limits>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

struct Streams {
    uint64_t seed = 0;
    std::array<RandomGenerator, static_cast<std::size_t>(RandomStream::Count)> generators;
    Streams() { Reseed(0x1D1E4E50ull); }
    void Reseed(uint64_t s) {
        seed = s;
        for (std::size_t i = 0; i < generators.size(); ++i) {
            generators[i].Seed(s * 0x100000001B3ull + i * 0x9E3779B97F4A7C15ull + i);
        }
    }
};

// Joins the one process reset: every stream starts again from the last seed given (a seed set before
// the game boots stays in force through the boot's reset).
Streams& TheStreams() {
    static Streams streams;
    static const bool registered = ProcessState::Register("engine.Random", [] { streams.Reseed(streams.seed); });
    (void)registered;
    return streams;
}

}  // namespace

void RandomGenerator::Seed(uint64_t seed) {
    uint64_t x = seed;
    for (uint64_t& s : state_) s = SplitMix(x);
}

// xoshiro256**
uint64_t RandomGenerator::NextU64() {
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits first, because INT_MIN to INT_MAX spans 4294967295, which an int cannot
    // hold.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps the draw unbiased.
    const uint64_t limit = std::numeric_limits<uint64_t>::max() - (std::numeric_limits<uint64_t>::max() % span);
    uint64_t v;
    do {
        v = NextU64();
    } while (v >= limit);
    // For a span of 10 the limit ends in 610, a multiple of 10, so draws from there up to the
    // maximum, ending in 615, are repeated.
    return static_cast<int>(minInclusive + static_cast<int64_t>(v % span));
}

float RandomGenerator::Value() {
    // The top 24 bits fit a float exactly; the largest, 16777215 / 16777216, stays below 1.
    return static_cast<float>(NextU64() >> 40) * (1.0f / 16777216.0f);
}

float RandomGenerator::RangeF(float minInclusive, float maxInclusive) {
    // Dividing by 16777215 instead lets the largest draw reach t = 1, and so the upper bound.
    const float t = static_cast<float>(NextU64() >> 40) * (1.0f / 16777215.0f);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

void Random::SeedAll(uint64_t seed) { TheStreams().Reseed(seed); }

RandomGenerator& Random::Get(RandomStream stream) {
    std::size_t i = static_cast<std::size_t>(stream);
    // An out-of-range stream falls back to index 0, the Battle stream.
    if (i >= TheStreams().generators.size()) i = 0;
    return TheStreams().generators[i];
}

uint64_t Random::LastSeed() { return TheStreams().seed; }

}  // namespace engine
