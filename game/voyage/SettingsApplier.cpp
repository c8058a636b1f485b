/*
 * Reads the settings every frame, sets the shared text scale each time and walks the labels only
 * when the palette choice differs from the remembered one.
 */
#include "game/voyage/SettingsApplier.h"

#include "engine/ui/Text.h"
#include "engine/world/WorldList.h"
#include "game/voyage/Palette.h"
#include "game/voyage/Settings.h"

namespace starhop {

void SettingsApplier::Awake() {
    // Remembered before Apply, so the first call sets the scale but recolours nothing.
    safeColours_ = Settings::SafeColours();
    Apply();
}

void SettingsApplier::Update() { Apply(); }

void SettingsApplier::Apply() {
    engine::Text::sizeScale = Settings::TextScale();
    const bool safeColours = Settings::SafeColours();
    if (safeColours == safeColours_) return;
    safeColours_ = safeColours;
    engine::WorldList<engine::Text>::ForEach(
        [](engine::Text& label) { label.color = Palette::InPresentPalette(label.color); });
}

}  // namespace starhop
