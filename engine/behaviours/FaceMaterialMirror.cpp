/*
 * Gives this object's sharedMaterial to its direct children at each LateUpdate, passing over those
 * without a MeshRenderer; deeper descendants are not reached.
 */
#include "engine/behaviours/FaceMaterialMirror.h"

#include "engine/world/GameObject.h"
#include "engine/graphics/MeshRenderer.h"

namespace engine {

void FaceMaterialMirror::LateUpdate() {
    const auto& material = gameObject().RequireComponent<MeshRenderer>().sharedMaterial;
    for (Transform* child : transform().children())
        if (auto* face = child->gameObject().GetComponent<MeshRenderer>()) face->sharedMaterial = material;
}

}  // namespace engine
