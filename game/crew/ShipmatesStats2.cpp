#include "game/crew/ShipmatesStats2.h"

namespace starhop {

void ShipmatesStats2::Awake() {}
void ShipmatesStats2::Start() {}
void ShipmatesStats2::FixedUpdate() {}
void ShipmatesStats2::BeingHealthy() {}
void ShipmatesStats2::BeingFine() {}
void ShipmatesStats2::BeingSick() { GotSickness = true; }
void ShipmatesStats2::BeingDead() { Dead = true; }
void ShipmatesStats2::GetFeelings() {}
void ShipmatesStats2::GetDeath() {}
void ShipmatesStats2::GetHealthy() {}

}  // namespace starhop
