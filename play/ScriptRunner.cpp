/*
 * Plays a script against a Harness and reports the outcome as kPassed, as kFailed when an
 * expectation does not hold, or as kMalformed when something else ends the run early. RunFile
 * reads the text, Run parses it whole and then passes the commands one by one to Execute. Pointer
 * input and frames go through the harness, while seeds, scenes and keys act on static engine
 * state, so the order of commands matters. Faults found by Execute travel as ScriptError to Run,
 * which prints them with source and line.
 */
#include "play/ScriptRunner.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/Prefs.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/loop/SceneManager.h"
#include "engine/platform/headless/Harness.h"
#include "play/Script.h"
#include "play/StateSnapshot.h"

namespace engine {

namespace {

// A value as a message shows it: strings in quotes, so blanks are visible.
std::string Shown(const StateValue& value) {
    if (const std::string* text = std::get_if<std::string>(&value))
        return nlohmann::json(*text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return StateValueText(value);
}

std::string SceneList() {
    std::string list;
    for (int k = 0; k < SceneManager::sceneCountInBuildSettings(); ++k)
        list += (k ? ", " : "") + SceneManager::NameAt(k);
    return list.empty() ? "none" : list;
}

}  // namespace

// A `seed` line does not change `runSeed_`, so `restart` goes back to the value read here.
ScriptRunner::ScriptRunner(Harness& harness, std::ostream& out, std::ostream& errors)
    // The harness has just seeded the generator with the run's seed.
    : harness_(harness), out_(out), errors_(errors), runSeed_(Random::State()) {}

std::string ScriptRunner::Where(const std::string& source, int line) const {
    return source + ":" + std::to_string(line) + ": ";
}

int ScriptRunner::RunFile(const std::string& path) {
    // A folder opens as a stream that reads as empty: an empty script that
    // passes. It is no script at all.
    std::error_code ec;
    // With an error code the test does not throw: a path that is missing counts as no folder, and
    // the open below reports it.
    if (std::filesystem::is_directory(path, ec)) {
        errors_ << path << ": cannot read the script: it is a folder\n";
        return kMalformed;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Tests the file and not `text`: copying an empty file sets the fail bit on `text`, yet an
    // empty script is valid and passes.
    if (!in) {
        errors_ << path << ": cannot read the script\n";
        return kMalformed;
    }
    return Run(text.str(), path);
}

int ScriptRunner::Run(const std::string& text, const std::string& source) {
    Script script;
    try {
        script = Script::Parse(text);
    } catch (const ScriptError& error) {
        errors_ << Where(source, error.line()) << error.what() << '\n';
        return kMalformed;
    }
    // Keeps the line of the running command for exceptions that carry no line number of their own.
    int line = 0;
    try {
        for (const ScriptCommand& command : script.commands()) {
            line = command.line;
            // False means a failed `expect`, whose message Execute has already written.
            if (!Execute(command, source)) return kFailed;
            // Tested after each command, the last one included, so a window closed by the final
            // line still gives kMalformed.
            if (harness_.halted()) {
                errors_ << Where(source, line) << "the window closed before the script ended\n";
                return kMalformed;
            }
        }
    } catch (const ScriptError& error) {
        // ScriptError derives from std::exception, so its handler has to come first, or the
        // script's own faults would be reported as errors of the game.
        errors_ << Where(source, error.line()) << error.what() << '\n';
        return kMalformed;
    } catch (const std::exception& error) {
        // The engine guards behaviours; what still gets here (a scene that
        // cannot be built) ends the run, never the process.
        errors_ << Where(source, line) << "the game stopped with an error: " << error.what() << '\n';
        return kMalformed;
    }
    return kPassed;
}

// Does nothing when the game has no scenes or when one from the build list is already active.
void ScriptRunner::BuildFirstScene() {
    if (SceneManager::sceneCountInBuildSettings() == 0 || SceneManager::GetActiveScene().buildIndex >= 0) return;
    SceneManager::LoadScene(0);
    SceneManager::ApplyPendingLoad();
}

bool ScriptRunner::Execute(const ScriptCommand& command, const std::string& source) {
    using Kind = ScriptCommand::Kind;
    // Seeds do not count as a start, so in `seed 7` followed by `frames 1` the generator is seeded
    // before the first scene is built. Any other first command builds that scene, even a `scene`
    // line that names another one.
    if (command.kind != Kind::Seed && !started_) {
        started_ = true;
        BuildFirstScene();
    }
    // It throws each time, and the cases below rely on that when they use a value right after the
    // check.
    auto fail = [&](const std::string& message) { throw ScriptError(command.line, message); };
    switch (command.kind) {
        case Kind::Seed: Random::InitState(command.seed); break;
        case Kind::Scene:
            if (!SceneManager::IndexOf(command.name))
                fail("no scene named '" + command.name + "' (scenes: " + SceneList() + ")");
            SceneManager::LoadScene(command.name);
            break;
        // The parser allows at most 10,000,000 frames, which fits an int.
        case Kind::Frames: harness_.Step(static_cast<int>(command.frames)); break;
        case Kind::Wait: harness_.StepSeconds(static_cast<float>(command.seconds)); break;
        case Kind::Press: harness_.Press(command.point); break;
        case Kind::Move: harness_.Move(command.point); break;
        case Kind::Release: harness_.Release(command.point); break;
        case Kind::Tap: {
            std::string whyNot;
            // The object is looked up when the line runs, so the tap goes where the object is at
            // that moment.
            const std::optional<Vector2> point = Harness::ScreenPointOf(command.name, whyNot);
            if (!point) fail("cannot tap: " + whyNot);
            harness_.Tap(*point);
            break;
        }
        case Kind::Hold:
            // A returned value is the reason for failure; an empty one means that the hold was
            // done.
            if (auto error = harness_.HoldObject(command.name, static_cast<float>(command.seconds)))
                fail("cannot hold: " + *error);
            break;
        case Kind::Click:
            if (auto error = harness_.ClickButton(command.name)) fail("cannot click: " + *error);
            break;
        case Kind::Key:
        case Kind::Pad: {
            // Down, a frame, up, a frame for a tap, as `tap` has the pointer.
            const auto stroke = [&](bool down) {
                // Key names go to Input as they are written, with no check. Pad buttons go to pad
                // 0, and their lookup has a value because the parser refused unknown names.
                if (command.kind == Kind::Key)
                    Input::QueueButton(command.name, down);
                else
                    pads_.Button(0, *GamepadBindings::ParseButton(command.name), down);
            };
            if (command.stroke == ScriptCommand::Stroke::Tap) {
                stroke(true);
                harness_.Step();
                stroke(false);
                harness_.Step();
            } else {
                // Steps no frame, so several keys can change between two frames; the script adds
                // its own `frames` lines.
                stroke(command.stroke == ScriptCommand::Stroke::Down);
            }
            break;
        }
        case Kind::Screen: harness_.Resize(command.width, command.height); break;
        case Kind::Restart: {
            // As a kill and a new start would leave it: nothing of the run
            // survives but the files the game wrote to its folder, and the new
            // run is seeded as this one was.
            const std::string prefsFolder = std::filesystem::path(Prefs::FilePath()).parent_path().string();
            const std::string savesFolder = Prefs::SavesFolder();
            // Both folders are read before the reset and set again from these copies after it,
            // ahead of loading the scene.
            Engine::Reset();
            padHolders_.ReleaseAll();  // the new game's pad holds nothing
            Application::isFocused = true;
            Application::quitRequested = false;
            // Seeded before the load, so that what the scene draws while it is built starts from
            // the run's seed.
            Random::InitState(runSeed_);
            Prefs::SetFolders(prefsFolder, savesFolder);
            SceneManager::LoadScene(0);
            SceneManager::ApplyPendingLoad();
            break;
        }
        case Kind::Dump: out_ << StateSnapshot::Capture().ToJson() << std::endl; break;
        case Kind::Log: {
            for (const std::string& line : Log::LinesSince(logShown_)) out_ << line << '\n';
            out_.flush();
            break;
        }
        case Kind::Expect: {
            const Expectation& expectation = command.expectation;
            const StateSnapshot snapshot = StateSnapshot::CaptureFor(expectation.path);
            const StateValue* actual = snapshot.Find(expectation.path);
            if (!actual) {
                std::string message = "no state at '" + expectation.path + "'";
                // The check above captured for the one path; a full capture is taken just for this
                // message, to find similar paths. Two of them, a and b, read ` (paths like it: a,
                // b)`.
                const std::vector<std::string> near = StateSnapshot::Capture().Near(expectation.path);
                for (std::size_t k = 0; k < near.size(); ++k) message += (k ? ", " : " (paths like it: ") + near[k];
                fail(message + (near.empty() ? " (dump lists every path)" : ")"));
            }
            bool holds = false;
            try {
                holds = expectation.Holds(*actual);
            } catch (const std::invalid_argument& error) {
                // Rethrown as a ScriptError, a value of the wrong type ends the run as kMalformed
                // with its line number, not as a failed expectation.
                fail(error.what());
            }
            if (!holds) {
                // A quoted value is shown in quotes again, so a mismatch between strings that
                // differ in blanks can be read from the message.
                const std::string expected = expectation.quoted ? Shown(StateValue(expectation.expected))
                                                                : expectation.expected;
                errors_ << Where(source, command.line) << "expect failed: " << expectation.path << ' '
                        << CompareOpText(expectation.op) << ' ' << expected << ", but it is " << Shown(*actual)
                        << '\n';
                // Returning instead of throwing is what makes Run answer kFailed and not
                // kMalformed.
                return false;
            }
            break;
        }
    }
    return true;
}

}  // namespace engine
