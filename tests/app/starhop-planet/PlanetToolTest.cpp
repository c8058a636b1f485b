/*
 * Runs the built starhop-planet program through the shell and checks its exit status, its two
 * output streams and the files it writes. The fixture's Tool method does each run inside a scratch
 * folder. Expected noise values and meshes are computed in this process with the game's own
 * classes and compared bit by bit, so the printed numbers must read back to exactly the same
 * floats.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "game/planets/Noise.h"
#include "game/planets/PlanetSettingsFile.h"
#include "game/planets/ShapeGenerator.h"
#include "game/planets/TerrainFace.h"
#include "tests/support/Bits.h"
#include "tests/support/FileText.h"

namespace starhop {
namespace {

namespace fs = std::filesystem;
using test_support::FileText;

// Built on the source folder because Tool changes into the scratch folder, where a path relative
// to the starting folder would not be found.
const std::string kReference = STARHOP_SOURCE_DIR "/assets/planets/reference.json";

struct ToolRun {
    int status;
    std::string out, err;
};

// Runs the tool in a scratch folder with `input` on standard input.
struct PlanetTool : ::testing::Test {
    // The test's name is part of the folder name, which keeps the files of two tests apart.
    fs::path dir = fs::temp_directory_path() /
                   ("starhop-planet-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // The temporary stream closes at the end of its statement, so the input is on disk before the
    // command starts. Every run overwrites in, out and err, which is why the result holds their
    // text and not their paths. Arguments go through the shell, so paths in them need quotes.
    ToolRun Tool(const std::string& args, const std::string& input = "") {
        std::ofstream(dir / "in") << input;
        const std::string command = std::string("cd '") + dir.string() + "' && '" STARHOP_BIN_DIR "/starhop-planet' " +
                                    args + " < in > out 2> err";
        // std::system returns a wait status, from which the exit code has to be unpacked. A shell
        // that did not exit normally gives -1, which no test expects.
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, FileText(dir / "out"), FileText(dir / "err")};
    }
};

// A newline at the end of the text adds no empty last entry, so the size is the number of lines
// printed; empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The input has five lines, one of them blank, and must give four values. The others mix tabs,
// outer spaces, an exponent, a plus sign and a carriage return, all of which are accepted.
TEST_F(PlanetTool, NoisePrintsTheValueOfEveryPoint) {
    const ToolRun run = Tool("noise", "0 0 0\n\n  0.3 -0.7\t0.2 \n1.5e0 +2.25 -3.75\r\n-1000.5 -12345.678 77.7\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4u);
    const Noise noise;
    const engine::Vector3 points[] = {{0, 0, 0}, {0.3f, -0.7f, 0.2f}, {1.5f, 2.25f, -3.75f}, {-1000.5f, -12345.678f, 77.7f}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Bits(std::strtof(lines[i].c_str(), nullptr)), Bits(noise.Evaluate(points[i])));
    EXPECT_EQ(lines[0], "0");
}

// Seed 258 has the bytes 2 and 1, and 2 xor 1 is 3, so it must print what seed 3 prints. The four
// bytes of -1 are all 255 and cancel to 0 under xor; that output must equal the one without a
// seed.
TEST_F(PlanetTool, NoiseSeedsFollowTheirBytes) {
    const std::string input = "0.3 -0.7 0.2\n1.5 2.25 -3.75\n";
    const ToolRun three = Tool("noise --seed 3", input);
    EXPECT_EQ(three.status, 0);
    EXPECT_EQ(Tool("noise --seed 258", input).out, three.out);
    EXPECT_EQ(Tool("noise --seed -1", input).out, Tool("noise", input).out);
    EXPECT_NE(three.out, Tool("noise", input).out);
}

TEST_F(PlanetTool, NoiseRefusesAMalformedLine) {
    for (const char* bad : {"1 2", "1 2 3 4", "1 2 x", "1 2 nan", "1 2 1e60", "0x10 1 2", "1,2,3", ". 1 2"}) {
        const ToolRun run = Tool("noise", "0 0 0\n\n" + std::string(bad) + "\n0.5 0.5 0.5\n");
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_EQ(run.out, "0\n") << bad;
        EXPECT_NE(run.err.find("line 3"), std::string::npos) << bad << ": " << run.err;
    }
    EXPECT_EQ(Tool("noise --seed lots").status, 2);
}

TEST_F(PlanetTool, MeshWritesEachFaceAsTheTerrainFaceBuildsIt) {
    const ToolRun run = Tool("mesh --settings '" + kReference + "' --resolution 3");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    // At resolution 3 a face has one heading, 3 x 3 = 9 vertices and 2 x 2 squares of two
    // triangles, 8 in all: 18 lines, 108 for six faces.
    ASSERT_EQ(lines.size(), 6u * (1 + 9 + 8));

    std::string error;
    const auto generator = std::make_shared<ShapeGenerator>(PlanetSettingsFile::LoadShapeSettings(kReference, error));
    std::size_t line = 0;
    for (int f = 0; f < 6; ++f) {
        auto mesh = std::make_shared<engine::Mesh>();
        // ConstructMesh fills the shared mesh, which the loops below read; the line counter runs
        // on across faces.
        TerrainFace(generator, mesh, 3, TerrainFace::faceDirections[f]).ConstructMesh();
        EXPECT_EQ(lines[line++], "o face" + std::to_string(f));
        for (const engine::Vector3& v : mesh->vertices()) {
            std::istringstream in(lines[line++]);
            std::string tag, x, y, z;
            in >> tag >> x >> y >> z;
            EXPECT_EQ(tag, "v");
            EXPECT_EQ(Bits(engine::Vector3(std::strtof(x.c_str(), nullptr), std::strtof(y.c_str(), nullptr),
                                           std::strtof(z.c_str(), nullptr))),
                      Bits(v));
        }
        const auto& t = mesh->triangles();
        // Triangle indices in an OBJ file start at 1 and count through the whole file, so face f
        // adds 9 * f + 1: index 0 of face 2 becomes 19.
        for (std::size_t k = 0; k < t.size(); k += 3)
            EXPECT_EQ(lines[line++], "f " + std::to_string(9 * f + t[k] + 1) + " " + std::to_string(9 * f + t[k + 1] + 1) +
                                         " " + std::to_string(9 * f + t[k + 2] + 1));
    }
}

TEST_F(PlanetTool, MeshOfOneFaceToAFile) {
    const ToolRun run = Tool("mesh --settings '" + kReference + "' --face forward --resolution 4 --obj planet.obj");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const auto lines = Lines(FileText(dir / "planet.obj"));
    ASSERT_EQ(lines.size(), 1u + 16 + 18);
    EXPECT_EQ(lines[0], "o face4");
    EXPECT_EQ(lines[17], "f 1 6 5");  // numbered from 1 even for a face other than the first
    EXPECT_EQ(FileText(dir / "planet.obj"),
              Tool("mesh --face forward --resolution 4 --settings '" + kReference + "'").out);
    // Without --face and --resolution all six faces come out, with 10 x 10 = 100 vertices and 2 x
    // 9 x 9 = 162 triangles each, which is resolution 10.
    EXPECT_EQ(Lines(Tool("mesh --settings '" + kReference + "'").out).size(), 6u * (1 + 100 + 162));
}

TEST_F(PlanetTool, MeshRefusesBadArgumentsAndFiles) {
    std::ofstream(dir / "bad.json") << R"({"noiseLayers": [{"noiseSettings": {"filterType": "Perlin"}}]})";
    std::ofstream(dir / "broken.json") << R"({"noiseLayers": [)";
    const struct {
        std::string args, error;
    } cases[] = {
        {"--settings '" + kReference + "' --resolution 1", "--resolution must be a whole number from 2 to 256"},
        {"--settings '" + kReference + "' --resolution 257", "--resolution must be a whole number from 2 to 256"},
        {"--settings '" + kReference + "' --resolution ten", "--resolution must be a whole number from 2 to 256"},
        {"--settings '" + kReference + "' --face top", "--face must be up, down, left, right, forward, back or all"},
        {"--resolution 4", "mesh needs --settings FILE"},
        {"--settings", "--settings needs a value"},
        {"--settings bad.json", R"(bad.json: noiseLayers[0].noiseSettings.filterType: expected "Simple" or "Ridgid")"},
        {"--settings broken.json", "broken.json: not valid JSON"},
        {"--settings missing.json", "missing.json: cannot be read"},
        {"--settings '" + kReference + "' --colour red", "unexpected argument \"--colour\""},
    };
    for (const auto& c : cases) {
        // Each case gets --obj added, so a refusal can be seen to leave no output file. It also
        // means that the bare "--settings" case is followed by another option and not by the end
        // of the line.
        const ToolRun run = Tool("mesh " + c.args + " --obj planet.obj");
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << c.args << ": " << run.err;
        EXPECT_FALSE(fs::exists(dir / "planet.obj")) << c.args;
    }
    EXPECT_EQ(Tool("").status, 2);
    EXPECT_EQ(Tool("sculpt").status, 2);
}

TEST_F(PlanetTool, NoiseOnATerminalSaysHowToPipeThePointsIn) {
    if (std::system("command -v script > /dev/null") != 0) GTEST_SKIP() << "script(1) is missing";
    // script(1) gives the tool a terminal for its standard input.
    const std::string command = "script -qec \"'" STARHOP_BIN_DIR "/starhop-planet' noise\" /dev/null < /dev/null > '" +
                                (dir / "out").string() + "' 2>&1";
    const int raw = std::system(command.c_str());
    // With -e, script ends with the exit status of the command it ran, so the 2 is the tool's own.
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2);
    EXPECT_NE(FileText(dir / "out").find("noise reads points \"x y z\" from standard input"), std::string::npos)
        << FileText(dir / "out");
}

TEST_F(PlanetTool, PictureIsTheSameEveryTimeAndRefusesMistakes) {
    const std::string planet = STARHOP_SOURCE_DIR "/assets/planets/icy.json";
    ASSERT_EQ(Tool("picture --settings '" + planet + "' --png a.png --size 64").status, 0);
    ASSERT_EQ(Tool("picture --settings '" + planet + "' --png b.png --size 64").status, 0);
    const std::string a = FileText(dir / "a.png");
    // The PNG signature has the three letters after its first byte, hence the offset of 1.
    EXPECT_EQ(a.substr(1, 3), "PNG");
    EXPECT_EQ(a, FileText(dir / "b.png"));
    // The comma operator finishes the run before c.png is read. A different planet must give a
    // different picture, so equal bytes above can't come from a fixed image.
    EXPECT_NE(a, (Tool("picture --settings '" + kReference + "' --png c.png --size 64"), FileText(dir / "c.png")));
    EXPECT_FALSE(fs::exists(dir / "a.png.tmp"));

    const struct {
        std::string args, error;
    } cases[] = {
        {"--png x.png", "picture needs --settings FILE"},
        {"--settings '" + planet + "'", "picture needs --png OUT.png"},
        {"--settings '" + planet + "' --png x.png --size 8", "--size must be a whole number from 16 to 1024"},
        {"--settings missing.json --png x.png", "missing.json: cannot be read"},
        {"--settings '" + planet + "' --png /no/such/folder/x.png", "cannot write /no/such/folder/x.png"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Tool("picture " + c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << c.args << ": " << run.err;
    }
}

}  // namespace
}  // namespace starhop
