#pragma once
#include <string>

#include "engine/core/Array.h"

namespace starhop {

// The pieces between line feeds, in order, kept exactly (no trimming, carriage
// returns stay); a trailing line feed gives a last, empty piece.
engine::Array<std::string> SplitAtLineFeeds(const std::string& text);

}  // namespace starhop
