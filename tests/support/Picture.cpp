/*
 * Decodes an image into packed RGB bytes and looks up single pixels, with stb_image compiled
 * privately into this source.
 */
#include "tests/support/Picture.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

Picture Picture::Load(const std::string& path) {
    Picture picture;
    int channels = 0;
    // The last argument forces three channels, whatever number the file itself has.
    unsigned char* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3);
    if (!data) return Picture{};
    picture.rgb.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 3);
    stbi_image_free(data);
    return picture;
}

std::array<int, 3> Picture::at(int x, int y) const {
    // No byte is -1, so a point outside, or an empty picture, matches no real colour.
    if (x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1};
    const std::size_t k = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rgb[k], rgb[k + 1], rgb[k + 2]};
}
