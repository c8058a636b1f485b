#pragma once
// A noise filter maps points on the unit sphere to elevation contributions.
#include <cstddef>

#include "engine/core/Math.h"

namespace starhop {

class INoiseFilter {
public:
    virtual ~INoiseFilter() = default;

    // values[k] = the filter's value at points[k], for k < count. Every point
    // gets the same bits as it would alone; batches only let the noise run
    // several points at once.
    virtual void Evaluate(const engine::Vector3* points, float* values, std::size_t count) const = 0;

    float Evaluate(engine::Vector3 point) const {
        float value;
        Evaluate(&point, &value, 1);
        return value;
    }

    // Points a filter works on at a time, held in buffers on the stack.
    static constexpr std::size_t kBatchSize = 64;
};

}  // namespace starhop
