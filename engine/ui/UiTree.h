#pragma once
// The UI as it is shown this frame: every visible element with its screen
// rectangle, in drawing order (back to front). The renderer draws it and the
// event system hit-tests it, so both always agree.
#include <vector>

#include "engine/graphics/Camera.h"

namespace engine {

class GameObject;
class Canvas;
class Image;
class Text;
class Button;

struct UiElement {
    GameObject* object;
    const Canvas* canvas;
    Rect rect;
    float scale;  // the canvas's scale factor
    Image* image;
    Text* text;
    Button* button;
};

std::vector<UiElement> VisibleUi();
// Whether a press on the element lands on it: a button, or a picture that
// catches presses (not a fade laid over the screen).
bool CatchesPresses(const UiElement& element);
// True when the object is under shown canvases only and active.
bool IsShownOnUi(const GameObject& object);

}  // namespace engine
