/*
 * Copies the condition's result into the button's interactable flag at Start and at each
 * LateUpdate, so a value set elsewhere lasts only until the next pass.
 */
#include "scenes/ButtonWhen.h"

#include "engine/Errors.h"
#include "engine/GameObject.h"

namespace starhop {

void ButtonWhen::Start() { Apply(); }

void ButtonWhen::LateUpdate() { Apply(); }

void ButtonWhen::Apply() {
    // Calling an empty std::function would throw too, but without naming the object at fault.
    if (!Condition) throw engine::MissingReferenceError("ButtonWhen on '" + gameObject().name + "' has no condition");
    Target->interactable = Condition();
}

}  // namespace starhop
