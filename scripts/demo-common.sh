# Sourced by scripts/run.sh, scripts/audio-demo.sh and scripts/worldmap-demo.sh:
# the Release build, the content-network stand-in on the built demo content
# and the consumer app run on it. Sets ROOT, BUILD,
# RUN and, after demo_start_stub, PORT (the stand-in stops when the shell exits).
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BIKELOFT_RUN_BUILD:-$ROOT/build/release}"
RUN="${BIKELOFT_RUN_OUT:-$ROOT/run}"

# Installs the packages and builds, unless BIKELOFT_RUN_NO_BUILD=1.
demo_build() {
  if [ "${BIKELOFT_RUN_NO_BUILD:-0}" != "1" ]; then
    bash "$ROOT/scripts/install-deps.sh"
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBIKELOFT_TESTS=OFF -DBIKELOFT_BENCH=OFF
    cmake --build "$BUILD" --parallel "$(nproc)"
  fi
  mkdir -p "$RUN"
}

# shellcheck source=scripts/start-stub.sh
source "$ROOT/scripts/start-stub.sh"

# Further arguments go to the stand-in (--fail, --request-log); $1, the
# caller's name, is kept for the callers that pass it.
demo_start_stub() {
  start_stub PORT "$RUN/contentstub.log" "$BUILD/tools/contentstub/contentstub" \
    --root "$BUILD/content/assetbundles" --port 0 "${@:2}"
  STUB_PID="${STUB_PIDS[-1]}"
  trap 'kill "$STUB_PID" 2>/dev/null || true' EXIT
}

# A fresh data folder $1 for a user who has seen the onboarding, so that
# nothing covers the first screen.
demo_fresh_data() {
  rm -rf "$1"
  mkdir -p "$1"
  echo '{"firstStartup": false}' > "$1/settings.json"
}

# Runs the consumer app from $RUN on the stand-in's feeds and assets, its
# output in LOG: demo_run_app CALLER WHAT LOG [app arguments...]. Where it
# fails, CALLER says that WHAT failed, shows the log's last lines and exits.
demo_run_app() {
  local caller="$1" what="$2" log="$3"
  (cd "$RUN" && "$BUILD/apps/bikeloft/bikeloft" "${@:4}" \
    --feeds-url "http://127.0.0.1:$PORT/" --assets-url "http://127.0.0.1:$PORT/" > "$log" 2>&1) || {
    echo "$caller: $what failed (see $log)" >&2
    tail -n 3 "$log" >&2
    exit 1
  }
}
