#pragma once
// An encounter screen with its five labels, each on an object of its own.
#include <string>

#include "engine/world/GameObject.h"
#include "engine/ui/Text.h"

namespace starhop::testing {

inline engine::Text& NamedLabel(const std::string& name) {
    engine::Text& label = engine::GameObject::Create(name).AddComponent<engine::Text>();
    label.text = "unset";
    return label;
}

// The screen on object "Screen"; with `ownLabel` that object also carries the
// text label the reveal writes into.
template <class Screen>
Screen& BuildScreen(bool ownLabel = false) {
    engine::GameObject& object = engine::GameObject::Create("Screen");
    if (ownLabel) object.AddComponent<engine::Text>();
    Screen& screen = object.AddComponent<Screen>();
    screen.store7Text = NamedLabel("Extra");
    screen.store7LocationName = NamedLabel("Location");
    screen.store7TalkButton = NamedLabel("Talk");
    screen.storeOwnerDialogue = NamedLabel("Dialogue");
    screen.storeDescription = NamedLabel("Description");
    return screen;
}

}  // namespace starhop::testing
