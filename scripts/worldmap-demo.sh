#!/usr/bin/env bash
# The world-map demo: the content-network stand-in serves the demo content and
# the consumer app runs tests/scripts/worldmap.txt headless at 1280 x 720 on a
# fresh data folder with a scripted gyroscope: the overview (run/overview.png),
# the flight to Circuita's carousel (run/area.png, run/carousel.png), a pinch,
# a long pan and a tilt (dumps), a tap on the selected bike, which is not
# stored: the info panel (run/info.png), its download and the segment's
# showroom (run/showroom.png, run/worldmap.json), back to the city's carousel
# (run/back.png) and a direct entry, with every notification in
# run/worldmap-notes.jsonl and the stand-in's requests in
# run/worldmap-requests.log; then, on a data folder with stored
# configurations, the segment buttons (run/buttons.png, the menu, the Quadruns
# area, Rallyrig's carousel and showroom: run/buttons-showroom.png); then, with
# three Circuita configurations and Circuita 500's bundle failing, Dunerig's
# category bar (run/filter.png), the garage button (run/garage.png), the failed
# download (run/failed.png) and the garage; then checks what the runs reached. Builds like scripts/run.sh (BIKELOFT_RUN_BUILD, BIKELOFT_RUN_OUT,
# BIKELOFT_RUN_NO_BUILD=1 to use what is built).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/demo-common.sh"

demo_build
rm -f "$RUN/worldmap-requests.log" "$RUN/worldmap-garage-requests.log"
demo_start_stub worldmap-demo.sh --request-log "$RUN/worldmap-requests.log"

# A user who has seen the onboarding, so that nothing covers the city.
demo_fresh_data "$RUN/worldmap-data"
demo_run_app worldmap-demo.sh "the script" "$RUN/worldmap-demo.log" \
  --script "$ROOT/tests/scripts/worldmap.txt" --dev --gyroscope \
  --size 1280x720 --data-dir "$RUN/worldmap-data" --note-log "$RUN/worldmap-notes.jsonl"
# The segment buttons on a data folder with stored configurations: 2 in SX,
# 1 in Dunerig, 2 in Rallyrig.
demo_fresh_data "$RUN/worldmap-buttons-data"
python3 - "$RUN/worldmap-buttons-data" <<'PY'
import json, sys
from pathlib import Path
stored = [("SX", "SX125", 0), ("SX", "SX390", 1), ("Dunerig", "DN1000", 0), ("Rallyrig", "RL1000", 0),
          ("Rallyrig", "RL1300", 1)]
for number, (segment, model, slot) in enumerate(stored, 1):
    folder = Path(sys.argv[1]) / "configs" / segment / f"config_{slot}"
    folder.mkdir(parents=True)
    (folder / "bike.json").write_text(json.dumps({"id": number, "index": slot, "segment": segment, "model": model,
                                                  "year": 2024, "items": [], "isChanged": False,
                                                  "lastModDate": "2026-12-01T10:00:00"}))
PY
demo_run_app worldmap-demo.sh "the buttons' script" "$RUN/worldmap-buttons.log" \
  --script "$ROOT/tests/scripts/worldmap-buttons.txt" --dev \
  --size 1280x720 --data-dir "$RUN/worldmap-buttons-data" --note-log "$RUN/worldmap-buttons-notes.jsonl"
# The carousel's garage button and a failed download: three Circuita
# configurations, and a stand-in that fails Circuita 500's bundle.
kill "$STUB_PID" 2>/dev/null || true
demo_start_stub worldmap-demo.sh --request-log "$RUN/worldmap-garage-requests.log" \
  --fail /v1.2/Linux/circuita/cr500=404
demo_fresh_data "$RUN/worldmap-garage-data"
python3 - "$RUN/worldmap-garage-data" <<'PY'
import json, sys
from pathlib import Path
for slot, model in enumerate(["CR500", "CR1000", "CR500"]):
    folder = Path(sys.argv[1]) / "configs" / "Circuita" / f"config_{slot}"
    folder.mkdir(parents=True)
    (folder / "bike.json").write_text(json.dumps({"id": slot + 1, "index": slot, "segment": "Circuita", "model": model,
                                                  "year": 2024, "items": [], "isChanged": False,
                                                  "lastModDate": "2026-12-01T10:00:00"}))
PY
demo_run_app worldmap-demo.sh "the garage script" "$RUN/worldmap-garage.log" \
  --script "$ROOT/tests/scripts/worldmap-garage.txt" --dev \
  --size 1280x720 --data-dir "$RUN/worldmap-garage-data" --note-log "$RUN/worldmap-garage-notes.jsonl"
python3 "$ROOT/scripts/worldmap-check.py" "$RUN"
echo "worldmap-demo.sh: $RUN/overview.png, $RUN/area.png, $RUN/carousel.png, $RUN/info.png, $RUN/showroom.png," \
  "$RUN/back.png, $RUN/worldmap.json, $RUN/worldmap-notes.jsonl, $RUN/buttons.png, $RUN/buttons-showroom.png," \
  "$RUN/filter.png, $RUN/garage.png"
