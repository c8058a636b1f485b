#pragma once
// The planet being edited: the settings file it belongs to, the Planet that
// shows it, and when that Planet rebuilds. The panels change the settings in
// place and then report what they touched; the Planet's notifications run at
// the start of the next frame (RunPending), so that a slow rebuild can be
// announced on screen before it starts, and many edits in one frame cost one
// rebuild. Knows nothing of windows or widgets.
#include <cstddef>
#include <string>

#include "engine/core/Ref.h"
#include "game/planets/ColourSettings.h"
#include "game/planets/Planet.h"
#include "game/planets/ShapeSettings.h"

namespace starhop {

class EditorModel {
public:
    // The preview's faces are finer than a scene planet's default; the
    // resolution is not part of the settings file.
    static constexpr int kPreviewResolution = 64;
    inline static const engine::Color kNewPlanetColour{0.62f, 0.6f, 0.56f, 1.0f};

    // Creates the planet object in the current world, holding a new planet.
    EditorModel();

    Planet& planet() const { return *planet_; }
    ShapeSettings& shape() const { return *planet_->shapeSettings; }
    ColourSettings& colour() const { return *planet_->colourSettings; }

    // A new planet (a plain sphere, opaque grey) to be saved to `path`, or
    // not yet named when `path` is empty.
    void New(const std::string& path = "");
    // Reads a settings file. On failure the planet being edited stays as it
    // was and error() says why.
    bool Open(const std::string& path);
    // Writes the settings to the planet's file, or to `path`, which then
    // becomes its file (Save As adds ".json" to a name without an extension).
    // The file is replaced whole or not at all. On failure error() says why.
    bool Save();
    bool SaveAs(const std::string& path);
    static std::string WithJsonExtension(const std::string& path);

    const std::string& path() const { return path_; }
    std::string displayName() const;
    // The settings differ from what the file holds (or would hold, for a new planet).
    bool dirty() const;
    const std::string& error() const { return error_; }
    const std::string& status() const { return status_; }
    void DismissError() { error_.clear(); }

    // What the panels report after changing a field in place.
    void ShapeEdited();       // a field of the shape settings, its layers or their noise settings
    void ColourEdited();      // the planet colour
    void MeshOptionEdited();  // resolution or face mask: the meshes, but nothing saved
    void AutoUpdateEdited();  // turned on, it shows what it held back
    void Generate();          // the Generate button: rebuilds whatever autoUpdate says

    void AddLayer();
    void RemoveLayer(std::size_t index);
    void MoveLayer(std::size_t from, std::size_t to);

    // Runs the Planet operations the reported edits call for.
    void RunPending();
    // The pending work rebuilds meshes, and how long that should take, judged by the last rebuild.
    bool meshRebuildPending() const;
    double EstimatedBuildSeconds() const;
    // Edits that autoUpdate held back are not yet in the preview.
    bool previewStale() const { return meshStale_ || colourStale_; }
    const std::string& buildError() const { return buildError_; }
    // How far the surface reaches from the planet's centre, for framing the view.
    float extent() const { return extent_; }

private:
    struct Pending {
        bool shape = false, colour = false, generate = false;
    };
    void Adopt(std::shared_ptr<ShapeSettings> shape, std::shared_ptr<ColourSettings> colour,
               const std::string& path);
    bool WriteTo(const std::string& target);
    double BuildWork() const;
    void MeasureExtent();

    engine::Ref<Planet> planet_;
    std::string path_;
    std::string savedJson_;  // the settings as the file holds them
    std::string error_, status_, buildError_;
    Pending pending_;
    bool meshStale_ = false, colourStale_ = false;
    double secondsPerWork_ = 0.0;
    float extent_ = 1.0f;
};

}  // namespace starhop
