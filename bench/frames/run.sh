#!/usr/bin/env bash
# Frame times of the consumer app's screens and the review tool's review
# screen, against the local stand-ins (scripts/stand-ins.sh, and the review
# stand-in tools/reviewstub): the city, bike select, the configurator (a
# camera orbit and a colour change), the photo studio (consumer.txt) and the
# review screen with an orbit (review.txt), each at rest, moving and settling
# after the move. Two passes of the same scripts:
#   window    in a window under xvfb-run (when installed), every frame in
#             real time: the frame times a user meets on the CPU renderer
#   headless  the same steps headless, where frames nobody reads are skipped
#             (Render::DrawOnDemand): the draws skipped
# Prints per screen and phase the frames, drawn, skipped (headless), kept
# (frames drawn over the kept 3D picture, no camera drawn), the median and
# 95th percentile of a frame's stepping and drawing in milliseconds, and the
# median of the full-quality frames among them (the 3D picture drawn whole at
# full resolution: in "settle", the rest frame of the view the move left),
# and the median scale the frames in motion drew their 3D picture at.
# With --compare BASE the same passes run for BASE's build first, each
# screen's BASE and BUILD times printed side by side with BUILD/BASE.
# The apps run on --cores N cores (default 8; taskset, and as many llvmpipe
# threads). Below the table, where a build writes them, the stages of the
# frames in motion (Renderer::GetLastFrameStages; "step" is the rest of the
# frame: behaviours, UI layout, the script); with --stages each stage ends
# with glFinish, so the driver's drawing shows in the stage that queued it
# (the frames take longer then).
#
#   bench/frames/run.sh [BUILD_DIR] [--size WxH] [--headless-only] [--compare BASE_BUILD] [--cores N] [--stages]
set -euo pipefail
# shellcheck source=bench/args.sh
source "$(dirname "${BASH_SOURCE[0]}")/../args.sh"
SIZE=1280x720
WINDOW=1
BASE=""
CORES=8
STAGES=""
BENCH_OPTIONS='--size WxH SIZE
--headless-only WINDOW=0
--compare BASE_BUILD BASE
--cores N CORES
--stages STAGES=finish'
bench_parse "$@"
if [ -n "$BASE" ]; then
  BASE="$(cd "$BASE" && pwd)"
fi
for build in "$BUILD" $BASE; do
  for program in apps/bikeloft/bikeloft apps/bikeloft-reviewtool/bikeloft-reviewtool tools/reviewstub/reviewstub; do
    [ -x "$build/$program" ] || { echo "run.sh: no $build/$program (build it)" >&2; exit 2; }
  done
done
if [ "$WINDOW" = 1 ] && ! command -v xvfb-run >/dev/null; then
  echo "run.sh: no xvfb-run; the window pass is left out" >&2
  WINDOW=0
fi
PIN=()
if command -v taskset >/dev/null && [ "$CORES" -lt "$(nproc)" ]; then
  PIN=(taskset -c "0-$((CORES - 1))")
fi
export LP_NUM_THREADS="$CORES"
if [ -n "$STAGES" ]; then
  export BIKELOFT_FRAME_STAGES="$STAGES"
fi
NAME=frames
# shellcheck source=bench/stand-ins.sh
source "$ROOT/bench/stand-ins.sh"

# The review stand-in and a content stand-in of the built bundles, as
# scripts/reviewtool.sh starts them.
# shellcheck source=scripts/start-stub.sh
source "$ROOT/scripts/start-stub.sh"
trap 'stop_stubs; bench_cleanup' EXIT
start_stub REVIEW_CONTENT_PORT "$WORK/review-content.log" "$BUILD/tools/contentstub/contentstub" \
  --root "$BUILD/content/assetbundles" --port 0
start_stub REVIEW_PORT "$WORK/reviewstub.log" "$BUILD/tools/reviewstub/reviewstub" --port 0

# One run of one app: $1 its folder, $2 the script, then the command.
run_app() {
  local out="$1" script="$2"
  shift 2
  local began ended
  began=$(date +%s%N)
  if ! (cd "$out" && "${PIN[@]}" "$@" --size "$SIZE" --script "$script" >app.log 2>&1); then
    echo "run.sh: $* failed; its log:" >&2
    tail -20 "$out/app.log" >&2
    exit 1
  fi
  ended=$(date +%s%N)
  echo $(((ended - began) / 1000000)) >"$out/wall-ms"
}

