/*
 * Drives the planet editor's model with no window, from opening a settings file through edits and
 * rebuilds to saving. A test writes straight into the planet's settings, then calls the method for
 * that kind of edit, which decides what work is due; RunPending then does the work. Mesh version
 * numbers tell a rebuilt mesh from one that was only recoloured. Files are written only in a
 * scratch folder that the fixture makes and removes, while the planet opened at the start of most
 * tests comes from the source tree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <unistd.h>
#include <vector>

#include "app/starhop-editor/EditorModel.h"
#include "engine/world/GameObject.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/platform/headless/Harness.h"
#include "game/planets/PlanetSettingsFile.h"
#include "tests/support/FileText.h"

namespace starhop {
namespace {

namespace fs = std::filesystem;
using test_support::FileText;

// Tests that save after opening this file move to a path in the scratch folder first, since Save
// writes to the model's current path. Several expectations rest on its contents, such as two noise
// layers and a red value of 0.52.
const std::string kRocky = STARHOP_SOURCE_DIR "/assets/planets/rocky.json";

// Replaces what the file held. The stream is a temporary, so it is flushed and closed by the end
// of the statement, before a test reads the path.
void WriteAll(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// GoogleTest builds a new fixture for every test, so no settings, pending work or files carry over
// from one to the next.
struct EditorModelTest : ::testing::Test {
    // Declared before the model, so it is constructed first and destroyed last.
    engine::Harness harness;
    EditorModel model;
    // The process id keeps test programs running side by side out of each other's folder. Tests in
    // one process share the name, which works because the destructor removes the folder after
    // each.
    fs::path folder = fs::temp_directory_path() / ("starhop-editor-test-" + std::to_string(::getpid()));

    EditorModelTest() {
        fs::create_directories(folder);
        // Eight points along a side give 8 x 8 = 64 vertices a face, the count the opening test
        // expects.
        model.planet().resolution = 8;
    }
    ~EditorModelTest() override { fs::remove_all(folder); }

    // Read afresh from the planet's children on each call. A place in the list is the face index
    // the tests use, and the pointers are borrowed from the scene.
    std::vector<engine::GameObject*> Faces() const {
        std::vector<engine::GameObject*> faces;
        for (engine::Transform* child : model.planet().transform().children()) faces.push_back(&child->gameObject());
        return faces;
    }
    // Returns copies of the numbers, so a list taken before an edit can be compared with one taken
    // after the build.
    std::vector<std::uint64_t> MeshVersions() const {
        std::vector<std::uint64_t> versions;
        for (const engine::GameObject* face : Faces())
            versions.push_back(face->RequireComponent<engine::MeshFilter>().mesh->version());
        return versions;
    }
    // Looks at the first face only; at() throws if nothing was built, which fails the test.
    engine::Color FaceColour() const {
        return Faces().at(0)->RequireComponent<engine::MeshRenderer>().sharedMaterial->color;
    }
    // Returns void because the ASSERT macros need it. A failed one leaves this helper, not the
    // test that called it.
    void OpenRocky() {
        ASSERT_TRUE(model.Open(kRocky)) << model.error();
        model.RunPending();
        ASSERT_EQ(Faces().size(), 6u);
    }
    // Lists folders as well as files, in no set order, so the tests compare it only while a single
    // entry is expected.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(EditorModelTest, OpeningShowsThePlanetWhateverAutoUpdateSays) {
    model.planet().autoUpdate = false;
    OpenRocky();
    EXPECT_EQ(model.shape().noiseLayers.size(), 2u);
    EXPECT_FLOAT_EQ(model.colour().planetColour.r, 0.52f);
    EXPECT_EQ(FaceColour(), model.colour().planetColour);
    EXPECT_EQ(Faces().at(0)->RequireComponent<engine::MeshFilter>().mesh->vertices().size(), 64u);
    EXPECT_FALSE(model.dirty());
    EXPECT_FALSE(model.previewStale());
    EXPECT_GT(model.extent(), 1.0f);  // the continents rise above the unit sphere
}

TEST_F(EditorModelTest, ShapeEditsRebuildMeshesOnlyWithAutoUpdate) {
    OpenRocky();
    // Taken after the first build, so a later difference can come only from the edit that follows.
    auto before = MeshVersions();
    model.shape().planetRadius = 2.0f;
    model.ShapeEdited();
    EXPECT_TRUE(model.meshRebuildPending());
    model.RunPending();
    auto after = MeshVersions();
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NE(after[i], before[i]) << "face " << i;
    EXPECT_GT(model.extent(), 2.0f);

    // With autoUpdate off, the edit queues no build and only marks the preview stale.
    model.planet().autoUpdate = false;
    before = MeshVersions();
    model.shape().planetRadius = 3.0f;
    model.ShapeEdited();
    EXPECT_FALSE(model.meshRebuildPending());
    model.RunPending();
    EXPECT_EQ(MeshVersions(), before);
    EXPECT_TRUE(model.previewStale());

    // Generate builds even though autoUpdate is still off, and picks up the radius of 3 that was
    // held back.
    model.Generate();
    EXPECT_TRUE(model.meshRebuildPending());
    model.RunPending();
    after = MeshVersions();
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NE(after[i], before[i]) << "face " << i;
    EXPECT_FALSE(model.previewStale());
    EXPECT_GT(model.extent(), 3.0f);
}

TEST_F(EditorModelTest, ColourEditsRecolourWithoutRebuildingMeshes) {
    OpenRocky();
    const auto versions = MeshVersions();
    const engine::Color red{0.9f, 0.1f, 0.1f, 1.0f};
    model.colour().planetColour = red;
    model.ColourEdited();
    EXPECT_FALSE(model.meshRebuildPending());
    model.RunPending();
    EXPECT_EQ(MeshVersions(), versions);
    for (const engine::GameObject* face : Faces())
        EXPECT_EQ(face->RequireComponent<engine::MeshRenderer>().sharedMaterial->color, red);

    // Held back while autoUpdate is off, shown when it is turned on again.
    model.planet().autoUpdate = false;
    const engine::Color blue{0.1f, 0.2f, 0.9f, 1.0f};
    model.colour().planetColour = blue;
    model.ColourEdited();
    model.RunPending();
    EXPECT_EQ(FaceColour(), red);
    EXPECT_TRUE(model.previewStale());
    model.planet().autoUpdate = true;
    model.AutoUpdateEdited();
    EXPECT_FALSE(model.meshRebuildPending());  // only the colour was held back
    model.RunPending();
    EXPECT_EQ(FaceColour(), blue);
    EXPECT_EQ(MeshVersions(), versions);
    EXPECT_FALSE(model.previewStale());
}

TEST_F(EditorModelTest, MeshOptionsRebuildButAreNotSaved) {
    OpenRocky();
    model.planet().faceRenderMask = FaceRenderMask::Front;
    // The new resolution gives 5 x 5 = 25 vertices on the face that stays shown.
    model.planet().resolution = 5;
    model.MeshOptionEdited();
    model.RunPending();
    const auto faces = Faces();
    // Front is face 4. The other five are switched off but remain children of the planet, so
    // indices 0 to 5 still hold.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(faces[i]->activeSelf(), i == 4) << "face " << i;
    EXPECT_EQ(faces[4]->RequireComponent<engine::MeshFilter>().mesh->vertices().size(), 25u);
    EXPECT_FALSE(model.dirty());  // the file holds shape and colour only
}

TEST_F(EditorModelTest, ABuildThatThrowsIsReportedAndTheNextOneClearsIt) {
    OpenRocky();
    // Leaves the planet with no colour settings, so the build throws. The exception must not
    // escape RunPending; its text goes to buildError instead.
    model.planet().colourSettings.reset();
    model.Generate();
    model.RunPending();
    EXPECT_NE(model.buildError().find("The planet cannot be built: "), std::string::npos) << model.buildError();
    model.planet().colourSettings = std::make_shared<ColourSettings>();
    model.Generate();
    model.RunPending();
    EXPECT_EQ(model.buildError(), "");
}

TEST_F(EditorModelTest, SaveAsRoundTripsTheSettings) {
    OpenRocky();
    model.shape().noiseLayers.at(1).noiseSettings.filterType = NoiseSettings::FilterType::Ridgid;
    model.shape().noiseLayers.at(1).noiseSettings.ridgidNoiseSettings->weightMultiplier = 0.3f;
    model.colour().planetColour = {0.1f, 0.2f, 0.3f, 0.4f};
    // No edit method was called after these changes, so dirty() has to notice them from the
    // settings themselves.
    EXPECT_TRUE(model.dirty());
    // The name has no extension, so SaveAs writes copy.json and makes that the model's path.
    ASSERT_TRUE(model.SaveAs((folder / "copy").string())) << model.error();
    EXPECT_EQ(model.path(), (folder / "copy.json").string());
    EXPECT_EQ(model.displayName(), "copy.json");
    EXPECT_FALSE(model.dirty());
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"copy.json"});  // no temporary left behind

    // Comparing the JSON text covers all the saved settings at once, both in a second model and in
    // the file's own bytes.
    const std::string saved = PlanetSettingsFile::ToJson(model.shape(), model.colour());
    EditorModel reopened;
    ASSERT_TRUE(reopened.Open(model.path())) << reopened.error();
    EXPECT_EQ(PlanetSettingsFile::ToJson(reopened.shape(), reopened.colour()), saved);
    EXPECT_EQ(FileText(model.path()), saved);

    // Saving again replaces the file in place.
    model.shape().planetRadius = 1.5f;
    ASSERT_TRUE(model.Save()) << model.error();
    EXPECT_NE(FileText(model.path()).find("\"planetRadius\": 1.5"), std::string::npos);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"copy.json"});

    // Save keeps a file's own name; only Save As adds the extension.
    fs::rename(folder / "copy.json", folder / "plain");
    // The rename happened behind the model's back, so it must open the new name; until then its
    // path is still copy.json.
    ASSERT_TRUE(model.Open((folder / "plain").string())) << model.error();
    model.shape().planetRadius = 2.5f;
    ASSERT_TRUE(model.Save()) << model.error();
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"plain"});
    EXPECT_NE(FileText(folder / "plain").find("\"planetRadius\": 2.5"), std::string::npos);
}

TEST_F(EditorModelTest, EditingBackToTheFileIsNotDirty) {
    OpenRocky();
    // The exact value is kept and put back, since adding 1 and taking it away again could round to
    // a slightly different float.
    const float radius = model.shape().planetRadius;
    model.shape().planetRadius = radius + 1.0f;
    EXPECT_TRUE(model.dirty());
    model.shape().planetRadius = radius;
    EXPECT_FALSE(model.dirty());
}

TEST_F(EditorModelTest, AFailedSaveLeavesTheFileWholeAndSaysWhy) {
    OpenRocky();
    const fs::path target = folder / "planet.json";
    WriteAll(target, "{\"planetRadius\": 4}\n");
    ASSERT_TRUE(model.SaveAs(target.string()));
    // Read after SaveAs has replaced the one-line file, so this is the text that every refused
    // save below must leave untouched.
    const std::string good = FileText(target);

    // A value that would not read back is refused before anything is written.
    model.shape().noiseLayers.at(0).noiseSettings.simpleNoiseSettings->strength =
        std::numeric_limits<float>::infinity();
    EXPECT_FALSE(model.Save());
    EXPECT_NE(model.error().find("(not saved)"), std::string::npos) << model.error();
    EXPECT_EQ(FileText(target), good);
    EXPECT_TRUE(model.dirty());
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"planet.json"});
    // Back to a finite value, so that the refusals below come from the paths and not from the
    // infinity.
    model.shape().noiseLayers.at(0).noiseSettings.simpleNoiseSettings->strength = 0.2f;

    struct Case {
        fs::path path;
        std::string reason;
    };
    // A folder that already holds the name a save will ask for.
    fs::create_directories(folder / "taken.json");
    const Case cases[] = {
        {folder / "missing" / "planet.json", " (there is no folder " + (folder / "missing").string() + ")"},
        {folder / "taken.json", " (a folder has that name)"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(model.SaveAs(c.path.string()));
        EXPECT_EQ(model.error(), c.path.string() + ": cannot be written" + c.reason);
        EXPECT_EQ(model.path(), target.string());  // still the file it was
    }
    EXPECT_EQ(FileText(target), good);
    EXPECT_FALSE(model.SaveAs(""));
    EXPECT_EQ(model.error(), "Give a file name to save to");
}

TEST_F(EditorModelTest, AFileThatCannotBeOpenedLeavesThePlanetAsItWas) {
    OpenRocky();
    // Holding the shared pointer keeps the old settings alive, so an equal pointer later proves
    // that the failed Open did not swap in another object.
    const auto shape = model.planet().shapeSettings;
    struct Case {
        fs::path path;
        std::string text;  // written first unless empty
        std::string error;
    };
    // The bad path serves two cases; its text is written anew just before each is opened.
    const fs::path bad = folder / "bad.json", missing = folder / "missing.json";
    const Case cases[] = {
        {bad, R"({"noiseLayers": [{"noiseSettings": {"filterType": "Perlin"}}]})",
         bad.string() + R"(: noiseLayers[0].noiseSettings.filterType: expected "Simple" or "Ridgid", not "Perlin")"},
        {bad, R"({"planetColour": [1, 0]})", bad.string() + ": planetColour: expected an array of 4 numbers"},
        {missing, "", missing.string() + ": cannot be read (No such file or directory)"},
        {folder, "", folder.string() + ": is a folder, not a settings file"},
    };
    for (const Case& c : cases) {
        if (!c.text.empty()) WriteAll(c.path, c.text);
        EXPECT_FALSE(model.Open(c.path.string()));
        EXPECT_EQ(model.error(), c.error);
        EXPECT_EQ(model.planet().shapeSettings, shape);
        EXPECT_EQ(model.path(), kRocky);
        // A refused file must not queue a build either, or the preview would be redone for
        // nothing.
        EXPECT_FALSE(model.meshRebuildPending());
    }
}

TEST_F(EditorModelTest, NewPlanetIsVisibleAndNeedsSaveAs) {
    model.New();
    model.RunPending();
    EXPECT_EQ(model.displayName(), "Untitled");
    EXPECT_TRUE(model.shape().noiseLayers.empty());
    EXPECT_EQ(FaceColour(), EditorModel::kNewPlanetColour);
    EXPECT_FALSE(model.dirty());
    EXPECT_FALSE(model.Save());
    EXPECT_EQ(model.error(), "This planet has no file yet: use Save As");

    const fs::path target = folder / "fresh.json";
    // Given a path, New starts a planet that Save can write straight away, though no such file
    // exists yet.
    model.New(target.string());
    model.AddLayer();
    EXPECT_TRUE(model.dirty());
    ASSERT_TRUE(model.Save()) << model.error();
    EXPECT_TRUE(fs::exists(target));
}

TEST_F(EditorModelTest, LayerOperationsRebuildAndRefuseBadIndices) {
    OpenRocky();
    auto& layers = model.shape().noiseLayers;
    // Kept to follow this layer by identity as it moves, whatever its values are.
    const auto first = layers.at(0).noiseSettings.simpleNoiseSettings;
    model.MoveLayer(0, 1);
    EXPECT_EQ(layers.at(1).noiseSettings.simpleNoiseSettings, first);
    EXPECT_TRUE(model.meshRebuildPending());
    // Clears the work queued by the move, so the check after the refused calls shows that they
    // queued none.
    model.RunPending();

    // Two layers make 0 and 1 the valid indices, so 2 is the first one out of range.
    EXPECT_THROW(model.MoveLayer(1, 2), std::out_of_range);
    EXPECT_THROW(model.RemoveLayer(2), std::out_of_range);
    EXPECT_EQ(layers.size(), 2u);
    EXPECT_FALSE(model.meshRebuildPending());

    // After the move, the followed layer is at 1. Removing 0 brings it back to 0, and the added
    // layer goes to the end, at 1.
    model.RemoveLayer(0);
    model.AddLayer();
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers.at(0).noiseSettings.simpleNoiseSettings, first);
    // A new layer has records of its own, not shared with another layer.
    EXPECT_NE(layers.at(1).noiseSettings.simpleNoiseSettings, first);
    const auto before = MeshVersions();
    model.RunPending();
    EXPECT_NE(MeshVersions(), before);
}

}  // namespace
}  // namespace starhop
