/*
 * Assigns this object's shared material to the renderers of its direct children; children without
 * a renderer are skipped, and deeper descendants are not visited.
 */
#include "scenes/FaceMaterialMirror.h"

#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"

namespace starhop {

void FaceMaterialMirror::LateUpdate() {
    const auto& material = gameObject().RequireComponent<engine::MeshRenderer>().sharedMaterial;
    for (engine::Transform* child : transform().children())
        if (auto* face = child->gameObject().GetComponent<engine::MeshRenderer>()) face->sharedMaterial = material;
}

}  // namespace starhop
