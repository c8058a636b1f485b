/*
 * Start registers the buttons; TaskOnClick takes a position in Shipmates and logs that button's
 * click.
 */
#include "game/crew/retrieveNameText.h"

#include "game/crew/CandidateButtons.h"

namespace starhop {

void retrieveNameText::Start() { BindCandidateClicks(Shipmates, *this); }

void retrieveNameText::TaskOnClick(int buttonIndex) { LogButtonClick(buttonIndex, *Shipmates[buttonIndex]); }

}  // namespace starhop
