#!/usr/bin/env bash
# Installs every Debian package Starhop needs to build, test and play;
# with --web, those of the browser build as well. (The game alone needs only
# its run-time libraries: see README.md.)
# Runs apt-get update once, then one apt-get install; quick when all is present.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libepoxy-dev libegl-dev libgl1-mesa-dri
  libglm-dev nlohmann-json3-dev libstb-dev fonts-dejavu-core
  libimgui-dev
  libgtest-dev libbenchmark-dev
  libbullet-dev libnoise-dev
  xvfb xauth
  desktop-file-utils appstream
)

# The browser build, its test and scripts/play.sh --web, with --web:
# emscripten, Debian's Chromium for the headless test, node and npm for
# playwright-core and the page's local server. Node and npm are asked for only
# where their commands are missing: a machine may have them from elsewhere
# (NodeSource's nodejs carries its own npm), and Debian's npm would fight them.
if [ "${1:-}" = "--web" ]; then
  packages+=(emscripten chromium)
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "setup: installing ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
