#!/usr/bin/env bash
# How the render farm scales when each instance has cores of its own: K
# instances of scripts/render-farm.sh (HAProxy in front), each pinned with
# taskset to N cores of its own and drawing on N rasteriser threads
# (LP_NUM_THREADS), for K = 1, 2, ... while K x N cores are free, then 4
# instances on N/2 cores each (the 2 x N cores split further). Every layout
# renders a warm-up batch (two requests per instance) and then PER requests
# per instance of one bike over HTTP; it prints images per second, the
# ratio to one instance (K is linear) and the load average of the machine
# before and after (the machine is shared: the ratios mean most when it is
# quiet).
#
#   bench/renderserver/farm.sh [BUILD_DIR] [--cores N] [--per N]
#
# ASSETS_URL, when set, names a content network to use (run.sh passes its
# own); otherwise the script serves the build's demo bundles itself.
set -euo pipefail
# shellcheck source=bench/args.sh
source "$(dirname "${BASH_SOURCE[0]}")/../args.sh"
CORES_EACH=4
PER=24
BENCH_OPTIONS='--cores N CORES_EACH
--per N PER'
bench_parse "$@"
[[ "$CORES_EACH" =~ ^[1-9][0-9]*$ ]] || { echo "farm.sh: bad --cores" >&2; exit 2; }
[[ "$PER" =~ ^[1-9][0-9]*$ ]] || { echo "farm.sh: bad --per" >&2; exit 2; }
command -v taskset > /dev/null || { echo "farm.sh: taskset is not installed: instances would share cores" >&2; exit 1; }
WORK="${TMPDIR:-/tmp}/bench-renderfarm-$$"
mkdir -p "$WORK"
# shellcheck source=bench/renderserver/stub.sh
source "$ROOT/bench/renderserver/stub.sh"
trap 'stop_content_stub; rm -rf "$WORK"' EXIT
[ -n "${ASSETS_URL:-}" ] || start_content_stub "$BUILD/content/assetbundles" "$WORK/stub.txt"

MACHINE="$(nproc)"
LAYOUTS=()
for k in 1 2 3 4 5 6 7 8; do
  [ $((k * CORES_EACH)) -le "$MACHINE" ] || break
  LAYOUTS+=("$k $CORES_EACH")
done
if [ "$CORES_EACH" -ge 2 ] && [ $((2 * CORES_EACH)) -le "$MACHINE" ]; then
  LAYOUTS+=("4 $((CORES_EACH / 2))")
fi

load() {
  cut -d' ' -f1 /proc/loadavg
}

# farm_rate K N: images per second of K instances on N cores each.
farm_rate() {
  local k="$1" n="$2" out="$WORK/farm-$1x$2.txt"
  bash "$ROOT/scripts/render-farm.sh" "$k" --threads "$n" --port 0 --build "$BUILD" --work "$WORK/farm-$k-$n" -- \
    --assets-url "$ASSETS_URL" --fallback-feeds > "$out" 2>&1 &
  local pid=$!
  local port=""
  for _ in $(seq 3000); do
    port="$(sed -n 's|^Render farm ready on http://127.0.0.1:\([0-9]*\)/.*|\1|p' "$out")"
    [ -n "$port" ] && break
    kill -0 "$pid" 2> /dev/null || { cat "$out" >&2; return 1; }
    sleep 0.2
  done
  [ -n "$port" ] || { echo "farm.sh: the farm of $k did not start" >&2; kill "$pid"; return 1; }
  python3 "$ROOT/bench/renderserver/farm_driver.py" "$port" "$k" "$PER" || true
  kill "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
}

echo "== farm: K instances behind HAProxy, each pinned to cores of its own (machine: $MACHINE cores)"
ONE=""
for layout in "${LAYOUTS[@]}"; do
  read -r k n <<< "$layout"
  before="$(load)"
  rate="$(farm_rate "$k" "$n")"
  after="$(load)"
  [ -n "$rate" ] || rate=0
  [ -n "$ONE" ] || ONE="$rate"
  ratio="$(awk -v a="$rate" -v b="$ONE" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')"
  printf 'farm_%dx%d: %s images/s, %s x one instance (%d cores; load %s -> %s)\n' \
    "$k" "$n" "$rate" "$ratio" $((k * n)) "$before" "$after"
done
