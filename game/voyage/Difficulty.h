#pragma once
// How hard the voyage is, chosen before departure and kept as a preference.
// Standard leaves every number as the content gives it; Relaxed and Hard
// scale what stores charge, what events cost and how thick the asteroid
// field grows. A saved voyage keeps the difficulty it was begun at, and
// Continue sets it again before the voyage is rebuilt.
#include <optional>
#include <string>

namespace starhop {

class Difficulty {
public:
    enum class Level { Relaxed, Standard, Hard };
    inline static const std::string kPreference = "Difficulty";

    static Level Current();  // Standard when nothing (or nonsense) is kept
    static void Choose(Level level);
    static Level Next(Level level);  // Relaxed, Standard, Hard, then Relaxed again
    static std::string Name(Level level);
    // Nothing for a name that is not one of the three.
    static std::optional<Level> FromName(const std::string& name);

    static float PriceScale(Level level);  // store prices
    static float CostScale(Level level);   // what events take (never what they give)
    static float PaceScale(Level level);   // asteroid launches a second
};

}  // namespace starhop
