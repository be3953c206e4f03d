#!/usr/bin/env bash
# The render server's numbers in one run, from a Release build with the
# benchmarks on: the in-process batch (images per second, per image against
# the bare pipeline of the same frame), the one-shot whole-process time, and
# a farm of N instances behind HAProxy against one instance.
#
#   bench/renderserver/run.sh [BUILD_DIR] [--count N] [--farm N]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="$ROOT/build/release"
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
  BUILD="$1"
  shift
fi
COUNT=54
FARM=4
while [ $# -gt 0 ]; do
  case "$1" in
    --count) COUNT="$2"; shift 2 ;;
    --farm) FARM="$2"; shift 2 ;;
    *) echo "usage: run.sh [BUILD_DIR] [--count N] [--farm N]" >&2; exit 2 ;;
  esac
done
ASSETS="$BUILD/content/assetbundles"
WORK="${TMPDIR:-/tmp}/bench-renderserver-run-$$"
mkdir -p "$WORK"
STUB_PID=""
cleanup() {
  [ -z "$STUB_PID" ] || kill "$STUB_PID" 2> /dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

echo "== in-process batch, one bike in its showroom"
"$BUILD/bench/renderserver/bench_renderserver" --assets "$ASSETS" --count "$COUNT" --bike 2024-VN700
echo "== in-process batch over the demo range"
"$BUILD/bench/renderserver/bench_renderserver" --assets "$ASSETS" --count "$COUNT"

"$BUILD/tools/contentstub/contentstub" --root "$ASSETS" --port 0 > "$WORK/stub.txt" 2>&1 &
STUB_PID=$!
PORT=""
for _ in $(seq 100); do
  PORT="$(head -n 1 "$WORK/stub.txt" | tr -dc '0-9')"
  [ -n "$PORT" ] && break
  sleep 0.1
done
[ -n "$PORT" ] || { echo "run.sh: the content-network stand-in did not start" >&2; exit 1; }
ASSETS_URL="http://127.0.0.1:$PORT/"

echo "== one-shot (whole process, data folder filled by a first run)"
SERVER="$BUILD/apps/bikeloft-server/bikeloft-server"
ONCE=("$SERVER" --render-once --bike 2024-VN700 --format 1280x720 --data-dir "$WORK/once" --assets-url "$ASSETS_URL"
  --fallback-feeds --quiet --out "$WORK/once.jpg")
"${ONCE[@]}" > /dev/null
TIMES=()
for _ in 1 2 3; do
  start=$(date +%s.%N)
  "${ONCE[@]}" > /dev/null
  TIMES+=("$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.3f", b - a }')")
done
printf 'one_shot_seconds: %s\n' "$(printf '%s\n' "${TIMES[@]}" | sort -n | sed -n 2p)"

echo "== farm ($FARM instances) against one instance"
farm_rate() {
  local n="$1" out="$WORK/farm$1.txt"
  bash "$ROOT/scripts/render-farm.sh" "$n" --port 0 --build "$BUILD" --work "$WORK/farm$n" -- \
    --assets-url "$ASSETS_URL" --fallback-feeds > "$out" 2>&1 &
  local pid=$!
  local port=""
  for _ in $(seq 3000); do
    port="$(sed -n 's|^Render farm ready on http://127.0.0.1:\([0-9]*\)/.*|\1|p' "$out")"
    [ -n "$port" ] && break
    kill -0 "$pid" 2> /dev/null || { cat "$out" >&2; return 1; }
    sleep 0.2
  done
  python3 - "$port" "$((COUNT * 4))" << 'EOF'
import json, sys, time, urllib.request
port, count = int(sys.argv[1]), int(sys.argv[2])
base = f"http://127.0.0.1:{port}"
bikes = ["2024-VN700"]
def call(method, path, body=None):
    request = urllib.request.Request(base + path, method=method, data=body,
                                     headers={"Content-Type": "application/json"})
    try:
        with urllib.request.urlopen(request, timeout=30) as reply:
            return json.loads(reply.read())
    except urllib.error.HTTPError as error:
        return {"http": error.code}
start = time.monotonic()
ids = []
for i in range(count):
    ids.append(call("POST", "/render", json.dumps({"BikeId": bikes[i % len(bikes)]}).encode())["id"])
# Each instance renders its jobs in order: its last job ending means all of them
# did. Polling only those keeps the driver's own queries out of the count.
last = {}
for id in ids:
    last[id.split("-")[0]] = id
pending = set(last.values())
while pending and time.monotonic() - start < 1800:
    for id in list(pending):
        if call("GET", "/render/" + id).get("status") in ("done", "failed", "cancelled"):
            pending.discard(id)
    time.sleep(0.02)
seconds = time.monotonic() - start
done = sum(1 for id in ids if call("GET", "/render/" + id).get("status") == "done")
if done != count:
    print(f"farm: {count - done} of {count} requests did not render", file=sys.stderr)
print(f"{done / seconds:.3f}")
EOF
  kill "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
}
ONE="$(farm_rate 1)"
MANY="$(farm_rate "$FARM")"
echo "farm_1_images_per_second: $ONE"
echo "farm_${FARM}_images_per_second: $MANY"
echo "farm_${FARM}_over_1: $(awk -v a="$MANY" -v b="$ONE" 'BEGIN { printf "%.2f", a / b }')"
