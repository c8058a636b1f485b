#!/usr/bin/env bash
# Start to the first menu frame, as a whole process: `starhop --script` of one
# frame, from the process's start to its exit, headless and in a window.
# Given a second program, runs the two in turn (A B A B ...) and prints the
# ratio A/B of each pair, so that both meet the same load.
#
#   bench/demo/start-up.sh [RUNS] [STARHOP_A] [STARHOP_B]
#
# Run from the repository root (the game reads assets/ from there). The window
# needs a display (under none, `xvfb-run -a bench/demo/start-up.sh`).
set -euo pipefail
runs="${1:-15}"
a="${2:-build/bin/starhop}"
b="${3:-}"
script="$(mktemp)"
trap 'rm -f "$script"' EXIT
echo "frames 1" > "$script"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# Seconds one run takes, wall clock.
run_once() {
  local start end
  start=$(date +%s%N)
  "$@" > /dev/null 2>&1
  end=$(date +%s%N)
  echo "$(( end - start ))e-9"
}

for mode in headless window; do
  flags=(--script "$script")
  [ "$mode" = window ] && flags+=(--window)
  if [ "$mode" = window ] && [ -z "${DISPLAY:-}" ] && [ "${SDL_VIDEODRIVER:-}" != x11 ]; then
    echo "$mode: skipped, no display" >&2
    continue
  fi
  # One of each first, not counted: caches warm for both.
  run_once "$a" "${flags[@]}" > /dev/null
  [ -n "$b" ] && run_once "$b" "${flags[@]}" > /dev/null
  times_a=() times_b=()
  for _ in $(seq "$runs"); do
    times_a+=("$(run_once "$a" "${flags[@]}")")
    [ -n "$b" ] && times_b+=("$(run_once "$b" "${flags[@]}")")
  done
  python3 - "$mode" "${#times_a[@]}" "${times_a[@]}" "${times_b[@]}" <<'PY'
import statistics, sys
mode, n = sys.argv[1], int(sys.argv[2])
a = [float(x) for x in sys.argv[3:3 + n]]
b = [float(x) for x in sys.argv[3 + n:]]
def row(name, values, unit=" s"):
    print(f"{mode:8} {name:6} min {min(values):.3f}{unit}  median {statistics.median(values):.3f}{unit}  max {max(values):.3f}{unit}")
row("A", a)
if b:
    row("B", b)
    row("A/B", [x / y for x, y in zip(a, b)], "")
PY
done
