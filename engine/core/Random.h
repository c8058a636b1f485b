#pragma once
// The one random generator of the game. Integers only: every draw is a whole
// number in [min, max). The mapping from the raw stream to a range is our own,
// so a seed gives the same draws with every standard library.
#include <cstdint>

namespace engine {

class Random {
public:
    // A whole number in [min, max); an empty or reversed range gives min.
    static int Range(int min, int max);
    static void InitState(std::uint64_t seed);

private:
    static std::uint64_t Next();
    inline static std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

}  // namespace engine
