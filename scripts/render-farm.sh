#!/usr/bin/env bash
# Render servers behind HAProxy, kept running until stopped (Ctrl-C or
# SIGTERM stops everything this script started).
#
#   scripts/render-farm.sh N [--port P] [--bind ADDR] [--build DIR] [--work DIR] [--threads T] [-- SERVER ARGUMENTS]
#   scripts/render-farm.sh --hosts FILE [--port P] [--bind ADDR] [--work DIR]
#
# With N it starts N servers on this machine, named s1..sN (their job ids
# start with "s1-" ...), each on free loopback port. The machine's cores are
# split between them: each gets LP_NUM_THREADS rasteriser threads (cores / N,
# or --threads T) and, where taskset is installed, is pinned to cores of its
# own, so instances do not take cores from each other.
#
# One instance or several on one machine: one rasteriser context scales
# nearly linearly with its threads (a frame on 1, 2, 4 and 8 threads of
# llvmpipe took 0.99, 0.59, 0.31 and 0.175 s), so one instance with every
# core gives each image the shortest time and is the better choice when
# requests come one at a time or a requester waits for each image. Several
# instances add images per second only by overlapping what a render does on
# one thread (assembling the bike, switching the scene, reading the frame
# back): worth it for queued batches, more so the smaller the share of the
# frame itself (the kept showroom makes that share small). Across machines,
# one instance per machine with all its cores is the layout to start from.
#
# With --hosts it starts no servers: FILE lists servers already running
# (here or on other machines), one "NAME HOST:PORT" a line ("#" starts a
# comment). Names are 1 to 32 letters, digits or "_" and unique; a server
# started with --instance NAME answers job ids "NAME-...". Servers beyond
# loopback need BIKELOFT_SERVER_TOKEN set here as on the servers: HAProxy
# reads it from its environment for its health checks and its queue polls,
# and requesters send it themselves.
#
# HAProxy listens on ADDR:P (127.0.0.1 by default; port 0 picks a free one):
# - POST /render goes to the ready server with the shortest queue
#   (render-farm-queue.lua polls every server's GET /status ten times a
#   second; round-robin over the healthy ones until every one has answered);
# - GET and DELETE of /render/<id>[/image] go to the server the id's prefix
#   names;
# - GET /farm/status answers one view of the whole queue:
#   {"instances": [{"name", "address", "up", "ready", "queued", "rendering"}], "queued", "rendering", "up"};
# - a health check (GET /status, every second, "ready": true expected) takes
#   a server that stops answering or is not ready out of the pool after two
#   failures and back in after one success.
# Once it listens it prints "Render farm ready on http://ADDR:P/".
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
usage() {
  echo "usage: render-farm.sh N [--port P] [--bind ADDR] [--build DIR] [--work DIR] [--threads T] [-- SERVER ARGUMENTS]" >&2
  echo "       render-farm.sh --hosts FILE [--port P] [--bind ADDR] [--work DIR]" >&2
  exit 2
}

[ $# -ge 1 ] || usage
COUNT=""
HOSTS=""
if [ "$1" = "--hosts" ]; then
  [ $# -ge 2 ] || usage
  HOSTS="$2"
  shift 2
else
  COUNT="$1"
  shift
  [[ "$COUNT" =~ ^[1-9][0-9]*$ ]] && [ "$COUNT" -le 64 ] || { echo "render-farm.sh: N must be 1 to 64" >&2; exit 2; }
fi
PORT=3000
BIND=127.0.0.1
BUILD="${BIKELOFT_BUILD:-$ROOT/build/release}"
WORK=""
THREADS=""
while [ $# -gt 0 ]; do
  case "$1" in
    --port) [ $# -ge 2 ] || usage; PORT="$2"; shift 2 ;;
    --bind) [ $# -ge 2 ] || usage; BIND="$2"; shift 2 ;;
    --build) [ $# -ge 2 ] || usage; BUILD="$2"; shift 2 ;;
    --work) [ $# -ge 2 ] || usage; WORK="$2"; shift 2 ;;
    --threads) [ $# -ge 2 ] || usage; THREADS="$2"; shift 2 ;;
    --) shift; break ;;
    *) usage ;;
  esac
done
[ -z "$HOSTS" ] || [ $# -eq 0 ] || { echo "render-farm.sh: server arguments go with N, not --hosts" >&2; exit 2; }
[[ "$PORT" =~ ^[0-9]+$ ]] && [ "$PORT" -le 65535 ] || { echo "render-farm.sh: bad --port" >&2; exit 2; }
# Everything that goes into haproxy.cfg is checked to be a plain name or address.
[[ "$BIND" =~ ^[0-9]{1,3}(\.[0-9]{1,3}){3}$ ]] || { echo "render-farm.sh: --bind takes an IPv4 address" >&2; exit 2; }
[ -z "$THREADS" ] || [[ "$THREADS" =~ ^[1-9][0-9]*$ ]] || { echo "render-farm.sh: bad --threads" >&2; exit 2; }
HAPROXY="$(command -v haproxy || true)"
[ -n "$HAPROXY" ] || [ ! -x /usr/sbin/haproxy ] || HAPROXY=/usr/sbin/haproxy
[ -n "$HAPROXY" ] || { echo "render-farm.sh: haproxy is not installed (scripts/install-deps.sh)" >&2; exit 1; }
[ -n "$WORK" ] || WORK="${TMPDIR:-/tmp}/bikeloft-render-farm-$$"
mkdir -p "$WORK"

free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("'"$BIND"'", 0)); print(s.getsockname()[1]); s.close()'
}
[ "$PORT" -ne 0 ] || PORT="$(free_port)"

