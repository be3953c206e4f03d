#!/usr/bin/env bash
# Frame times of the consumer app's screens, against the local stand-ins
# (scripts/stand-ins.sh): the city, bike select, the configurator (a camera
# orbit and a colour change) and the photo studio, each at rest and moving
# (bench/frames/consumer.txt). Two passes of the same script:
#   window    in a window under xvfb-run (when installed), every frame drawn
#             in real time: the frame times a user meets on the CPU renderer
#   headless  the same steps headless, where frames nobody reads are skipped
#             (Render::DrawOnDemand): the draws skipped
# Prints per screen and phase the frames, drawn, skipped, and the median and
# 95th percentile of a frame's stepping and drawing in milliseconds.
#
#   bench/frames/run.sh [BUILD_DIR] [--size WxH] [--headless-only]
set -euo pipefail
# shellcheck source=bench/args.sh
source "$(dirname "${BASH_SOURCE[0]}")/../args.sh"
SIZE=1280x720
WINDOW=1
BENCH_OPTIONS='--size WxH SIZE
--headless-only WINDOW=0'
bench_parse "$@"
bench_app
if [ "$WINDOW" = 1 ] && ! command -v xvfb-run >/dev/null; then
  echo "run.sh: no xvfb-run; the window pass is left out" >&2
  WINDOW=0
fi
NAME=frames
# shellcheck source=bench/stand-ins.sh
source "$ROOT/bench/stand-ins.sh"

# One pass: $1 its name, then the app's extra arguments.
pass() {
  local name="$1" out="$WORK/$1"
  shift
  rm -rf "$out"
  mkdir -p "$out/data"
  cp "$ROOT/tests/scripts/journey/settings.json" "$out/data/settings.json"
  local began ended
  began=$(date +%s%N)
  # shellcheck disable=SC2086
  if ! (cd "$out" && "$@" $BIKELOFT_FLAGS --dev --data-dir data --size "$SIZE" \
    --script "$ROOT/bench/frames/consumer.txt" >app.log 2>&1); then
    echo "run.sh: the $name pass failed; its log:" >&2
    tail -20 "$out/app.log" >&2
    exit 1
  fi
  ended=$(date +%s%N)
  echo "== $name ($SIZE, $(nproc) cores, $(((ended - began) / 1000000)) ms in all)"
  python3 - "$out" <<'PY'
import json, pathlib, sys
out = pathlib.Path(sys.argv[1])
print(f"{'screen':<28}{'frames':>7}{'drawn':>7}{'skipped':>8}{'median ms':>11}{'p95 ms':>9}")
for screen in ["city", "bike-select", "configurator", "photo-studio"]:
    for phase in ["rest", "moving", "part-change"]:
        path = out / f"{screen}-{phase}.json"
        if not path.exists():
            continue
        t = json.loads(path.read_text())
        print(f"{screen + ' ' + phase:<28}{t['frames']:>7}{t['drawn']:>7}{t['skipped']:>8}"
              f"{t['medianMs']:>11.1f}{t['p95Ms']:>9.1f}")
PY
}

if [ "$WINDOW" = 1 ]; then
  pass window xvfb-run -a -s "-screen 0 1400x900x24" "$APP" --window
fi
pass headless "$APP"
