/*
 * At start, joins one draw from each list with a blank; an empty list blanks the whole label.
 */
#include "game/crew/randomName.h"

#include "game/words/WordDraw.h"

namespace starhop {

void randomName::Start() {
    const Words first = DrawWord(firstName, *this, "randomName", "firstName");
    const Words second = DrawWord(secondName, *this, "randomName", "secondName");
    randomNameText->text = JoinWords({first, " ", second}).value_or("");
}

}  // namespace starhop
