/*
 * Keeps one planet's settings in step with their file and with the mesh on screen. New and Open
 * end in Adopt, which installs the settings and takes a JSON snapshot; Save and SaveAs end in
 * WriteTo, which renews the snapshot that dirty compares against. The edit methods only set flags
 * in pending_. RunPending takes those flags, calls the planet and records either a build error or
 * what is still out of date, and the time of each mesh rebuild feeds the estimate for the next.
 */
#include "app/starhop-editor/EditorModel.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/world/GameObject.h"
#include "engine/graphics/MeshFilter.h"
#include "game/planets/PlanetSettingsFile.h"

namespace starhop {

namespace {

namespace fs = std::filesystem;

// Sets `text` only on success, and `error` only on failure. Opening a folder for reading can
// succeed on Linux and fail only later, so folders are turned away first with a message of their
// own.
bool ReadText(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        error = path + ": is a folder, not a settings file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read (" + std::strerror(errno) + ")";
        return false;
    }
    std::ostringstream content;
    // An empty file makes this insertion fail on `content` and not on `in`, so it passes as empty
    // text and is left to the parser.
    content << in.rdbuf();
    if (in.bad()) {
        error = path + ": cannot be read";
        return false;
    }
    text = content.str();
    return true;
}

// What a refused save most likely ran into, to add to the writer's message.
std::string WhyNotWritable(const std::string& path) {
    // The checks run from the folder down to the file, and the first obstacle found is the one
    // named. A bare name such as "moon.json" has no parent path, so the current folder is checked.
    // The result is empty when nothing stands out.
    std::error_code ec;
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) return " (there is no folder " + folder.string() + ")";
    if (fs::is_directory(target, ec)) return " (a folder has that name)";
    if (access(folder.c_str(), W_OK) != 0) return " (the folder " + folder.string() + " is not writable)";
    if (fs::exists(target, ec) && access(target.c_str(), W_OK) != 0) return " (the file is read-only)";
    return "";
}

}  // namespace

EditorModel::EditorModel() {
    engine::GameObject& object = engine::GameObject::Create("Planet");
    Planet& planet = object.AddComponent<Planet>();
    planet.resolution = kPreviewResolution;
    // Must be set before New, because Adopt writes the settings through planet_.
    planet_ = planet;
    New();
}

void EditorModel::New(const std::string& path) {
    auto colour = std::make_shared<ColourSettings>();
    colour->planetColour = kNewPlanetColour;
    Adopt(std::make_shared<ShapeSettings>(), colour, path);
    status_ = path.empty() ? "New planet" : "New planet, to be saved as " + path;
}

bool EditorModel::Open(const std::string& path) {
    std::string text, error;
    if (!ReadText(path, text, error)) {
        error_ = error;
        return false;
    }
    auto shape = PlanetSettingsFile::ParseShapeSettings(text, path, error);
    // The colour is parsed only if the shape was, so `error` keeps the first failure and the one
    // test below covers both. Nothing is adopted until both have been read.
    auto colour = shape ? PlanetSettingsFile::ParseColourSettings(text, path, error) : nullptr;
    if (!colour) {
        error_ = error;
        return false;
    }
    Adopt(shape, colour, path);
    status_ = "Opened " + path;
    return true;
}

void EditorModel::Adopt(std::shared_ptr<ShapeSettings> shape, std::shared_ptr<ColourSettings> colour,
                        const std::string& path) {
    planet_->shapeSettings = std::move(shape);
    planet_->colourSettings = std::move(colour);
    path_ = path;
    // Taken from the settings themselves and not from the file's text, so a file with other
    // spacing or key order does not count as edited on opening.
    savedJson_ = PlanetSettingsFile::ToJson(*planet_->shapeSettings, *planet_->colourSettings);
    error_.clear();
    // A planet just opened is shown whatever autoUpdate says.
    pending_ = {};
    pending_.generate = true;
}

std::string EditorModel::WithJsonExtension(const std::string& path) {
    // "moon" becomes "moon.json", while "moon.v2" stays as it is because ".v2" counts as an
    // extension.
    return fs::path(path).has_extension() ? path : path + ".json";
}

bool EditorModel::Save() {
    if (path_.empty()) {
        error_ = "This planet has no file yet: use Save As";
        return false;
    }
    return WriteTo(path_);
}

bool EditorModel::SaveAs(const std::string& path) {
    if (path.empty()) {
        error_ = "Give a file name to save to";
        return false;
    }
    return WriteTo(WithJsonExtension(path));
}

bool EditorModel::WriteTo(const std::string& target) {
    std::string error;
    if (!PlanetSettingsFile::Save(target, shape(), colour(), error)) {
        error_ = error + WhyNotWritable(target);
        return false;
    }
    // The path and the snapshot change only after the write has succeeded, so a failed Save As
    // leaves the planet with its old file and its unsaved changes.
    path_ = target;
    savedJson_ = PlanetSettingsFile::ToJson(shape(), colour());
    error_.clear();
    status_ = "Saved " + target;
    return true;
}

std::string EditorModel::displayName() const {
    return path_.empty() ? "Untitled" : fs::path(path_).filename().string();
}

