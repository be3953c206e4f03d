#!/usr/bin/env bash
# The world-map demo: the content-network stand-in serves the demo content and
# the consumer app runs tests/scripts/worldmap.txt headless at 1280 x 720 on a
# fresh data folder with a scripted gyroscope: the overview (run/overview.png),
# the flight to Circuita's carousel (run/area.png), a pinch, a long pan and a
# tilt (dumps), then the segment's showroom (run/showroom.png,
# run/worldmap.json) and back to the city's carousel (run/carousel.png), with
# every notification in run/worldmap-notes.jsonl; then checks what the run
# reached. Builds like scripts/run.sh (BIKELOFT_RUN_BUILD, BIKELOFT_RUN_OUT,
# BIKELOFT_RUN_NO_BUILD=1 to use what is built).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/demo-common.sh"

demo_build
demo_start_stub worldmap-demo.sh

rm -rf "$RUN/worldmap-data"
# A user who has seen the onboarding, so that nothing covers the city.
mkdir -p "$RUN/worldmap-data"
echo '{"firstStartup": false}' > "$RUN/worldmap-data/settings.json"
(cd "$RUN" && "$BUILD/apps/bikeloft/bikeloft" --script "$ROOT/tests/scripts/worldmap.txt" --dev --gyroscope \
  --size 1280x720 --data-dir "$RUN/worldmap-data" --note-log "$RUN/worldmap-notes.jsonl" \
  --feeds-url "http://127.0.0.1:$PORT/" --assets-url "http://127.0.0.1:$PORT/" > "$RUN/worldmap-demo.log" 2>&1) || {
  echo "worldmap-demo.sh: the script failed (see $RUN/worldmap-demo.log)" >&2
  tail -n 3 "$RUN/worldmap-demo.log" >&2
  exit 1
}
python3 "$ROOT/scripts/worldmap-check.py" "$RUN"
echo "worldmap-demo.sh: $RUN/overview.png, $RUN/area.png, $RUN/showroom.png, $RUN/carousel.png, $RUN/worldmap.json," \
  "$RUN/worldmap-notes.jsonl"