PIDS=()
stop_all() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2> /dev/null || true; done
  for pid in "${PIDS[@]}"; do wait "$pid" 2> /dev/null || true; done
}
trap 'stop_all; exit 0' INT TERM
trap 'stop_all' EXIT

NAMES=()
ADDRESSES=()
if [ -n "$HOSTS" ]; then
  [ -f "$HOSTS" ] || { echo "render-farm.sh: no host list $HOSTS" >&2; exit 1; }
  line_number=0
  while IFS= read -r line || [ -n "$line" ]; do
    line_number=$((line_number + 1))
    line="${line%%#*}"
    read -r name address extra <<< "$line" || true
    [ -n "${name:-}" ] || continue
    if [ -n "${extra:-}" ] || ! [[ "$name" =~ ^[A-Za-z0-9_]{1,32}$ ]] ||
      ! [[ "${address:-}" =~ ^[A-Za-z0-9.-]{1,253}:[0-9]{1,5}$ ]] || [ "${address##*:}" -gt 65535 ]; then
      echo "render-farm.sh: $HOSTS:$line_number: expected \"NAME HOST:PORT\"" >&2
      exit 2
    fi
    for known in "${NAMES[@]}"; do
      [ "$known" != "$name" ] || { echo "render-farm.sh: $HOSTS:$line_number: $name is listed twice" >&2; exit 2; }
    done
    NAMES+=("$name")
    ADDRESSES+=("$address")
  done < "$HOSTS"
  [ ${#NAMES[@]} -gt 0 ] || { echo "render-farm.sh: $HOSTS lists no server" >&2; exit 2; }
  SUMMARY="${#NAMES[@]} servers from $HOSTS"
else
  SERVER="$BUILD/apps/bikeloft-server/bikeloft-server"
  [ -x "$SERVER" ] || { echo "render-farm.sh: no $SERVER (build it, or give --build DIR)" >&2; exit 1; }
  CORES="$(nproc)"
  SHARE="${THREADS:-$((CORES / COUNT))}"
  [ "$SHARE" -ge 1 ] || SHARE=1
  for i in $(seq 1 "$COUNT"); do
    mkdir -p "$WORK/s$i"
    PIN=()
    # Cores of its own while they last; beyond that (more threads than cores) no pinning.
    first=$(((i - 1) * SHARE))
    if command -v taskset > /dev/null && [ $((first + SHARE)) -le "$CORES" ]; then
      PIN=(taskset -c "$first-$((first + SHARE - 1))")
    fi
    LP_NUM_THREADS="$SHARE" "${PIN[@]}" "$SERVER" --instance "s$i" --host 127.0.0.1 --port 0 \
      --data-dir "$WORK/s$i/data" --output "$WORK/s$i/images" --quiet "$@" \
      > "$WORK/s$i/stdout.txt" 2> "$WORK/s$i/stderr.txt" &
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
    NAMES+=("s$i")
    ADDRESSES+=("127.0.0.1:$port")
  done
  SUMMARY="$COUNT instances, LP_NUM_THREADS=$SHARE each"
fi

CONFIG="$WORK/haproxy.cfg"
# A token, when set, is taken from HAProxy's environment, never written here.
CHECK="  http-check send meth GET uri /status"
if [ -n "${BIKELOFT_SERVER_TOKEN:-}" ]; then
  CHECK="$CHECK hdr Authorization \"Bearer \${BIKELOFT_SERVER_TOKEN}\""
fi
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
  echo "  bind $BIND:$PORT"
  echo "  http-request use-service lua.render_farm_status if METH_GET { path /farm/status }"
  echo "  http-request lua.render_farm_pick if METH_POST { path /render }"
  for name in "${NAMES[@]}"; do
    echo "  use_backend $name if { path_beg /render/$name- }"
  done
  echo "  default_backend pool"
  echo "backend pool"
  echo "  balance roundrobin"
  echo "  option httpchk"
  echo "$CHECK"
  echo "  http-check expect rstring '\"ready\"[[:space:]]*:[[:space:]]*true'"
  for name in "${NAMES[@]}"; do
    echo "  use-server $name if { var(txn.render_target) -m str $name }"
  done
  for i in "${!NAMES[@]}"; do
    echo "  server ${NAMES[$i]} ${ADDRESSES[$i]} check inter 1s fall 2 rise 1"
  done
  for i in "${!NAMES[@]}"; do
    echo "backend ${NAMES[$i]}"
    echo "  option httpchk"
    echo "$CHECK"
    echo "  server ${NAMES[$i]} ${ADDRESSES[$i]} check inter 1s fall 2 rise 1"
  done
} > "$CONFIG"
"$HAPROXY" -c -q -f "$CONFIG" || { echo "render-farm.sh: haproxy refused $CONFIG" >&2; exit 1; }
"$HAPROXY" -db -f "$CONFIG" > "$WORK/haproxy.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do
  if (echo > "/dev/tcp/$BIND/$PORT") 2> /dev/null; then break; fi
  sleep 0.1
done
echo "Render farm ready on http://$BIND:$PORT/ ($SUMMARY, in $WORK)"
wait
