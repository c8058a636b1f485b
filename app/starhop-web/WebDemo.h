#pragma once
// The page's ?demo: the autoplay pilot plays a whole voyage in the page,
// writing to the console exactly the lines that `starhop --demo --seed N`
// prints (the browser test holds the two to each other).
#include <cstdint>

#include "engine/loop/FrameLoop.h"

namespace starhop {

// Sets the demo up on the loop; the loop's frames then play it.
void StartWebDemo(engine::FrameLoop& loop, std::uint64_t seed);

}  // namespace starhop
