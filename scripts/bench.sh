#!/usr/bin/env bash
# Builds and runs every benchmark, its repetitions interleaved at random so
# that the sides of each comparison meet the same load, and prints one table:
# min, median and max over the rounds, and each figure's ratio to the first
# of its family, taken in this run. Raw results land in build/bench/*.json.
#
#   scripts/bench.sh [ROUNDS]        (default 9)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-9}"
scripts/setup.sh
command -v python3 >/dev/null || {
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends python3
}
scripts/build.sh
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
mkdir -p build/bench
for program in build/bench-bin/bench_*; do
  name="$(basename "$program")"
  echo "bench: running $name ($rounds rounds)" >&2
  # The demo's and the views' benchmarks time whole voyages: fewer rounds say as much.
  repetitions="$rounds"
  case "$name" in bench_demo | bench_views) repetitions=$(( rounds < 3 ? rounds : 3 )) ;; esac
  "$program" --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
    --benchmark_out="build/bench/$name.json" --benchmark_out_format=json >/dev/null
done
python3 scripts/bench_table.py build/bench/*.json
