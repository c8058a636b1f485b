#pragma once
// The renderer's tests draw in a hidden window of the desktop platform:
// offscreen, silent, and read back through a screenshot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/sdl/GameWindow.h"
#include "tests/support/Picture.h"

namespace test_support {

// A hidden window's settings at this size, with SDL sent offscreen and to
// the silent sound driver unless told otherwise.
inline engine::GameWindow::Settings HiddenWindowSettings(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::GameWindow::Settings settings;
    settings.visible = false;
    settings.audio = false;
    settings.width = width;
    settings.height = height;
    return settings;
}

// The window's last frame, through a screenshot file named after `name` and
// the process, removed once read.
inline Picture Screenshot(engine::GameWindow& window, const std::string& name) {
    namespace fs = std::filesystem;
    const std::string path = (fs::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".png")).string();
    std::string error;
    EXPECT_TRUE(window.SaveScreenshot(path, error)) << error;
    Picture picture = Picture::Load(path);
    fs::remove(path);
    return picture;
}

}  // namespace test_support
