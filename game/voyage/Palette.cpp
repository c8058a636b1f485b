#include "game/voyage/Palette.h"

#include "game/voyage/Settings.h"

namespace starhop {

engine::Color Palette::Good() {
    return Settings::SafeColours() ? engine::Color{0.34f, 0.71f, 0.91f, 1.0f} : engine::Color{0.0f, 1.0f, 0.0f, 1.0f};
}

engine::Color Palette::Caution() {
    return Settings::SafeColours() ? engine::Color{0.94f, 0.89f, 0.26f, 1.0f}
                                   : engine::Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
}

engine::Color Palette::Danger() {
    return Settings::SafeColours() ? engine::Color{0.84f, 0.37f, 0.0f, 1.0f} : engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
}

}  // namespace starhop
