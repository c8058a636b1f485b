#include "app/starhop/WindowSettings.h"

namespace starhop {

engine::GameWindow::Settings GameWindowSettings(const Options& options, bool visible) {
    engine::GameWindow::Settings settings;
    settings.title = "Starhop";
    settings.width = options.width;
    settings.height = options.height;
    settings.visible = visible;
    settings.audio = visible;
    // Fast-forward is held by F or the space bar (and by its on-screen button).
    settings.keys.push_back({"F", "FastForward"});
    settings.keys.push_back({"Space", "FastForward"});
    return settings;
}

}  // namespace starhop
