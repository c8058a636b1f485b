#pragma once
// An on-screen button that holds a virtual button (Input::GetButton) for as
// long as the pointer that pressed it stays down on it: sliding off lets go,
// sliding back holds again. It is a Button, so it draws and hit-tests like
// one, looks pressed while it holds, and holds nothing while not interactable.
#include <string>

#include "engine/ui/Button.h"

namespace engine {

class HoldButton : public Button {
public:
    std::string virtualButton;
};

}  // namespace engine
