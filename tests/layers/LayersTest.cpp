// The house plan, checked: every #include between rooms points down a floor.
// A room is a folder of the source tree (engine/world, game/crew, play, ...);
// two rooms on one floor never include each other, and nothing includes a
// room above it. docs/architecture.md draws the same floors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Floor 1 is the ground.
const std::map<std::string, int> kFloors = {
    {"engine/core", 1},          {"engine/platform", 1},       // plain types, what a host tells
    {"engine/time", 2},          {"engine/files", 2},          {"engine/input", 2},
    {"engine/world", 3},                                       // objects, components, behaviours
    {"engine/physics", 4},       {"engine/audio", 4},
    {"engine/graphics", 5},                                    // what is drawn, cameras
    {"engine/ui", 6},
    {"engine/behaviours", 7},                                  // generic behaviours
    {"engine/loop", 8},                                        // the frame, the loop, scene loads
    {"engine/render", 9},                                      // OpenGL
    {"engine/platform/headless", 10}, {"engine/platform/sdl", 10}, {"engine/platform/web", 10},
    {"game/words", 11},          {"game/planets", 11},
    {"game/voyage", 12},
    {"game/crew", 13},           {"game/starmap", 13},         {"game/encounters", 13},
    {"game/minigames", 14},
    {"scenes/content", 15},      {"scenes/music", 15},         {"game/save", 15},  // the saved voyage
    {"scenes/kit", 16},          {"game/record", 16},          // the log, the score, the record of voyages
    {"scenes/views", 17},
    {"scenes/builders", 18},
    {"play", 19},
    {"app", 20},                 {"bench", 20},
};

// engine/world/GameObject.h -> engine/world; app/starhop/main.cpp -> app.
std::string RoomOf(const std::string& path) {
    std::vector<std::string> parts;
    for (const auto& part : fs::path(path)) parts.push_back(part.string());
    if (parts.size() > 3 && parts[0] == "engine" && parts[1] == "platform")
        return parts[0] + "/" + parts[1] + "/" + parts[2];
    if (parts.size() > 2 && (parts[0] == "engine" || parts[0] == "game" || parts[0] == "scenes"))
        return parts[0] + "/" + parts[1];
    return parts[0];
}

struct Include {
    std::string file, included;
};

std::vector<Include> IncludesBetweenRooms() {
    const fs::path root = STARHOP_SOURCE_DIR;
    const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
    std::vector<Include> found;
    for (const char* top : {"engine", "game", "scenes", "play", "app", "bench"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::smatch match;
            for (std::string line; std::getline(in, line);)
                if (std::regex_search(line, match, include) && RoomOf(match[1]) != RoomOf(file))
                    found.push_back({file, match[1]});
        }
    }
    return found;
}

}  // namespace

TEST(Layers, EveryRoomHasAFloor) {
    for (const Include& include : IncludesBetweenRooms()) {
        const std::string included = RoomOf(include.included);
        const std::string top = included.substr(0, included.find('/'));
        if (top != "engine" && top != "game" && top != "scenes" && top != "play" && top != "app") continue;
        EXPECT_TRUE(kFloors.count(RoomOf(include.file))) << RoomOf(include.file) << " (" << include.file << ")";
        EXPECT_TRUE(kFloors.count(included)) << included << " (included by " << include.file << ")";
    }
}

TEST(Layers, IncludesPointDownAFloor) {
    for (const Include& include : IncludesBetweenRooms()) {
        const auto from = kFloors.find(RoomOf(include.file));
        const auto to = kFloors.find(RoomOf(include.included));
        if (from == kFloors.end() || to == kFloors.end()) continue;
        EXPECT_LT(to->second, from->second)
            << include.file << " (floor " << from->second << ") includes " << include.included << " (floor "
            << to->second << ")";
    }
}
