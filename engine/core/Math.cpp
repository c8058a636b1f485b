/*
 * Builds a rotation from three single-axis quaternions, one per angle.
 */
#include "engine/core/Math.h"

namespace engine {

Quaternion EulerDegrees(float x, float y, float z) {
    const Quaternion qx = glm::angleAxis(glm::radians(x), Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(glm::radians(y), Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(glm::radians(z), Vector3(0, 0, 1));
    // The rightmost factor acts on a vector first, so reordering changes the result.
    return qy * qx * qz;
}

}  // namespace engine
