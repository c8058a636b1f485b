#pragma once
// A file's whole text, for tests that look at what a program or the game
// wrote.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace test_support {

// Every byte of the file; "" when it cannot be read.
inline std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace test_support
