#pragma once
// A PNG read back for tests to look at, pixel by pixel.
#include <array>
#include <string>
#include <vector>

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;  // the top row first

    // Empty when the file is missing or not a PNG.
    static Picture Load(const std::string& path);
    // x from the left, y from the top.
    std::array<int, 3> at(int x, int y) const;
};
