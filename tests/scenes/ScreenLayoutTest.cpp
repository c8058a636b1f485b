// Every screen of the game, at 1280 × 720 and at 720 × 1280: every button
// and every text inside the window, buttons a finger's size, nothing
// overlapping, and every text fitting its box once wrapped in the game's own
// font, at the player's text size however large (a label that the renderer
// would set smaller than asked, to make it fit, is a fault of its box). The
// texts are measured with the real DejaVu faces through stb_truetype and
// wrapped by the renderer's own layout, so a line that would spill out of its
// box on screen spills here too.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/world/GameObject.h"
#include "engine/loop/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/render/TextLayout.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "game/minigames/MiniGameAsteroids.h"
#include "game/record/VoyageRecord.h"
#include "game/voyage/PlayerNotice.h"
#include "game/voyage/Settings.h"
#include "game/voyage/ShipStats.h"
#include "game/voyage/EventDeal.h"
#include "scenes/content/Content.h"
#include "scenes/content/Tuning.h"
#include "scenes/builders/Scenes.h"

namespace starhop {
namespace {

using engine::GameObject;
using engine::Rect;

// One font file, measured in pixels. The font info keeps pointers into data_, so the bytes must
// live as long as it does, and a copied Face would still point into the bytes of the first. The
// two faces used here are therefore function statics handed out by reference.
class Face {
public:
    explicit Face(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened leaves data_ empty, and the check for that keeps the font
        // parser from reading bytes that are not there.
        data_.assign(std::istreambuf_iterator<char>(in), {});
        loaded_ = !data_.empty() &&
                  stbtt_InitFont(&info_, reinterpret_cast<const unsigned char*>(data_.data()), 0) != 0;
    }
    bool loaded() const { return loaded_; }
    // The font gives the advance in its own units, and the scale turns it into pixels. The bearing
    // is asked for only because the call returns both.
    float Advance(char32_t c, float pixelsPerEm) const {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info_, static_cast<int>(c), &advance, &bearing);
        return advance * stbtt_ScaleForMappingEmToPixels(&info_, pixelsPerEm);
    }
    // The descent is negative for a font that reaches below the baseline, so subtracting it adds
    // to the height: an ascent of 1900, a descent of -500 and no gap make 2400 units.
    float LineHeight(float pixelsPerEm) const {
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
        return (ascent - descent + gap) * stbtt_ScaleForMappingEmToPixels(&info_, pixelsPerEm);
    }

private:
    std::string data_;
    stbtt_fontinfo info_{};
    bool loaded_ = false;
};

// The file is read once, at the first call, and shared by all the tests after that. If it is
// missing the face still exists but is not loaded, which is what SetUp asks about.
const Face& Regular() {
    static const Face face("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    return face;
}
const Face& Bold() {
    static const Face face("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    return face;
}

// Boxes that touch, or share no more than half a pixel, do not count as overlapping. With a box
// from 0 to 100, a neighbour starting at 99.6 passes, while one starting at 99 is reported.
bool Overlap(const Rect& a, const Rect& b) {
    const float slack = 0.5f;
    return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width && a.y + slack < b.y + b.height &&
           b.y + slack < a.y + a.height;
}

// Allows half a pixel over each edge, so rounding in the layout is not taken for a cut-off.
bool Inside(const Rect& inner, const Rect& outer) {
    const float slack = 0.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// Points into the list of visible elements held by Problems, so it must not outlive that list.
struct Drawn {
    const engine::UiElement* element;
    Rect box;  // the button's rectangle, or the text's inked lines
};

// The box a text's wrapped lines take inside its rectangle, by its alignment.
Rect TextBox(const engine::UiElement& e, std::vector<std::string>& problems, const std::string& where) {
    const engine::Text& text = *e.text;
    // Without the bold file, bold text is measured with the regular face.
    const Face& face = text.bold && Bold().loaded() ? Bold() : Regular();
    // At the player's size where the box holds it, as the renderer sets it.
    const auto letters = engine::TextLayout::DecodeUtf8(text.text);
    // Breaks the text at the box's width for a given letter size. The search for a size, the
    // report of what is missing and the final measurement all wrap through this, so they agree on
    // where lines break.
    const auto wrapAt = [&](float em) {
        return engine::TextLayout::Wrap(letters, e.rect.width + 0.5f, [&](char32_t c) { return face.Advance(c, em); });
    };
    // The size the label was designed with, and below it the size the player asks for. A font size
    // of 20 on a scale of 1.5 gives 30 pixels at least, and with a sizeScale of 1.4 it prefers 42.
    const int least = static_cast<int>(std::lround(text.fontSize * e.scale));
    const int preferred = static_cast<int>(std::lround(text.fontSize * e.scale * engine::Text::sizeScale));
    // A size is accepted only if the text, wrapped anew at that size, fits the box. Larger letters
    // can break into more lines, so the height cannot simply be scaled up.
    const float em = static_cast<float>(engine::TextLayout::FitSize(least, preferred, [&](int size) {
        const float line = face.LineHeight(static_cast<float>(size));
        return engine::TextLayout::Fits(wrapAt(static_cast<float>(size)), e.rect, {line, 0.0f, line});
    }));
    if (em < 16.0f) problems.push_back(where + ": '" + text.text + "' is only " + std::to_string(em) + " pixels");
    // The player asked for larger text: every label must grow all the way.
    if (em < static_cast<float>(preferred)) {
        // Wrapped again at the full size, so that the message names the room the label would need
        // and not only the size it reached.
        const float full = static_cast<float>(preferred);
        const auto wrapped = wrapAt(full);
        float wide = 0.0f;
        for (const engine::TextLine& line : wrapped) wide = std::max(wide, line.width);
        problems.push_back(where + ": '" + text.text + "' grows only to " + std::to_string(int(em)) + " of " +
                           std::to_string(preferred) + " pixels in " + std::to_string(int(e.rect.width)) + "x" +
                           std::to_string(int(e.rect.height)) + "; it needs " + std::to_string(int(std::ceil(wide))) +
                           "x" + std::to_string(int(std::ceil(face.LineHeight(full) * wrapped.size()))));
    }
    const auto lines = wrapAt(em);
    float width = 0.0f;
    for (const engine::TextLine& line : lines) width = std::max(width, line.width);
    const float height = face.LineHeight(em) * static_cast<float>(lines.size());
    // Still needed after the search for a size, because the size it settles on may not fit either.
    // The allowance is one pixel across and two down.
    if (width > e.rect.width + 1.0f || height > e.rect.height + 2.0f)
        problems.push_back(where + ": '" + text.text + "' needs " + std::to_string(int(width)) + "x" +
                           std::to_string(int(height)) + " in " + std::to_string(int(e.rect.width)) + "x" +
                           std::to_string(int(e.rect.height)));
    // The alignment counts through a grid of three by three, row by row. Value 5 is column 2, row
    // 1: all the spare width goes before the text and half the spare height below its y. Row 0
    // lies at the greatest y, row 2 at the rectangle's own.
    const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    const float x = e.rect.x + (e.rect.width - width) * (column * 0.5f);
    const float y = e.rect.y + (e.rect.height - height) * (1.0f - row * 0.5f);
    return {x, y, width, height};
}

// Everything wrong with what is on the screen now.
std::vector<std::string> Problems(const std::string& where) {
    std::vector<std::string> problems;
    // Kept for the whole function, since the drawn list points at its elements.
    const std::vector<engine::UiElement> shown = engine::VisibleUi();
    // What lies under a modal screen's shade is out of play and not checked.
    int modal = -1000000;
    const Rect screen{0, 0, static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
    // A shade is known by its properties, not by its name: a plain image that takes presses,
    // covers the whole window and is more than half opaque. With several open, the highest sorting
    // order wins; with none, the very low starting value lets every canvas through.
    for (const engine::UiElement& e : shown)
        if (e.image && e.image->raycastTarget && !e.text && !e.button && Inside(screen, e.rect) &&
            e.image->color.a > 0.5f)
            modal = std::max(modal, e.canvas->sortingOrder);
    std::vector<Drawn> drawn;
    for (const engine::UiElement& e : shown) {
        // Only canvases strictly below the shade are skipped, so the modal screen itself is
        // checked along with anything above it.
        if (e.canvas->sortingOrder < modal) continue;
        const std::string name = where + " '" + e.object->name + "'";
        if (e.button) {
            // Both sides must reach 48, so a wide but flat button is reported too.
            if (e.rect.height < 48.0f || e.rect.width < 48.0f)
                problems.push_back(name + " is " + std::to_string(int(e.rect.width)) + "x" +
                                   std::to_string(int(e.rect.height)));
            drawn.push_back({&e, e.rect});
        }
        // An empty text draws nothing, so it can neither be cut off nor overlap.
        if (e.text && !e.text->text.empty()) drawn.push_back({&e, TextBox(e, problems, name)});
    }
    for (const Drawn& d : drawn)
        if (!Inside(d.box, screen)) problems.push_back(where + " '" + d.element->object->name + "' is cut off");
    // Starting b after a compares each pair once and never a box with itself.
    for (std::size_t a = 0; a < drawn.size(); ++a)
        for (std::size_t b = a + 1; b < drawn.size(); ++b) {
            const GameObject& oa = *drawn[a].element->object;
            const GameObject& ob = *drawn[b].element->object;
            // A button's own label lies on it; the guide's hint lies over the
            // view on purpose, beside (never over) what it points at.
            if (oa.transform().IsChildOf(ob.transform()) || ob.transform().IsChildOf(oa.transform())) continue;
            if (drawn[a].element->canvas->gameObject().name == "First Voyage Guide" ||
                drawn[b].element->canvas->gameObject().name == "First Voyage Guide")
                continue;
            if (Overlap(drawn[a].box, drawn[b].box))
                problems.push_back(where + " '" + oa.name + "' overlaps '" + ob.name + "'");
        }
    return problems;
}

// Throws with the name in the message, so a renamed object shows up as a readable test failure and
// not as a crash.
GameObject& Named(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    if (!object) throw std::runtime_error("no object named '" + name + "'");
    return *object;
}

// Calls the button directly, without a pointer position and without running a frame. Check steps
// the frame after each state.
void Click(const std::string& button) { Named(button).RequireComponent<engine::Button>().Click(); }

// Switches the canvas itself, without the play that would normally open it. A screen opened this
// way must be closed the same way before the next state needs a clear view.
void Show(const std::string& canvas, bool shown) { Named(canvas).RequireComponent<engine::Canvas>().enabled = shown; }

// One run of the suite: the window in pixels and the text setting stored before the scene loads.
struct Size {
    int width, height;
    int textSize;  // the player's setting, 0 to Settings::kTextSizes - 1
};

class ScreenLayoutTest : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        // Skipping here also keeps the test's body from running; without the font no measurement
        // would mean anything.
        if (!Regular().loaded()) GTEST_SKIP() << "the DejaVu font is not installed";
    }

    // Loads a scene, shows each state in turn (one frame each, so the screens'
    // own layout and visibility rules have run) and collects the problems.
    std::vector<std::string> Check(const std::string& scene,
                                   const std::vector<std::pair<std::string, std::function<void()>>>& states,
                                   std::uint64_t seed = 1) {
        // Each call gets a harness of its own, so one scene's states cannot leak into the next
        // check. The text size is stored before the scene loads, so the scene starts with it.
        engine::Harness harness(GetParam().width, GetParam().height, seed);
        Settings::Store(Settings::kTextKey, GetParam().textSize);
        RegisterGameScenes();
        harness.LoadScene(scene);
        harness.Step(3);
        std::vector<std::string> problems;
        // The states run in order on one loaded scene and each starts from what the last one left,
        // so the order of the list matters, and so do the entries that only close something.
        for (const auto& [name, show] : states) {
            show();
            harness.Step(1);
            const std::string where = scene + "/" + name + " at " + std::to_string(GetParam().width) + "x" +
                                      std::to_string(GetParam().height) + ", text size " +
                                      std::to_string(GetParam().textSize);
            for (std::string& problem : Problems(where)) problems.push_back(std::move(problem));
        }
        // Read once after the last state, so an exception raised in any of them is reported with
        // the scene's name but not the state's.
        for (const std::string& line : harness.LogLines())
            if (line.rfind("Exception", 0) == 0) problems.push_back(scene + ": " + line);
        return problems;
    }
};

// Each line begins with a line break, so the list starts below whatever the failure message
// already says.
std::string Join(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += "\n  " + line;
    return all;
}

TEST_P(ScreenLayoutTest, MenusCrewAndCredits) {
    const auto none = [] {};
    std::vector<std::string> problems =
        Check("Main Menu", {{"menu", none}, {"settings", [] { Show("Settings Screen", true); }}});
    for (const std::string& p : Check("Crew Selection", {{"no picks", none},
                                                         {"two picks", [] {
                                                              Click("Candidate 1");
                                                              Click("Candidate 6");
                                                          }}}))
        problems.push_back(p);
    for (const std::string& p : Check("Credits", {{"credits", none}})) problems.push_back(p);
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

// The views and every pop-up and page of the voyage, with the owners' names
// of three different draws.
TEST_P(ScreenLayoutTest, EveryScreenOfAVoyage) {
    // One long walk through a single voyage. A state may rely on those before it: the ship's view
    // is entered from the map, and each pop-up is closed before the next one opens.
    std::vector<std::pair<std::string, std::function<void()>>> states = {
        {"map", [] {}},
        {"ship", [] { Click("To The Ship"); }},
    };
    // Every card the voyage may deal, each on one of the event pages.
    std::vector<content::StoryEvent> cards = content::CalmEvents();
    cards.insert(cards.end(), content::HazardEvents().begin(), content::HazardEvents().end());
    for (std::size_t k = 0; k < cards.size(); ++k) {
        // The cards are dealt round the event pages in turn. With 10 hops, cards 0 and 10 both
        // land on page 1 and card 12 on page 3, so no page need exist for each card.
        const std::string popup = "Event " + std::to_string(k % tuning::kHops + 1) + " Popup";
        // The name and the card are copied into the state, because it runs only later, inside
        // Check. The card is dealt before the canvas is shown, so the page is measured with this
        // card's words.
        states.push_back({popup + ": " + cards[k].title, [popup, card = cards[k]] {
                              GameObject::Find(popup)->RequireComponent<EventDeal>().Deal(card);
                              Show(popup, true);
                          }});
        states.push_back({popup + " closed", [popup] { Show(popup, false); }});
    }
    // Stops one short of the number of hops: with 10 hops it visits planets 1 to 9. Each round
    // goes through one pop-up by its own buttons, coming back from the talk and the trade before
    // the next page is opened, and ends with the pop-up hidden.
    for (int k = 1; k < tuning::kHops; ++k) {
        const std::string planet = "Planet " + std::to_string(k);
        states.push_back({planet + " greeting", [planet] { Show(planet + " Popup", true); }});
        states.push_back({planet + " talk", [planet] { Click(planet + " Talk To"); }});
        // The owner's whole words, not only the letters revealed so far.
        states.push_back({planet + " talk, every word", [planet] { Click(planet + " Skip"); }});
        states.push_back({planet + " talk done", [planet] { Click(planet + " Talk Back"); }});
        states.push_back({planet + " trade", [planet] { Click(planet + " Shop"); }});
        states.push_back({planet + " trade done", [planet] { Click(planet + " Trade Back"); }});
        states.push_back({planet + " hunt offer", [planet] { Click(planet + " Hunt Offer"); }});
        states.push_back({planet + " hunt declined", [planet] { Click(planet + " Trip Decline"); }});
        states.push_back({planet + " closed", [planet] { Show(planet + " Popup", false); }});
    }
    // Low stores and a long notice are set in the same frame, so the two are also checked against
    // each other. The notice has a negative sum in it to make it longer.
    states.push_back({"warning and notice", [] {
                          ShipStats::Fuel = ShipStats::Food = 5.0f;
                          PlayerNotice::Say("Not enough money: 12 bullets cost $288, and the ship has $-135.");
                      }});
    // These four belong together in this order: the settings are reached from the pause screen,
    // and must be done before the voyage is resumed.
    states.push_back({"pause", [] { Click("Pause"); }});
    states.push_back({"settings", [] { Click("Pause Settings"); }});
    states.push_back({"settings done", [] { Click("Settings Done"); }});
    states.push_back({"resumed", [] { Click("Resume"); }});
    states.push_back({"arrival", [] { Show("Arrival", true); }});
    states.push_back({"arrival left", [] { Show("Arrival", false); }});
    // A failed assertion inside a state leaves only that small function; the test is marked as
    // failed and the later states still run.
    states.push_back({"asteroid start", [] { ASSERT_TRUE(ShowView("asteroids")); }});
    // The two canvases are swapped by hand, so the result is measured without playing the field
    // through.
    states.push_back({"asteroid over", [] {
                          Show("Asteroid Start", false);
                          Show("Asteroid Over", true);
                      }});
    // The longest verdict.
    states.push_back({"asteroid over, nine hits",
                      [] { Named("Field Ship").RequireComponent<MiniGameAsteroids>().TimesthatgotHit = 9; }});
    states.push_back({"back from the field", [] { Click("Asteroid Over Button"); }});
    states.push_back({"hunting camp", [] { ASSERT_TRUE(ShowView("hunting")); }});
    // Comes last because nothing after it closes the screen again.
    states.push_back({"lose", [] { Show("Lose Screen", true); }});
    // The same states serve all the seeds, since they hold names and cards but no scene objects,
    // and look everything up afresh in each new harness.
    for (std::uint64_t seed : {1, 2, 3}) {
        const std::vector<std::string> problems = Check("Program", states, seed);
        EXPECT_TRUE(problems.empty()) << "seed " << seed << Join(problems);
    }
}

// The end of a voyage: its summary and the record, empty and full, with the
// longest texts a voyage gives them.
TEST_P(ScreenLayoutTest, SummaryAndRecord) {
    // Builds a voyage with wide figures. The number k keeps the ids apart, alternates won and
    // lost, and lowers the score by one each time: 12345 down to 12336 for ten voyages, all five
    // digits wide.
    auto voyage = [](int k) {
        VoyageSummary s;
        s.id = "voyage " + std::to_string(k);
        s.won = k % 2 == 0;
        s.hops = 10;
        s.hopsInAll = 10;
        // One second short of an hour, 59 minutes and 59 seconds, so both parts have two digits.
        s.seconds = 3599;
        s.fuelBought = 88;
        s.foodBought = 77;
        s.spentAtStores = 12345;
        s.moneyLeft = -12345;
        s.eventsMet = 10;
        s.peopleMet = 9;
        s.games = {{MiniGameResult::Game::Asteroids, 10}, {MiniGameResult::Game::Asteroids, 10},
                   {MiniGameResult::Game::Hunting, 88}, {MiniGameResult::Game::Drone, 0}};
        s.crew = {{"Oluwaseun Fernandez", false, false, 10}, {"Valentina Okafor", true, true, 0}};
        s.difficulty = "Standard";
        s.endedAt = 1798243200 + k;
        s.score = 12345 - k;
        return s;
    };
    // Makes a state that fills the record and then loads the same scene again, so that it is built
    // with the voyages in place. The idle state listed after it gives the new scene one more frame
    // and measures it again.
    auto reload = [voyage](const char* scene) {
        return [scene, voyage] {
            for (int k = 0; k < 10; ++k) VoyageRecord::Add(voyage(k));
            engine::SceneManager::LoadScene(scene);
        };
    };
    const auto none = [] {};
    std::vector<std::string> problems = Check(
        "Voyage Summary", {{"no voyage", none}, {"a voyage", reload("Voyage Summary")}, {"a voyage, built", none}});
    // The record is seen empty first, since the voyages are added only by the second state.
    // Turning the page needs the rebuilt list, so it comes last.
    for (const std::string& p : Check("Record of Voyages", {{"empty", none},
                                                            {"ten voyages", reload("Record of Voyages")},
                                                            {"ten voyages, built", none},
                                                            {"ten voyages, places 6 to 10",
                                                             [] { Click("Record Turn Page"); }}}))
        problems.push_back(p);
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

// The smallest and the largest text setting, each in a wide and a tall window: four runs of each
// test.
INSTANTIATE_TEST_SUITE_P(BothOrientationsEveryTextSize, ScreenLayoutTest,
                         ::testing::Values(Size{1280, 720, 0}, Size{720, 1280, 0},
                                           Size{1280, 720, Settings::kTextSizes - 1},
                                           Size{720, 1280, Settings::kTextSizes - 1}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, which
                             // gives names such as 1280x720_text0.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                    "_text" + std::to_string(info.param.textSize);
                         });

}  // namespace
}  // namespace starhop
