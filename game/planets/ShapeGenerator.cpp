#include "game/planets/ShapeGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "game/planets/NoiseFilterFactory.h"

namespace starhop {

namespace {

// Whether a layer's filter gives a finite value at every point, whatever the
// point. The noise never exceeds 19 in size (four corners of at most
// 0.6⁴ · √2 · √0.6 each, times 32), so an octave adds at most 10 times its
// amplitude (simple) or 19² times it (ridged, its weight lying in 0..1); the
// bound on the sum, kept far inside the float range, covers the rounding.
bool ValuesAreFinite(const NoiseSettings& layer) {
    const bool ridgid = layer.filterType == NoiseSettings::FilterType::Ridgid;
    const NoiseSettings::SimpleNoiseSettings* s =
        ridgid ? layer.ridgidNoiseSettings.get() : layer.simpleNoiseSettings.get();
    constexpr int kOctavesBounded = 64;  // beyond this the build is slow anyway: no bound is worked out
    if (!s || s->numLayers > kOctavesBounded) return false;
    if (ridgid && !std::isfinite(layer.ridgidNoiseSettings->weightMultiplier)) return false;
    if (!std::isfinite(s->minValue) || !std::isfinite(s->strength)) return false;
    const double perOctave = ridgid ? 19.0 * 19.0 : 10.0;
    double bound = 0;
    float amplitude = 1;  // as the filter works it out
    for (int i = 0; i < s->numLayers; ++i) {
        if (!std::isfinite(amplitude)) return false;
        bound += perOctave * std::fabs(static_cast<double>(amplitude));
        amplitude = amplitude * s->persistence;
    }
    return (bound + std::fabs(static_cast<double>(s->minValue))) * std::fabs(static_cast<double>(s->strength)) < 1e30;
}

}  // namespace

ShapeGenerator::ShapeGenerator(std::shared_ptr<const ShapeSettings> settings) : settings(std::move(settings)) {
    if (!this->settings) throw engine::MissingReferenceError("ShapeGenerator: no shape settings");
    const auto& layers = this->settings->noiseLayers;
    noiseFilters.resize(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        noiseFilters[i] = NoiseFilterFactory::CreateNoiseFilter(layers[i].noiseSettings);
        if (!noiseFilters[i])
            engine::Log::Warning("Noise layer " + std::to_string(i) + " has no filter (filter type " +
                                 std::to_string(static_cast<int>(layers[i].noiseSettings.filterType)) +
                                 "); it is skipped");
    }
}

engine::Vector3 ShapeGenerator::CalculatePointOnPlanet(engine::Vector3 pointOnUnitSphere) const {
    engine::Vector3 point;
    CalculatePointsOnPlanet(&pointOnUnitSphere, &point, 1);
    return point;
}

void ShapeGenerator::CalculatePointsOnPlanet(const engine::Vector3* points, engine::Vector3* out,
                                             std::size_t count) const {
    constexpr std::size_t kBatch = INoiseFilter::kBatchSize;
    constexpr std::size_t kVectorWidth = 8;  // points in one step of the widest vector path
    static_assert(kBatch % kVectorWidth == 0);
    const auto& layers = settings->noiseLayers;
    // The masked layers that may skip the points their mask zeroes (read anew
    // each call, as the filters read their settings).
    std::vector<bool> maskable(noiseFilters.size());
    for (std::size_t i = 1; i < noiseFilters.size() && i < layers.size(); ++i)
        maskable[i] = layers[static_cast<long>(i)].useFirstLayerAsMask &&
                      ValuesAreFinite(layers[static_cast<long>(i)].noiseSettings);
    engine::Vector3 q[kBatch];
    std::size_t unmasked[kBatch];
    for (std::size_t start = 0; start < count; start += kBatch) {
        const std::size_t n = std::min(kBatch, count - start);
        const engine::Vector3* p = points + start;
        float first[kBatch] = {};
        float elevation[kBatch] = {};
        float v[kBatch];

        // The first layer runs even when disabled: later layers may use it as a mask.
        if (!noiseFilters.empty() && noiseFilters[0]) {
            noiseFilters[0]->Evaluate(p, first, n);
            if (layers[0].enabled) std::copy_n(first, n, elevation);
        }
        for (std::size_t i = 1; i < noiseFilters.size(); ++i) {
            const NoiseLayer& layer = layers[static_cast<long>(i)];
            if (!layer.enabled || !noiseFilters[i]) continue;
            if (maskable[i]) {
                // Where the mask is 0 a finite value adds ±0, which changes
                // the elevation at most in the sign of a zero, and that never
                // reaches the point (1 + ±0 is 1): such points are not
                // evaluated at all. On a planet that is often half of them.
                std::size_t m = 0;
                for (std::size_t k = 0; k < n; ++k) {
                    if (first[k] != 0.0f) {
                        unmasked[m] = k;
                        q[m++] = p[k];
                    }
                }
                // Topped up to whole vectors of the widest path with copies of
                // a point whose extra values go unused, so that no point of the
                // batch falls to the scalar path.
                std::size_t evaluated = m;
                if (m != n)
                    while (evaluated % kVectorWidth != 0) q[evaluated++] = q[m - 1];
                noiseFilters[i]->Evaluate(m == n ? p : q, v, evaluated);
                for (std::size_t j = 0; j < m; ++j) elevation[unmasked[j]] += v[j] * first[unmasked[j]];
                continue;
            }
            noiseFilters[i]->Evaluate(p, v, n);
            for (std::size_t k = 0; k < n; ++k)
                elevation[k] += v[k] * (layer.useFirstLayerAsMask ? first[k] : 1.0f);
        }

        const float radius = settings->planetRadius;
        for (std::size_t k = 0; k < n; ++k) out[start + k] = (p[k] * radius) * (1 + elevation[k]);
    }
}

}  // namespace starhop
