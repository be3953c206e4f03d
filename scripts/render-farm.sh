#!/usr/bin/env bash
# Starts N render servers on this machine behind HAProxy on 127.0.0.1 and
# keeps them running until stopped (Ctrl-C or SIGTERM stops them all).
#
#   scripts/render-farm.sh N [--port P] [--build DIR] [--work DIR] [-- SERVER ARGUMENTS]
#
# Each instance is named s1..sN (its job ids start with "s1-" ...) and gets
# an equal share of the cores for the CPU rasteriser (LP_NUM_THREADS): one
# rasteriser context stops scaling well past a few threads, several side by
# side do not. HAProxy sends POST /render to the ready instance with the
# shortest queue (render-farm-queue.lua, from their GET /status; round-robin
# over the instances that answer GET /status until the first answers are in),
# and GET and DELETE of /render/<id> to the instance the id's prefix names. Arguments after "--" go to every bikeloft-server (for
# example --assets-url URL --fallback-feeds). Port 0 picks a free port. Once
# every instance is ready it prints "Render farm ready on http://127.0.0.1:P/".
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
usage() {
  echo "usage: render-farm.sh N [--port P] [--build DIR] [--work DIR] [-- SERVER ARGUMENTS]" >&2
  exit 2
}

[ $# -ge 1 ] || usage
COUNT="$1"
shift
[[ "$COUNT" =~ ^[1-9][0-9]*$ ]] && [ "$COUNT" -le 64 ] || { echo "render-farm.sh: N must be 1 to 64" >&2; exit 2; }
PORT=3000
BUILD="${BIKELOFT_BUILD:-$ROOT/build/release}"
WORK=""
while [ $# -gt 0 ]; do
  case "$1" in
    --port) [ $# -ge 2 ] || usage; PORT="$2"; shift 2 ;;
    --build) [ $# -ge 2 ] || usage; BUILD="$2"; shift 2 ;;
    --work) [ $# -ge 2 ] || usage; WORK="$2"; shift 2 ;;
    --) shift; break ;;
    *) usage ;;
  esac
done
[[ "$PORT" =~ ^[0-9]+$ ]] && [ "$PORT" -le 65535 ] || { echo "render-farm.sh: bad --port" >&2; exit 2; }
SERVER="$BUILD/apps/bikeloft-server/bikeloft-server"
[ -x "$SERVER" ] || { echo "render-farm.sh: no $SERVER (build it, or give --build DIR)" >&2; exit 1; }
command -v haproxy > /dev/null || { echo "render-farm.sh: haproxy is not installed (scripts/install-deps.sh)" >&2; exit 1; }
[ -n "$WORK" ] || WORK="${TMPDIR:-/tmp}/bikeloft-render-farm-$$"
mkdir -p "$WORK"

free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'
}
[ "$PORT" -ne 0 ] || PORT="$(free_port)"

PIDS=()
stop_all() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2> /dev/null || true; done
  for pid in "${PIDS[@]}"; do wait "$pid" 2> /dev/null || true; done
}
trap 'stop_all; exit 0' INT TERM
trap 'stop_all' EXIT

CORES="$(nproc)"
SHARE=$((CORES / COUNT))
[ "$SHARE" -ge 1 ] || SHARE=1
PORTS=()
for i in $(seq 1 "$COUNT"); do
  mkdir -p "$WORK/s$i"
  LP_NUM_THREADS="$SHARE" "$SERVER" --instance "s$i" --host 127.0.0.1 --port 0 --data-dir "$WORK/s$i/data" \
    --output "$WORK/s$i/images" --quiet "$@" > "$WORK/s$i/stdout.txt" 2> "$WORK/s$i/stderr.txt" &
  PIDS+=($!)
done

# Each prints its port first and "Render server ready" once everything is loaded.
for i in $(seq 1 "$COUNT"); do
  port=""
  for _ in $(seq 6000); do
    port="$(sed -n 's|^Render server listening on http://[^:]*:\([0-9]*\)/.*|\1|p' "$WORK/s$i/stdout.txt" | head -n 1)"
    if [ -n "$port" ] && grep -q "^Render server ready" "$WORK/s$i/stdout.txt"; then break; fi
    kill -0 "${PIDS[$((i - 1))]}" 2> /dev/null || { echo "render-farm.sh: instance s$i ended: $(cat "$WORK/s$i/stderr.txt")" >&2; exit 1; }
    sleep 0.1
  done
  grep -q "^Render server ready" "$WORK/s$i/stdout.txt" || { echo "render-farm.sh: instance s$i is not ready" >&2; exit 1; }
  PORTS+=("$port")
done

CONFIG="$WORK/haproxy.cfg"
{
  echo "global"
  echo "  maxconn 1024"
  echo "  lua-load $ROOT/scripts/render-farm-queue.lua"
  echo "defaults"
  echo "  mode http"
  echo "  timeout connect 5s"
  echo "  timeout client 60s"
  echo "  timeout server 60s"
  echo "frontend render"
  echo "  bind 127.0.0.1:$PORT"
  echo "  http-request lua.render_farm_pick if METH_POST { path /render }"
  for i in $(seq 1 "$COUNT"); do
    echo "  use_backend s$i if { path_beg /render/s$i- }"
  done
  echo "  default_backend pool"
  echo "backend pool"
  echo "  balance roundrobin"
  echo "  option httpchk GET /status"
  for i in $(seq 1 "$COUNT"); do
    echo "  use-server s$i if { var(txn.render_target) -m str s$i }"
  done
  for i in $(seq 1 "$COUNT"); do
    echo "  server s$i 127.0.0.1:${PORTS[$((i - 1))]} check inter 2s"
  done
  for i in $(seq 1 "$COUNT"); do
    echo "backend s$i"
    echo "  server s$i 127.0.0.1:${PORTS[$((i - 1))]}"
  done
} > "$CONFIG"
haproxy -c -q -f "$CONFIG" || { echo "render-farm.sh: haproxy refused $CONFIG" >&2; exit 1; }
haproxy -db -f "$CONFIG" > "$WORK/haproxy.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do
  if (echo > "/dev/tcp/127.0.0.1/$PORT") 2> /dev/null; then break; fi
  sleep 0.1
done
echo "Render farm ready on http://127.0.0.1:$PORT/ ($COUNT instances, LP_NUM_THREADS=$SHARE each, in $WORK)"
wait
