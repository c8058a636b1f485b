#pragma once
// Shows a random one-sentence planet description from two adjective lists.
#include <string>

#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace starhop {

class textTest2ThisTimeItsPersonal : public engine::Behaviour {
public:
    engine::Ref<engine::Text> myText;
    engine::Array<std::string> largeAdjectives = {"large", "humongous", "huge", "big", "massive"};
    engine::Array<std::string> smallAdjectives;

    void Start() override;
};

}  // namespace starhop
