#!/usr/bin/env bash
# Sets up, builds and plays Starhop in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec build/bin/starhop "$@"
