/*
 * Sets the global time scale; Resume always sets 1, whatever scale held before.
 */
#include "game/voyage/Pause.h"

#include "engine/time/Time.h"

namespace starhop {

void Pause::PauseGame() { engine::Time::timeScale = 0.0f; }

void Pause::Resume() { engine::Time::timeScale = 1.0f; }

}  // namespace starhop
