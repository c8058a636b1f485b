#!/usr/bin/env bash
# The balance report: plays VOYAGES seeded voyages (100 unless given) with the
# autoplay pilot, careful and careless, at every difficulty, on every core,
# and writes the report to docs/balance.md.
#   scripts/balance.sh [VOYAGES]
set -euo pipefail
cd "$(dirname "$0")/.."
voyages=${1:-100}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build build --target starhop-balance
report=docs/balance.md
# Written beside the report and moved over it whole: a run stopped halfway
# leaves the last report as it was.
trap 'rm -f "$report.part"' EXIT
build/bin/starhop-balance --voyages "$voyages" --jobs "$(nproc)" > "$report.part"
mv "$report.part" "$report"
echo "balance: $report written"
