#pragma once
// The editor's Dear ImGui interface: the menu, the settings panel (the
// Planet's own fields, then the Shape and Colour panels, whose open state is
// the Planet's shapeSettingsFoldout and colourSettingsFoldout), the file
// dialogs, and the preview area where drags turn the planet. Edits change
// the settings in place and are reported to the EditorModel.
#include <string>
#include <vector>

#include "app/starhop-editor/EditorModel.h"
#include "app/starhop-editor/PreviewCamera.h"
#include "engine/graphics/Camera.h"

namespace starhop {

class EditorPanels {
public:
    // A rebuild expected to take longer than this is announced first.
    static constexpr double kAnnounceBuildSeconds = 0.05;

    EditorPanels(EditorModel& model, PreviewCamera& preview);

    // Builds this frame's interface; call between BeginFrame and EndFrame.
    void Draw();
    // The window was asked to close: quits, after asking when something is unsaved.
    void RequestQuit();
    bool quitting() const { return quit_; }
    // The part of the screen the panels leave to the preview (fractions, origin bottom left).
    const engine::Rect& previewViewport() const { return previewViewport_; }
    std::string windowTitle() const;

private:
    enum class Action { None, New, Open, Quit };
    enum class LayerOp { None, Remove, Up, Down };

    void Proceed(Action action);
    void Do(Action action);
    void SaveOrAsk();
    void AskSaveAs();
    void HandleShortcuts();

    void DrawMenuBar();
    void DrawSettingsPanel(float top, float width, float height);
    void DrawMessages();
    void DrawPlanetFields();
    void DrawShapePanel();
    bool DrawLayer(std::size_t index, std::size_t count, LayerOp& op);
    bool DrawNoiseSettings(NoiseSettings& settings);
    static bool DrawSimpleFields(NoiseSettings::SimpleNoiseSettings& settings);
    void DrawColourPanel();
    void DrawPreview(float left, float top, float width, float height);
    void DrawDialogs();
    void DrawOpenDialog();
    void DrawSaveAsDialog();
    void DrawUnsavedDialog();
    std::string SettingsFolder() const;
    static std::vector<std::string> SettingsFilesIn(const std::string& folder);

    EditorModel& model_;
    PreviewCamera& preview_;
    engine::Rect previewViewport_{0, 0, 1, 1};
    const char* popupToOpen_ = nullptr;
    Action afterConfirm_ = Action::None;  // waits on the unsaved-changes question
    Action afterSave_ = Action::None;     // waits on a Save As
    std::string openPath_, saveAsPath_;
    std::vector<std::string> openChoices_;  // the settings files beside the planet's, for the open dialog
    bool confirmReplace_ = false;
    engine::Vector2 lastDrag_{0.0f};
    bool quit_ = false;
};

}  // namespace starhop
