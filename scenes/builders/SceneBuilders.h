#pragma once
// The builders of the game's scenes, registered in build order by
// RegisterGameScenes (Scenes.cpp).
namespace starhop {

inline constexpr const char* kMainMenuScene = "Main Menu";
inline constexpr const char* kCrewSelectionScene = "Crew Selection";
inline constexpr const char* kProgramScene = "Program";
inline constexpr const char* kCreditsScene = "Credits";
inline constexpr const char* kSummaryScene = "Voyage Summary";
inline constexpr const char* kRecordScene = "Record of Voyages";

void BuildMainMenuScene();
void BuildCrewSelectionScene();
void BuildProgramScene();
void BuildCreditsScene();
// What the voyage that ended last came to, and its score.
void BuildSummaryScene();
// The best voyages, from the main menu.
void BuildRecordScene();

}  // namespace starhop
