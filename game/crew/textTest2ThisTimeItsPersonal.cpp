#include "game/crew/textTest2ThisTimeItsPersonal.h"

#include "game/words/WordDraw.h"

namespace starhop {

void textTest2ThisTimeItsPersonal::Start() {
    const Words large = DrawWord(largeAdjectives, *this, "textTest2ThisTimeItsPersonal", "largeAdjectives");
    const Words small = DrawWord(smallAdjectives, *this, "textTest2ThisTimeItsPersonal", "smallAdjectives");
    // The sentence has no closing full stop; that is how the game words it.
    myText->text = JoinWords({"This is a ", large, " planet. However, the stars are ", small}).value_or("");
}

}  // namespace starhop
