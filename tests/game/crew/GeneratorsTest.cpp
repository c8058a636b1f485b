/*
 * Runs the crew's text generators in a headless harness and compares the lists they build, the
 * text they put in their labels and the lines they log. A test adds the component, fills its lists
 * or points the asset folder at a temporary one, and then steps a frame so that the start does its
 * work. Random results are checked against the set of allowed texts over several seeds. An empty
 * list is expected to blank the label and log a message that names the list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/world/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Text.h"
#include "game/crew/nameGenerator.h"
#include "game/crew/randomName.h"
#include "game/crew/randomWord.h"
#include "game/crew/textTest2ThisTimeItsPersonal.h"
#include "tests/game/crew/CrewFixtures.h"

using namespace engine;
using namespace starhop;
using namespace starhop::testing;

namespace {

using Lines = std::vector<std::string>;

// An asset folder of its own holding one "Names" file, or none.
class NamesFolder {
public:
    // With no contents the folder is still created and selected, but stays empty, so the lookup of
    // "Names" fails there instead of finding the shipped file.
    explicit NamesFolder(const std::optional<std::string>& contents) {
        // Counts up across the test's cases, so two folders made in one run do not share a path.
        static int counter = 0;
        folder_ = std::filesystem::temp_directory_path() / ("starhop-names-" + std::to_string(++counter));
        std::filesystem::create_directories(folder_);
        // Binary mode writes the bytes as given; text mode on Windows would put a carriage return
        // before each line feed and spoil the cases about line ends. The temporary stream closes
        // at the end of this statement, so the file is complete before the folder is selected.
        if (contents) std::ofstream(folder_ / "Names.txt", std::ios::binary) << *contents;
        Resources::SetAssetFolder(folder_.string());
    }
    // Leaves the folder before deleting it. The overload with an error code reports a failed
    // removal in ec, which is ignored here, where the plain one would throw out of a destructor.
    ~NamesFolder() {
        Resources::SetAssetFolder("");
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

private:
    std::filesystem::path folder_;
};

nameGenerator& BuildNameGenerator(const Lines& stored = {}) {
    nameGenerator& names = GameObject::Create("Names").AddComponent<nameGenerator>();
    names.firstnames.assign(stored.begin(), stored.end());
    names.theNames = GameObject::Create("Label").AddComponent<Text>();
    return names;
}

TEST(NameGenerator, NamesFileRules) {
    struct Case {
        const char* what;
        std::optional<std::string> file;
        Lines stored, firstnames, surnames, log;
        std::string shown;
    };
    // A header switches the list that the following names go to, and until one matches they are
    // first names. Empty lines are dropped, so "Ada\nBen\n\nCal\n" gives three names. A header
    // must match exactly: "SurNames:\r" is taken as one more first name.
    const Case cases[] = {
        {"headers and an empty line", "FirstNames:\nAda\n\nSurNames:\nLovelace", {}, {"Ada"}, {"Lovelace"},
         {"adding first names", "adding surnames"}, "Ada Lovelace"},
        {"no header: all first names", "Ada\nBen\n\nCal\n", {}, {"Ada", "Ben", "Cal"}, {},
         {"nameGenerator on 'Names': the list 'surnames' is empty, nothing to pick from"}, ""},
        {"carriage returns are kept, so no header matches", "FirstNames:\r\nAda\r\nSurNames:\r\nLovelace\r\n", {},
         {"FirstNames:\r", "Ada\r", "SurNames:\r", "Lovelace\r"}, {},
         {"nameGenerator on 'Names': the list 'surnames' is empty, nothing to pick from"}, ""},
        {"appended to the scene's names", "SurNames:\nShah", {"Zed"}, {"Zed"}, {"Shah"}, {"adding surnames"},
         "Zed Shah"},
        {"no resource", std::nullopt, {}, {}, {},
         {"nameGenerator: the text resource \"Names\" (assets/Names.txt) was not found",
          "nameGenerator on 'Names': the list 'firstnames' is empty, nothing to pick from",
          "nameGenerator on 'Names': the list 'surnames' is empty, nothing to pick from"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness harness;
        NamesFolder folder(c.file);
        nameGenerator& names = BuildNameGenerator(c.stored);
        // Text that no case expects, so a start that left the label untouched after a failed pick
        // would show up.
        names.theNames->text = "before";
        harness.Step();
        EXPECT_EQ(Lines(names.firstnames.begin(), names.firstnames.end()), c.firstnames);
        EXPECT_EQ(Lines(names.surnames.begin(), names.surnames.end()), c.surnames);
        EXPECT_EQ(Log::Lines(), c.log);
        EXPECT_EQ(names.theNames->text, c.shown);
    }
}

TEST(NameGenerator, ShippedNamesAndTheGuiButton) {
    Harness harness;  // the real assets folder
    nameGenerator& names = BuildNameGenerator();
    harness.Step();
    EXPECT_GE(names.firstnames.size(), 40u);
    EXPECT_GE(names.surnames.size(), 40u);
    for (const auto* list : {&names.firstnames, &names.surnames})
        for (const std::string& name : *list) EXPECT_EQ(name.find_first_of("\r\n\t"), std::string::npos) << name;
    EXPECT_NE(names.theNames->text.find(' '), std::string::npos);

    ASSERT_EQ(GUI::DrawnThisPass().size(), 1u);
    EXPECT_EQ(GUI::DrawnThisPass()[0].label, "generate name");
    const Rect rect = GUI::DrawnThisPass()[0].rect;
    EXPECT_EQ((std::vector<float>{rect.x, rect.y, rect.width, rect.height}), (std::vector<float>{50, 50, 50, 50}));

    const std::string shown = names.theNames->text;
    const std::size_t mark = Log::Lines().size();
    // The button covers 50 to 100 in both directions, so its middle is 75 from the left and 75
    // from the top. Taps count y from the bottom, hence the subtraction: on a screen 720 high it
    // gives 645.
    harness.Tap({75.0f, static_cast<float>(Screen::height) - 75.0f});  // GUI rectangles count from the top
    const Lines logged = LinesSince(mark);
    ASSERT_EQ(logged.size(), 1u);
    const std::string name = logged[0];
    // Splits at the first blank, so a surname may hold blanks of its own but a first name may not:
    // "Mary Ann Shah" would be looked up as "Mary" and fail.
    const std::size_t blank = name.find(' ');
    ASSERT_NE(blank, std::string::npos);
    EXPECT_NE(std::find(names.firstnames.begin(), names.firstnames.end(), name.substr(0, blank)),
              names.firstnames.end());
    EXPECT_NE(std::find(names.surnames.begin(), names.surnames.end(), name.substr(blank + 1)), names.surnames.end());
    EXPECT_EQ(names.theNames->text, shown);  // the button only logs
}

TEST(RandomName, JoinsOneWordFromEachList) {
    struct Case {
        Lines first, second;
        std::vector<std::string> allowed;
        Lines log;
    };
    const Case cases[] = {
        {{"Ada"}, {"Shah"}, {"Ada Shah"}, {}},
        {{"Ada", "Ben"}, {"Shah"}, {"Ada Shah", "Ben Shah"}, {}},
        {{"Ada"}, {}, {""}, {"randomName on 'Random': the list 'secondName' is empty, nothing to pick from"}},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            Harness harness(1280, 720, seed);
            randomName& random = GameObject::Create("Random").AddComponent<randomName>();
            random.firstName.assign(c.first.begin(), c.first.end());
            random.secondName.assign(c.second.begin(), c.second.end());
            random.randomNameText = GameObject::Create("Label").AddComponent<Text>();
            harness.Step();
            // Each draw has to be one of the allowed texts; the test does not ask that every
            // allowed text turns up in the five seeds.
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), random.randomNameText->text), c.allowed.end())
                << random.randomNameText->text;
            EXPECT_EQ(Log::Lines(), c.log);
        }
    }
}

TEST(PlanetSentence, UsesOneOfEachAdjectiveListAndHasNoFullStop) {
    const Lines large = {"large", "humongous", "huge", "big", "massive"};
    std::vector<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Harness harness(1280, 720, seed);
        auto& sentence = GameObject::Create("Sentence").AddComponent<textTest2ThisTimeItsPersonal>();
        // Checked before the first step: the large adjectives come with the component, while the
        // small ones have to be supplied from outside.
        EXPECT_EQ(Lines(sentence.largeAdjectives.begin(), sentence.largeAdjectives.end()), large);
        sentence.smallAdjectives = {"dim", "faint"};
        sentence.myText = GameObject::Create("Label").AddComponent<Text>();
        harness.Step();
        const std::string& text = sentence.myText->text;
        bool matched = false;
        for (const std::string& l : large)
            for (const char* s : {"dim", "faint"})
                matched = matched || text == "This is a " + l + " planet. However, the stars are " + s;
        EXPECT_TRUE(matched) << text;
        seen.push_back(text);
    }
    // std::unique drops only neighbouring duplicates, so the sentences are sorted first. Five
    // large and two small adjectives allow ten sentences, and at least six must appear in the 40
    // draws.
    std::sort(seen.begin(), seen.end());
    EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 5);  // the draws do vary
}

TEST(PlanetSentence, EmptySmallAdjectivesShowNothingAndSaySo) {
    Harness harness;
    auto& sentence = GameObject::Create("Sentence").AddComponent<textTest2ThisTimeItsPersonal>();
    sentence.myText = GameObject::Create("Label").AddComponent<Text>();
    // The pick from the empty list must wipe this, not leave a half-built sentence or the old
    // text.
    sentence.myText->text = "before";
    harness.Step();
    EXPECT_EQ(sentence.myText->text, "");
    EXPECT_EQ(Log::Lines(), Lines{"textTest2ThisTimeItsPersonal on 'Sentence': the list 'smallAdjectives' is empty, "
                                  "nothing to pick from"});
}

TEST(RandomWord, SplitsTheFileAtLineFeeds) {
    struct Case {
        std::optional<std::string> file;
        Lines lines;
    };
    // Unlike the names file, nothing is dropped here: a line feed at the end yields a last empty
    // line, so "one\ntwo\nthree\n" gives four entries, and carriage returns and blank lines stay
    // in. Without a file the list is empty.
    const Case cases[] = {
        {std::nullopt, {}},
        {"one\ntwo\nthree\n", {"one", "two", "three", ""}},
        {"a\r\n\nb", {"a\r", "", "b"}},
    };
    for (const Case& c : cases) {
        Harness harness;
        randomWord& words = GameObject::Create("Words").AddComponent<randomWord>();
        words.textFile = c.file;
        harness.Step();
        EXPECT_EQ(Lines(words.DialogLines().begin(), words.DialogLines().end()), c.lines);
    }
}

}  // namespace
