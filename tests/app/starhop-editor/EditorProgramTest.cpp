// The editor program itself, run offscreen: its picture, and its one-line
// refusals when there is no display or the command line is wrong.
#ifndef STARHOP_NO_EDITOR_PROGRAM
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/Picture.h"
#include "tests/support/RunCommand.h"

namespace {

namespace fs = std::filesystem;

using Outcome = test_support::CommandResult;
using test_support::RunCommand;

// Gives each test a scratch folder named after the process id, so test processes running at the
// same time stay apart.
struct EditorProgramTest : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("starhop-editor-program-" + std::to_string(getpid()));
    EditorProgramTest() { fs::create_directories(folder); }
    // The error_code form of remove_all reports a failure instead of throwing; an exception
    // leaving a destructor would end the whole test program.
    ~EditorProgramTest() override {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // Drops the display and driver variables inherited from the session, then adds the given ones,
    // so the outcome doesn't depend on where the tests run. Arguments reach the command unquoted:
    // callers put quotes around paths themselves.
    static Outcome Editor(const std::string& arguments, const std::string& environment = "SDL_VIDEODRIVER=offscreen") {
        return RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + environment + " '" STARHOP_BIN_DIR
                     "/starhop-editor' " + arguments);
    }
    static bool NoGl(const Outcome& run) {
        return run.status == 1 && (run.output.find("cannot open an OpenGL window") != std::string::npos ||
                                   run.output.find("cannot create an OpenGL") != std::string::npos);
    }
};

// A macro, because GTEST_SKIP returns from the function it stands in and a helper would only leave
// itself. The argument is evaluated twice, so pass a variable, not a call to Editor.
#define SKIP_WITHOUT_GL(run) \
    if (NoGl(run)) GTEST_SKIP() << "no OpenGL through EGL here: " << (run).output

int Lines(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

TEST_F(EditorProgramTest, DrawsThePanelsAndThePlanet) {
    const fs::path shot = folder / "editor.png";
    const Outcome run = Editor("assets/planets/rocky.json --unfold --size 1000x700 --screenshot '" + shot.string() + "'");
    SKIP_WITHOUT_GL(run);
    ASSERT_EQ(run.status, 0) << run.output;
    const Picture picture = Picture::Load(shot.string());
    ASSERT_EQ(picture.width, 1000);
    ASSERT_EQ(picture.height, 700);
    // The middle of the preview, right of the panel, shows the brown planet, lit.
    const auto planet = picture.at(1000 - (1000 - 470) / 2, 350);
    // The sample lies at x = 1000 - 530 / 2 = 735, halfway between column 470 and the right edge.
    // Red well above blue stands for brown, red above 60 for lit.
    EXPECT_GT(planet[0], planet[2] + 20) << planet[0] << " " << planet[1] << " " << planet[2];
    EXPECT_GT(planet[0], 60);
    // The panel holds light text on its dark ground.
    int bright = 0;
    for (int y = 30; y < 650; ++y)
        for (int x = 0; x < 450; ++x) bright += picture.at(x, y)[0] > 180;
    EXPECT_GT(bright, 500);
}

TEST_F(EditorProgramTest, ABadFileIsNamedAndTheEditorStillDraws) {
    const fs::path bad = folder / "bad.json", shot = folder / "bad.png";
    // The file is closed before the editor starts, since the text may sit in the stdio buffer
    // until then.
    std::FILE* file = std::fopen(bad.c_str(), "w");
    std::fputs(R"({"planetRadius": "big"})", file);
    std::fclose(file);
    const Outcome run = Editor("'" + bad.string() + "' --screenshot '" + shot.string() + "'");
    SKIP_WITHOUT_GL(run);
    // Status 1 also goes with a missing OpenGL, so the skip above has to look at the message too.
    // Here the picture must exist despite the failing status.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("starhop-editor: " + bad.string() + ": planetRadius: expected a number\n"),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(fs::exists(shot));
}

TEST_F(EditorProgramTest, RefusesInOneLine) {
    struct Case {
        std::string arguments, environment;
        int status;
        std::string output;
    };
    const Case cases[] = {
        {"", "", 1, "starhop-editor: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n"},
        {"assets/planets/rocky.json", "SDL_VIDEODRIVER=offscreen", 1,
         "starhop-editor: no display to show a window on (video driver 'offscreen')\n"},
    };
    for (const Case& c : cases) {
        const Outcome run = Editor(c.arguments, c.environment);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_EQ(run.output, c.output);
        EXPECT_EQ(Lines(run.output), 1);
    }
    // A bad command line ends with status 2, where a missing display gives 1. An rfind from
    // position 0 that returns 0 means the output starts with the text.
    const Outcome usage = Editor("--size big");
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.output.rfind("starhop-editor: --size wants WIDTHxHEIGHT", 0), 0u) << usage.output;
}

}  // namespace
#endif
