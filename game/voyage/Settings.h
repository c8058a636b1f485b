#pragma once
// The player's settings: music and sound volume, text size, a palette safe
// for colour-blind eyes and reduced motion. They live in the preference
// store, so they are kept across runs, and are read wherever they apply, so a
// change shows at once.
#include <string>

namespace starhop {

class Settings {
public:
    static constexpr int kVolumeSteps = 10;   // a volume is 0..10 tenths
    static constexpr int kTextSizes = 3;      // normal, large, largest
    static constexpr const char* kMusicKey = "MusicVolume";
    static constexpr const char* kSoundKey = "SoundVolume";
    static constexpr const char* kTextKey = "TextSize";
    static constexpr const char* kPaletteKey = "SafeColours";
    static constexpr const char* kMotionKey = "ReducedMotion";

    // Volumes as gains, 0 to 1; 0.8 until the player sets one.
    static float MusicVolume();
    static float SoundVolume();
    // 0 (normal) to kTextSizes - 1, and the factor text is drawn at.
    static int TextSize();
    static float TextScale();
    static bool SafeColours();
    static bool ReducedMotion();

    // A stored whole number, or `fallback` when the key is absent or holds
    // anything but a number within [low, high].
    static int Stored(const std::string& key, int fallback, int low, int high);
    static void Store(const std::string& key, int value);
};

}  // namespace starhop
