#pragma once
// Writing pictures as PNG files.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class PngFile {
public:
    // What of the pixels' alpha the file keeps: a screenshot is opaque, an
    // icon keeps what lies around its picture transparent.
    enum class Alpha { Drop, Keep };

    // Writes RGBA pixels (top row first) as a PNG. The file appears whole or
    // not at all: it is written beside its place and then renamed. False,
    // with the reason in `error`, when it cannot be written.
    static bool Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                      std::string& error, Alpha alpha = Alpha::Drop);
};

}  // namespace engine
