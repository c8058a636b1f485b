#include "game/crew/ShipmatesStats1.h"

namespace starhop {

void ShipmatesStats1::Awake() {}
void ShipmatesStats1::Start() {}
void ShipmatesStats1::FixedUpdate() {}
void ShipmatesStats1::BeingHealthy() {}
void ShipmatesStats1::BeingFine() {}
void ShipmatesStats1::BeingSick() { GotSickness = true; }
void ShipmatesStats1::BeingDead() { Dead = true; }
void ShipmatesStats1::GetFeelings() {}
void ShipmatesStats1::GetDeath() {}
void ShipmatesStats1::GetHealthy() {}

}  // namespace starhop
