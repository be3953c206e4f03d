#!/usr/bin/env bash
# Two builds of the render server side by side in one run: the same batches
# (one bike in its showroom, then the demo range) from BEFORE and AFTER, in
# turns, ROUNDS times each, and a table of images per second (kept showroom
# and full redraw) and the bare pipeline of both, the median of the rounds.
# The pictures too: every frame the first AFTER run of a batch reads back is
# compared with the one BEFORE read at the same place in the batch
# (frame_compare.c, preloaded into both): frames, pixels and channel values
# that differ and the largest difference. Both builds run the batch the same
# way, so their frames line up; any difference is what AFTER changed.
#
#   bench/renderserver/compare.sh BEFORE_BUILD [AFTER_BUILD] [--count N] [--rounds N]
#
# AFTER_BUILD defaults to build/release. Needs a C compiler for the preloaded
# comparer. Run it on cores nothing else uses (taskset) with LP_NUM_THREADS
# set to their number: the ratios are what carries over between machines.
set -euo pipefail
# shellcheck source=bench/args.sh
source "$(dirname "${BASH_SOURCE[0]}")/../args.sh"
if [ $# -eq 0 ] || [ "${1#--}" != "$1" ]; then
  echo "usage: compare.sh BEFORE_BUILD [AFTER_BUILD] [--count N] [--rounds N]" >&2
  exit 2
fi
BEFORE="$(cd "$1" && pwd)"
shift
COUNT=16
ROUNDS=2
BENCH_OPTIONS='--count N COUNT
--rounds N ROUNDS'
bench_parse "$@"
AFTER="$BUILD"
WORK="${TMPDIR:-/tmp}/bench-renderserver-compare-$$"
mkdir -p "$WORK"
trap 'rm -rf "$WORK"' EXIT
cc -O2 -shared -fPIC -o "$WORK/frame_compare.so" "$ROOT/bench/renderserver/frame_compare.c" -ldl

# One batch of BUILD (the bench's own arguments after it), its numbers as
# "kept full bare_kept bare_full" on stdout; frames saved to or compared
# with $FRAMES as FRAME_MODE says (save, with, or nothing).
batch() {
  local build="$1" mode="$2" out
  shift 2
  local preload=()
  case "$mode" in
    save) rm -rf "$FRAMES" && mkdir -p "$FRAMES" && preload=(FRAME_COMPARE_SAVE="$FRAMES") ;;
    with) preload=(FRAME_COMPARE_WITH="$FRAMES") ;;
  esac
  out="$(env "${preload[@]}" LD_PRELOAD="$WORK/frame_compare.so" "$build/bench/renderserver/bench_renderserver" \
    --assets "$build/content/assetbundles" "$@" 2>&1)" || { echo "$out" >&2; return 1; }
  grep -h '^frame_compare:' <<<"$out" >&2 || true
  local rate bare
  rate="$(sed -n 's/^images_per_second: \([0-9.]*\) (full redraw \([0-9.]*\),.*/\1 \2/p' <<<"$out")"
  bare="$(sed -n 's/^bare_pipeline_seconds_per_image: \([0-9.]*\) (full redraw \([0-9.]*\),.*/\1 \2/p' <<<"$out")"
  echo "$rate $bare"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Column COLUMN (1-4) of the rounds' lines in FILE, their median.
column() { awk -v c="$2" '{ print $c }' "$1" | median; }

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '| batch | build | images/s kept | images/s full redraw | bare s kept | bare s full redraw |\n'
printf '|---|---|---|---|---|---|\n'
for name in one_bike range; do
  if [ "$name" = one_bike ]; then args=(--count "$COUNT" --bike 2024-VN700); else args=(--count 27); fi
  FRAMES="$WORK/frames_$name"
  : > "$WORK/before_$name" && : > "$WORK/after_$name"
  for round in $(seq 1 "$ROUNDS"); do
    if [ "$round" = 1 ]; then before_mode=save after_mode=with; else before_mode=none after_mode=none; fi
    echo "$name round $round:" >&2
    batch "$BEFORE" "$before_mode" "${args[@]}" >> "$WORK/before_$name"
    batch "$AFTER" "$after_mode" "${args[@]}" >> "$WORK/after_$name"
  done
  rm -rf "$FRAMES"
  for side in before after; do
    build="$BEFORE"
    [ "$side" = after ] && build="$AFTER"
    printf '| %s | %s (%s) | %s | %s | %s | %s |\n' "$name" "$side" "$build" \
      "$(column "$WORK/${side}_$name" 1)" "$(column "$WORK/${side}_$name" 2)" \
      "$(column "$WORK/${side}_$name" 3)" "$(column "$WORK/${side}_$name" 4)"
  done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
