// The fade as the voyage goes from one view to another: the map, the ship,
// and the two mini-games.
#include "scenes/kit/Fades.h"
#include "scenes/views/ProgramViews.h"

namespace starhop::program {

void BuildViewFade(Wiring& w) {
    kit::AddViewFade({w.shipCamera, w.map->MiniCamera, w.asteroidCamera, w.huntingCamera});
}

}  // namespace starhop::program
