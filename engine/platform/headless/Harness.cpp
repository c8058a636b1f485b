/*
 * Runs the engine frame by frame under a caller's control, and turns object names into screen
 * points that scripted pointer events can hit. Press, Move and Release only queue input; nothing
 * reacts until Step runs a frame, which is why the compound gestures step between events. All
 * stepping goes through Step and stops for good once a frame reports the end. The engine's state
 * is global, so the constructor resets it, and two harnesses alive at once would share it.
 */
#include "engine/platform/headless/Harness.h"

#include <chrono>
#include <filesystem>

#include "engine/graphics/Camera.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/world/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/files/Prefs.h"
#include "engine/core/Random.h"
#include "engine/loop/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/world/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace fs = std::filesystem;

Harness::Harness(int width, int height, std::uint64_t seed, Platform* host)
    : headless_(width, height), loop_(host ? *host : headless_) {
    Engine::Reset();
    // These flags are static and outlast a harness; a quit requested in an earlier run would
    // otherwise carry into this one.
    Application::quitRequested = false;
    Application::isFocused = true;
    Log::Clear();
    Log::SetEcho(false);
    Random::InitState(seed);
    Screen::width = width;
    Screen::height = height;
    static int counter = 0;
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // The counter keeps the folders of one process distinct even if two clock readings were equal.
    prefsFolder_ = (fs::temp_directory_path() /
                    ("starhop-test-" + std::to_string(stamp) + "-" + std::to_string(++counter)))
                       .string();
    Prefs::SetFolder(prefsFolder_);
}

Harness::~Harness() {
    Engine::Reset();
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    fs::remove_all(prefsFolder_, ec);
    Log::SetEcho(true);
}

void Harness::Step(int frames, float frameTime) {
    loop_.fixedFrameSeconds = frameTime;
    for (int k = 0; k < frames && !halted_; ++k)
        if (!loop_.RunFrame()) halted_ = true;
}

void Harness::StepSeconds(float seconds, float frameTime) {
    // Whole frames only, so a part frame rounds up: 0.02 s at 1/60 s runs two. The small tolerance
    // stops rounding in the sum from adding a frame; frameTime must be above zero for the sum to
    // advance.
    for (double passed = 0.0; passed + 1e-9 < seconds && !halted_; passed += frameTime) Step(1, frameTime);
}

void Harness::Press(Vector2 p) { Input::QueuePointer(Input::PointerAction::Down, p); }
void Harness::Move(Vector2 p) { Input::QueuePointer(Input::PointerAction::Move, p); }
void Harness::Release(Vector2 p) { Input::QueuePointer(Input::PointerAction::Up, p); }

void Harness::Tap(Vector2 p) {
    Press(p);
    // The press gets a frame of its own, so the game sees the pointer down before it comes up.
    Step();
    Release(p);
    Step();
}

std::optional<Vector2> Harness::ScreenPointOf(const GameObject& object) {
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        if (!IsShownOnUi(object)) return std::nullopt;
        return rect->ScreenRect().center();
    }
    const Vector3 world = object.transform().position();
    for (Camera* camera : Camera::allEnabled()) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        // The point must lie strictly between the clip planes and inside this camera's own
        // viewport; otherwise the next camera is tried.
        if (screen.z > camera->nearClipPlane && screen.z < camera->farClipPlane &&
            camera->pixelRect().Contains(Vector2(screen)))
            return Vector2(screen);
    }
    return std::nullopt;
}

std::optional<Vector2> Harness::ScreenPointOf(const std::string& objectName, std::string& whyNot) {
    const GameObject* object = GameObject::Find(objectName);
    if (!object) {
        whyNot = "no active object named '" + objectName + "'";
        return std::nullopt;
    }
    std::optional<Vector2> point = ScreenPointOf(*object);
    if (!point)
        whyNot = "'" + objectName + "' is not on screen" +
                 (object->GetComponent<RectTransform>() ? " (its canvas is hidden)" : " (no enabled camera shows it)");
    return point;
}

bool Harness::TapObject(const std::string& objectName) {
    std::string whyNot;
    const std::optional<Vector2> point = ScreenPointOf(objectName, whyNot);
    if (!point) return false;
    Tap(*point);
    return true;
}

// The point is found once, before the press, so the release lands there even if the object has
// moved meanwhile.
std::optional<std::string> Harness::HoldObject(const std::string& objectName, float seconds) {
    std::string whyNot;
    const std::optional<Vector2> point = ScreenPointOf(objectName, whyNot);
    if (!point) return whyNot;
    Press(*point);
    StepSeconds(seconds);
    Release(*point);
    Step();
    return std::nullopt;
}

std::optional<std::string> Harness::ClickButton(const std::string& buttonName) {
    // The first active object of that name that is a button: a label or a
    // behaviour's object may share the name.
    const GameObject* object = nullptr;
    bool named = false, inactiveButton = false;
    // An inactive match is only remembered for the error message, and the search goes on in case
    // an active button has the same name.
    for (const auto& candidate : World::Current().objects()) {
        if (candidate->name != buttonName || candidate->destroyPending()) continue;
        const bool isButton = candidate->GetComponent<Button>() != nullptr;
        if (!candidate->activeInHierarchy()) {
            inactiveButton = inactiveButton || isButton;
            continue;
        }
        named = true;
        if (isButton) {
            object = candidate.get();
            break;
        }
    }
    if (!object) {
        if (inactiveButton) return "button '" + buttonName + "' is hidden (switched off)";
        return named ? "'" + buttonName + "' is not a button" : "no active object named '" + buttonName + "'";
    }
    const Button* button = object->GetComponent<Button>();
    if (!IsShownOnUi(*object)) return "button '" + buttonName + "' is hidden";
    if (!button->interactable) return "button '" + buttonName + "' is not interactable";
    const Vector2 point = *ScreenPointOf(*object);
    // A press goes to the topmost button under it; clicking through a panel
    // that covers this one would click something else.
    const std::vector<UiElement> elements = VisibleUi();
    // From the back of the list, where the topmost elements are. Elements without a button are
    // passed over, so a plain image on top does not count as cover.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->button || !it->rect.Contains(point)) continue;
        if (it->button != button) return "button '" + buttonName + "' is covered by '" + it->object->name + "'";
        break;
    }
    Tap(point);
    return std::nullopt;
}

void Harness::LoadScene(const std::string& sceneName) { SceneManager::LoadScene(sceneName); }

const std::vector<std::string>& Harness::LogLines() const { return Log::Lines(); }
bool Harness::Logged(const std::string& line) const { return Log::Contains(line); }

}  // namespace engine
