#include "play/Monkey.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/world/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTree.h"

namespace starhop {

namespace {

// Longer than any screen takes to read or any mini-game lasts: a place the
// monkey has not left in this time is left by a button it shows.
constexpr long kStuckFrames = 60 * 45;

// A stretch of random play lasts this long, in frames; one of the pilot lasts
// until its voyage ends or it stays in one place as long as kStuckFrames.
constexpr int kShortestTurn = 60 * 20, kLongestTurn = 60 * 90;
// One pilot in three is careless, and so loses most of its voyages.
constexpr int kCarelessInThree = 1;

// The one button the monkey leaves alone: quitting would end its run.
constexpr const char* kQuit = "Quit";

bool OnQuit(engine::Vector2 point) {
    for (const engine::UiElement& element : engine::VisibleUi())
        if (element.button && element.object->name == kQuit && element.rect.Contains(point)) return true;
    return false;
}

}  // namespace

Monkey::Monkey(std::uint64_t seed) : random_(seed) {
    turnLeft_ = std::uniform_int_distribution<long>(kShortestTurn, kLongestTurn)(random_);
}

void Monkey::BeforeFrame(const std::string& place) {
    framesInPlace_ = place == place_ ? framesInPlace_ + 1 : 0;
    place_ = place;
    TakeTurns();
    if (pilot_) return pilot_->BeforeFrame();
    if (fastForwardLeft_ > 0 && --fastForwardLeft_ == 0) engine::Input::QueueButton("FastForward", false);
    if (framesLeft_ > 0) {
        --framesLeft_;
        if (gesture_ != Gesture::None) Continue();
        return;
    }
    if (gesture_ != Gesture::None) {
        Release();
        gesture_ = Gesture::None;
        framesLeft_ = std::uniform_int_distribution<int>(1, 40)(random_);
        return;
    }
    if (framesInPlace_ > kStuckFrames) {
        framesInPlace_ = 0;
        if (PressShownButton()) return;
        engine::Input::QueueButton("Cancel", true);
        engine::Input::QueueButton("Cancel", false);
        return;
    }
    Start();
}

// Hands the controls over when a stretch is done: random play to the pilot
// when its time is up, the pilot back to random play when its voyage is over
// or it has not moved on for as long as the random hands may dawdle.
void Monkey::TakeTurns() {
    if (pilot_) {
        pilot_->AfterFrame();  // what the last frame did, as a pilot's run notes it
        if (!pilot_->finished() && framesInPlace_ <= kStuckFrames) return;
        pilot_->LetGo();
        pilot_.reset();
        framesInPlace_ = 0;
        turnLeft_ = std::uniform_int_distribution<long>(kShortestTurn, kLongestTurn)(random_);
        return;
    }
    if (--turnLeft_ > 0) return;
    LetGo();
    const bool careless = std::uniform_int_distribution<int>(0, 2)(random_) < kCarelessInThree;
    pilot_.emplace(careless ? DemoPilot::Style::Careless : DemoPilot::Style::Careful);
    framesInPlace_ = 0;
}

// Ends what the random hands hold, so that the pilot starts with none.
void Monkey::LetGo() {
    if (gesture_ != Gesture::None) Release();
    gesture_ = Gesture::None;
    framesLeft_ = 0;
    if (fastForwardLeft_ > 0) engine::Input::QueueButton("FastForward", false);
    fastForwardLeft_ = 0;
}

void Monkey::Start() {
    auto frames = [this](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); };
    const int pick = frames(0, 99);
    if (pick < 30) {
        gesture_ = Gesture::Tap;
        Press(AnyPoint());
        framesLeft_ = frames(0, 2);
    } else if (pick < 60) {
        if (!PressShownButton()) Press(AnyPoint());
        gesture_ = Gesture::Tap;
        framesLeft_ = frames(0, 2);
    } else if (pick < 72) {
        gesture_ = Gesture::Drag;
        Press(AnyPoint());
        dragTo_ = AnyPoint();
        framesLeft_ = frames(5, 60);
    } else if (pick < 82) {
        gesture_ = Gesture::Hold;
        Press(AnyPoint());
        framesLeft_ = frames(20, 240);
    } else if (pick < 90) {
        if (fastForwardLeft_ == 0) engine::Input::QueueButton("FastForward", true);
        fastForwardLeft_ = frames(30, 900);
        framesLeft_ = frames(1, 30);
    } else if (pick < 98) {
        engine::Input::QueueButton("Cancel", true);
        engine::Input::QueueButton("Cancel", false);
        framesLeft_ = frames(1, 40);
    } else {
        if (rotate) rotate(engine::Screen::height, engine::Screen::width);
        framesLeft_ = frames(1, 40);
    }
}

// A drag moves a little of the rest of the way each frame.
void Monkey::Continue() {
    if (gesture_ == Gesture::Drag && framesLeft_ > 0)
        MoveTo(pointer_ + (dragTo_ - pointer_) / static_cast<float>(framesLeft_ + 1));
}

// Anywhere on the screen, its edges included, but on Quit.
engine::Vector2 Monkey::AnyPoint() {
    std::uniform_real_distribution<float> x(0.0f, static_cast<float>(engine::Screen::width));
    std::uniform_real_distribution<float> y(0.0f, static_cast<float>(engine::Screen::height));
    for (;;) {
        const float px = x(random_);
        const engine::Vector2 point(px, y(random_));
        if (!OnQuit(point)) return point;
    }
}

// The middle of a shown, interactable button, picked at random.
bool Monkey::PressShownButton() {
    std::vector<engine::Vector2> centres;
    for (const engine::UiElement& element : engine::VisibleUi())
        if (element.button && element.button->interactable && element.object->name != kQuit)
            centres.push_back(element.rect.center());
    if (centres.empty()) return false;
    gesture_ = Gesture::Tap;
    Press(centres[std::uniform_int_distribution<std::size_t>(0, centres.size() - 1)(random_)]);
    framesLeft_ = 1;
    return true;
}

void Monkey::Press(engine::Vector2 point) {
    engine::Input::QueuePointer(engine::Input::PointerAction::Down, point);
    pointer_ = point;
}

void Monkey::MoveTo(engine::Vector2 point) {
    engine::Input::QueuePointer(engine::Input::PointerAction::Move, point);
    pointer_ = point;
}

void Monkey::Release() { engine::Input::QueuePointer(engine::Input::PointerAction::Up, pointer_); }

}  // namespace starhop
