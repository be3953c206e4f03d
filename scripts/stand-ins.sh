#!/usr/bin/env bash
# Starts or stops the local stand-ins of the maker's services on free ports of
# 127.0.0.1, for trying the consumer app against them by hand or from a script:
#   contentstub  the demo content, with an app-settings document that names
#                the other two (identity provider, configuration service)
#   idpstub      the identity provider; with --user it approves that
#                account's loopback sign-ins at once (default: the demo
#                customer rider@bikeloft.test; --user "" shows the page)
#   servicestub  the configuration service and dealer locator
#
#   bash scripts/stand-ins.sh start [--seed FILE] [--user EMAIL] [--fail PREFIX=MODE]...
#   bash scripts/stand-ins.sh stop
#
# --seed and --fail go to servicestub (configurations per user; failing
# paths). start writes run/stand-ins.env, to be sourced:
#   BIKELOFT_FLAGS     the app's flags: the test environment and the content roots
#   STAND_IN_SETTINGS  the app-settings root (bikeloft-services ... --url)
#   STAND_IN_CONTENT, STAND_IN_IDP, STAND_IN_SERVICE  each stand-in's base URL
# e.g.  source run/stand-ins.env
#       bikeloft-services --data-dir D sign-in --url "$STAND_IN_SETTINGS"
#       bikeloft $BIKELOFT_FLAGS --data-dir D --dev --script S
# Logs go to run/stand-ins/*.log. stop ends the three by the ids start kept.
# The build is BIKELOFT_RUN_BUILD (default build/test, else build/release),
# the output folder BIKELOFT_RUN_OUT (default run/).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ -n "${BIKELOFT_RUN_BUILD:-}" ]; then
  BUILD="$BIKELOFT_RUN_BUILD"
elif [ -d "$ROOT/build/test" ]; then
  BUILD="$ROOT/build/test"
else
  BUILD="$ROOT/build/release"
fi
RUN="${BIKELOFT_RUN_OUT:-$ROOT/run}"
STATE="$RUN/stand-ins"
ENV_FILE="$RUN/stand-ins.env"
PIDS="$STATE/pids"

usage() {
  echo "usage: stand-ins.sh start [--seed FILE] [--user EMAIL] [--fail PREFIX=MODE]... | stop" >&2
  exit 2
}

# Ends each stand-in named in the pid file, if that process is still the one started.
stop_all() {
  [ -f "$PIDS" ] || return 0
  while read -r name pid; do
    [ -n "${pid:-}" ] || continue
    if [ -r "/proc/$pid/cmdline" ] && tr '\0' ' ' < "/proc/$pid/cmdline" | grep -q "/$name "; then
      kill "$pid" 2>/dev/null || true
      for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
      done
    fi
  done < "$PIDS"
  rm -f "$PIDS" "$ENV_FILE"
}

# $1 the program's name, $2 its log; the rest is the command. Waits for the
# first line of output (the stand-ins print their port or base URL there).
FIRST_LINE=""
start_one() {
  local name="$1" log="$2"
  shift 2
  : > "$log"
  "$@" > "$log" 2>&1 &
  local pid=$!
  echo "$name $pid" >> "$PIDS"
  FIRST_LINE=""
  for _ in $(seq 100); do
    FIRST_LINE="$(head -n 1 "$log")"
    [ -n "$FIRST_LINE" ] && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "stand-ins.sh: $name did not start (see $log)" >&2
  stop_all
  exit 1
}

# The demo tree served as built, but for the app-settings document: the
# built one with the service stand-in's end points and the identity provider.
lay_out_content() {
  local served="$BUILD/content/assetbundles" tree="$STATE/content"
  if [ ! -f "$served/v4.0/appsettings/index.json" ]; then
    echo "stand-ins.sh: no demo content in $served (build first)" >&2
    stop_all
    exit 1
  fi
  rm -rf "$tree"
  mkdir -p "$tree/v4.0/appsettings"
  for entry in "$served"/*; do
    [ "$(basename "$entry")" = "v4.0" ] || ln -s "$entry" "$tree/"
  done
  for entry in "$served"/v4.0/*; do
    [ "$(basename "$entry")" = "appsettings" ] || ln -s "$entry" "$tree/v4.0/"
  done
  /usr/bin/python3 - "$served/v4.0/appsettings/index.json" "$1" "$tree/v4.0/appsettings/index.json" <<'PY'
import json, sys, urllib.request
document = json.load(open(sys.argv[1], encoding="utf-8"))
with urllib.request.urlopen(sys.argv[2] + "appsettings/index.json", timeout=10) as reply:
    services = json.load(reply)
# The content roots stay the content stand-in's ({{STUB_BASE}}).
for key, value in services.items():
    if key not in ("feedendpoint", "assetcdnurl"):
        document[key] = value
with open(sys.argv[3], "w", encoding="utf-8") as out:
    json.dump(document, out, ensure_ascii=False, indent=2)
PY
}

start_all() {
  local seed="" user="rider@bikeloft.test"
  local fails=()
  while [ $# -gt 0 ]; do
    case "$1" in
      --seed) [ $# -ge 2 ] || usage; seed="$2"; shift 2 ;;
      --user) [ $# -ge 2 ] || usage; user="$2"; shift 2 ;;
      --fail) [ $# -ge 2 ] || usage; fails+=(--fail "$2"); shift 2 ;;
      *) usage ;;
    esac
  done
  if [ -n "$seed" ] && [ ! -f "$seed" ]; then
    echo "stand-ins.sh: no seed file $seed" >&2
    exit 1
  fi
  for program in contentstub idpstub servicestub; do
    if [ ! -x "$BUILD/tools/$program/$program" ]; then
      echo "stand-ins.sh: $BUILD/tools/$program/$program is not built" >&2
      exit 1
    fi
  done
  stop_all
  mkdir -p "$STATE"
  : > "$PIDS"

  local idp_args=(--port 0)
  [ -z "$user" ] || idp_args+=(--auto-approve "$user")
  start_one idpstub "$STATE/idpstub.log" "$BUILD/tools/idpstub/idpstub" "${idp_args[@]}"
  local idp="$FIRST_LINE"

  local service_args=(--port 0 --issuer "$idp")
  [ -z "$seed" ] || service_args+=(--seed "$seed")
  start_one servicestub "$STATE/servicestub.log" "$BUILD/tools/servicestub/servicestub" "${service_args[@]}" \
    ${fails[@]+"${fails[@]}"}
  local service="${FIRST_LINE%/}/"

  lay_out_content "$service"
  start_one contentstub "$STATE/contentstub.log" "$BUILD/tools/contentstub/contentstub" --port 0 \
    --root "$STATE/content" --request-log "$STATE/content-requests.log"
  local content="http://127.0.0.1:$(echo "$FIRST_LINE" | tr -dc '0-9')/"

  cat > "$ENV_FILE" <<ENV
# Written by scripts/stand-ins.sh start; source it.
STAND_IN_CONTENT=$content
STAND_IN_SETTINGS=${content}v4.0/
STAND_IN_IDP=$idp
STAND_IN_SERVICE=$service
BIKELOFT_FLAGS="--environment test --feeds-url $content --assets-url $content"
ENV
  echo "stand-ins: content $content, identity provider $idp, service $service"
  echo "stand-ins: source $ENV_FILE; stop with: bash scripts/stand-ins.sh stop"
}

case "${1:-}" in
  start) shift; start_all "$@" ;;
  stop) [ $# -eq 1 ] || usage; stop_all; echo "stand-ins: stopped" ;;
  *) usage ;;
esac
