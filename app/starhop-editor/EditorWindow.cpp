#include "app/starhop-editor/EditorWindow.h"

#include <cstdlib>
#include <filesystem>

#include <SDL2/SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "engine/platform/Application.h"
#include "engine/core/Log.h"
#include "engine/files/Resources.h"
#include "engine/platform/Screen.h"

namespace starhop {

namespace {

constexpr float kFontPixels = 16.0f;

// DejaVu Sans, where the engine's own text finds it.
std::string FontPath() {
    const char* folder = std::getenv("STARHOP_FONT_DIR");
    return (folder && *folder ? std::string(folder) : engine::Resources::AssetFolder() + "/fonts") + "/DejaVuSans.ttf";
}

}  // namespace

std::unique_ptr<EditorWindow> EditorWindow::Open(const Settings& settings, std::string& error) {
    engine::GameWindow::Settings game;
    game.title = settings.title;
    game.width = settings.width;
    game.height = settings.height;
    game.visible = settings.visible;
    game.audio = false;
    game.keys.clear();  // the panels read the keys themselves
    std::unique_ptr<EditorWindow> window(new EditorWindow());
    window->visible_ = settings.visible;
    window->window_ = engine::GameWindow::Open(game, error);
    if (!window->window_) return nullptr;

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
    if (!std::filesystem::is_regular_file(font, ec) || !io.Fonts->AddFontFromFileTTF(font.c_str(), kFontPixels)) {
        engine::Log::Write("Editor: no font at " + font + "; the panels use ImGui's small built-in font");
        io.Fonts->AddFontDefault();
    }
    window->sdlBackend_ = ImGui_ImplSDL2_InitForOpenGL(window->window_->sdlWindow(), window->window_->glContext());
    window->glBackend_ = window->sdlBackend_ && ImGui_ImplOpenGL3_Init("#version 330");
    if (!window->glBackend_) {
        error = "cannot start the panels' OpenGL backend";
        return nullptr;
    }
    EditorWindow* self = window.get();
    window->window_->SetEventHook([self](const SDL_Event& event) { return self->TakeEvent(event); });
    window->window_->SetOverlay([] {
        if (ImDrawData* panels = ImGui::GetDrawData()) ImGui_ImplOpenGL3_RenderDrawData(panels);
    });
    return window;
}

EditorWindow::~EditorWindow() {
    if (glBackend_) ImGui_ImplOpenGL3_Shutdown();
    if (sdlBackend_) ImGui_ImplSDL2_Shutdown();
    if (imgui_) ImGui::DestroyContext();
}

bool EditorWindow::TakeEvent(const SDL_Event& event) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_->sdlWindow(), &width, &height);
    switch (event.type) {
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) touch_.Release();
            break;
        case SDL_FINGERDOWN:
            touch_.FingerDown(event.tfinger.fingerId, event.tfinger.x * width, event.tfinger.y * height);
            return true;
        case SDL_FINGERMOTION:
            touch_.FingerMove(event.tfinger.fingerId, event.tfinger.x * width, event.tfinger.y * height);
            return true;
        case SDL_FINGERUP:
            touch_.FingerUp(event.tfinger.fingerId, event.tfinger.x * width, event.tfinger.y * height);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Should a platform make mouse events from touches all the same, the finger already counted.
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            break;
        default: break;
    }
    ImGui_ImplSDL2_ProcessEvent(&event);
    // The editor runs no game frames to use input, so only a request to quit goes on to the window.
    return event.type != SDL_QUIT;
}

bool EditorWindow::PollEvents() {
    if (!window_->PollEvents()) closeRequested_ = true;
    // The panels ask about unsaved work before the editor closes; until they
    // let it, the window stays open.
    engine::Application::quitRequested = false;
    return true;
}

bool EditorWindow::TakeCloseRequest() {
    const bool requested = closeRequested_;
    closeRequested_ = false;
    return requested;
}

void EditorWindow::BeginFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // A hidden window is only a GL context; the panels fill the picture.
    ImGuiIO& io = ImGui::GetIO();
    if (!visible_) {
        io.DisplaySize = ImVec2(static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height));
        io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    }
    // The backend has just read the mouse; a finger that drives the pointer overrides it.
    if (const auto finger = touch_.Frame()) {
        io.MousePos = ImVec2(finger->x, finger->y);
        io.MouseDown[0] = finger->down;
    }
    ImGui::NewFrame();
}

void EditorWindow::Present() {
    ImGui::Render();
    window_->Present();
}

}  // namespace starhop
