#pragma once
// A short fade whenever the view changes: it watches which of its cameras
// are on, and when that changes (or when the scene opens) it lays `Cover`
// over the screen and fades it away over `Seconds`, easing out. The cover
// is on a canvas of its own above every other; a press passes through it.
// While `Still` holds (a player who asked for reduced motion), views change
// at once, with no fade.
#include <functional>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/world/Behaviour.h"

namespace engine {

class ViewFade : public Behaviour {
public:
    Array<Ref<Camera>> Cameras;
    Ref<Canvas> Shown;  // the cover's canvas, shown only while a fade runs
    Ref<Image> Cover;
    float Seconds = 0.3f;
    float Depth = 1.0f;  // the cover's opacity as a fade begins
    bool FadeOnStart = true;
    std::function<bool()> Still;

    void Start() override;
    void LateUpdate() override;
    // Seconds left of the running fade; 0 when none runs.
    float Left() const { return left_; }

private:
    std::vector<bool> Watched() const;
    void Show();

    std::vector<bool> seen_;
    float left_ = 0.0f;
};

}  // namespace engine
