#pragma once
// A story event screen: accepting it costs money, fuel and food and may switch
// to the asteroid field's or the hunting ground's view.
#include <string>

#include "engine/world/Behaviour.h"
#include "engine/graphics/Camera.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace starhop {

class EventPop : public engine::Behaviour {
public:
    std::string Storytext;
    engine::Ref<engine::Text> UIStorytext;
    int LostFuel = 0;  // percent points
    int LostFood = 0;  // percent points
    int currency = 0;  // dollars
    bool AstroidMiniGame = false;
    bool HuntingMiniGame = false;
    engine::Ref<engine::Camera> MiniGameAstorids;
    engine::Ref<engine::Camera> HuntingGameCamera;
    engine::Ref<engine::Camera> ShipCamera;
    engine::Ref<engine::Canvas> StartGame;  // the asteroid field's start screen

    void Start() override;

    void EventHappens();
    void StartAstroidMiniGame();
    void StartHunting();
    void StopAstroidMiniGame();
    void StopHuntingGame();
};

}  // namespace starhop
