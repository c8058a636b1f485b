// starhop-planet: samples the planet noise, writes planet meshes as
// Wavefront OBJ and draws planets as pictures, for checking planet settings
// outside the game (and for drawing the game's icon).
//
//   starhop-planet noise [--seed N]      points "x y z" on stdin, one value a line
//   starhop-planet mesh --settings FILE [--resolution R] [--face NAME] [--obj OUT]
//   starhop-planet picture --settings FILE --png OUT.png [--size N] [--resolution R]
//   starhop-planet --version | --help
//
// Every error is a message on standard error and exit status 2.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/starhop-planet/CommandOptions.h"
#include "app/starhop-planet/PlanetPicture.h"
#include "engine/graphics/Mesh.h"
#include "game/planets/Noise.h"
#include "game/planets/PlanetSettingsFile.h"
#include "game/planets/ShapeGenerator.h"
#include "game/planets/TerrainFace.h"
#include "scenes/content/Version.h"

namespace {

using starhop::TerrainFace;

constexpr const char* kUsage =
    "usage: starhop-planet noise [--seed N] < POINTS\n"
    "       starhop-planet mesh --settings FILE [--resolution R] [--face up|down|left|right|forward|back|all] "
    "[--obj OUT]\n"
    "       starhop-planet picture --settings FILE --png OUT.png [--size N] [--resolution R]\n"
    "       starhop-planet --version | --help\n";
constexpr const char* kHelp =
    "\n"
    "noise      reads points \"x y z\" from standard input, one a line, and prints the simplex\n"
    "           noise at each, one value a line\n"
    "  --seed N         the noise's seed, a whole number (default: the unseeded permutation)\n"
    "mesh       builds a planet from a settings file and writes it as Wavefront OBJ\n"
    "  --settings FILE  the planet settings (JSON, as assets/planets/ and the editor hold them)\n"
    "  --resolution R   vertices along a face's edge (default 10)\n"
    "  --face NAME      one face of the cube-sphere, or all (default)\n"
    "  --obj OUT        the file to write (default: standard output)\n"
    "picture    draws the planet in its colour, lit from the upper left, as a PNG with alpha\n"
    "  --settings FILE  the planet settings\n"
    "  --png OUT.png    the picture to write\n"
    "  --size N         its width and height in pixels, 16 to 1024 (default 256)\n"
    "  --resolution R   vertices along a face's edge (default 64)\n"
    "--version  prints the version; --help, -h prints this help\n"
    "\n"
    "Examples:\n"
    "  echo '0.1 0.2 0.3' | starhop-planet noise --seed 7\n"
    "  starhop-planet picture --settings assets/planets/icy.json --png icy.png --size 512\n";
// The position of a name is its index into TerrainFace::faceDirections, so reordering this list
// would make --face build a different side.
constexpr const char* kFaceNames[6] = {"up", "down", "left", "right", "forward", "back"};

// For input or files that fail once the command line has been understood; UsageError adds the
// usage text for a command line that has not.
int Fail(const std::string& message) {
    std::cerr << "starhop-planet: " << message << "\n";
    return 2;
}

int UsageError(const std::string& message) {
    std::cerr << "starhop-planet: " << message << "\n" << kUsage;
    return 2;
}

// A decimal number: optional sign, digits with an optional point, optional
// exponent; read as the nearest float. Values beyond the float range are refused.
std::optional<float> ParseDecimal(const std::string& token) {
    // The grammar is checked by hand before strtof runs, because strtof alone would also take
    // leading blanks, hexadecimal, "inf" and "nan", and would ignore trailing text.
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < token.size() && token[i] >= '0' && token[i] <= '9') ++i;
        return i - from;
    };
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and
    // "-" are refused.
    std::size_t mantissa = digits();
    if (i < token.size() && token[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return std::nullopt;
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
        // An exponent mark needs digits after it: "1e" and "1e+" are refused.
        if (digits() == 0) return std::nullopt;
    }
    if (i != token.size()) return std::nullopt;
    // strtof sets errno on a range error but does not clear it on success, so a stale ERANGE has
    // to be wiped first.
    errno = 0;
    const float value = std::strtof(token.c_str(), nullptr);
    // ERANGE can also report a value too small for a float. Only the infinite result is refused:
    // "1e39" fails, while "1e-50" is accepted as zero or nearly so.
    if (errno == ERANGE && (value == HUGE_VALF || value == -HUGE_VALF)) return std::nullopt;
    return value;
}

