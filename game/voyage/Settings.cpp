/*
 * Turns stored strings into checked numbers: every getter goes through Stored with its own
 * fallback and range, and nothing is cached, so a value written by Store is what the next getter
 * reads.
 */
#include "game/voyage/Settings.h"

#include <cstdlib>

#include "engine/files/Prefs.h"

namespace starhop {

namespace {

constexpr int kDefaultVolume = 8;
constexpr float kTextScales[Settings::kTextSizes] = {1.0f, 1.15f, 1.3f};

}  // namespace

int Settings::Stored(const std::string& key, int fallback, int low, int high) {
    const std::string text = engine::Prefs::GetString(key, "");
    if (text.empty()) return fallback;
    char* end = nullptr;
    // The end pointer shows whether the whole text was a number: "7x" stops at the x and falls
    // back. A number too big for long comes back as the largest long, which the range check
    // refuses.
    const long value = std::strtol(text.c_str(), &end, 10);
    // A hand-edited or damaged file must not reach the mixer or the fonts.
    if (*end != '\0' || value < low || value > high) return fallback;
    return static_cast<int>(value);
}

void Settings::Store(const std::string& key, int value) { engine::Prefs::SetString(key, std::to_string(value)); }

float Settings::MusicVolume() {
    return static_cast<float>(Stored(kMusicKey, kDefaultVolume, 0, kVolumeSteps)) / kVolumeSteps;
}

float Settings::SoundVolume() {
    return static_cast<float>(Stored(kSoundKey, kDefaultVolume, 0, kVolumeSteps)) / kVolumeSteps;
}

int Settings::TextSize() { return Stored(kTextKey, 0, 0, kTextSizes - 1); }

// TextSize stays within 0 to kTextSizes - 1, so the index always fits the table.
float Settings::TextScale() { return kTextScales[TextSize()]; }

bool Settings::SafeColours() { return Stored(kPaletteKey, 0, 0, 1) == 1; }

bool Settings::ReducedMotion() { return Stored(kMotionKey, 0, 0, 1) == 1; }

}  // namespace starhop
