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
    // The whole state of the stream: a saved game puts it back to go on
    // drawing exactly what it would have drawn.
    static std::uint64_t State() { return state_; }
    static void SetState(std::uint64_t state) { state_ = state; }
    // One step of the generator underneath (splitmix64) on a state of the
    // caller's own: for draws that must leave the game's stream untouched.
    static std::uint64_t SplitMix64(std::uint64_t& state);

private:
    static std::uint64_t Next();
    inline static std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

}  // namespace engine
