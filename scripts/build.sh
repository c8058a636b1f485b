#!/usr/bin/env bash
# Configures and builds everything into build/: the programs in build/bin/,
# tests in build/test-bin/, benchmarks in build/bench-bin/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build build
