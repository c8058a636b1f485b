#pragma once
// The stop-or-go rule that hunted animals and drifting crystals share.

namespace starhop {

// One call of the rule, on a timer that gains one fixed step per call. Both
// random numbers are drawn on every call, also when no decision falls: once
// the timer reaches a draw of 2 to 5 seconds it restarts, and the walker
// stands (speed 0) with chance 3/9 or walks on at `walkingSpeed`.
void StopOrGo(float walkingSpeed, float& speed, float& stoppingTimer);

}  // namespace starhop
