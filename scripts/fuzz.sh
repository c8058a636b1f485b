#!/usr/bin/env bash
# Runs a fuzz campaign: scripts/fuzz.sh TARGET SECONDS
#   TARGET  a folder of fuzz/ (prefs, planet-settings, script, names)
# Builds the target with clang, libFuzzer, ASan and UBSan into build-fuzz/,
# then fuzzes for SECONDS, starting from fuzz/TARGET/corpus and a working
# corpus in build-fuzz/corpus/TARGET that later campaigns continue from.
# Inputs that crash land in build-fuzz/crashes/TARGET/; once fixed, copy each
# into fuzz/TARGET/crashes/, where the test suite replays it for good.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 2 ] || [ ! -d "fuzz/$1/corpus" ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS (TARGET one of: $(cd fuzz && ls -d */ | tr -d / | tr '\n' ' '))" >&2
  exit 2
fi
target=$1 seconds=$2

scripts/setup.sh
if ! command -v clang++ >/dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q "ok installed"; then
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends clang libclang-rt-14-dev
fi

# Campaigns of several targets may run at once; one configure at a time.
mkdir -p build-fuzz
exec 9>build-fuzz/.configure-lock
flock 9
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DSTARHOP_FUZZ=ON -DSTARHOP_SANITIZE=address,undefined >/dev/null
cmake --build build-fuzz --target "fuzz_$target"
flock -u 9

corpus=build-fuzz/corpus/$target crashes=build-fuzz/crashes/$target
mkdir -p "$corpus" "$crashes"
# The targets write their inputs as files; memory is far quicker than a disk.
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
status=0
build-fuzz/test-bin/"fuzz_$target" "$corpus" "fuzz/$target/corpus" -max_total_time="$seconds" -timeout=10 \
  -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="$crashes/" -close_fd_mask=1 \
  2> "build-fuzz/fuzz-$target.log" || status=$?
grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "build-fuzz/fuzz-$target.log" || true
found=$(find "$crashes" -type f | wc -l)
echo "fuzz $target: $found crashing inputs in $crashes (log: build-fuzz/fuzz-$target.log)"
[ "$status" -eq 0 ] && [ "$found" -eq 0 ]
