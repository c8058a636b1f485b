#include <cstdio>

#include "app/starhop/Modes.h"

namespace starhop {

int RunDemo(const Options&) {
    std::fprintf(stderr, "starhop: this mode is not built yet\n");
    return 2;
}

}  // namespace starhop
