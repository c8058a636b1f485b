/*
 * Offers the planet's disc on screen as its focus area and turns a press into a map press at that
 * disc's centre. Press asks FocusArea again, so a planet that has lost its area since it was
 * focused ignores the press.
 */
#include "game/starmap/PlanetFocus.h"

#include "engine/graphics/SphereOnScreen.h"
#include "engine/world/GameObject.h"
#include "engine/world/WorldList.h"

namespace starhop {

std::optional<engine::FocusTarget::Area> PlanetFocus::FocusArea() const {
    if (!MiniMapPointanClick::Raycaston || !engine::TakesPart(*Map->MiniCamera)) return std::nullopt;
    const std::optional<engine::Rect> disc = engine::SphereOnScreen(*Map->MiniCamera, transform().position(), Radius);
    // The map's own hit test must return this very object, so a planet whose centre is covered
    // gets no area even if its edge shows.
    if (!disc || Map->StruckAt(disc->center()) != &gameObject()) return std::nullopt;
    return Area{*disc, disc->width * 0.5f};
}

void PlanetFocus::Press() {
    if (const std::optional<Area> area = FocusArea()) Map->PressAt(area->rect.center());
}

}  // namespace starhop
