#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/world/ClassStateResets.h"

namespace {

// Class-wide fields of the kinds game classes keep.
struct Tally {
    inline static int count = 3;
    inline static std::string label = "start";
    inline static std::vector<int> seen = {1, 2};
};

STARHOP_RESET(Tally, count);
STARHOP_RESET(Tally, label);
STARHOP_RESET(Tally, seen);

int extraResets = 0;
[[maybe_unused]] const bool extraRegistered = engine::ClassStateResets::Add([] { ++extraResets; });

}  // namespace

// Each reset brings back the values the fields started with, not those the
// last reset left, and runs what was added as a function.
TEST(ClassStateResets, EveryResetBringsBackTheStartingValues) {
    struct Way {
        const char* what;
        std::function<void()> reset;
    };
    const Way ways[] = {{"ResetAll", engine::ClassStateResets::ResetAll}, {"Engine::Reset", engine::Engine::Reset}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        Tally::count = 40;
        Tally::label = "written";
        Tally::seen.push_back(9);
        const int extraBefore = extraResets;
        way.reset();
        EXPECT_EQ(Tally::count, 3);
        EXPECT_EQ(Tally::label, "start");
        EXPECT_EQ(Tally::seen, (std::vector<int>{1, 2}));
        EXPECT_EQ(extraResets, extraBefore + 1);
    }
}
