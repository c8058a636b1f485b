/*
 * Converts between a transform's local values and world space by recursing up the parent links.
 * Only local values are stored, so world values are worked out on each call and a moved parent
 * carries its children with nothing to update. SetParent keeps the parent pointer and the parent's
 * child list in step.
 */
#include "engine/world/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/world/GameObject.h"

namespace engine {

Matrix4 Transform::localToWorldMatrix() const {
    // Scale applies to a point first, then rotation, then translation; the parent's matrix goes on
    // the outside.
    Matrix4 local = glm::translate(Matrix4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                    glm::scale(Matrix4(1.0f), localScale);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    localRotation = parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

// Multiplies axis by axis and ignores rotation between levels, so under a rotated parent with
// uneven scale it only approximates the matrix.
Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale : localScale;
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion turn = EulerDegrees(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    // Normalizing stops rounding errors from building up over many turns.
    if (relativeTo == Space::Self)
        localRotation = glm::normalize(localRotation * turn);
    else
        SetRotation(glm::normalize(turn * rotation()));
}

void Transform::Translate(const Vector3& offset, Space relativeTo) {
    // The offset is rotated but not scaled: 1 unit moves 1 world unit even under a parent scaled
    // by 2.
    const Vector3 worldOffset = relativeTo == Space::Self ? rotation() * offset : offset;
    SetPosition(position() + worldOffset);
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(glm::inverse(localToWorldMatrix()) * Vector4(world, 1.0f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // These must be read before the links change, because they go through parent_.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    if (parent_) parent_->DetachChild(this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    owner_->RefreshActivity();
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Per axis: world scale 2 under a parent scaled by 4 gives a local scale of 0.5.
        localScale = parent_ ? worldScale / parent_->lossyScale() : worldScale;
    }
}

void Transform::DetachChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

}  // namespace engine
