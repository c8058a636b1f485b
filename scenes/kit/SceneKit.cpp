/*
 * Makes scene objects by creating a GameObject, placing it and adding its components, and prepares
 * what several scenes share. PlanetLooks() reads the planet settings from disk into a static list;
 * LookNamed() picks from it and GrowPlanet() turns a look into a generated planet. Music and sound
 * effects are composed through statics started on first use, and each AddMusic() call wires those
 * same pending clips to new audio objects. AddPlayerNotice() builds a small canvas and hands it,
 * with its text line, to a PlayerNotice component.
 */
#include "scenes/kit/SceneKit.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/files/Resources.h"
#include "engine/audio/AudioSource.h"
#include "game/voyage/AudioScript.h"
#include "game/voyage/PlayerNotice.h"
#include "game/voyage/SettingsApplier.h"
#include "game/voyage/SoundCues.h"
#include "game/planets/Planet.h"
#include "game/planets/PlanetSettingsFile.h"
#include "scenes/music/MusicComposer.h"
#include "scenes/music/SoundEffects.h"
#include "scenes/kit/Ui.h"

namespace starhop::kit {

using engine::GameObject;
using engine::Vector3;

GameObject& MeshObject(const std::string& name, std::shared_ptr<engine::Mesh> mesh, const std::string& shader,
                       engine::Color color, Vector3 position, Vector3 scale, GameObject* parent) {
    GameObject& object = GameObject::Create(name);
    // With a parent, position and scale count from it, since they are written to the local
    // transform; with a null parent they count from the world.
    if (parent) object.transform().SetParent(&parent->transform(), false);
    object.transform().localPosition = position;
    object.transform().localScale = scale;
    object.AddComponent<engine::MeshFilter>().mesh = std::move(mesh);
    object.AddComponent<engine::MeshRenderer>().sharedMaterial = engine::Material::Create(shader, color);
    return object;
}

GameObject& Sprite(const std::string& name, engine::SpriteRenderer::Shape shape, engine::Color color,
                   Vector3 position, engine::Quaternion rotation, Vector3 scale, int sortingOrder,
                   GameObject* parent) {
    GameObject& object = GameObject::Create(name);
    if (parent) object.transform().SetParent(&parent->transform(), false);
    object.transform().localPosition = position;
    object.transform().localRotation = rotation;
    object.transform().localScale = scale;
    engine::SpriteRenderer& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.shape = shape;
    sprite.color = color;
    sprite.sortingOrder = sortingOrder;
    return object;
}

engine::Camera& MakeCamera(const std::string& name, Vector3 position, engine::Quaternion rotation, bool enabled) {
    GameObject& object = GameObject::Create(name);
    object.transform().localPosition = position;
    object.transform().localRotation = rotation;
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.enabled = enabled;
    return camera;
}

// The first angle tips the view straight down; the second picks which way is up on the screen: 0
// gives +z, 90 gives +x and 180 gives -z.
engine::Quaternion LookingDown() { return engine::EulerDegrees(90.0f, 0.0f, 0.0f); }

engine::Quaternion LookingDownAlongMinusZ() { return engine::EulerDegrees(90.0f, 90.0f, 0.0f); }

engine::Quaternion LookingDownVoyageUp() { return engine::EulerDegrees(90.0f, 180.0f, 0.0f); }

// Equal to LookingDown(), so a flat sprite is turned just as that camera is.
engine::Quaternion FlatOnGround() { return engine::EulerDegrees(90.0f, 0.0f, 0.0f); }

namespace {

std::vector<PlanetLook> ReadLooks(const std::string& assets) {
    namespace fs = std::filesystem;
    std::vector<PlanetLook> found;
    const fs::path folder = fs::path(assets) / "planets";
    std::vector<fs::path> files;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and the fallback below takes over.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting fixes which look comes first, and LookNamed() falls
    // back to that one.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::string error;
        auto shape = PlanetSettingsFile::LoadShapeSettings(file.string(), error);
        // Colours are tried only once the shape has loaded, so the warning tells of the first
        // failure.
        auto colour = shape ? PlanetSettingsFile::LoadColourSettings(file.string(), error) : nullptr;
        if (!shape || !colour) {
            engine::Log::Warning("Planet looks: skipping " + error);
            continue;
        }
        found.push_back({file.stem().string(), std::move(shape), std::move(colour)});
    }
    // Guarantees at least one look, which LookNamed() relies on when it calls front().
    if (found.empty()) {
        engine::Log::Warning("Planet looks: no planet settings in " + folder.string() +
                             "; the planets are plain spheres");
        auto colour = std::make_shared<ColourSettings>();
        colour->planetColour = {0.6f, 0.6f, 0.62f, 1.0f};
        found.push_back({"plain", std::make_shared<ShapeSettings>(), std::move(colour)});
    }
    return found;
}

}  // namespace

