#!/usr/bin/env bash
# Sets up, builds and runs every test. Rendering tests draw offscreen, so no
# display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 600
