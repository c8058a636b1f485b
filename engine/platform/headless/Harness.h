#pragma once
// Drives the frame loop with a fixed frame time and scripted pointer input,
// for tests and scripted play: on its own headless platform, or on a window
// that shows the run. Constructing one resets the engine; preferences go to
// a fresh temporary folder.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace engine {

class GameObject;
class Platform;

class Harness {
public:
    static constexpr float kFrameTime = static_cast<float>(FrameLoop::kFixedFrameSeconds);

    // `host` is the platform the frames run on (a window that shows them);
    // without one, the harness's own headless platform at width × height.
    explicit Harness(int width = 1280, int height = 720, std::uint64_t seed = 1, Platform* host = nullptr);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    void Step(int frames = 1, float frameTime = kFrameTime);
    // Steps whole frames until `seconds` of unscaled time have passed.
    void StepSeconds(float seconds, float frameTime = kFrameTime);

    // Runs after every frame is shown: where a recording notes it. Returning
    // false halts the harness: no further frames are stepped, as when the
    // window has been closed or the game has quit.
    void SetFrameHook(std::function<bool()> hook) { loop_.afterFrame = std::move(hook); }
    bool halted() const { return halted_; }

    // Pointer events, seen by the next frame.
    void Press(Vector2 screenPoint);
    void Move(Vector2 screenPoint);
    void Release(Vector2 screenPoint);
    // Press, one frame, release, one frame.
    void Tap(Vector2 screenPoint);

    // Where an object is on screen: a UI element at its rectangle's centre, a
    // world object at its position through the first enabled camera that shows it.
    static std::optional<Vector2> ScreenPointOf(const GameObject& object);
    // The same for the first active object of that name; when there is none,
    // or it is not on screen, nothing, with the reason in `whyNot`.
    static std::optional<Vector2> ScreenPointOf(const std::string& objectName, std::string& whyNot);
    // Taps the object; false when it is not on screen.
    bool TapObject(const std::string& objectName);
    // Presses on the object, keeps the pointer down for `seconds` of frames,
    // then releases it and steps one more frame. An error message when the
    // object is missing or not on screen, nothing on success.
    std::optional<std::string> HoldObject(const std::string& objectName, float seconds);
    // Taps the first active button of that name; an error message when it is
    // missing, hidden, not interactable or covered by another button, nothing
    // on success.
    std::optional<std::string> ClickButton(const std::string& buttonName);

    // The headless screen's new size (a rotation), seen by the next frame; a
    // host platform keeps its own.
    void Resize(int width, int height) { headless_.Resize(width, height); }

    // Loads the scene now (it is built at the end of the next frame).
    void LoadScene(const std::string& sceneName);

    const std::vector<std::string>& LogLines() const;
    bool Logged(const std::string& line) const;
    const std::string& prefsFolder() const { return prefsFolder_; }

private:
    std::string prefsFolder_;
    HeadlessPlatform headless_;
    FrameLoop loop_;
    bool halted_ = false;
};

}  // namespace engine
