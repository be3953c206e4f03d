#!/usr/bin/env bash
# Installs what the project needs, builds it and runs the main job: the
# content-network stand-in serves the built-in demo content on 127.0.0.1;
# the consumer app starts headless on it, reaches "Home" and leaves a
# screenshot (run/home.png) and its state (run/state.json); then the render
# server becomes ready and renders a sample product image
# (run/sample-product.jpg).
#   bash scripts/run.sh --window   opens the consumer app in a window instead
#                                  (until it is closed)
# Other arguments go to bikeloft-server (for example --bike 2024-CR1000
# --camera 30x20x5). BIKELOFT_RUN_NO_BUILD=1 runs what is built already.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BIKELOFT_RUN_BUILD:-$ROOT/build/release}"
RUN="${BIKELOFT_RUN_OUT:-$ROOT/run}"

WINDOW=0
SERVER_ARGS=()
for arg in "$@"; do
  if [ "$arg" = "--window" ]; then
    WINDOW=1
  else
    SERVER_ARGS+=("$arg")
  fi
done

if [ "${BIKELOFT_RUN_NO_BUILD:-0}" != "1" ]; then
  bash "$ROOT/scripts/install-deps.sh"
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBIKELOFT_TESTS=OFF -DBIKELOFT_BENCH=OFF
  cmake --build "$BUILD" --parallel "$(nproc)"
fi

mkdir -p "$RUN"
STUB_LOG="$RUN/contentstub.log"
: > "$STUB_LOG"
"$BUILD/tools/contentstub/contentstub" --root "$BUILD/content/assetbundles" --port 0 > "$STUB_LOG" 2>&1 &
STUB_PID=$!
trap 'kill "$STUB_PID" 2>/dev/null || true' EXIT

PORT=""
for _ in $(seq 100); do
  PORT="$(head -n 1 "$STUB_LOG" | tr -dc '0-9')"
  [ -n "$PORT" ] && break
  sleep 0.1
done
if [ -z "$PORT" ]; then
  echo "run.sh: the content-network stand-in did not start (see $STUB_LOG)" >&2
  exit 1
fi
ROOTS=(--feeds-url "http://127.0.0.1:$PORT/" --assets-url "http://127.0.0.1:$PORT/")

if [ "$WINDOW" = "1" ]; then
  exec "$BUILD/apps/bikeloft/bikeloft" --window --data-dir "$RUN/data" "${ROOTS[@]}"
fi

cat > "$RUN/home.txt" <<SCRIPT
until Home/CityOverview 60
screenshot $RUN/home.png
dump $RUN/state.json
quit
SCRIPT
"$BUILD/apps/bikeloft/bikeloft" --script "$RUN/home.txt" --data-dir "$RUN/data" "${ROOTS[@]}" \
  > "$RUN/bikeloft.log" 2>&1 || {
  echo "run.sh: the consumer app did not reach Home (see $RUN/bikeloft.log)" >&2
  exit 1
}
echo "run.sh: the consumer app reached Home: $RUN/home.png, $RUN/state.json"

"$BUILD/apps/bikeloft-server/bikeloft-server" \
  --render-once --bike 2024-VN700 --format 1280x720 --out "$RUN/sample-product.jpg" \
  --data-dir "$RUN/data" --assets-url "http://127.0.0.1:$PORT/" --fallback-feeds "${SERVER_ARGS[@]+"${SERVER_ARGS[@]}"}"
