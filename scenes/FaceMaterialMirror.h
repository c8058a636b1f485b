#pragma once
// Sits on a generated planet: its faces are child objects with materials of
// their own, while the map greys a planet by replacing the material of the
// planet object's renderer. This copies that material onto the faces after
// every frame, so a greyed planet looks grey.
#include "engine/Behaviour.h"

namespace starhop {

class FaceMaterialMirror : public engine::Behaviour {
public:
    void LateUpdate() override;
};

}  // namespace starhop
