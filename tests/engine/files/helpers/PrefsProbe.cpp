// prefs_probe FOLDER set KEY VALUE   stores one preference
// prefs_probe FOLDER get KEY DEFAULT prints one preference
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/files/Prefs.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: prefs_probe FOLDER set|get KEY VALUE|DEFAULT\n");
        return 2;
    }
    engine::Log::SetEcho(false);
    engine::Prefs::SetFolder(argv[1]);
    const std::string verb = argv[2];
    if (verb == "set") {
        engine::Prefs::SetString(argv[3], argv[4]);
    } else if (verb == "get") {
        std::printf("%s", engine::Prefs::GetString(argv[3], argv[4]).c_str());
    } else {
        std::fprintf(stderr, "prefs_probe: unknown verb '%s'\n", verb.c_str());
        return 2;
    }
    for (const std::string& line : engine::Log::Lines()) std::fprintf(stderr, "%s\n", line.c_str());
    return 0;
}