// Compares whole JSON texts, so an edit that is set back by hand no longer counts as a change.
// Each call writes out all the settings again.
bool EditorModel::dirty() const { return PlanetSettingsFile::ToJson(shape(), colour()) != savedJson_; }

void EditorModel::ShapeEdited() { pending_.shape = true; }

void EditorModel::ColourEdited() { pending_.colour = true; }

void EditorModel::MeshOptionEdited() { pending_.shape = true; }

void EditorModel::AutoUpdateEdited() {
    // Turning the option off asks for no work. Turning it on moves the stale marks into pending
    // work, so nothing is rebuilt if nothing was held back.
    if (!planet_->autoUpdate) return;
    pending_.shape = pending_.shape || meshStale_;
    pending_.colour = pending_.colour || colourStale_;
}

void EditorModel::Generate() { pending_.generate = true; }

void EditorModel::AddLayer() {
    shape().noiseLayers.push_back(NoiseLayer{});
    ShapeEdited();
}

void EditorModel::RemoveLayer(std::size_t index) {
    auto& layers = shape().noiseLayers;
    layers.at(index);  // refuses an index past the end before anything changes
    layers.erase(layers.begin() + static_cast<std::ptrdiff_t>(index));
    ShapeEdited();
}

void EditorModel::MoveLayer(std::size_t from, std::size_t to) {
    auto& layers = shape().noiseLayers;
    // Both at() calls check their index before anything is swapped, so a bad index throws and
    // leaves the layers as they were. The two layers change places, and those between them stay
    // put.
    std::swap(layers.at(from), layers.at(to));
    ShapeEdited();
}

bool EditorModel::meshRebuildPending() const {
    return pending_.generate || (pending_.shape && planet_->autoUpdate);
}

double EditorModel::EstimatedBuildSeconds() const {
    // The estimate is zero until a first rebuild has been timed.
    return meshRebuildPending() ? BuildWork() * secondsPerWork_ : 0.0;
}

// Noise octaves evaluated over all shown vertices: what a mesh rebuild costs.
double EditorModel::BuildWork() const {
    const int faces = planet_->faceRenderMask == FaceRenderMask::All ? 6 : 1;
    const int resolution = std::clamp(planet_->resolution, TerrainFace::kMinResolution, TerrainFace::kMaxResolution);
    double octaves = 1;  // the sphere point itself
    const auto& layers = shape().noiseLayers;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const NoiseSettings& noise = layers[i].noiseSettings;
        // The first layer is evaluated even when disabled: later layers may use it as a mask.
        if (!layers[i].enabled && i != 0) continue;
        const auto* settings = noise.filterType == NoiseSettings::FilterType::Ridgid
                                   ? static_cast<const NoiseSettings::SimpleNoiseSettings*>(noise.ridgidNoiseSettings.get())
                                   : noise.simpleNoiseSettings.get();
        if (settings) octaves += std::max(settings->numLayers, 0);
    }
    // All six faces at resolution 64 with one enabled layer of 4 octaves give 6 * 64 * 64 * (1 +
    // 4) = 122880 units.
    return faces * resolution * resolution * octaves;
}

void EditorModel::RunPending() {
    const bool meshes = meshRebuildPending();
    const bool autoUpdate = planet_->autoUpdate;
    const Pending work = pending_;
    // Cleared before the build, so that a build that throws is not tried again on every frame.
    // `meshes` is worked out above because it reads these flags.
    pending_ = {};
    if (!work.shape && !work.colour && !work.generate) return;
    const double units = BuildWork();
    const auto start = std::chrono::steady_clock::now();
    try {
        if (work.generate) {
            planet_->GeneratePlanet();
        } else {
            if (work.shape) planet_->OnShapeSettingsUpdated();
            if (work.colour) planet_->OnColourSettingsUpdated();
        }
        buildError_.clear();
    } catch (const std::exception& e) {
        buildError_ = std::string("The planet cannot be built: ") + e.what();
        // Leaves the stale marks, the timing and the extent as they were before the failed build.
        return;
    }
    if (work.generate) {
        meshStale_ = colourStale_ = false;
    } else {
        // With autoUpdate off the edit counts as held back, to be shown by Generate or by turning
        // the option on.
        if (work.shape) meshStale_ = !autoUpdate;
        if (work.colour) colourStale_ = !autoUpdate;
    }
    if (meshes) {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        // If 100000 units took 0.2 seconds, a later rebuild of 200000 units is estimated at 0.4
        // seconds.
        secondsPerWork_ = spent.count() / units;
        MeasureExtent();
    }
}

void EditorModel::MeasureExtent() {
    float furthest = 0.0f;
    for (engine::Transform* child : planet_->transform().children()) {
        const engine::GameObject& face = child->gameObject();
        const engine::MeshFilter* filter = face.GetComponent<engine::MeshFilter>();
        if (!face.activeSelf() || !filter || !filter->mesh) continue;
        for (const engine::Vector3& v : filter->mesh->vertices()) furthest = std::max(furthest, glm::length(v));
    }
    // With no active face that has a mesh, the last known extent stays, so the view keeps a usable
    // size.
    if (furthest > 0.0f) extent_ = furthest;
}

}  // namespace starhop
