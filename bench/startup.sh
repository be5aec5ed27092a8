#!/usr/bin/env bash
# Start-up benchmark: runs bench_startup (the trainer's window) and bench_bare_window (a
# plain window with the same photo) RUNS times each, alternating, under /usr/bin/time -v,
# and prints the median wall time and median peak memory of both and their ratios.
# Usage: bench/startup.sh <build-dir> [runs]   (extra arguments for bench_startup, such as
# --data-root=DIR, go in BENCH_STARTUP_ARGS)
set -euo pipefail

build=${1:?usage: bench/startup.sh <build-dir> [runs]}
runs=${2:-10}
wall_limit=1.25
memory_limit=1.30
export QT_QPA_PLATFORM=offscreen

[[ -x /usr/bin/time ]] || { echo "startup.sh: needs /usr/bin/time (Debian package time)" >&2; exit 1; }
for program in bench_startup bench_bare_window; do
  [[ -x "$build/$program" ]] || { echo "startup.sh: $build/$program is not built" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: wall time in milliseconds from a nanosecond clock (time's own figure has only
# centiseconds) and the peak resident set in KiB from time -v.
measure() {
  local program=$1 log=$work/time.log start end
  shift
  start=$(date +%s%N)
  if ! /usr/bin/time -v -o "$log" "$build/$program" "$@" >/dev/null 2>"$work/stderr"; then
    echo "startup.sh: $program failed:" >&2
    cat "$work/stderr" "$log" >&2
    exit 1
  fi
  end=$(date +%s%N)
  local rss
  rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$log")
  echo "$(( (end - start) / 1000 )) $rss"
}

# The median of the numbers on stdin, printed with $1 decimals.
median() {
  sort -n | awk -v d="$1" '{ v[NR] = $1 }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.*f\n", d, m }'
}

read -r -a startup_args <<<"${BENCH_STARTUP_ARGS:-}"
# One run of each first, not counted, so that both start with the libraries in the cache.
measure bench_startup "${startup_args[@]}" >/dev/null
measure bench_bare_window >/dev/null
: >"$work/startup"
: >"$work/bare"
for ((i = 0; i < runs; ++i)); do
  measure bench_startup "${startup_args[@]}" >>"$work/startup"
  measure bench_bare_window >>"$work/bare"
done

wall_app=$(cut -d' ' -f1 "$work/startup" | median 1)
wall_bare=$(cut -d' ' -f1 "$work/bare" | median 1)
rss_app=$(cut -d' ' -f2 "$work/startup" | median 0)
rss_bare=$(cut -d' ' -f2 "$work/bare" | median 0)

figure() { printf 'figure | %-40s | %14s | %-16s | %s\n' "$@"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v r="$1" -v l="$2" 'BEGIN { print (r <= l) ? "met" : "NOT met" }'; }
ms() { awk -v us="$1" 'BEGIN { printf "%.1f ms", us / 1000 }'; }

wall_ratio=$(ratio "$wall_app" "$wall_bare")
rss_ratio=$(ratio "$rss_app" "$rss_bare")
echo "start-up: median of $runs runs each"
figure "start-up: floor, bare window wall" "$(ms "$wall_bare")" "-" "floor"
figure "start-up: trainer window wall" "$(ms "$wall_app")" "-" "-"
figure "start-up: wall ratio to floor" "$wall_ratio x" "<= $wall_limit x" "$(verdict "$wall_ratio" "$wall_limit")"
figure "start-up: floor, bare window peak RSS" "$rss_bare KiB" "-" "floor"
figure "start-up: trainer window peak RSS" "$rss_app KiB" "-" "-"
figure "start-up: peak RSS ratio to floor" "$rss_ratio x" "<= $memory_limit x" "$(verdict "$rss_ratio" "$memory_limit")"
