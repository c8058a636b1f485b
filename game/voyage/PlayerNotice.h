#pragma once
// A line that tells the player what just happened when the rules would say
// nothing: a purchase refused for want of money, a cure that changed nothing.
// Any rule may say one; the scene's PlayerNotice shows the latest on its
// label for a few seconds of real time (a paused or frozen voyage still
// reads it) and the log keeps its own lines as before.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/world/Behaviour.h"

namespace starhop {

class PlayerNotice : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> Shown;  // shown while a notice stands
    engine::Ref<engine::Text> Line;
    float Seconds = 4.0f;

    // The latest notice, and how many have been said since the program began.
    inline static std::string Latest;
    inline static int Said = 0;

    static void Say(const std::string& text, const std::string& cue = "refused");

    void Start() override;
    void Update() override;

private:
    int shownSaid_ = 0;
    float left_ = 0.0f;
};

}  // namespace starhop
