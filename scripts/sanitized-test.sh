#!/usr/bin/env bash
# The sanitized suites that scripts/test.sh --sanitize and --tsan run, each
# in a build folder of its own. No report is ever recovered from: the program
# stops at the first, and every report also lands in the build folder's
# sanitizer-reports/, so that one from a child process whose output a test
# swallows still fails the run. Suppressions (scripts/sanitizers/) name
# system libraries only, each with its reason.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  --sanitize | --sanitize-subset) folder=build-asan sanitizers=address,undefined ;;
  --tsan) folder=build-tsan sanitizers=thread ;;
  *) echo "usage: scripts/sanitized-test.sh --sanitize | --sanitize-subset | --tsan" >&2; exit 2 ;;
esac
reports=$PWD/$folder/sanitizer-reports
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTARHOP_SANITIZE="$sanitizers" >/dev/null
rm -rf "$reports"
mkdir -p "$reports"

# 86: a sanitizer's exit status, unlike any status a test expects.
common="exitcode=86:log_path=$reports/report:print_stacktrace=1"
export UBSAN_OPTIONS="$common:halt_on_error=1:suppressions=$PWD/scripts/sanitizers/ubsan.supp"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitizers/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="$common:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export TSAN_OPTIONS="$common:halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/scripts/sanitizers/tsan.supp"

status=0
if [ "$1" = --sanitize ]; then
  cmake --build "$folder"
  # Sanitized programs run some times slower; the timeout leaves room for it.
  ctest --test-dir "$folder" --output-on-failure -j "$(nproc)" --timeout 1800 || status=$?
elif [ "$1" = --sanitize-subset ]; then
  # What CI has time for (docs/sanitizers.md): the suites of the engine, the
  # planets and the game, and the monkey, which plays the whole program
  # through the scenes and scripted play as well.
  suites=(test_engine test_planets test_game)
  echo "sanitized subset: ${suites[*]} and the monkey"
  cmake --build "$folder" --target "${suites[@]}" prefs_probe starhop
  ctest --test-dir "$folder" --output-on-failure -j "$(nproc)" --timeout 1800 \
    -L "^($(IFS='|'; echo "${suites[*]}")|monkey)\$" || status=$?
else
  # The planets are the code that runs on several threads: their tests, and
  # the planet tool that builds a planet's faces in parallel.
  cmake --build "$folder" --target test_planets test_planet_tool starhop-planet
  ctest --test-dir "$folder" --output-on-failure -j "$(nproc)" --timeout 1800 \
    -L '^(test_planets|test_planet_tool)$' || status=$?
fi

found=$(find "$reports" -type f | wc -l)
for report in "$reports"/*; do
  [ -f "$report" ] && { echo "== $report"; cat "$report"; }
done
echo "sanitized suite ($sanitizers): $found sanitizer reports"
[ "$found" -eq 0 ] && [ "$status" -eq 0 ]
