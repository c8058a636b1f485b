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
# -O1 with line tables only (-g1): what the sanitizers' own guides advise, it
# builds in about half the time of -O2 -g and every report still names the
# file and line of each frame.
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DSTARHOP_SANITIZE="$sanitizers" >/dev/null
rm -rf "$reports"
mkdir -p "$reports"

# 86: a sanitizer's exit status, unlike any status a test expects.
common="exitcode=86:log_path=$reports/report:print_stacktrace=1"
export UBSAN_OPTIONS="$common:halt_on_error=1:suppressions=$PWD/scripts/sanitizers/ubsan.supp"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitizers/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="$common:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
# Mesa unloads its GL driver (swrast_dri.so, with llvmpipe inside) when a
# window's context goes, before the process ends; what the driver still held
# then looks lost to LeakSanitizer, which can no longer even name the library
# it came from, so no suppression can match it. Loaded from the start, the
# driver is never unloaded: its memory stays reachable and nothing needs
# suppressing. ASan must then let a library come before its own runtime.
# Only the tests get it, not the compilers.
driver=/usr/lib/$(gcc -print-multiarch 2>/dev/null || true)/dri/swrast_dri.so
tests_env=()
if [ "$sanitizers" != thread ] && [ -f "$driver" ]; then
  tests_env=(env "LD_PRELOAD=$driver${LD_PRELOAD:+:$LD_PRELOAD}")
  ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0"
fi
export TSAN_OPTIONS="$common:halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/scripts/sanitizers/tsan.supp"

status=0
if [ "$1" = --sanitize ]; then
  cmake --build "$folder"
  # Sanitized programs run some times slower; the timeout leaves room for it.
  "${tests_env[@]}" ctest --test-dir "$folder" --output-on-failure -j "$(nproc)" --timeout 1800 || status=$?
elif [ "$1" = --sanitize-subset ]; then
  # What CI has time for (docs/sanitizers.md): the suites of the engine, the
  # renderer, the planets and the game, and the monkey, which plays the whole
  # program through the scenes and scripted play as well.
  suites=(test_engine test_render test_planets test_game)
  echo "sanitized subset: ${suites[*]} and the monkey"
  cmake --build "$folder" --target "${suites[@]}" prefs_probe starhop
  "${tests_env[@]}" ctest --test-dir "$folder" --output-on-failure -j "$(nproc)" --timeout 1800 \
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
