/*
 * Runs the seven store encounter screens, store3 to store9, in a headless engine and checks the
 * texts their first frame puts on the labels. The composition tests predict those texts by
 * replaying the screen's random draws from the same seed, so each lambda must draw from the same
 * pools in the same order as its screen does. Other tests pin the length and selected entries of
 * the word pools, since both feed straight into the texts. The rest cover an emptied pool, a label
 * set to null and a canvas that is switched on and off. Pools and labels have to be changed
 * between BuildScreen and the first Step, because the composition happens in that step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/world/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/encounters/store3.h"
#include "game/encounters/store4.h"
#include "game/encounters/store5.h"
#include "game/encounters/store6.h"
#include "game/encounters/store7.h"
#include "game/encounters/store8.h"
#include "game/encounters/store9.h"
#include "tests/game/encounters/EncounterFixtures.h"

using namespace engine;
using namespace starhop;
using namespace starhop::testing;

namespace {

using Lines = std::vector<std::string>;

// What a composition should put on the labels. `extra` is store7Text, left
// "unset" by every other screen.
struct Expected {
    // The lambdas fill this struct by position, so the order of the fields is part of their
    // contract: location, description, talk button, dialogue, then the two that have defaults.
    std::string location, description, talk, dialogue;
    std::string extra = "unset";
    // Compared with the whole log, in order. The empty default therefore demands that the screen
    // logs nothing, as for store4, store5, store6 and store9.
    Lines log = {};
};

// Replays the screen's draws from the same seed: each call draws an index for
// the pool in [0, size) and yields that entry.
struct Replay {
    // Each call moves the global generator on by one draw, so the order of calls decides the
    // result. The reference points into the pool itself; the lambdas copy it into strings of their
    // own.
    const std::string& operator()(const Array<std::string>& pool) const {
        return pool[Random::Range(0, pool.Length())];
    }
};

// Builds the screen, lets `expect` predict its texts, rewinds the generator and then lets the
// screen compose for real. The two sides agree only if they make the same draws in the same order;
// a draw added, dropped or moved in a screen shifts the later ones and shows up here.
template <class Screen>
void ExpectComposition(std::function<Expected(const Screen&, const Replay&)> expect) {
    for (std::uint64_t seed : {1u, 2u, 77u, 2024u}) {
        SCOPED_TRACE(std::string(typeid(Screen).name()) + " seed " + std::to_string(seed));
        // A new harness for each seed, as the log is compared as a whole below and must not hold
        // lines from the round before.
        Harness harness(1280, 720, seed);
        Screen& screen = BuildScreen<Screen>();
        // The pools are already filled once the screen is built, so the prediction can draw from
        // the screen's own lists before any frame has run.
        Random::InitState(seed);
        const Expected e = expect(screen, Replay{});
        // The prediction has used up draws. Without this second reset the screen would continue
        // the sequence where the prediction stopped and pick other entries.
        Random::InitState(seed);
        harness.Step();
        EXPECT_EQ(screen.store7LocationName->text, e.location);
        EXPECT_EQ(screen.storeDescription->text, e.description);
        EXPECT_EQ(screen.store7TalkButton->text, e.talk);
        EXPECT_EQ(screen.storeOwnerDialogue->text, e.dialogue);
        EXPECT_EQ(screen.store7Text->text, e.extra);
        // fullText is the source of the letter-by-letter reveal, so it has to match the dialogue
        // label exactly.
        EXPECT_EQ(screen.fullText, screen.storeOwnerDialogue->text);
        EXPECT_EQ(Log::Lines(), e.log);
    }
}

TEST(EncounterScreens, EachScreenComposesItsLabelsFromItsDraws) {
    ExpectComposition<store3>([](const store3& s, const Replay& draw) {
        // One declarator per draw is deliberate: declarators are evaluated from left to right,
        // while the order of function arguments or of operands of + is not fixed. Folding the
        // draws into the expressions below could swap them.
        const std::string first = draw(s.firstName), second = draw(s.secondName), store = draw(s.store7Name),
                          description = draw(s.storeDescrisptionText), animal = draw(store3::largeAnimal);
        const std::string owner = first + " " + second;
        return Expected{owner + "'s " + store, description, "Talk to " + owner,
                        owner + ": \"Howdy traveler. Just had a large " + animal +
                            " break into the store and rummage through all my inventory, would you believe it? "
                            "Had to scare it off with a shovel. Thought I was safe from them up here. You're "
                            "welcome to buy anything that's still intact, though\"",
                        "unset", {animal}};
    });
    // The description is a fixed sentence around the animal, so storeDescrisptionText is not
    // drawn. The animal comes after the dialogue in the sequence, and the dialogue carries no
    // owner name in front.
    ExpectComposition<store4>([](const store4& s, const Replay& draw) {
        const std::string first = draw(s.firstName), second = draw(s.secondName), store = draw(s.store7Name),
                          dialogue = draw(s.store8Dialogue), animal = draw(s.animals);
        const std::string owner = first + " " + second;
        return Expected{owner + "'s " + store, "There's a family of " + animal + " eating out of a bowl in front of the shop.",
                        "Talk to " + owner, dialogue};
    });
    // Here the owner's name goes behind the dialogue instead of before it, because the entry ends
    // in a dash and a blank that lead up to a signature.
    ExpectComposition<store5>([](const store5& s, const Replay& draw) {
        const std::string first = draw(s.firstName), second = draw(s.secondName), store = draw(s.store7Name),
                          description = draw(s.storeDescrisptionText), dialogue = draw(s.store8Dialogue);
        const std::string owner = first + " " + second;
        return Expected{owner + "'s " + store, description, "Talk to " + owner + "'s Ghost", dialogue + owner};
    });
    // The drawn dialogue follows a fixed sentence about entering the store, three line breaks and
    // the owner's name.
    ExpectComposition<store6>([](const store6& s, const Replay& draw) {
        const std::string first = draw(s.firstName), second = draw(s.secondName), store = draw(s.store7Name),
                          description = draw(s.storeDescrisptionText), dialogue = draw(s.store8Dialogue);
        const std::string owner = first + " " + second;
        return Expected{owner + "'s " + store, description, "Talk to " + owner,
                        "You walk into the store. There are plants hanging from the ceiling and lined around the "
                        "walls.\n\n\n" + owner + ": " + dialogue};
    });
    // The warning is drawn before the description, although the description has its place earlier
    // in Expected. The spoken line appears on both the dialogue label and store7Text, and the log
    // gets the line, the location and the talk text in that order.
    ExpectComposition<store7>([](const store7& s, const Replay& draw) {
        const std::string first = draw(s.firstName), second = draw(s.secondName), store = draw(s.store7Name),
                          warning = draw(s.pirateWarningDialogue), description = draw(s.store7Description);
        const std::string owner = first + " " + second;
        const std::string line = owner + ": " + warning;
        return Expected{owner + "'s " + store, description, "Talk to " + owner, line, line,
                        {line, owner + "'s " + store, "Talk to " + owner}};
    });
    // The location is built from the animal and the store, not from the owner, yet the log still
    // gets the form with the owner's name. The logged description is also a different sentence
    // from the one on the label, so the two are spelled out separately.
    ExpectComposition<store8>([](const store8& s, const Replay& draw) {
        const std::string first = draw(s.firstName), second = draw(s.secondName), store = draw(s.store7Name),
                          farewell = draw(s.goingOutOfBusiness), animal = draw(s.strangeAnimalNames);
        const std::string owner = first + " " + second;
        return Expected{"The " + animal + " " + store,
                        "There is a large bronze statue of a " + animal +
                            " outside of the store. Inside there is all kinds of " + animal + " merchandise for sale.",
                        "Talk to " + owner,
                        owner + ": " + farewell,
                        "unset",
                        {owner + "'s " + store,
                         "There is a large statue of a " + animal + " outside. Why would they do that?",
                         "Talk to " + owner}};
    });
    // The colour is the last draw and only the description uses it, which is what lets the empty
    // pool test further down blank that label alone.
    ExpectComposition<store9>([](const store9& s, const Replay& draw) {
        const std::string first = draw(s.firstName), second = draw(s.secondName), store = draw(s.store7Name),
                          dialogue = draw(s.store8Dialogue), colour = draw(s.color);
        const std::string owner = first + " " + second;
        return Expected{owner + "'s " + store,
                        "The entire building is made of steel. There is a " + colour +
                            " hue through the cracks of the automated doors.",
                        "Talk to " + owner,
                        "As you enter, the store owner points a shotgun at you.\n\n\n" + owner + ": " + dialogue};
    });
}

TEST(EncounterScreens, FirstEntriesEverywhereGiveJerryShahsStockpile) {
    Harness harness;
    store3& screen = BuildScreen<store3>();
    // With one entry left, the range [0, 1) can only give index 0, so the names are fixed whatever
    // the seed. The store name needs no such cut, as that pool has a single entry by default.
    screen.firstName.resize(1);
    screen.secondName.resize(1);
    store3::largeAnimal.resize(1);  // the harness puts the rest back when it ends
    harness.Step();
    EXPECT_EQ(screen.store7LocationName->text, "Jerry Shah's Stockpile");
    EXPECT_EQ(screen.store7TalkButton->text, "Talk to Jerry Shah");
    // rfind with position 0 is a test for a prefix: the match may start only at index 0. The rest
    // of the speech is left to the composition test.
    EXPECT_EQ(screen.storeOwnerDialogue->text.rfind("Jerry Shah: \"Howdy traveler. Just had a large bear break", 0),
              0u);
}

// The surname in a location line "<first> <surname>'s <store>".
std::string SurnameIn(const std::string& location) {
    // For "Jerry Shah's Stockpile" the blank is at 5 and "'s " at 10, so this takes 10 - 5 - 1 = 4
    // characters from index 6: "Shah". It relies on a first name without blanks; otherwise part of
    // that name would count as surname.
    const std::size_t blank = location.find(' ');
    return location.substr(blank + 1, location.find("'s ") - blank - 1);
}

// Samples many seeds and collects the distinct results, to show that the draws reach the last
// entry of a pool and do not go beyond it. The seeds are fixed, so the outcome is the same on
// every run.
TEST(EncounterScreens, DrawRangesOfTheDefaultPools) {
    const Lines nine = {"Shah", "Whittle", "Valdez", "Rosa", "Simons", "Frey", "Knox", "Garrison", "Strickland"};
    std::set<std::string> store7Surnames, store3Surnames, store4Stores;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Harness harness(1280, 720, seed);
        store7& pirate = BuildScreen<store7>();
        harness.Step();
        store7Surnames.insert(SurnameIn(pirate.store7LocationName->text));
    }
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Harness harness(1280, 720, seed);
        store3& raided = BuildScreen<store3>();
        harness.Step();
        store3Surnames.insert(SurnameIn(raided.store7LocationName->text));
    }
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Harness harness(1280, 720, seed);
        store4& family = BuildScreen<store4>();
        harness.Step();
        // The store name starts three characters after the start of "'s ", the length of that
        // separator. This cut works for store4 because its location begins with the owner.
        const std::string& location = family.store7LocationName->text;
        store4Stores.insert(location.substr(location.find("'s ") + 3));
    }
    // Equality of the sets checks both directions: each of the nine surnames turns up, and no
    // other one does.
    EXPECT_EQ(store7Surnames, std::set<std::string>(nine.begin(), nine.end()));  // never past "Strickland"
    EXPECT_EQ(store3Surnames.size(), 25u);
    EXPECT_EQ(store4Stores, (std::set<std::string>{"Hoard", "Rations"}));
}

// The pool length is the upper bound of a draw, so one entry more or less changes which text a
// given seed produces. The table pins the lengths for that reason as well as for the content.
TEST(EncounterWordPools, LengthsOfEveryPool) {
    // The screens are plain locals here, with no game object and no harness: the pools are filled
    // by construction and do not wait for Start.
    const store3 s3;
    const store4 s4;
    const store5 s5;
    const store6 s6;
    const store7 s7;
    const store8 s8;
    const store9 s9;
    struct Row {
        const char* what;
        // A reference, not a copy, so the screens above must outlive the rows; they do, being
        // declared earlier in the same scope.
        const Array<std::string>& pool;
        int length;
    };
    // The one length of 0 is store8's store8Dialogue: that screen speaks from goingOutOfBusiness
    // and does not draw from the empty list.
    const Row rows[] = {
        {"store3.firstName", s3.firstName, 32},       {"store4.firstName", s4.firstName, 32},
        {"store5.firstName", s5.firstName, 32},       {"store6.firstName", s6.firstName, 32},
        {"store7.firstName", s7.firstName, 32},       {"store8.firstName", s8.firstName, 32},
        {"store9.firstName", s9.firstName, 32},       {"store3.secondName", s3.secondName, 25},
        {"store4.secondName", s4.secondName, 25},     {"store5.secondName", s5.secondName, 25},
        {"store6.secondName", s6.secondName, 25},     {"store7.secondName", s7.secondName, 9},
        {"store8.secondName", s8.secondName, 25},     {"store9.secondName", s9.secondName, 25},
        {"store3.store7Name", s3.store7Name, 1},      {"store4.store7Name", s4.store7Name, 2},
        {"store5.store7Name", s5.store7Name, 1},      {"store6.store7Name", s6.store7Name, 1},
        {"store7.store7Name", s7.store7Name, 7},      {"store8.store7Name", s8.store7Name, 1},
        {"store9.store7Name", s9.store7Name, 1},      {"store3.storeDescrisptionText", s3.storeDescrisptionText, 1},
        {"store4.storeDescrisptionText", s4.storeDescrisptionText, 1},
        {"store5.storeDescrisptionText", s5.storeDescrisptionText, 1},
        {"store6.storeDescrisptionText", s6.storeDescrisptionText, 1},
        {"store7.store7Description", s7.store7Description, 1},
        {"store8.store7Description", s8.store7Description, 1},
        {"store9.store7Description", s9.store7Description, 1},
        {"store3.store8Dialogue", s3.store8Dialogue, 1}, {"store4.store8Dialogue", s4.store8Dialogue, 1},
        {"store5.store8Dialogue", s5.store8Dialogue, 1}, {"store6.store8Dialogue", s6.store8Dialogue, 1},
        {"store8.store8Dialogue", s8.store8Dialogue, 0}, {"store9.store8Dialogue", s9.store8Dialogue, 1},
        {"store7.pirateWarningDialogue", s7.pirateWarningDialogue, 4},
        {"store8.goingOutOfBusiness", s8.goingOutOfBusiness, 1},
        {"store9.goingOutOfBusiness", s9.goingOutOfBusiness, 1},
        {"store3.animals", s3.animals, 3},            {"store4.animals", s4.animals, 3},
        {"store8.strangeAnimalNames", s8.strangeAnimalNames, 14},
        {"store9.strangeAnimalNames", s9.strangeAnimalNames, 14},
        {"store3.color", s3.color, 27},               {"store4.color", s4.color, 27},
        {"store5.color", s5.color, 27},               {"store6.color", s6.color, 27},
        {"store9.color", s9.color, 27},               {"store3.largeAnimal", store3::largeAnimal, 12},
    };
    for (const Row& row : rows) EXPECT_EQ(row.pool.Length(), row.length) << row.what;
}

TEST(EncounterWordPools, EntriesThatAreEasyToGetWrong) {
    const store3 s3;
    const store4 s4;
    const store5 s5;
    const store7 s7;
    const store8 s8;
    const store9 s9;
    // store7 has a short surname pool of its own, equal to the first nine of the 25 in store3, in
    // the same order.
    EXPECT_EQ(Lines(s7.secondName.begin(), s7.secondName.end()),
              Lines(s3.secondName.begin(), s3.secondName.begin() + 9));
    EXPECT_EQ(s3.secondName.back(), "James");
    EXPECT_EQ(s3.firstName.front(), "Jerry");
    EXPECT_EQ(s3.firstName.back(), "Aled");
    EXPECT_EQ(s3.color.back(), "amethyst");
    EXPECT_EQ(s3.color[25], "sea foam green");
    EXPECT_EQ(Lines(s4.animals.begin(), s4.animals.end()), (Lines{"cats", "dogs", "jagubrauceas"}));
    EXPECT_EQ(s8.strangeAnimalNames[11], "Wombat");
    EXPECT_EQ(store3::largeAnimal.front(), "bear");
    EXPECT_EQ(store3::largeAnimal.back(), "ram");
    // Entries reach the labels letter for letter, so unusual spellings, quotes and outer blanks
    // are compared exactly as they stand.
    EXPECT_EQ(s7.store7Name[0], "Gas Station and Pharamacy");
    EXPECT_EQ(s7.store7Name[6], "Star River Confectionaries");
    EXPECT_EQ(s7.store7Description[0], " 'A small dingy shop held up by wood. It's about to fall over.' ");
    // A single blank, not an empty string. store8 and store9 put together their description in
    // code and do not draw from this list.
    EXPECT_EQ(s8.store7Description[0], " ");
    EXPECT_EQ(s9.store7Description[0], " ");
    const std::string& sign = s5.store8Dialogue[0];
    // The ending is 31 characters long, including the blank after the dash. store5 appends the
    // owner's name right there, so losing that blank would glue the name to the dash.
    EXPECT_EQ(sign.substr(sign.size() - 31), "'Please pay here, thank you' - ");
    EXPECT_EQ(s4.storeDescrisptionText[0], s5.storeDescrisptionText[0]);
    // The quotation marks belong to the entries, since the composition adds only the owner's name
    // and a colon in front.
    EXPECT_EQ(s9.store8Dialogue[0].front(), '"');
    EXPECT_EQ(s9.store8Dialogue[0].back(), '"');
    for (const std::string& warning : s7.pirateWarningDialogue) {
        EXPECT_EQ(warning.front(), '"') << warning;
        EXPECT_EQ(warning.back(), '"') << warning;
    }
    EXPECT_EQ(s8.goingOutOfBusiness[0], s9.goingOutOfBusiness[0]);
}

// Changing one screen's lists must leave screens built later untouched. largeAnimal is the
// exception: it is a static of store3 and is shared between its instances.
TEST(EncounterWordPools, EachScreenHoldsItsOwnCopy) {
    store3 changed;
    changed.firstName[0] = "Zed";
    changed.color.clear();
    EXPECT_EQ(store4().firstName[0], "Jerry");
    EXPECT_EQ(store3().color.size(), 27u);
}

TEST(EncounterScreens, AnEmptyPoolBlanksOnlyTheLabelsThatNeedIt) {
    Harness harness;
    store9& steel = BuildScreen<store9>();
    steel.color.clear();
    harness.Step();
    // Only the description uses the colour, so it alone turns blank while the other labels are
    // composed as usual.
    EXPECT_EQ(steel.storeDescription->text, "");
    // The owner's name depends on the draws, so only the fixed tail is compared: "'s Orbiting
    // Supplies" has 20 characters.
    EXPECT_EQ(steel.store7LocationName->text.substr(steel.store7LocationName->text.size() - 20),
              "'s Orbiting Supplies");
    EXPECT_EQ(Log::Lines(), Lines{"store9 on 'Screen': the list 'color' is empty, nothing to pick from"});

    Harness again;
    store7& pirate = BuildScreen<store7>();
    pirate.firstName.clear();
    again.Step();
    // These four texts all contain the owner's name, so a missing first name blanks each of them
    // completely instead of leaving half a sentence.
    for (Text* owned : {pirate.store7Text.get(), pirate.store7LocationName.get(), pirate.store7TalkButton.get(),
                        pirate.storeOwnerDialogue.get()})
        EXPECT_EQ(owned->text, "");
    EXPECT_EQ(pirate.storeDescription->text, pirate.store7Description[0]);
    EXPECT_EQ(pirate.fullText, "");
    // The empty list is reported once although four labels depend on it, and the three lines
    // store7 normally logs do not appear.
    EXPECT_EQ(Log::Lines(), Lines{"store7 on 'Screen': the list 'firstName' is empty, nothing to pick from"});
}

TEST(EncounterScreens, MissingLabelIsReportedByTheEngine) {
    Harness harness;
    store6& greenhouse = BuildScreen<store6>();
    greenhouse.storeDescription = nullptr;
    harness.Step(3);
    // Three frames but a single entry: a Start that failed is not run again. ASSERT stops the test
    // here if the log is empty, before its first line is read.
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].rfind("Exception in Start of 'Screen'", 0), 0u) << Log::Lines()[0];
}

TEST(EncounterScreens, HidingAndShowingTheCanvasKeepsTheTexts) {
    Harness harness;
    GameObject& panel = GameObject::Create("Panel");
    Canvas& canvas = panel.AddComponent<Canvas>();
    // Switched off before the first frame, so the composition itself runs under a hidden canvas.
    canvas.enabled = false;
    store8& mart = BuildScreen<store8>();
    mart.gameObject().transform().SetParent(&panel.transform());
    harness.Step();
    // Copies, not references: the labels must be compared with what they held before the canvas
    // was toggled. A screen that composed anew on being shown would draw again and most likely
    // differ.
    const std::string location = mart.store7LocationName->text, dialogue = mart.storeOwnerDialogue->text;
    canvas.enabled = true;
    harness.Step(5);
    canvas.enabled = false;
    harness.Step(5);
    canvas.enabled = true;
    harness.Step(5);
    EXPECT_EQ(mart.store7LocationName->text, location);
    EXPECT_EQ(mart.storeOwnerDialogue->text, dialogue);
    // Guards against an empty success: had the composition not run, the label would still read
    // "unset" before and after, and the comparisons above would pass.
    EXPECT_NE(location.find("The "), std::string::npos);
}

}  // namespace
