/*
 * Checks a gate that holds named pieces of work back until it is opened. A new gate is open and
 * runs work at once; closing it queues the work, and opening it runs the queue in the order it was
 * handed in. Closing counts only once, and a piece that throws does not stop the ones behind it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/FirstFrameGate.h"
#include "engine/core/Log.h"

using engine::FirstFrameGate;

TEST(FirstFrameGate, WorkRunsAtOnceWhereNoLoopHoldsItBack) {
    FirstFrameGate gate;
    std::vector<std::string> ran;
    gate.WhenOpen("tool", [&] { ran.push_back("tool"); });
    EXPECT_EQ(ran, std::vector<std::string>{"tool"});
}

TEST(FirstFrameGate, HeldWorkRunsInOrderWhenItOpensAndLaterWorkAtOnce) {
    FirstFrameGate gate;
    gate.CloseUntilFirstFrame();
    std::vector<std::string> ran;
    gate.WhenOpen("music", [&] { ran.push_back("music"); });
    // Work handed in from inside held work must neither be lost nor jump ahead: "more" comes after
    // "cues".
    gate.WhenOpen("cues", [&] {
        ran.push_back("cues");
        gate.WhenOpen("more", [&] { ran.push_back("more"); });
    });
    EXPECT_FALSE(gate.IsOpen());
    EXPECT_TRUE(ran.empty());
    gate.Open();
    EXPECT_EQ(ran, (std::vector<std::string>{"music", "cues", "more"}));
    gate.CloseUntilFirstFrame();  // a second loop
    EXPECT_TRUE(gate.IsOpen()) << "the gate closes once";
    gate.WhenOpen("late", [&] { ran.push_back("late"); });
    EXPECT_EQ(ran.back(), "late");
}

TEST(FirstFrameGate, AThrowIsLoggedAndTheRestStillRun) {
    FirstFrameGate gate;
    gate.CloseUntilFirstFrame();
    // The log may already hold lines from earlier tests, so only growth past this count shows a
    // new one.
    const std::size_t from = engine::Log::Lines().size();
    bool after = false;
    gate.WhenOpen("music", [] { throw std::runtime_error("out of memory"); });
    gate.WhenOpen("cues", [&] { after = true; });
    gate.Open();
    EXPECT_TRUE(after);
    const auto lines = engine::Log::Lines();
    ASSERT_GT(lines.size(), from);
    EXPECT_NE(lines.back().find("'music': out of memory"), std::string::npos) << lines.back();
}
