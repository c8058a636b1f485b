/*
 * Builds the two texts that explain the command line: a short reminder and the full help. Both
 * contain the same block of usage forms, so an edit there reaches both. The full text is joined
 * from fixed literals around a scene list, which is put together afresh from the scene manager at
 * each call. Nothing is printed here; the caller gets a string.
 */
#include "app/starhop/Help.h"

#include "engine/loop/SceneManager.h"
#include "scenes/content/Version.h"

namespace starhop {

namespace {

// The registered scenes' names, quoted, on lines that fit beside the options' texts.
std::string SceneNames() {
    // Matches the column where the options' texts begin in HelpText: "  --screenshot FILE.png"
    // takes 23 characters and two spaces follow. Move that column and this number has to move with
    // it.
    const std::string indent(25, ' ');
    std::string names, line;
    for (int k = 0; k < engine::SceneManager::sceneCountInBuildSettings(); ++k) {
        // The comma belongs to the name, so it counts towards the line's width; the last name gets
        // none.
        const std::string name = "'" + engine::SceneManager::NameAt(k) + "'" +
                                 (k + 1 < engine::SceneManager::sceneCountInBuildSettings() ? "," : "");
        // The 1 is the space that would join the name to the line. With 60 characters on the line,
        // a name of 9 still fits (70) and one of 10 wraps (71). The indent is not counted. A name
        // too long for any line stands alone, as the empty check keeps a blank line from going out
        // before it.
        if (!line.empty() && line.size() + 1 + name.size() > 70) {
            names += indent + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + name;
    }
    // The loop writes a line only when the next name overflows it, so the last one is still
    // waiting here.
    return names + indent + line + "\n";
}

// Ends in a newline: UsageText adds its sentence directly, and HelpText needs just one more "\n"
// for a blank line.
constexpr const char* kForms =
    "usage: starhop [--size WxH] [--scene NAME]          play in a window\n"
    "       starhop --screenshot FILE.png [--scene NAME] [--view VIEW] [--size WxH] [--frames N]\n"
    "       starhop --demo [--seed N] [--shots DIR] [--window] [--size WxH]\n"
    "       starhop --script FILE [--seed N] [--size WxH] [--window]\n"
    "       starhop --record FILE [--seed N] [--size WxH]\n"
    "       starhop --monkey SECONDS [--seed N] [--size WxH]\n"
    "       starhop --version | --help\n";

}  // namespace

std::string UsageText() { return std::string(kForms) + "starhop --help explains every option.\n"; }

std::string HelpText() {
    // Starting from a std::string makes every + below a string join; two bare literals cannot be
    // added. The ranges quoted in the text, such as 16 to 8192, are typed by hand and must be kept
    // in step with the checks in Options.cpp.
    return std::string("Starhop ") + kVersion +
           ": a space voyage across ten planets, played by touch, mouse or keys.\n\n" + kForms +
           "\n"
           "What to run (one at most; with none, the game opens in a window):\n"
           "  --screenshot FILE.png  render a few frames offscreen and write the last as a PNG picture\n"
           "  --demo                 the attract mode: a scripted player plays a whole voyage headless,\n"
           "                         printing a line at every milestone\n"
           "  --script FILE          play an input script headless (docs/scripts.md); the status says\n"
           "                         whether its checks held\n"
           "  --record FILE          play in a window and write what you do as a script that replays\n"
           "  --monkey SECONDS       random play, headless, for SECONDS of game time, checking the rules\n"
           "                         after every frame\n"
           "  --version              print the version and stop\n"
           "  --help, -h             print this help and stop\n"
           "\n"
           "Options:\n"
           "  --scene NAME           the scene to start in, one of\n" +
           SceneNames() +
           "  --view VIEW            with --screenshot and --scene Program, the view to show: map, ship,\n"
           "                         asteroids or hunting\n"
           "  --size WxH             the window or picture in pixels, 16 to 8192 a side (default 1280x720;\n"
           "                         720x1280 is a phone held upright)\n"
           "  --frames N             --screenshot: frames to play before the picture (default 10)\n"
           "  --seed N               the random seed, 0 to 18446744073709551615 (default 1, or a fresh\n"
           "                         one when playing or recording)\n"
           "  --shots DIR            --demo: also save a picture of every milestone in DIR\n"
           "  --window               --demo, --script: show the run in a window as it plays\n"
           "  --data-dir DIR         keep preferences and saves in DIR instead of the usual folders\n"
           "  --verbose              every log line on standard error, not only warnings and errors\n"
           "\n"
           "Keys: F or Space (held) fast-forward; Escape backs out of a pop-up or pauses;\n"
           "      F11 or Alt+Enter switches full screen; in menus, arrows or Tab move and Enter presses.\n"
           "\n"
           "Files: preferences in $XDG_CONFIG_HOME/starhop (else ~/.config/starhop), the saved voyage\n"
           "in $XDG_DATA_HOME/starhop (else ~/.local/share/starhop). STARHOP_ASSETS and STARHOP_FONT_DIR\n"
           "name other folders for the assets and the font.\n"
           "\n"
           "Examples:\n"
           "  starhop --screenshot map.png --scene Program --view map --size 720x1280\n"
           "  starhop --demo --seed 7 --shots demo-pictures\n"
           "\n"
           "How to play: docs/playing.md.\n";
}

}  // namespace starhop
