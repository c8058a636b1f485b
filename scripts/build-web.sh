#!/usr/bin/env bash
# Configures and builds the browser build into build-web/ (the page in
# build-web/site/), with emscripten through CMake's "web" preset.
set -euo pipefail
cd "$(dirname "$0")/.."
# Emscripten's tools load Debian's node modules (acorn); a node from
# elsewhere does not look in /usr/share/nodejs by itself.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
cmake --preset web >/dev/null
cmake --build build-web
