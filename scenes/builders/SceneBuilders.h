#pragma once
// The builders of the game's four scenes, registered in build order by
// RegisterGameScenes (Scenes.cpp).
namespace starhop {

inline constexpr const char* kMainMenuScene = "Main Menu";
inline constexpr const char* kCrewSelectionScene = "Crew Selection";
inline constexpr const char* kProgramScene = "Program";
inline constexpr const char* kCreditsScene = "Credits";

void BuildMainMenuScene();
void BuildCrewSelectionScene();
void BuildProgramScene();
void BuildCreditsScene();

}  // namespace starhop