# One pass of one build: $1 the pass's folder, $2 the build, $3 the window
# wrapper ("" headless).
pass() {
  local out="$1" build="$2" window="$3"
  rm -rf "$out"
  mkdir -p "$out/consumer/data" "$out/review/data"
  cp "$ROOT/tests/scripts/journey/settings.json" "$out/consumer/data/settings.json"
  local wrap=() flag=()
  if [ -n "$window" ]; then
    wrap=(xvfb-run -a -s "-screen 0 1400x900x24")
    flag=(--window)
  fi
  # shellcheck disable=SC2086
  run_app "$out/consumer" "$ROOT/bench/frames/consumer.txt" "${wrap[@]}" "$build/apps/bikeloft/bikeloft" \
    "${flag[@]}" $BIKELOFT_FLAGS --dev --data-dir data
  run_app "$out/review" "$ROOT/bench/frames/review.txt" "${wrap[@]}" \
    "$build/apps/bikeloft-reviewtool/bikeloft-reviewtool" "${flag[@]}" --data-dir data \
    --assets-url "http://127.0.0.1:$REVIEW_CONTENT_PORT/" --fallback-feeds \
    --review-url "http://127.0.0.1:$REVIEW_PORT/"
}

report() {
  python3 - "$@" <<'PY'
import json, pathlib, sys
name, size, cores, new = sys.argv[1:5]
base = sys.argv[5] if len(sys.argv) > 5 else None
screens = ["city", "bike-select", "configurator", "photo-studio", "review"]
phases = ["rest", "moving", "part-change", "settle"]

def load(folder, screen, phase):
    app = "review" if screen == "review" else "consumer"
    path = pathlib.Path(folder) / app / f"{screen}-{phase}.json"
    return json.loads(path.read_text()) if path.exists() else None

def wall(folder):
    return sum(int((pathlib.Path(folder) / app / "wall-ms").read_text()) for app in ["consumer", "review"])

def scale(t):
    return f"{t['motionScaleMedian']:.2f}" if t.get("motionFrames") else "-"

def full(t):
    return f"{t['fullMedianMs']:.1f}" if t.get("fullFrames") else "-"

head = f"== {name} ({size}, {cores} cores, {wall(new)} ms in all"
head += f"; before {wall(base)} ms)" if base else ")"
print(head)
columns = f"{'screen':<26}{'frames':>7}{'drawn':>7}{'skipped':>8}{'kept':>6}{'median':>8}{'p95':>8}{'full':>7}{'scale':>6}{'shadows':>8}"
if base:
    columns += f"   {'before: median':>14}{'p95':>8}{'full':>7}{'median x':>10}{'p95 x':>7}"
print(columns)
for screen in screens:
    for phase in phases:
        t = load(new, screen, phase)
        if t is None:
            continue
        kept = t.get("sceneKept", "-")
        line = (f"{screen + ' ' + phase:<26}{t['frames']:>7}{t['drawn']:>7}{t['skipped']:>8}{kept:>6}"
                f"{t['medianMs']:>8.1f}{t['p95Ms']:>8.1f}{full(t):>7}{scale(t):>6}{t.get('shadowMapsDrawn', '-'):>8}")
        b = load(base, screen, phase) if base else None
        if b is not None:
            # Before, a frame either drew every camera or was skipped.
            bfull = full(b) if "fullFrames" in b else (f"{b['medianMs']:.1f}" if b["drawn"] else "-")
            ratio = lambda a, c: f"{a / c:.2f}" if c > 0 else "-"
            line += (f"   {b['medianMs']:>14.1f}{b['p95Ms']:>8.1f}{bfull:>7}"
                     f"{ratio(t['medianMs'], b['medianMs']):>10}{ratio(t['p95Ms'], b['p95Ms']):>7}")
        print(line)

stages = ["record", "cameras", "compose", "overlays", "present", "step"]
rows = [(s, p, load(new, s, p), load(base, s, p) if base else None) for s in screens for p in phases]
rows = [r for r in rows if r[2] and r[2].get("motionFrames") and "motionStages" in r[2]]
if rows:
    print(f"stages of the frames in motion, median/p95 ms{' (before | after)' if base else ''}")
    print(f"{'screen':<26}" + "".join(f"{s:>14}" for s in stages))
    cell = lambda t, s: f"{t['motionStages'][s]['medianMs']:.1f}/{t['motionStages'][s]['p95Ms']:.1f}"
    for screen, phase, t, b in rows:
        if b and b.get("motionFrames") and "motionStages" in b:
            print(f"{screen + ' ' + phase + ' before':<26}" + "".join(f"{cell(b, s):>14}" for s in stages))
        print(f"{screen + ' ' + phase:<26}" + "".join(f"{cell(t, s):>14}" for s in stages))
PY
}

for kind in window headless; do
  [ "$kind" = window ] && [ "$WINDOW" = 0 ] && continue
  wrapper=""
  [ "$kind" = window ] && wrapper=1
  if [ -n "$BASE" ]; then
    pass "$WORK/$kind-base" "$BASE" "$wrapper"
  fi
  pass "$WORK/$kind" "$BUILD" "$wrapper"
  if [ -n "$BASE" ]; then
    report "$kind" "$SIZE" "$CORES" "$WORK/$kind" "$WORK/$kind-base"
  else
    report "$kind" "$SIZE" "$CORES" "$WORK/$kind"
  fi
done
