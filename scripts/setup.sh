#!/usr/bin/env bash
# Installs every Debian package Starhop needs to build, test and play.
# Runs apt-get update once, then one apt-get install; quick when all is present.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libepoxy-dev libegl-dev libgl1-mesa-dri
  libglm-dev nlohmann-json3-dev libstb-dev fonts-dejavu-core
  libimgui-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev libnoise-dev
  xvfb xauth
)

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
