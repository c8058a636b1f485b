// The summary of a finished voyage as the record keeps it, its score, how it
// reads, and the record's file: the best kept in order, a voyage counted
// once, and a damaged file kept aside while the game plays on.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/files/AtomicFile.h"
#include "engine/platform/headless/Harness.h"
#include "game/record/SummaryText.h"
#include "game/record/VoyageRecord.h"
#include "game/record/VoyageScore.h"
#include "tests/support/FileText.h"

namespace starhop {
namespace {

namespace fs = std::filesystem;
using Game = MiniGameResult::Game;

// A lost voyage with something to show on most lines of the summary. The score is set by hand and
// is not what VoyageScore would give: four hops alone count 400 before the difficulty is applied.
VoyageSummary Sample() {
    VoyageSummary s;
    s.id = "00000000000000ff-1798000000";
    s.won = false;
    s.hops = 4;
    s.hopsInAll = 10;
    s.seconds = 372.4;
    s.fuelBought = 3;
    s.foodBought = 0;
    s.spentAtStores = 60;
    s.moneyLeft = 402;
    s.eventsMet = 4;
    s.peopleMet = 1;
    s.games = {{Game::Asteroids, 2}, {Game::Hunting, 5}, {Game::Drone, 1}, {Game::Asteroids, 9}};
    // Ada reads as "aboard, sick" and Bo as "died at hop 3"; the last number is the hop of death,
    // 0 for the living.
    s.crew = {{"Ada Quill", true, true, 0}, {"Bo Reyes", false, false, 3}};
    s.difficulty = "Hard";
    s.endedAt = 1798243200;  // 2026-12-26 00:00 UTC
    s.score = 123;
    return s;
}

// Varies just the three values the record goes by: the id to recognise a voyage, the score to rank
// it and the end time to settle a tie.
VoyageSummary Scored(const std::string& id, int score, std::int64_t endedAt) {
    VoyageSummary s = Sample();
    s.id = id;
    s.score = score;
    s.endedAt = endedAt;
    return s;
}

TEST(VoyageSummaryTest, ComesBackFromItsJsonAsItWent) {
    const VoyageSummary s = Sample();
    std::string problem;
    const std::optional<VoyageSummary> back = VoyageSummary::FromJson(s.ToJson(), problem);
    ASSERT_TRUE(back) << problem;
    // The JSON stays in memory and is never printed as text, so 372.4 seconds comes back as the
    // same double and exact equality holds.
    EXPECT_EQ(*back, s);
    // The end time is midnight UTC, so a date taken in a time zone west of it would read as the
    // 25th.
    EXPECT_EQ(s.Date(), "2026-12-26");
    EXPECT_EQ(s.CrewNames(), "Ada Quill and Bo Reyes");
}

TEST(VoyageSummaryTest, RefusesWhatThisGameNeverWrote) {
    const struct {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
    } cases[] = {
        {"not an object", [](nlohmann::json& j) { j = nlohmann::json::array(); }},
        {"a field missing", [](nlohmann::json& j) { j.erase("moneyLeft"); }},
        {"a text for a number", [](nlohmann::json& j) { j["hops"] = "four"; }},
        {"a fraction of a hop", [](nlohmann::json& j) { j["hops"] = 2.5; }},
        {"more hops than a voyage has", [](nlohmann::json& j) { j["hops"] = 11; }},
        {"a negative time", [](nlohmann::json& j) { j["seconds"] = -1; }},
        {"an unknown difficulty", [](nlohmann::json& j) { j["difficulty"] = "Brutal"; }},
        {"an unknown game", [](nlohmann::json& j) { j["games"][0]["game"] = "chess"; }},
        {"one shipmate", [](nlohmann::json& j) { j["crew"].erase(1); }},
        {"a name too long", [](nlohmann::json& j) { j["crew"][0]["name"] = std::string(300, 'a'); }},
        {"won as a number", [](nlohmann::json& j) { j["won"] = 1; }},
    };
    for (const auto& c : cases) {
        // Each case starts from a valid summary and spoils one thing, so a refusal can be put down
        // to that change.
        nlohmann::json j = Sample().ToJson();
        c.spoil(j);
        std::string problem;
        EXPECT_FALSE(VoyageSummary::FromJson(j, problem)) << c.what;
        EXPECT_FALSE(problem.empty()) << c.what;
    }
}

TEST(VoyageScoreTest, CountsEachPartAndScalesByDifficulty) {
    VoyageSummary s;
    // Both shipmates are dead and no hop was made, so the score starts at 0. The steps below add
    // to this one summary, and each expected value builds on the one before.
    s.crew = {{"A", false, false, 2}, {"B", false, false, 2}};
    EXPECT_EQ(VoyageScore::Of(s), 0);
    s.hops = 10;
    s.won = true;
    EXPECT_EQ(VoyageScore::Of(s), 10 * 100 + 500);
    s.crew[0].alive = true;
    // A living shipmate adds 150 to the 1500 for ten hops and the win.
    EXPECT_EQ(VoyageScore::Of(s), 1500 + 150);
    s.moneyLeft = 403;  // a point for every $4, rounded down
    EXPECT_EQ(VoyageScore::Of(s), 1650 + 100);
    s.moneyLeft = -50;  // a debt takes nothing away
    EXPECT_EQ(VoyageScore::Of(s), 1650);
    // The terms below follow this list: an asteroid run without a hit earns 70, runs with 7 and 12
    // hits earn nothing, 4 crystals earn 20 and a downed drone 50. The last drone game adds
    // nothing and has no term.
    s.games = {{Game::Asteroids, 0}, {Game::Asteroids, 7}, {Game::Asteroids, 12}, {Game::Hunting, 4},
               {Game::Drone, 1}, {Game::Drone, 0}};
    EXPECT_EQ(VoyageScore::Of(s), 1650 + 70 + 0 + 0 + 20 + 50);
    s.difficulty = "Hard";
    EXPECT_EQ(VoyageScore::Of(s), 1790 * 3 / 2);
    s.difficulty = "Relaxed";
    // Integer arithmetic, multiplying first: 1790 * 3 = 5370, and 5370 / 4 is 1342 with the half
    // dropped. Hard gives 2685.
    EXPECT_EQ(VoyageScore::Of(s), 1790 * 3 / 4);
}

TEST(SummaryTextTest, ReadsAsAPlayerSaysIt) {
    EXPECT_EQ(TimeTaken(0), "0 s");
    // Fractions of a second are dropped: 59.4 reads as 59, and 372.4 is 6 * 60 + 12.
    EXPECT_EQ(TimeTaken(59.4), "59 s");
    EXPECT_EQ(TimeTaken(372.4), "6 min 12 s");
    // 3725 seconds is 1 hour, 2 minutes and 5 seconds. From an hour up the seconds are left out
    // and the minutes take two digits.
    EXPECT_EQ(TimeTaken(3725), "1 h 02 min");
    EXPECT_EQ(Thousands(0), "0");
    EXPECT_EQ(Thousands(1234567), "1,234,567");
    EXPECT_EQ(Thousands(-1500), "-1,500");

    const std::vector<SummaryLine> lines = SummaryLines(Sample());
    ASSERT_EQ(lines.size(), 14u);
    // A key without a line gives a visible text instead of an empty one, so a failed comparison
    // says what went wrong.
    auto value = [&](const std::string& key) {
        for (const SummaryLine& line : lines)
            if (line.key == key) return line.value;
        return std::string("(no line)");
    };
    EXPECT_EQ(value("Hops"), "4 of 10");
    EXPECT_EQ(value("Fuel"), "3 units (+30%)");
    EXPECT_EQ(value("Food"), "none");
    EXPECT_EQ(value("Spent"), "$60");
    EXPECT_EQ(value("Money"), "$402");
    EXPECT_EQ(value("Events"), "4");
    EXPECT_EQ(value("People"), "1 talked to");
    // Both asteroid runs share one line in the order they were played, although other games came
    // between them.
    EXPECT_EQ(value("Asteroids"), "2, 9 hits");
    EXPECT_EQ(value("Hunting"), "5 crystals");
    EXPECT_EQ(value("Drone"), "downed");
    EXPECT_EQ(value("First Shipmate"), "aboard, sick");
    EXPECT_EQ(value("Second Shipmate"), "died at hop 3");
    EXPECT_EQ(value("Difficulty"), "Hard");
    EXPECT_EQ(Outcome(Sample()), "Lost at hop 4");
}

// The harness is declared first and so is built first; the record's path is asked for once the
// engine is up.
class VoyageRecordTest : public ::testing::Test {
protected:
    engine::Harness harness;
    const fs::path file = VoyageRecord::Path();
};

TEST_F(VoyageRecordTest, KeepsTheBestInOrderAndEachVoyageOnce) {
    EXPECT_TRUE(VoyageRecord::Read().best.empty());
    // Scores run from 0 for v0 to 1100 for v11, with end times rising too. Add returns an empty
    // string when it succeeds.
    for (int k = 0; k < 12; ++k) ASSERT_EQ(VoyageRecord::Add(Scored("v" + std::to_string(k), 100 * k, 1000 + k)), "");
    ASSERT_EQ(VoyageRecord::Add(Scored("tie", 1100, 5000)), "");  // as good as v11, and later
    // v3 continued after a kill at its very end, and ended again.
    ASSERT_EQ(VoyageRecord::Add(Scored("v3", 350, 6000)), "");

    const VoyageRecord::Voyages kept = VoyageRecord::Read();
    std::vector<std::string> ids;
    for (const VoyageSummary& s : kept.best) ids.push_back(s.id);
    // Ten are kept out of thirteen ids, so v0, v1 and v2 drop out. At equal scores the voyage that
    // ended earlier stands first, hence v11 before tie. With 350 points v3 still ranks below v4
    // with 400.
    EXPECT_EQ(ids, (std::vector<std::string>{"v11", "tie", "v10", "v9", "v8", "v7", "v6", "v5", "v4", "v3"}));
    ASSERT_TRUE(kept.last);
    // The last voyage is the one added most recently, not the best, and it carries the new score
    // in place of the old 300.
    EXPECT_EQ(kept.last->id, "v3");
    EXPECT_EQ(kept.last->score, 350);
    ASSERT_TRUE(VoyageRecord::lastAdded);
    EXPECT_EQ(*VoyageRecord::lastAdded, *kept.last);
    EXPECT_TRUE(VoyageRecord::refusal.empty());
}

TEST_F(VoyageRecordTest, ADamagedFileIsKeptAsideAndTheRecordStartsAgain) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"cut short", R"({"format": "starhop record", "version": 1, "best": [)"},
        {"another format", R"({"format": "starhop voyage", "version": 1, "best": []})"},
        {"another version", R"({"format": "starhop record", "version": 7, "best": []})"},
        {"a tampered voyage", R"({"format": "starhop record", "version": 1, "best": [{"id": "x"}]})"},
    };
    for (const auto& c : cases) {
        std::error_code ec;
        // Clears the record and the copy set aside by the previous case, so that each copy gets
        // number 1 again. rfind with position 0 tests for a prefix. The error code makes a folder
        // that can't be opened an empty loop instead of an exception.
        for (const auto& entry : fs::directory_iterator(file.parent_path(), ec))
            if (entry.path().filename().string().rfind("record.json", 0) == 0) fs::remove(entry.path());
        // The refusal is static and outlives a case; without this, the previous message could
        // satisfy the checks below.
        VoyageRecord::refusal.clear();
        ASSERT_EQ(engine::AtomicFile::Write(file.string(), c.text), "");

        // This read is what moves the damaged file aside and sets the refusal, so it has to come
        // before the checks that follow.
        EXPECT_TRUE(VoyageRecord::Read().best.empty()) << c.what;
        EXPECT_NE(VoyageRecord::refusal.find("could not be read"), std::string::npos) << c.what;
        EXPECT_NE(VoyageRecord::refusal.find("record.json.corrupt-1"), std::string::npos) << c.what;
        EXPECT_EQ(test_support::FileText(file.string() + ".corrupt-1"), c.text) << c.what;
        // The game plays on: the next voyage starts a new record.
        ASSERT_EQ(VoyageRecord::Add(Sample()), "") << c.what;
        // One voyage means that the new one was saved and nothing from the damaged file came back
        // with it.
        EXPECT_EQ(VoyageRecord::Read().best.size(), 1u) << c.what;
    }
}

}  // namespace
}  // namespace starhop
