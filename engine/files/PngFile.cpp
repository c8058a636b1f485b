/*
 * Turns RGBA pixels into a PNG in memory, then writes the bytes to a temporary file and renames it
 * over the target. Encoding comes first, so a picture that cannot be encoded touches no file, and
 * a failed write or rename removes the temporary one.
 */
#include "engine/files/PngFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

bool PngFile::Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                    std::string& error, Alpha alpha) {
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The buffer must hold exactly four bytes a pixel, as the copy below indexes it unchecked.
    if (width <= 0 || height <= 0 || rgba.size() != pixels * 4) {
        error = "no picture to write to " + path;
        return false;
    }
    const int channels = alpha == Alpha::Keep ? 4 : 3;
    std::vector<std::uint8_t> kept(pixels * channels);
    // When alpha is dropped, pixel 1 moves from bytes 4..6 to bytes 3..5, leaving rows packed at
    // width * channels bytes.
    for (std::size_t k = 0; k < pixels; ++k)
        for (int c = 0; c < channels; ++c) kept[k * channels + c] = rgba[k * 4 + c];
    std::vector<char> encoded;
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<char>*>(context);
        out->insert(out->end(), static_cast<char*>(data), static_cast<char*>(data) + size);
    };
    if (!stbi_write_png_to_func(append, &encoded, width, height, channels, kept.data(), width * channels)) {
        error = "cannot encode the picture for " + path;
        return false;
    }
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(encoded.data(), static_cast<std::streamsize>(encoded.size()));
        // Flushed before the test, so that an error on buffered bytes shows in the stream's state;
        // the scope then closes the file before the rename.
        out.flush();
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            error = "cannot write " + path;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::remove(temporary.c_str());
        error = "cannot write " + path + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace engine
