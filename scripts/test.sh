#!/usr/bin/env bash
# Sets up, builds and runs every test. Rendering tests draw offscreen, so no
# display is needed.
#   scripts/test.sh             the build in build/ and every test
#   scripts/test.sh --sanitize  every test and play script built with ASan and
#                               UBSan, in build-asan/
#   scripts/test.sh --sanitize-subset  what CI runs of that: the engine's,
#                               the renderer's, the planets' and the game's
#                               suites, and the monkey through the rest
#   scripts/test.sh --tsan      the planet tests and the threaded planet build
#                               under TSan, in build-tsan/
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-}
case "$mode" in
  "" | --sanitize | --sanitize-subset | --tsan) ;;
  *) echo "usage: scripts/test.sh [--sanitize | --sanitize-subset | --tsan]" >&2; exit 2 ;;
esac
scripts/setup.sh --web
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
if [ -z "$mode" ]; then
  scripts/build.sh
  ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 600
  # The browser build and its test in headless Chromium (needs build/'s demo).
  scripts/build-web.sh
  ctest --test-dir build-web --output-on-failure --timeout 900
  exit 0
fi
exec scripts/sanitized-test.sh "$mode"
