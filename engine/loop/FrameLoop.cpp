#include "engine/loop/FrameLoop.h"

#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

namespace engine {

FrameLoop::FrameLoop(Platform& platform, FirstFrameGate& gate) : platform_(platform), gate_(gate) {
    Application::canQuit = platform.CanQuit();
    gate_.CloseUntilFirstFrame();
}

FrameLoop::~FrameLoop() { gate_.Open(); }

bool FrameLoop::RunFrame() {
    if (Application::quitRequested && Application::canQuit) return false;
    if (!platform_.PollEvents()) return false;
    const Drawable drawable = platform_.drawable();
    // A minimised window has no size; keep the last one rather than divide by nothing.
    if (drawable.width > 0 && drawable.height > 0) {
        Screen::width = drawable.width;
        Screen::height = drawable.height;
        Screen::pixelDensity = drawable.pixelDensity;
    }
    const double clock = platform_.FrameSeconds();
    if (beforeStep) beforeStep();
    Engine::Step(static_cast<float>(fixedFrameSeconds.value_or(clock)));
    // The GUI pass runs before drawing so its buttons show in this frame.
    Engine::RunGUI();
    platform_.PlayAudio();
    platform_.Present();
    gate_.Open();
    if (afterFrame && !afterFrame()) return false;
    return !(Application::quitRequested && Application::canQuit);
}

void FrameLoop::Run() {
    platform_.RunFrames([this] { return RunFrame(); });
}

}  // namespace engine
