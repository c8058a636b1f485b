#pragma once
// Position, rotation and scale of a GameObject, relative to its parent.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 localPosition{0.0f};
    Quaternion localRotation = kIdentityRotation;
    Vector3 localScale{1.0f};

    GameObject& gameObject() const { return *owner_; }

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }

    // Turns by Euler angles in degrees about the object's own axes, or the world's.
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    // Moves by `offset` given in the object's own axes, or the world's.
    void Translate(const Vector3& offset, Space relativeTo = Space::Self);

    Matrix4 localToWorldMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless told otherwise.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    // Whether this is `ancestor` or lies anywhere below it.
    bool IsChildOf(const Transform& ancestor) const {
        for (const Transform* t = this; t; t = t->parent_)
            if (t == &ancestor) return true;
        return false;
    }

private:
    friend class GameObject;
    friend class World;
    void DetachChild(Transform* child);

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
