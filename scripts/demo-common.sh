# Sourced by scripts/run.sh and scripts/audio-demo.sh: the Release build and
# the content-network stand-in on the built demo content. Sets ROOT, BUILD,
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

# $1 names the caller in messages; further arguments go to the stand-in
# (--fail, --request-log).
demo_start_stub() {
  local log="$RUN/contentstub.log"
  : > "$log"
  "$BUILD/tools/contentstub/contentstub" --root "$BUILD/content/assetbundles" --port 0 "${@:2}" > "$log" 2>&1 &
  STUB_PID=$!
  trap 'kill "$STUB_PID" 2>/dev/null || true' EXIT
  PORT=""
  for _ in $(seq 100); do
    PORT="$(head -n 1 "$log" | tr -dc '0-9')"
    [ -n "$PORT" ] && break
    sleep 0.1
  done
  if [ -z "$PORT" ]; then
    echo "$1: the content-network stand-in did not start (see $log)" >&2
    exit 1
  fi
}
