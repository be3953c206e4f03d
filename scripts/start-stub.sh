# shellcheck shell=bash
# Sourced: start_stub VAR LOG COMMAND... starts a stand-in that announces its
# port on its first line, in the background with its output in LOG, waits up
# to ten seconds for that line and sets VAR to the port. The stand-in's pid is
# added to STUB_PIDS (in this shell, not a subshell, so the caller's trap can
# stop it: stop_stubs).
STUB_PIDS=()
start_stub() {
  local var="$1" log="$2"
  shift 2
  : >"$log"
  "$@" >"$log" 2>&1 &
  STUB_PIDS+=($!)
  local port=""
  for _ in $(seq 100); do
    port="$(head -n 1 "$log" | tr -dc '0-9')"
    [ -n "$port" ] && break
    sleep 0.1
  done
  if [ -z "$port" ]; then
    echo "$(basename "$0"): $1 did not start (see $log)" >&2
    exit 1
  fi
  printf -v "$var" '%s' "$port"
}
stop_stubs() {
  local pid
  for pid in "${STUB_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
}
