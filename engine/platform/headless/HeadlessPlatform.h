#pragma once
// The platform without a window: frames of a fixed 1/60 s, a drawable of the
// size it is given, no events but those a test or script queues on
// engine::Input, silent sound, nothing drawn. Tests, scripts and benchmarks
// run on it, so a run is the same on every machine.
#include <string>

#include "engine/loop/FrameLoop.h"
#include "engine/platform/Platform.h"

namespace engine {

class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform(int width, int height);

    void Resize(int width, int height) { drawable_ = Drawable{width, height, 1.0f}; }

    bool PollEvents() override { return true; }
    Drawable drawable() const override { return drawable_; }
    double FrameSeconds() override { return FrameLoop::kFixedFrameSeconds; }
    void PlayAudio() override {}
    void Present() override {}
    // $XDG_DATA_HOME/starhop, or ~/.local/share/starhop.
    std::string StorageFolder() const override;
    bool CanQuit() const override { return true; }

private:
    Drawable drawable_;
};

}  // namespace engine
