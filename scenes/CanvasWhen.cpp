/*
 * Copies the condition's result into the canvas's enabled flag at Start and at each LateUpdate,
 * overwriting whatever was set in between.
 */
#include "scenes/CanvasWhen.h"

#include "engine/Errors.h"
#include "engine/GameObject.h"

namespace starhop {

void CanvasWhen::Start() { Apply(); }

void CanvasWhen::LateUpdate() { Apply(); }

void CanvasWhen::Apply() {
    // Checked here so that the error names the object; an empty std::function would throw without
    // saying whose it was.
    if (!Condition) throw engine::MissingReferenceError("CanvasWhen on '" + gameObject().name + "' has no condition");
    Target->enabled = Condition();
}

}  // namespace starhop
