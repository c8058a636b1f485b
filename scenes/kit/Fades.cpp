/*
 * Builds the cover on a canvas of its own and hands both, with the cameras to watch, to a
 * ViewFade.
 */
#include "scenes/kit/Fades.h"

#include "game/voyage/Settings.h"
#include "scenes/kit/Ui.h"
#include "scenes/kit/WorldColours.h"

namespace starhop::kit {

engine::ViewFade& AddViewFade(const std::vector<engine::Ref<engine::Camera>>& cameras) {
    // Above every screen, so that the whole view comes in together.
    engine::Canvas& canvas = ui::MakeCanvas("View Fade", 90, false);
    engine::Image& cover = ui::Panel(canvas.gameObject(), "View Fade Cover", ui::Full(), kSpace, 0.0f);
    // Otherwise the cover would catch presses meant for the screens beneath.
    cover.raycastTarget = false;
    engine::ViewFade& fade = canvas.gameObject().AddComponent<engine::ViewFade>();
    for (const engine::Ref<engine::Camera>& camera : cameras) fade.Cameras.push_back(camera);
    fade.Shown = canvas;
    fade.Cover = cover;
    fade.Seconds = kFadeSeconds;
    fade.Depth = 0.92f;
    // Passed as a function, so the setting is read at each call, not fixed here.
    fade.Still = [] { return Settings::ReducedMotion(); };
    return fade;
}

}  // namespace starhop::kit
