#pragma once
// Shows a random full name from the "Names" text resource, and offers a GUI
// button that logs another one.
#include <string>

#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/words/WordDraw.h"

namespace starhop {

class nameGenerator : public engine::Behaviour {
public:
    // The loaded names are appended to what the scene stores here.
    engine::Array<std::string> firstnames;
    engine::Array<std::string> surnames;
    engine::Ref<engine::Text> theNames;

    void Awake() override;
    void Start() override;
    void OnGUI() override;

private:
    // A first name, a blank and a surname; no value when a list is empty.
    Words generateName() const;
};

}  // namespace starhop
