#pragma once
// Sits on a generated planet: its faces are child objects with materials of
// their own, while the map greys a planet by replacing the material of the
// planet object's renderer. This copies that material onto the faces after
// every frame, so a greyed planet looks grey.
#include "engine/world/Behaviour.h"

namespace engine {

class FaceMaterialMirror : public Behaviour {
public:
    void LateUpdate() override;
};

}  // namespace engine
