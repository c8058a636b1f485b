#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/files/AtomicFile.h"
#include "engine/platform/headless/Harness.h"

using engine::AtomicFile;
namespace fs = std::filesystem;

namespace {

// A text of its own for each k, long enough that a write takes a while.
std::string Version(int k) { return "version " + std::to_string(k) + "\n" + std::string(64 * 1024, 'a' + k % 26); }

std::string OnDisk(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    return whole.str();
}

// Every test runs with the writer thread, and stops it as it ends.
class AtomicFileWriter : public ::testing::Test {
protected:
    AtomicFileWriter() { AtomicFile::UseWriter(true); }
    ~AtomicFileWriter() override { AtomicFile::UseWriter(false); }

    engine::Harness harness;
    const std::string path = harness.prefsFolder() + "/voyage.json";
};

}  // namespace

// Writes handed one after another: whoever looks at the disk meanwhile sees
// a whole one of them or the one before, never a part, and the last handed is
// the one that stays, whatever was superseded on the way.
TEST_F(AtomicFileWriter, TheNewestHandedWriteLandsLastAndWhole) {
    constexpr int kWrites = 60;
    for (int k = 0; k < kWrites; ++k) {
        EXPECT_EQ(AtomicFile::WriteSoon(path, Version(k)), "");
        const std::string seen = OnDisk(path);
        if (!seen.empty()) {
            const int version = std::stoi(seen.substr(8));
            EXPECT_LE(version, k);
            EXPECT_EQ(seen, Version(version));
        }
    }
    EXPECT_EQ(AtomicFile::Flush(), "");
    EXPECT_EQ(OnDisk(path), Version(kWrites - 1));
    EXPECT_FALSE(fs::exists(AtomicFile::TemporaryPath(path)));
}

// Reading, keeping aside and removing wait for the handed writes: a write
// still to come never lands after them, so a removed save stays removed.
TEST_F(AtomicFileWriter, OtherCallsMeetNoWriteStillToCome) {
    AtomicFile::WriteSoon(path, Version(1));
    AtomicFile::WriteSoon(path, Version(2));
    std::string text;
    EXPECT_EQ(AtomicFile::Read(path, 1 << 20, text), "");
    EXPECT_EQ(text, Version(2));

    AtomicFile::WriteSoon(path, Version(3));
    const std::string aside = AtomicFile::KeepAside(path);
    EXPECT_EQ(OnDisk(aside), Version(3));
    EXPECT_FALSE(AtomicFile::Exists(path));

    AtomicFile::WriteSoon(path, Version(4));
    EXPECT_TRUE(AtomicFile::Remove(path));
    AtomicFile::UseWriter(false);
    EXPECT_FALSE(fs::exists(path));
}

// A write that fails on the thread is told by the next call that reports,
// once, and the old file is left as it was.
TEST_F(AtomicFileWriter, AFailedWriteIsToldLater) {
    ASSERT_EQ(AtomicFile::Write(path, Version(1)), "");
    fs::create_directories(harness.prefsFolder() + "/blocked.json/keep");
    EXPECT_EQ(AtomicFile::WriteSoon(harness.prefsFolder() + "/blocked.json", Version(2)), "");
    const std::string error = AtomicFile::Flush();
    EXPECT_NE(error.find("cannot replace " + harness.prefsFolder() + "/blocked.json"), std::string::npos) << error;
    EXPECT_EQ(AtomicFile::Flush(), "");
    EXPECT_EQ(OnDisk(path), Version(1));
}

// Without the writer a handed write is made at once, on the calling thread.
TEST_F(AtomicFileWriter, WithoutTheWriterAWriteIsMadeAtOnce) {
    AtomicFile::UseWriter(false);
    EXPECT_EQ(AtomicFile::WriteSoon(path, Version(5)), "");
    EXPECT_EQ(OnDisk(path), Version(5));
}

// What a host is told after a write may throw: on the writer thread that is a
// failed write, told by the next Flush, and never the end of the program.
TEST_F(AtomicFileWriter, AThrowOnTheThreadIsAFailureToldLater) {
    AtomicFile::SetOnWritten([] { throw std::runtime_error("the host's storage is gone"); });
    EXPECT_EQ(AtomicFile::WriteSoon(path, Version(1)), "");
    const std::string error = AtomicFile::Flush();
    AtomicFile::SetOnWritten(nullptr);
    EXPECT_NE(error.find("the host's storage is gone"), std::string::npos) << error;
    EXPECT_EQ(OnDisk(path), Version(1));
    EXPECT_EQ(AtomicFile::WriteSoon(path, Version(2)), "");
    EXPECT_EQ(AtomicFile::Flush(), "");
}

// Asking again for the writer while it writes changes nothing under it.
TEST_F(AtomicFileWriter, AskingAgainForTheWriterLeavesItsWritesAlone) {
    for (int k = 0; k < 20; ++k) {
        AtomicFile::WriteSoon(path, Version(k));
        AtomicFile::UseWriter(true);
    }
    EXPECT_EQ(AtomicFile::Flush(), "");
    EXPECT_EQ(OnDisk(path), Version(19));
}

// A program that ends with writes still handed, its writer never stopped,
// has them on the disk all the same: the save made as a player quits.
TEST(AtomicFileAtTheEnd, HandedWritesReachTheDiskWhenTheProgramEnds) {
    engine::Harness harness;
    const std::string path = harness.prefsFolder() + "/voyage.json";
    EXPECT_EXIT(
        {
            AtomicFile::UseWriter(true);
            for (int k = 0; k < 20; ++k) AtomicFile::WriteSoon(path, Version(k));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(OnDisk(path), Version(19));
    EXPECT_FALSE(fs::exists(AtomicFile::TemporaryPath(path)));
}
