// prefs_probe FOLDER set KEY VALUE   stores one preference
// prefs_probe FOLDER get KEY DEFAULT prints one preference
// prefs_probe FOLDER churn KEY SIZE  rewrites KEY forever, each time with the
//                                    next generation (ChurnValue), after
//                                    printing "ready": what a kill test kills
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/engine/files/helpers/ChurnValue.h"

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
    } else if (verb == "churn") {
        const std::size_t size = std::strtoul(argv[4], nullptr, 10);
        long generation = ChurnGeneration(engine::Prefs::GetString(argv[3]), size).value_or(0);
        std::printf("ready\n");
        std::fflush(stdout);
        for (;;) engine::Prefs::SetString(argv[3], ChurnValue(++generation, size));
    } else {
        std::fprintf(stderr, "prefs_probe: unknown verb '%s'\n", verb.c_str());
        return 2;
    }
    for (const std::string& line : engine::Log::Lines()) std::fprintf(stderr, "%s\n", line.c_str());
    return 0;
}
