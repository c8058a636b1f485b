// The install a packager makes: this build installed into a scratch prefix,
// then moved away from the build and source folders, still plays with its
// font and its planets.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/Picture.h"
#include "tests/support/RunCommand.h"

namespace {

namespace fs = std::filesystem;
using test_support::RunCommand;

struct Install : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("starhop-install-" + std::to_string(getpid()));
    void SetUp() override { fs::create_directories(root); }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

TEST_F(Install, PutsEveryFileInPlaceAndPlaysFromAMovedCopy) {
    const fs::path prefix = root / "prefix";
    const test_support::CommandResult install =
        RunCommand("'" STARHOP_CMAKE_COMMAND "' --install '" STARHOP_BUILD_DIR "' --prefix '" + prefix.string() + "'");
    ASSERT_EQ(install.status, 0) << install.output;
    for (const char* file : {"bin/starhop", "bin/starhop-planet", "share/starhop/assets/fonts/DejaVuSans.ttf",
                             "share/starhop/assets/fonts/LICENSE", "share/starhop/assets/Names.txt",
                             "share/starhop/assets/planets/rocky.json", "share/applications/org.starhop.Starhop.desktop",
                             "share/metainfo/org.starhop.Starhop.metainfo.xml",
                             "share/icons/hicolor/256x256/apps/org.starhop.Starhop.png", "share/doc/starhop/playing.md"})
        EXPECT_TRUE(fs::exists(prefix / file)) << file;
    EXPECT_FALSE(fs::exists(prefix / "bin/test_starhop")) << "tests are not installed";
    const Picture icon = Picture::Load((prefix / "share/icons/hicolor/256x256/apps/org.starhop.Starhop.png").string());
    EXPECT_EQ(icon.width, 256);

    // Moved where neither the build nor the source folder is near, and run
    // from a folder of no assets, with no variable pointing anywhere.
    const fs::path moved = root / "elsewhere" / "starhop";
    fs::create_directories(moved.parent_path());
    fs::rename(prefix, moved);
    const fs::path work = root / "work";
    fs::create_directories(work);
    const std::string run = "cd '" + work.string() + "' && env -u STARHOP_ASSETS -u STARHOP_FONT_DIR HOME='" +
                            work.string() + "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + moved.string() +
                            "/bin/starhop' ";
    const test_support::CommandResult version = RunCommand(run + "--version");
    EXPECT_EQ(version.output, "starhop " STARHOP_VERSION "\n");

    const test_support::CommandResult shot =
        RunCommand(run + "--screenshot map.png --scene Program --view map --size 720x1280");
    if (shot.status == 2 && shot.output.find("OpenGL") != std::string::npos)
        GTEST_SKIP() << "no OpenGL through EGL here: " << shot.output;
    ASSERT_EQ(shot.status, 0) << shot.output;
    // Any missing font or planet settings would be a warning on the console.
    EXPECT_EQ(shot.output.find("Font:"), std::string::npos) << shot.output;
    EXPECT_EQ(shot.output.find("Planet looks:"), std::string::npos) << shot.output;
    const Picture map = Picture::Load((work / "map.png").string());
    EXPECT_EQ(map.width, 720);
    EXPECT_EQ(map.height, 1280);
}

}  // namespace
