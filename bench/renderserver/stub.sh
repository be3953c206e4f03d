# shellcheck shell=bash
# Sourced by the render server's bench scripts: start_content_stub ASSETS LOG
# serves the bundles folder ASSETS on a free 127.0.0.1 port with the build's
# content-network stand-in (BUILD) and sets ASSETS_URL; stop_content_stub
# ends it.
STUB_PID=""
start_content_stub() {
  "$BUILD/tools/contentstub/contentstub" --root "$1" --port 0 > "$2" 2>&1 &
  STUB_PID=$!
  local port=""
  for _ in $(seq 100); do
    port="$(head -n 1 "$2" | tr -dc '0-9')"
    [ -n "$port" ] && break
    sleep 0.1
  done
  [ -n "$port" ] || { echo "the content-network stand-in did not start" >&2; exit 1; }
  # shellcheck disable=SC2034 # read by the script that sources this
  ASSETS_URL="http://127.0.0.1:$port/"
}
stop_content_stub() {
  [ -z "$STUB_PID" ] || kill "$STUB_PID" 2> /dev/null || true
  STUB_PID=""
}
