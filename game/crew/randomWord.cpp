/*
 * Splits the text once at start; without one, dialogLines stays empty.
 */
#include "game/crew/randomWord.h"

#include "game/crew/LineSplit.h"

namespace starhop {

void randomWord::Start() {
    if (textFile) dialogLines = SplitAtLineFeeds(*textFile);
}

}  // namespace starhop
