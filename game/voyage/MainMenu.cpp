/*
 * Button handlers that pass straight to the engine: PlayGame steps by build index, so build order
 * matters, while the others load by name.
 */
#include "game/voyage/MainMenu.h"

#include "engine/platform/Application.h"
#include "engine/loop/SceneManager.h"

namespace starhop {

void MainMenu::PlayGame() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex + 1);
}

void MainMenu::GobacktoMenu() { engine::SceneManager::LoadScene("Main Menu"); }

void MainMenu::Credits() { engine::SceneManager::LoadScene("Credits"); }

void MainMenu::Quit() { engine::Application::Quit(); }

}  // namespace starhop
