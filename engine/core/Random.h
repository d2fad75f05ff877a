#pragma once
// [SECTION] Random
// One seedable service with separate streams, so that a seed replays a battle exactly and
// presentation draws (camera shake, effect jitter) never change a result. The generator and the
// range mapping are our own (not std distributions) so sequences are the same on every library.

#include <cstdint>
#include <vector>

namespace engine {

enum class RandomStream { Battle = 0, Presentation = 1, Meta = 2, Count = 3 };

class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) { Seed(seed); }
    void Seed(uint64_t seed);

    uint64_t NextU64();
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float RangeF(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1).
    float Value();

private:
    uint64_t state_[4];
};

class Random {
public:
    // Reseeds every stream from one seed; each stream gets its own derived seed.
    static void SeedAll(uint64_t seed);
    static RandomGenerator& Get(RandomStream stream);
    static RandomGenerator& Battle() { return Get(RandomStream::Battle); }
    static RandomGenerator& Presentation() { return Get(RandomStream::Presentation); }
    static RandomGenerator& Meta() { return Get(RandomStream::Meta); }
    static uint64_t LastSeed();
};

}  // namespace engine
