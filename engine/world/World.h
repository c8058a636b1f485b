#pragma once
// The objects of the loaded scene. Loading a scene clears the world and lets
// the scene's builder fill it again.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/GameObject.h"

namespace engine {

class World {
public:
    static World& Current();

    GameObject& Create(std::string objectName);
    GameObject* Find(const std::string& objectName) const;
    GameObject* FindWithTag(const std::string& objectTag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& objectTag) const;

    // A deep copy of `original` with its components and children, placed at
    // `position` and `rotation` with no parent. References inside the copied
    // tree point into the copy; references outside it are kept. The copy is
    // named like the original with "(Clone)" after it.
    GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation);
    GameObject& Instantiate(const GameObject& original);

    // Removes the object and its children at the end of this frame, or after
    // `delaySeconds` of game time. A later request never postpones an earlier one.
    void Destroy(GameObject& object, float delaySeconds = 0.0f);

    // Removes what is due: objects destroyed this frame, and delayed removals
    // whose game time has come.
    void EndOfFrame();
    void Clear();

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

private:
    void Remove(GameObject& object);

    std::vector<std::unique_ptr<GameObject>> objects_;
    // Object to the game time (Time::time) at which it goes.
    std::map<GameObject*, double> delayedRemovals_;
};

// The usual shorthands for behaviours.
GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation);
void Destroy(GameObject& object, float delaySeconds = 0.0f);

}  // namespace engine
