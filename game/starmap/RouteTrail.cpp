#include "game/starmap/RouteTrail.h"

#include <cmath>

#include "engine/world/StateRegistry.h"

namespace starhop {

STARHOP_FIELD(RouteTrail, Width);

namespace {

engine::Vector3 OnMap(engine::Vector3 p, float height) { return {p.x, height, p.z}; }

}  // namespace

void RouteTrail::Start() {
    stops_.clear();
    stops_.push_back(OnMap(Map->Ship->transform().position(), Height));
    for (const engine::Ref<engine::GameObject>& segment : Segments) segment->SetActive(false);
}

void RouteTrail::LateUpdate() {
    // The marker moves onto the new planet in the map's own step, so a travel
    // is drawn once the marker stands somewhere new.
    const engine::Vector3 at = OnMap(Map->Ship->transform().position(), Height);
    const int travels = Map->Planetpopup;
    if (stops_.Length() > travels || stops_.Length() > Segments.Length() || at == stops_[stops_.Length() - 1]) return;
    const engine::Vector3 from = stops_[stops_.Length() - 1];
    stops_.push_back(at);
    const engine::Vector3 leg = at - from;
    engine::GameObject& segment = *Segments[stops_.Length() - 2];
    segment.transform().SetPosition((from + at) * 0.5f);
    // Flat on the map, its length along the leg.
    segment.transform().SetRotation(engine::EulerDegrees(90.0f, std::atan2(leg.x, leg.z) * 57.29578f, 0.0f));
    segment.transform().localScale = {Width, glm::length(leg), 1.0f};
    segment.SetActive(true);
}

}  // namespace starhop
