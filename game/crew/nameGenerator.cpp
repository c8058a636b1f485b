/*
 * Reads two word lists from a text resource on waking and, on starting, writes one drawn full name
 * to a label. Awake has to fill the lists before Start or the button draws from them. The button
 * only logs its name and leaves the label alone.
 */
#include "game/crew/nameGenerator.h"

#include "engine/graphics/Camera.h"
#include "engine/core/Log.h"
#include "engine/files/Resources.h"
#include "engine/ui/GUI.h"
#include "game/crew/LineSplit.h"

namespace starhop {

void nameGenerator::Awake() {
    const std::optional<std::string> text = engine::Resources::LoadText("Names");
    if (!text) {
        engine::Log::Warning("nameGenerator: the text resource \"Names\" (assets/Names.txt) was not found");
        return;
    }
    // Lines are matched exactly: a file with carriage returns has no headers
    // that match, and every line lands in the first names as it is.
    engine::Array<std::string>* current = &firstnames;
    // Words ahead of the first header count as first names, and a repeated header switches back to
    // its list.
    for (const std::string& line : SplitAtLineFeeds(*text)) {
        if (line == "FirstNames:") {
            current = &firstnames;
            engine::Log::Write("adding first names");
        } else if (line == "SurNames:") {
            current = &surnames;
            engine::Log::Write("adding surnames");
        } else if (!line.empty()) {
            current->push_back(line);
        }
    }
}

// Without a name the label becomes empty, the case that EmptyLabelFallback covers.
void nameGenerator::Start() { theNames->text = generateName().value_or(""); }

void nameGenerator::OnGUI() {
    if (!engine::GUI::Button(engine::Rect{50, 50, 50, 50}, "generate name")) return;
    if (const Words name = generateName()) engine::Log::Write(*name);
}

Words nameGenerator::generateName() const {
    const Words first = DrawWord(firstnames, *this, "nameGenerator", "firstnames");
    const Words surname = DrawWord(surnames, *this, "nameGenerator", "surnames");
    return JoinWords({first, " ", surname});
}

}  // namespace starhop
