/*
 * Searches the planets each frame for the one at the arrow's position and copies its text to the
 * label.
 */
#include "game/starmap/SelectedPlanetText.h"

namespace starhop {

void SelectedPlanetText::LateUpdate() {
    const engine::Vector3 at = Arrow->transform().position();
    for (const engine::Ref<engine::GameObject>& planet : Planets) {
        // The match is exact, so an arrow set even slightly off a planet selects nothing.
        if (!planet || planet->transform().position() != at) continue;
        if (const engine::Text* text = planet->GetComponent<engine::Text>()) {
            Label->text = text->text;
            return;
        }
    }
    Label->text = Unchosen;
}

}  // namespace starhop