// The shortest decimal that reads back to the same float.
void AppendFloat(std::string& out, float value) {
    char buffer[32];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end of the text comes from result.ptr.
    out.append(buffer, result.ptr);
#else
    // libc++ 13 (the browser toolchain's) has no floating-point to_chars:
    // the fewest significant digits that read back to the same float.
    for (int digits = 1; digits <= 9; ++digits) {
        // Nine significant digits are enough to restore any finite float, so the loop ends with a
        // faithful text; 0.5 already stops at one digit.
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    out.append(buffer);
#endif
}

// Evaluates the noise for one point per input line. Results gather in `out` and are written in
// batches, so each way out of the loop has to flush what is left.
int RunNoise(const std::vector<std::string>& args) {
    std::optional<int> seed;
    if (const auto error = starhop::ReadOptions(
            args, {starhop::WholeNumberOption("--seed", std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max(), seed)}))
        return UsageError(*error);
    // Checked after the options, so a mistyped option is reported first. Without this check the
    // command would sit waiting for typed input with no hint why.
    if (isatty(STDIN_FILENO))
        return UsageError("noise reads points \"x y z\" from standard input, one a line, and standard input is "
                          "a terminal: pipe them in, e.g. echo '0.1 0.2 0.3' | starhop-planet noise");
    // The optional keeps "no seed" apart from "--seed 0", which goes through the seeded
    // constructor.
    const starhop::Noise noise = seed ? starhop::Noise(*seed) : starhop::Noise();

    std::string line, out;
    // Blank lines are skipped but still counted, so the number in an error message matches the
    // line in the input.
    for (long number = 1; std::getline(std::cin, line); ++number) {
        std::vector<std::string> tokens;
        std::size_t pos = 0;
        while (true) {
            // Carriage return counts as a separator, so input with Windows line endings reads the
            // same.
            pos = line.find_first_not_of(" \t\r\v\f", pos);
            if (pos == std::string::npos) break;
            const std::size_t end = line.find_first_of(" \t\r\v\f", pos);
            // For the last token `end` may be npos; substr then cuts at the end of the line, and
            // the next search from npos finds nothing and ends the loop.
            tokens.push_back(line.substr(pos, end - pos));
            pos = end;
        }
        if (tokens.empty()) continue;
        // These stay empty when the line does not hold exactly three tokens, so the one check
        // below catches both a wrong count and a malformed number.
        std::optional<float> xyz[3];
        if (tokens.size() == 3)
            for (int c = 0; c < 3; ++c) xyz[c] = ParseDecimal(tokens[c]);
        if (!xyz[0] || !xyz[1] || !xyz[2]) {
            // Results for the lines before the bad one are still delivered, ahead of the error
            // message.
            std::cout << out << std::flush;
            return Fail("line " + std::to_string(number) + ": expected three decimal numbers \"x y z\", got \"" +
                        line + "\"");
        }
        AppendFloat(out, noise.Evaluate({*xyz[0], *xyz[1], *xyz[2]}));
        out += '\n';
        // Written out after passing 65536 characters, so long inputs neither pile up in memory nor
        // cost a write per line.
        if (out.size() > 1 << 16) {
            std::cout << out;
            out.clear();
        }
    }
    std::cout << out << std::flush;
    return 0;
}

// Vertices along a face's edge, as the terrain faces take them.
starhop::CommandOption ResolutionOption(int& resolution) {
    return starhop::WholeNumberOption("--resolution", TerrainFace::kMinResolution, TerrainFace::kMaxResolution,
                                      resolution);
}

// Writes `text` to `path` through a temporary file, so a failure leaves no partial file.
bool WriteFileWhole(const std::string& path, const std::string& text) {
    // The temporary file sits beside the target, so the rename stays within one directory and
    // replaces an existing file in a single step.
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose comes first in the condition so that the file is closed even after a short write. It
    // also reports errors in flushing buffered data, so the rename happens only once everything
    // has been handed over.
    if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

// The planet's faces named by `faceIndices`, built in parallel as the game builds them.
std::vector<std::shared_ptr<engine::Mesh>> BuildFaces(const std::shared_ptr<starhop::ShapeSettings>& settings,
                                                      int resolution, const std::vector<int>& faceIndices) {
    const auto generator = std::make_shared<const starhop::ShapeGenerator>(settings);
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    std::vector<TerrainFace> faces;
    for (int i : faceIndices) {
        meshes.push_back(std::make_shared<engine::Mesh>());
        faces.emplace_back(generator, meshes.back(), resolution, TerrainFace::faceDirections[i]);
    }
    std::vector<TerrainFace*> facePointers;
    // Pointers are taken only after the vector is complete, since growing it could move the faces
    // and leave earlier pointers dangling.
    for (TerrainFace& face : faces) facePointers.push_back(&face);
    TerrainFace::ConstructMeshes(facePointers);
    return meshes;
}

// Builds the chosen faces and puts the whole OBJ text together in memory before writing any of it,
// so bad options or settings leave an existing output file untouched.
int RunMesh(const std::vector<std::string>& args) {
    std::string settingsPath, objPath, faceName = "all";
    int resolution = 10;
    std::vector<std::string> faceChoices(std::begin(kFaceNames), std::end(kFaceNames));
    faceChoices.push_back("all");
    if (const auto error = starhop::ReadOptions(
            args, {starhop::TextOption("--settings", settingsPath), ResolutionOption(resolution),
                   starhop::ChoiceOption("--face", faceChoices, faceName), starhop::TextOption("--obj", objPath)}))
        return UsageError(*error);
    if (settingsPath.empty()) return UsageError("mesh needs --settings FILE");

    // "all" matches at every index and gives six faces; a single name gives a list of one.
    std::vector<int> faceIndices;
    for (int i = 0; i < 6; ++i)
        if (faceName == "all" || faceName == kFaceNames[i]) faceIndices.push_back(i);

    std::string error;
    const std::shared_ptr<starhop::ShapeSettings> settings =
        starhop::PlanetSettingsFile::LoadShapeSettings(settingsPath, error);
    if (!settings) return Fail(error);

    const std::vector<std::shared_ptr<engine::Mesh>> meshes = BuildFaces(settings, resolution, faceIndices);

    std::string obj;
    // OBJ numbers vertices from 1 and continues across objects, while each mesh counts from 0. If
    // the first face has 100 vertices, index 0 of the second is written as 101.
    std::size_t offset = 0;
    for (std::size_t f = 0; f < faceIndices.size(); ++f) {
        const engine::Mesh& mesh = *meshes[f];
        // The label uses the face's index, not its place in the output: "--face back" alone gives
        // "o face5".
        obj += "o face" + std::to_string(faceIndices[f]) + "\n";
        for (const engine::Vector3& v : mesh.vertices()) {
            obj += "v ";
            AppendFloat(obj, v.x);
            obj += ' ';
            AppendFloat(obj, v.y);
            obj += ' ';
            AppendFloat(obj, v.z);
            obj += '\n';
        }
        const std::vector<int>& t = mesh.triangles();
        for (std::size_t k = 0; k + 2 < t.size(); k += 3)
            obj += "f " + std::to_string(offset + t[k] + 1) + " " + std::to_string(offset + t[k + 1] + 1) + " " +
                   std::to_string(offset + t[k + 2] + 1) + "\n";
        offset += mesh.vertices().size();
    }

    if (objPath.empty()) {
        std::cout << obj << std::flush;
        // The flush above pushes the text out before the stream is tested, so a full disk or
        // similar failure can show up in the exit status.
        return std::cout ? 0 : Fail("cannot write to standard output");
    }
    if (!WriteFileWhole(objPath, obj)) return Fail(objPath + ": cannot be written");
    return 0;
}

// Always draws all six faces. Unlike mesh it has no standard output fallback, so the output path
// is required.
int RunPicture(const std::vector<std::string>& args) {
    std::string settingsPath, pngPath;
    int size = 256, resolution = 64;
    if (const auto error = starhop::ReadOptions(
            args, {starhop::TextOption("--settings", settingsPath), starhop::TextOption("--png", pngPath),
                   starhop::WholeNumberOption("--size", 16, 1024, size), ResolutionOption(resolution)}))
        return UsageError(*error);
    if (settingsPath.empty()) return UsageError("picture needs --settings FILE");
    if (pngPath.empty()) return UsageError("picture needs --png OUT.png");

    std::string error;
    const std::shared_ptr<starhop::ShapeSettings> shape =
        starhop::PlanetSettingsFile::LoadShapeSettings(settingsPath, error);
    if (!shape) return Fail(error);
    // Shape and colour come from the same file through two separate loads, and either one can fail
    // with its own message.
    const std::shared_ptr<starhop::ColourSettings> colour =
        starhop::PlanetSettingsFile::LoadColourSettings(settingsPath, error);
    if (!colour) return Fail(error);
    const starhop::PlanetPicture picture = starhop::PlanetPicture::Draw(
        BuildFaces(shape, resolution, {0, 1, 2, 3, 4, 5}), colour->planetColour, size);
    if (!picture.Write(pngPath, error)) return Fail(error);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return UsageError("no command");
    const std::string command = args.front();
    // With the command removed, the rest starts at the first option, as the pairwise reading in
    // ReadOptions expects.
    args.erase(args.begin());
    if (command == "noise") return RunNoise(args);
    if (command == "mesh") return RunMesh(args);
    if (command == "picture") return RunPicture(args);
    if (command == "--help" || command == "-h") {
        std::cout << "starhop-planet " << starhop::kVersion << ": the planet maths of Starhop on the command line.\n\n"
                  << kUsage << kHelp;
        return 0;
    }
    if (command == "--version") {
        std::cout << "starhop-planet " << starhop::kVersion << "\n";
        return 0;
    }
    return UsageError("unknown command \"" + command + "\"");
}
