/*
 * Works in one direction: the button actions only write to the stored settings, and Update reads
 * them back into the labels every frame. No action touches a label, so what is shown is always
 * what was stored.
 */
#include "game/voyage/SettingsPanel.h"

#include <algorithm>
#include <string>

#include "game/voyage/FirstVoyageGuide.h"
#include "game/voyage/Settings.h"

namespace starhop {

namespace {

constexpr const char* kSizeNames[Settings::kTextSizes] = {"Normal", "Large", "Largest"};

// Steps a stored setting by `by` within [0, high], from its present value.
void Step(const char* key, int present, int by, int high) {
    // At an end of the range the clamp stores the same value again: 10 stepped up gives 11, cut to
    // 10.
    Settings::Store(key, std::clamp(present + by, 0, high));
}

// Turns a gain back into its stored step. The added half guards against a float product just under
// a whole number, which the cast would cut to the step below: 0.8 gives 8.5, cut to 8.
int Tenths(float volume) { return static_cast<int>(volume * Settings::kVolumeSteps + 0.5f); }

std::string Volume(float volume) {
    const int tenths = Tenths(volume);
    return tenths == 0 ? "Off" : std::to_string(tenths * 10) + "%";
}

}  // namespace

void SettingsPanel::Update() {
    MusicValue->text = Volume(Settings::MusicVolume());
    SoundValue->text = Volume(Settings::SoundVolume());
    // The getter's range check keeps this index inside kSizeNames.
    TextValue->text = kSizeNames[Settings::TextSize()];
    ColoursValue->text = Settings::SafeColours() ? "Colour-blind safe" : "Standard";
    MotionValue->text = Settings::ReducedMotion() ? "Reduced" : "Full";
    GuideValue->text = FirstVoyageGuide::AnySeen() ? "Show the guide again" : "Guide shows on the way";
}

// The gain is turned back into tenths before stepping, so 0.8 becomes 8 and 9 is stored.
void SettingsPanel::MusicUp() { Step(Settings::kMusicKey, Tenths(Settings::MusicVolume()), 1, Settings::kVolumeSteps); }
void SettingsPanel::MusicDown() { Step(Settings::kMusicKey, Tenths(Settings::MusicVolume()), -1, Settings::kVolumeSteps); }
void SettingsPanel::SoundUp() { Step(Settings::kSoundKey, Tenths(Settings::SoundVolume()), 1, Settings::kVolumeSteps); }
void SettingsPanel::SoundDown() { Step(Settings::kSoundKey, Tenths(Settings::SoundVolume()), -1, Settings::kVolumeSteps); }
void SettingsPanel::TextLarger() { Step(Settings::kTextKey, Settings::TextSize(), 1, Settings::kTextSizes - 1); }
void SettingsPanel::TextSmaller() { Step(Settings::kTextKey, Settings::TextSize(), -1, Settings::kTextSizes - 1); }
void SettingsPanel::ToggleColours() { Settings::Store(Settings::kPaletteKey, Settings::SafeColours() ? 0 : 1); }
void SettingsPanel::ToggleMotion() { Settings::Store(Settings::kMotionKey, Settings::ReducedMotion() ? 0 : 1); }
void SettingsPanel::ShowGuideAgain() { FirstVoyageGuide::ShowAgain(); }

}  // namespace starhop
