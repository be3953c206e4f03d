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
