/*
 * Searches from just past each line feed for the next one.
 */
#include "game/crew/LineSplit.h"

namespace starhop {

engine::Array<std::string> SplitAtLineFeeds(const std::string& text) {
    engine::Array<std::string> lines;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1)
        lines.push_back(text.substr(begin, end - begin));
    // An empty text still gives one empty piece.
    lines.push_back(text.substr(begin));
    return lines;
}

}  // namespace starhop
