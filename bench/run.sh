#!/usr/bin/env bash
# Builds the release preset and runs the four benchmarks (start-up, new task, timers, picture
# reading), then prints every figure they reported as one table.
# Usage: bench/run.sh                    build with the release preset, run from build/release
#        bench/run.sh --build-dir DIR    run an existing build in DIR (relative to the project
#                                        root) instead, without building
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
if [[ ${1:-} == --build-dir ]]; then
  build=${2:?usage: bench/run.sh [--build-dir DIR]}
else
  cmake --preset release
  cmake --build --preset release
fi
export QT_QPA_PLATFORM=offscreen

log=$(mktemp)
trap 'rm -f "$log"' EXIT
failed=()
run() {
  echo "=== $*"
  if ! "$@" 2>&1 | tee -a "$log"; then
    failed+=("$1")
  fi
}
run bench/startup.sh "$build"
run "$build/bench_new_task"
run "$build/bench_timers"
run "$build/bench_picture_read"

echo
printf '%-40s | %14s | %-16s | %s\n' "figure" "value" "target" "verdict"
printf '%s\n' "-----------------------------------------+----------------+------------------+--------"
grep '^figure | ' "$log" | sed 's/^figure | //'
if ((${#failed[@]})); then
  echo "failed to run: ${failed[*]}" >&2
  exit 1
fi
