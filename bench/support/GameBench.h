#pragma once
// What every benchmark that plays the game needs before a run: a clean
// engine, a quiet log, preferences in a scratch folder of its own, the
// reference screen, a fixed seed and the game's scenes; and a clock.
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/Prefs.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Screen.h"
#include "scenes/builders/Scenes.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// `scratch` names the folder under the system's temporary folder where the
// run keeps its preferences and saves.
inline void PrepareGame(const std::string& scratch) {
    engine::Engine::Reset();
    engine::Log::Clear();
    engine::Log::SetEcho(false);
    engine::Prefs::SetFolder((std::filesystem::temp_directory_path() / scratch).string());
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    engine::Random::InitState(1);
    starhop::RegisterGameScenes();
}

}  // namespace bench
