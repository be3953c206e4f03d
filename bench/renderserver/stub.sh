# shellcheck shell=bash
# Sourced by the render server's bench scripts: start_content_stub ASSETS LOG
# serves the bundles folder ASSETS on a free 127.0.0.1 port with the build's
# content-network stand-in (BUILD) and sets ASSETS_URL; stop_content_stub
# ends it.
# shellcheck source=scripts/start-stub.sh
source "$ROOT/scripts/start-stub.sh"
start_content_stub() {
  local assetsPort
  start_stub assetsPort "$2" "$BUILD/tools/contentstub/contentstub" --root "$1" --port 0
  # shellcheck disable=SC2034 # read by the script that sources this
  ASSETS_URL="http://127.0.0.1:$assetsPort/"
}
stop_content_stub() {
  stop_stubs
  STUB_PIDS=()
}
