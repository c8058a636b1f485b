#include <cstdio>

#include "app/starhop/Modes.h"

namespace starhop {

int RunScript(const Options&) {
    std::fprintf(stderr, "starhop: scripts are not built yet\n");
    return 2;
}

int RunRecord(const Options&) {
    std::fprintf(stderr, "starhop: recording is not built yet\n");
    return 2;
}

}  // namespace starhop
