#pragma once
// When the voyage is saved. At once after anything that changes it for good:
// a tap or click (a travel, a purchase, a cure, an event's choice, a
// mini-game's result, the pause), the ship set going or halted (an arrival
// at a stop), a view opened or left, the game paused, the window or page
// losing focus; and otherwise at most once every PeriodSeconds while the
// ship flies. While a mini-game runs nothing is written: the save made as it
// began stands, so a kill in the middle gives the same start again, with its
// costs paid once and the same draws, never a better or a worse outcome.
// A save due waits (a frame, as a rule) until everything switched on has
// started, so that a store dealt by a travel is saved with its prices.
// The file is written on a thread of its own where the host has one
// (engine/files/AtomicFile::UseWriter); the save made as the window loses
// focus is waited for.
// Nothing is written once the voyage is won or lost: its log puts it into the
// record of voyages and then removes the save (one continue save a run).
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Behaviour.h"
#include "game/save/VoyageView.h"
#include "game/starmap/MiniMapPointanClick.h"

namespace starhop {

class VoyageAutosave : public engine::Behaviour {
public:
    engine::Ref<VoyageView> View;
    engine::Ref<MiniMapPointanClick> Map;
    engine::Ref<engine::Canvas> Lose;
    engine::Ref<engine::Canvas> Arrival;
    float PeriodSeconds = 3.0f;  // of real time, while flying

    int Saves = 0;  // written this voyage

    void LateUpdate() override;

    // Writes the voyage now.
    void SaveNow();

private:
    // Waits until what was saved is on the disk.
    static void Land();

    std::string lastView_;
    bool wasFocused_ = true;
    bool wasMoving_ = false;
    bool wasPaused_ = false;
    bool ended_ = false;
    float sinceSave_ = 0.0f;
    bool due_ = false;   // a save waits for what was switched on to start
    bool mustLand_ = false;  // the save due is waited for on the disk
    int settling_ = 0;   // frames it has waited
};

}  // namespace starhop
