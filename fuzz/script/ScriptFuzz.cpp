// A play script, as `starhop --script` reads it before anything plays: any
// text is a script or one ScriptError naming its line, never anything else.
#include <cstdint>
#include <string>

#include "play/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        engine::Script::Parse(text);
    } catch (const engine::ScriptError&) {
        // The answer to a malformed script.
    }
    return 0;
}
