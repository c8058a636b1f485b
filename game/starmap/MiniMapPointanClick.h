#pragma once
// The star map: pressing a planet selects it and the range rule decides
// whether the travel button may be used; travelling copies the planet to the
// next map slot and makes it the current one. Every frame the ship marker,
// the black cover and the line sprites follow the number of travels.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/graphics/Camera.h"
#include "engine/world/GameObject.h"
#include "engine/graphics/Material.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace starhop {

class MiniMapPointanClick : public engine::Behaviour {
public:
    // Presses on the map count only while this is set; the views set and
    // clear it, a travel clears it.
    inline static bool Raycaston = false;

    engine::Ref<engine::Camera> MiniCamera;
    engine::Ref<engine::GameObject> BlackCover;  // hides the map not yet reached
    engine::Ref<engine::GameObject> Ship;        // marker above the current planet

private:
    engine::Ref<engine::GameObject> SelectedPlanet;

public:
    engine::Ref<engine::GameObject> ArrowSprite;
    engine::Ref<engine::GameObject> LineSprite;
    engine::Ref<engine::GameObject> LineSprite2;
    engine::Ref<engine::GameObject> LineSprite3;
    engine::Ref<engine::GameObject> LineSprite4;
    engine::Ref<engine::GameObject> LineSprite5;
    engine::Ref<engine::GameObject> LineSprite6;
    engine::Ref<engine::GameObject> LineSprite7;
    engine::Ref<engine::GameObject> LineSprite8;
    engine::Ref<engine::GameObject> LineSprite9;
    engine::Ref<engine::GameObject> LineSprite10;
    engine::Ref<engine::GameObject> LineSprite11;
    engine::Ref<engine::GameObject> LineSprite12;
    engine::Ref<engine::GameObject> LineSprite13;
    engine::Ref<engine::GameObject> LineSprite14;
    engine::Ref<engine::GameObject> LineSprite15;
    engine::Ref<engine::GameObject> LineSprite16;
    engine::Ref<engine::GameObject> LineSprite17;
    engine::Ref<engine::GameObject> LineSprite18;
    int Planetpopup = 0;  // completed travels

private:
    int i = 0;  // the slot of the next travel; follows Planetpopup

public:
    engine::Ref<engine::Button> TravelButton;
    bool FirstPlanet = false;
    engine::Array<engine::Ref<engine::GameObject>> Spawnpoints;  // one slot per travel

private:
    engine::Ref<engine::GameObject> CurrentPlanet;
    engine::Ref<engine::GameObject> LastPlanet;
    engine::Ref<engine::GameObject> SecondPlanet;

public:
    engine::Vector3 RangeofShip{0.0f};      // z: the shortest hop
    engine::Vector3 FowardRangeShip{0.0f};  // z: the farthest reach (negative)
    std::shared_ptr<engine::Material> GreyPlanet;

    // What the player is told: the refusal the last judged choice met (the
    // line the log was given), or empty when it may be travelled to; and what
    // the last judged press struck, a planet, the cover or nothing.
    std::string Verdict;
    engine::Ref<engine::GameObject> LastPressed;

    void Awake() override;
    void Start() override;
    void Update() override;

    void TravelDestination();
    // A press at a point of the screen (pixels, from the bottom left), judged
    // as a pointer's press there while the map takes presses: what picking a
    // planet by keys or a gamepad does.
    void PressAt(engine::Vector2 screenPoint);
    // What a press at that point would strike, a planet, the cover or
    // nothing; null too where the press would be ignored.
    engine::GameObject* StruckAt(engine::Vector2 screenPoint) const;
    void FindSecondPlanet();
    void CheckSecondPlanet();
    // The planet FindSecondPlanet found, for the map to point it out.
    const engine::Ref<engine::GameObject>& FoundPlanet() const { return SecondPlanet; }

    // For a saved voyage: the planets travelled to, in order, and the one
    // chosen now. RestoreTravels puts them back on a freshly started map, as
    // the travels left it: a copy of each at its slot, the last one current.
    const std::vector<engine::Ref<engine::GameObject>>& Travels() const { return travels_; }
    const engine::Ref<engine::GameObject>& Selected() const { return SelectedPlanet; }
    void RestoreTravels(const std::vector<engine::GameObject*>& planets, engine::GameObject* selected);

private:
    void ArrowMovement();
    void EvaluatePress(engine::Vector2 screenPoint);
    void UpdateTravelButton();
    void ShowProgress();

    std::vector<engine::Ref<engine::GameObject>> travels_;
};

}  // namespace starhop
