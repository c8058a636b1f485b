#!/usr/bin/env bash
# Sets up, builds and plays Starhop in a window, or with --web in a browser:
#   scripts/play.sh [starhop's options]
#   scripts/play.sh --web [--port N] [--lan]
# --web builds the page into build-web/ and serves it on http://localhost:8080/
# (or port N) to this machine only; --lan also serves it to the local network,
# so that a phone on the same network can play it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--web" ]; then
  shift
  scripts/setup.sh --web
  scripts/build-web.sh
  exec node web/serve.mjs build-web/site "$@"
fi
scripts/setup.sh
scripts/build.sh
exec build/bin/starhop "$@"
