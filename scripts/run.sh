#!/usr/bin/env bash
# Installs what the project needs, builds it and runs the main job: the
# render server starts on the built-in demo content (its bundles served on
# 127.0.0.1 by the content-network stand-in), becomes ready and renders a
# sample product image. Extra arguments go to bikeloft-server (for example
# --bike 2024-CR1000 --camera 30x20x5).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BIKELOFT_RUN_BUILD:-$ROOT/build/release}"
RUN="${BIKELOFT_RUN_OUT:-$BUILD/run}"

bash "$ROOT/scripts/install-deps.sh"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBIKELOFT_TESTS=OFF -DBIKELOFT_BENCH=OFF
cmake --build "$BUILD" --parallel "$(nproc)"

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

"$BUILD/apps/bikeloft-server/bikeloft-server" \
  --render-once --bike 2024-VN700 --format 1280x720 --out "$RUN/sample-product.jpg" \
  --data-dir "$RUN/data" --assets-url "http://127.0.0.1:$PORT/" --fallback-feeds "$@"
