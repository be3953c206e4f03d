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
source "$(dirname "${BASH_SOURCE[0]}")/demo-common.sh"

WINDOW=0
SERVER_ARGS=()
for arg in "$@"; do
  if [ "$arg" = "--window" ]; then
    WINDOW=1
  else
    SERVER_ARGS+=("$arg")
  fi
done

demo_build
demo_start_stub run.sh
ROOTS=(--feeds-url "http://127.0.0.1:$PORT/" --assets-url "http://127.0.0.1:$PORT/")

if [ "$WINDOW" = "1" ]; then
  "$BUILD/apps/bikeloft/bikeloft" --window --data-dir "$RUN/data" "${ROOTS[@]}"
  exit $?
fi

cat > "$RUN/home.txt" <<SCRIPT
until Home/CityOverview 60
until-note blackoutIsTransparent 10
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