const std::vector<PlanetLook>& PlanetLooks() {
    // Read again only when the asset folder changes.
    static std::string folder;
    static std::vector<PlanetLook> looks;
    const std::string assets = engine::Resources::AssetFolder();
    // The empty check makes the first call read, whatever the folder is. Reassigning the list
    // invalidates references to its looks, including those from LookNamed(), so do not hold them
    // across a change of asset folder.
    if (looks.empty() || assets != folder) {
        looks = ReadLooks(assets);
        folder = assets;
    }
    return looks;
}

const PlanetLook& LookNamed(const std::string& name) {
    for (const PlanetLook& look : PlanetLooks())
        if (look.name == name) return look;
    return PlanetLooks().front();
}

GameObject& GrowPlanet(const std::string& name, const PlanetLook& look, int resolution, Vector3 position,
                       float radius) {
    GameObject& object = GameObject::Create(name);
    object.transform().localPosition = position;
    object.transform().localScale = Vector3(radius);
    Planet& planet = object.AddComponent<Planet>();
    planet.resolution = resolution;
    planet.shapeSettings = look.shape;
    planet.colourSettings = look.colour;
    // Runs last, once the resolution and both settings are in place for it to build from.
    planet.GeneratePlanet();
    return object;
}

std::shared_ptr<engine::PendingClip> Music() {
    // Composing starts at the first call; later calls return the same pending clip, so a new scene
    // does not compose it again.
    static const std::shared_ptr<engine::PendingClip> music = ComposeVoyageMusicInTheBackground();
    return music;
}

void AddMusic(const std::string& name) {
    GameObject& object = GameObject::Create(name);
    engine::AudioSource& source = object.AddComponent<engine::AudioSource>();
    source.loop = true;
    AudioScript& script = object.AddComponent<AudioScript>();
    // The clip may still be composing here, so the script gets the pending handle rather than a
    // finished clip.
    script.PendingMusicClip = Music();
    script.MusicSource = source;
    script.Volume = 0.6f;

    // The player's text size, in every scene that has music (every scene).
    object.AddComponent<SettingsApplier>();

    // The sound effects, on four voices of their own, under the music.
    GameObject& effects = GameObject::Create(name + " Effects");
    SoundCues& cues = effects.AddComponent<SoundCues>();
    // One set of effects for the whole run, shared by the cues of every AddMusic() call.
    static const auto clips = ComposeSoundEffectsInTheBackground();
    cues.PendingClips = clips;
    cues.Gain = 0.7f;
    // Each voice is a separate audio source. For the name "Music" they are "Music Effect Voice 1"
    // to "Music Effect Voice 4".
    for (int k = 0; k < 4; ++k) {
        GameObject& voice = GameObject::Create(name + " Effect Voice " + std::to_string(k + 1));
        voice.transform().SetParent(&effects.transform(), false);
        cues.Voices.push_back(voice.AddComponent<engine::AudioSource>());
    }
}

void AddPlayerNotice() {
    engine::Canvas& canvas = ui::MakeCanvas("Notice", 65, false);
    GameObject& back = ui::Panel(canvas.gameObject(), "Notice Backing", ui::Top(64, 104, 40), ui::kPanel, 12.0f)
                           .gameObject();
    // The first layout repeats the one the panel was made with, so change the two together.
    ui::Orient(back, ui::Top(64, 104, 40), ui::Top(76, 186, 14));
    engine::Text& line = ui::Label(back, "Notice Line", ui::Full(8), "", ui::kSmallSize, engine::TextAnchor::MiddleCenter,
                                   ui::kAccent);
    PlayerNotice& notice = canvas.gameObject().AddComponent<PlayerNotice>();
    notice.Shown = canvas;
    notice.Line = line;
}

}  // namespace starhop::kit
