// Outside input the game is handed as a player hands it, through the
// program's command line (docs/bad-input.md): each answer is a clear message
// naming the file or the argument, the status the table gives, and no crash
// or hang.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/RunCommand.h"

namespace {

namespace fs = std::filesystem;

struct Case {
    const char* what;
    std::string arguments;  // after the program's name; FOLDER is a scratch folder
    int status;
    std::string message;    // a part of what it prints
};

TEST(BadInput, ScriptPathsAndArguments) {
    const fs::path folder = fs::temp_directory_path() / ("starhop-bad-input-" + std::to_string(::getpid()));
    fs::create_directories(folder / "a folder.script");
    std::ofstream(folder / "empty.script");
    std::ofstream(folder / "binary.script", std::ios::binary) << std::string("\x7f" "ELF\x02\x01\x01\0\0", 9);
    {
        std::ofstream huge(folder / "huge.script");
        for (int k = 0; k < 1000000; ++k) huge << "# a long comment line to make the file large\n";
        huge << "frames 1\n";
    }
    const std::string f = folder.string();
    const Case cases[] = {
        {"a missing script", "--script '" + f + "/missing.script'", 2, f + "/missing.script: cannot read the script"},
        {"a folder for a script", "--script '" + f + "/a folder.script'", 2, "a folder.script: cannot read the script: it is a folder"},
        {"an empty script plays nothing", "--script '" + f + "/empty.script'", 0, ""},
        {"a binary script", "--script '" + f + "/binary.script'", 2, f + "/binary.script:1: unknown command"},
        {"a huge script", "--script '" + f + "/huge.script'", 0, ""},
        {"an unknown argument", "--fly", 2, "starhop: unknown argument '--fly'"},
        {"a missing value", "--script", 2, "starhop: --script needs a value"},
        {"a negative seed", "--monkey 5 --seed -3", 2, "--seed must be a whole number from 0 to 18446744073709551615, not '-3'"},
        {"a huge frame count", "--screenshot x.png --frames 99999999999999999999", 2, "--frames must be a whole number"},
        {"not a number", "--monkey soon", 2, "--monkey must be a whole number of seconds from 1 to 604800, not 'soon'"},
        {"out of range", "--size 9000x9000 --monkey 1", 2, "--size must look like 1280x720"},
        {"a recording nowhere", "--record '" + f + "/missing/r.script'", 2,
         "cannot write the recording to " + f + "/missing/r.script"},
        {"no home folder", "--monkey 2 --seed 5", 0, "monkey: seed 5, 120 frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test_support::CommandResult run = test_support::RunCommand(
            "env -u HOME -u XDG_DATA_HOME timeout 300 " + std::string(STARHOP_BIN_DIR) + "/starhop " + c.arguments);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}

}  // namespace
