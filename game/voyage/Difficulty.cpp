/*
 * Keeps the chosen level in the preferences under its name and turns a level into the multipliers
 * for prices, costs and pace. Choose writes what Name gives and Current reads it back through
 * FromName.
 */
#include "game/voyage/Difficulty.h"

#include "engine/files/Prefs.h"

namespace starhop {

Difficulty::Level Difficulty::Current() {
    return FromName(engine::Prefs::GetString(kPreference, "Standard")).value_or(Level::Standard);
}

// Compares with Name's own output, so the two cannot drift apart. The match is case-sensitive:
// "hard" gives nothing, which Current turns into Standard.
std::optional<Difficulty::Level> Difficulty::FromName(const std::string& name) {
    // A new level must be added to this list too, or its stored name would read back as Standard.
    for (Level level : {Level::Relaxed, Level::Standard, Level::Hard})
        if (name == Name(level)) return level;
    return std::nullopt;
}

void Difficulty::Choose(Level level) { engine::Prefs::SetString(kPreference, Name(level)); }

Difficulty::Level Difficulty::Next(Level level) {
    switch (level) {
        case Level::Relaxed: return Level::Standard;
        case Level::Standard: return Level::Hard;
        case Level::Hard: return Level::Relaxed;
    }
    return Level::Standard;
}

std::string Difficulty::Name(Level level) {
    switch (level) {
        case Level::Relaxed: return "Relaxed";
        case Level::Standard: return "Standard";
        case Level::Hard: return "Hard";
    }
    return "Standard";
}

float Difficulty::PriceScale(Level level) {
    return level == Level::Relaxed ? 0.6f : level == Level::Hard ? 1.6f : 1.0f;
}

float Difficulty::CostScale(Level level) {
    return level == Level::Relaxed ? 0.5f : level == Level::Hard ? 2.0f : 1.0f;
}

float Difficulty::PaceScale(Level level) {
    return level == Level::Relaxed ? 0.7f : level == Level::Hard ? 1.5f : 1.0f;
}

}  // namespace starhop
