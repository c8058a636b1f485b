/*
 * Answers each request from one of two fixed colour sets, reading the stored setting at every
 * call, so a new choice counts from the next call. InPresentPalette goes the other way first, from
 * a colour to its meaning.
 */
#include "game/voyage/Palette.h"

#include "game/voyage/Settings.h"

namespace starhop {

namespace {

constexpr engine::Color kGood{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kCaution{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
constexpr engine::Color kDanger{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kSafeGood{0.34f, 0.71f, 0.91f, 1.0f};
constexpr engine::Color kSafeCaution{0.94f, 0.89f, 0.26f, 1.0f};
constexpr engine::Color kSafeDanger{0.84f, 0.37f, 0.0f, 1.0f};

}  // namespace

engine::Color Palette::Good() { return Settings::SafeColours() ? kSafeGood : kGood; }

engine::Color Palette::Caution() { return Settings::SafeColours() ? kSafeCaution : kCaution; }

engine::Color Palette::Danger() { return Settings::SafeColours() ? kSafeDanger : kDanger; }

// With the safe set chosen, kGood comes back as kSafeGood and kSafeGood as itself, so repeated
// calls change nothing.
engine::Color Palette::InPresentPalette(engine::Color colour) {
    if (colour == kGood || colour == kSafeGood) return Good();
    if (colour == kCaution || colour == kSafeCaution) return Caution();
    if (colour == kDanger || colour == kSafeDanger) return Danger();
    return colour;
}

}  // namespace starhop
