#include "app/starhop-editor/EditorWindow.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include <SDL2/SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

namespace starhop {

namespace {

constexpr float kFontPixels = 16.0f;
constexpr double kFrameSeconds = 1.0 / 60.0;

// DejaVu Sans, where the engine's own text finds it.
bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

std::string FontPath() {
    const char* folder = std::getenv("STARHOP_FONT_DIR");
    return std::string(folder && *folder ? folder : "/usr/share/fonts/truetype/dejavu") + "/DejaVuSans.ttf";
}

}  // namespace

std::unique_ptr<EditorWindow> EditorWindow::Open(const Settings& settings, std::string& error) {
    // One tap is one press: no mouse events made up from touches, nor the
    // other way round. Touch reaches the panels through TouchMouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
#if defined(__linux__)
    // With no display named, SDL would probe Wayland (which prints complaints
    // of its own) and then fall back to its offscreen driver.
    if (!EnvironmentSet("SDL_VIDEODRIVER") && !EnvironmentSet("DISPLAY") && !EnvironmentSet("WAYLAND_DISPLAY")) {
        if (settings.visible) {
            error = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
            return nullptr;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    std::unique_ptr<EditorWindow> window(new EditorWindow());
    window->visible_ = settings.visible;
    const char* driverName = SDL_GetCurrentVideoDriver();
    const std::string driver = driverName ? driverName : "";
    if (settings.visible && (driver == "offscreen" || driver == "dummy")) {
        error = "no display to show a window on (video driver '" + driver + "')";
        return nullptr;
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    window->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.width, settings.height, flags);
    if (!window->window_) {
        error = "cannot open an OpenGL window (video driver '" + driver + "': " + SDL_GetError() + ")";
        return nullptr;
    }
    window->title_ = settings.title;
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        error = std::string("cannot create an OpenGL 3.3 core context (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->window_, window->context_);
    window->vsync_ = settings.visible && SDL_GL_SetSwapInterval(1) == 0;
    if (!settings.visible) SDL_GL_SetSwapInterval(0);
    window->renderer_ = engine::Renderer::Create(error);
    if (!window->renderer_) return nullptr;

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    window->imgui_ = true;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the editor writes no files but the planets'
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 0.0f;
    // Menus and dialogs cover the panels fully, so the text beneath does not show through.
    style.Colors[ImGuiCol_PopupBg].w = 1.0f;
    const std::string font = FontPath();
    std::error_code ec;
    if (std::filesystem::is_regular_file(font, ec) && io.Fonts->AddFontFromFileTTF(font.c_str(), kFontPixels)) {
        window->hasFont_ = true;
    } else {
        engine::Log::Write("Editor: no font at " + font + "; the panels use ImGui's small built-in font");
        io.Fonts->AddFontDefault();
    }
    window->sdlBackend_ = ImGui_ImplSDL2_InitForOpenGL(window->window_, window->context_);
    window->glBackend_ = window->sdlBackend_ && ImGui_ImplOpenGL3_Init("#version 330");
    if (!window->glBackend_) {
        error = "cannot start the panels' OpenGL backend";
        return nullptr;
    }
    return window;
}

EditorWindow::~EditorWindow() {
    if (context_) SDL_GL_MakeCurrent(window_, context_);
    if (glBackend_) ImGui_ImplOpenGL3_Shutdown();
    if (sdlBackend_) ImGui_ImplSDL2_Shutdown();
    if (imgui_) ImGui::DestroyContext();
    target_.reset();
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool EditorWindow::ProcessEvents() {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    bool closeAsked = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: closeAsked = true; break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeAsked = true;
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) touch_.Release();
                break;
            case SDL_FINGERDOWN:
                touch_.FingerDown(event.tfinger.fingerId, event.tfinger.x * width, event.tfinger.y * height);
                continue;
            case SDL_FINGERMOTION:
                touch_.FingerMove(event.tfinger.fingerId, event.tfinger.x * width, event.tfinger.y * height);
                continue;
            case SDL_FINGERUP:
                touch_.FingerUp(event.tfinger.fingerId, event.tfinger.x * width, event.tfinger.y * height);
                continue;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Should a platform make mouse events from touches all the same, the finger already counted.
                if (event.button.which == SDL_TOUCH_MOUSEID) continue;
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) continue;
                break;
            default: break;
        }
        ImGui_ImplSDL2_ProcessEvent(&event);
    }
    return closeAsked;
}

void EditorWindow::BeginFrame() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // A minimised window has no size; keep the last one rather than divide by nothing.
    if (width > 0 && height > 0) {
        engine::Screen::width = width;
        engine::Screen::height = height;
    }
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The backend has just read the mouse; a finger that drives the pointer overrides it.
    if (const auto finger = touch_.Frame()) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = ImVec2(finger->x, finger->y);
        io.MouseDown[0] = finger->down;
    }
    ImGui::NewFrame();
}

void EditorWindow::RenderScene(int width, int height) const {
    renderer_->Render(width, height);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void EditorWindow::EndFrame() {
    ImGui::Render();
    if (!visible_) {
        // Rendered all the same, so that a screenshot shows a frame like any other.
        std::string error;
        if (!target_ || target_->width() != engine::Screen::width || target_->height() != engine::Screen::height)
            target_ = engine::RenderTarget::Create(engine::Screen::width, engine::Screen::height, error);
        if (!target_) return;
        target_->Bind();
        RenderScene(engine::Screen::width, engine::Screen::height);
        engine::RenderTarget::UnbindAll();
        return;
    }
    engine::RenderTarget::UnbindAll();
    RenderScene(engine::Screen::width, engine::Screen::height);
    SDL_GL_SwapWindow(window_);
    // Where the driver does not wait for the display, an idle editor would spin.
    if (!vsync_) {
        const std::uint64_t now = SDL_GetPerformanceCounter();
        const double spent = lastPresent_ ? static_cast<double>(now - lastPresent_) / SDL_GetPerformanceFrequency()
                                          : kFrameSeconds;
        if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
    }
    lastPresent_ = SDL_GetPerformanceCounter();
}

bool EditorWindow::SaveScreenshot(const std::string& path, std::string& error) {
    if (!target_ || target_->width() != engine::Screen::width || target_->height() != engine::Screen::height)
        target_ = engine::RenderTarget::Create(engine::Screen::width, engine::Screen::height, error);
    if (!target_) return false;
    target_->Bind();
    RenderScene(target_->width(), target_->height());
    const std::vector<std::uint8_t> pixels = target_->ReadPixels();
    engine::RenderTarget::UnbindAll();
    return engine::PngFile::Write(path, target_->width(), target_->height(), pixels, error);
}

void EditorWindow::SetTitle(const std::string& title) {
    if (title == title_) return;
    title_ = title;
    SDL_SetWindowTitle(window_, title.c_str());
}

}  // namespace starhop
