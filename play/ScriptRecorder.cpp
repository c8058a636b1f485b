/*
 * Builds a script in memory while the game runs, one line for each input event or change of screen
 * size. The constructor writes the heading and the seed, then registers Heard as the observer of
 * Input. Frames are merely counted until the next event, which writes them as one `frames` line
 * ahead of itself and so keeps the order. Text adds the frames still pending without resetting the
 * count, so it can be called in mid-run.
 */
#include "play/ScriptRecorder.h"

#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"

namespace engine {

namespace {

// Names go in quotes when a bare name would read differently.
std::string Name(const std::string& name) {
    const bool plain = !name.empty() && name.find_first_of("#\"") == std::string::npos &&
                       !std::isspace(static_cast<unsigned char>(name.front())) &&
                       !std::isspace(static_cast<unsigned char>(name.back()));
    return plain ? name : nlohmann::json(name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Pixel positions are mostly whole numbers: write those plainly ("1000", not
// "1e+03"); anything else in the shortest form that reads back to the same float.
std::string Coordinate(float value) {
    const bool whole = std::trunc(value) == value && std::fabs(value) < 1e7f;
    // Negative zero goes to FormatFloat, because the cast to long would lose its sign.
    if (whole && !(value == 0.0f && std::signbit(value))) return std::to_string(static_cast<long>(value));
    return FormatFloat(value);
}

const char* Verb(Input::PointerAction action) {
    switch (action) {
        case Input::PointerAction::Down: return "press";
        case Input::PointerAction::Move: return "move";
        case Input::PointerAction::Up: return "release";
    }
    return "move";
}

}  // namespace

ScriptRecorder::ScriptRecorder(std::uint64_t seed, int screenWidth, int screenHeight) {
    const std::string size = std::to_string(screenWidth) + "x" + std::to_string(screenHeight);
    lines_.push_back("# Recorded play at " + size + "; replay it with: starhop --script FILE --size " + size);
    lines_.push_back("seed " + std::to_string(seed));
    // The observer holds `this`, so the recorder must stay at its address until the destructor
    // removes the observer.
    Input::SetObserver([this](const Input::QueuedEvent& event) { Heard(event); });
}

ScriptRecorder::~ScriptRecorder() { Input::SetObserver(nullptr); }

void ScriptRecorder::Heard(const Input::QueuedEvent& event) {
    // Events in the same frame follow one another with no `frames 0` between them.
    if (framesSinceEvent_ > 0) lines_.push_back("frames " + std::to_string(framesSinceEvent_));
    framesSinceEvent_ = 0;
    if (event.kind == Input::QueuedEvent::Kind::Pointer)
        lines_.push_back(std::string(Verb(event.action)) + " " + Coordinate(event.position.x) + " " +
                         Coordinate(event.position.y));
    else
        lines_.push_back("key " + Name(event.button) + (event.down ? " down" : " up"));
}

void ScriptRecorder::Resized(int width, int height) {
    // These frames ran at the old size, so they must come before the `screen` line.
    if (framesSinceEvent_ > 0) lines_.push_back("frames " + std::to_string(framesSinceEvent_));
    framesSinceEvent_ = 0;
    lines_.push_back("screen " + std::to_string(width) + " " + std::to_string(height));
}

std::string ScriptRecorder::Text() const {
    std::string text;
    for (const std::string& line : lines_) text += line + '\n';
    if (framesSinceEvent_ > 0) text += "frames " + std::to_string(framesSinceEvent_) + '\n';
    return text + "dump\n";
}

}  // namespace engine
