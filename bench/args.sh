# shellcheck shell=bash
# Sourced first by a bench's run.sh: ROOT, the source tree, and
# bench_parse, which reads the run's arguments: an optional first argument
# that is no option names the build folder (BUILD, default build/release,
# made absolute), then the options BENCH_OPTIONS lists, one a line:
#   --name METAVAR VARIABLE      takes a value into VARIABLE
#   --name VARIABLE=VALUE        a switch that sets VARIABLE to VALUE
# Anything else prints the usage and stops the run with status 2.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build/release"

bench_parse() {
  local usage="usage: run.sh [BUILD_DIR]" name meta var found
  while read -r name meta var; do
    [ -n "$name" ] || continue
    if [ -n "$var" ]; then usage+=" [$name $meta]"; else usage+=" [$name]"; fi
  done <<<"$BENCH_OPTIONS"
  if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
    BUILD="$1"
    shift
  fi
  while [ $# -gt 0 ]; do
    found=""
    while read -r name meta var; do
      [ "$name" = "$1" ] || continue
      found=1
      if [ -n "$var" ]; then
        [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
        printf -v "$var" '%s' "$2"
        shift 2
      else
        printf -v "${meta%%=*}" '%s' "${meta#*=}"
        shift
      fi
      break
    done <<<"$BENCH_OPTIONS"
    [ -n "$found" ] || { echo "$usage" >&2; exit 2; }
  done
  BUILD="$(cd "$BUILD" && pwd)"
}

# The consumer app of BUILD in APP; stops the run when it is not built.
bench_app() {
  APP="$BUILD/apps/bikeloft/bikeloft"
  [ -x "$APP" ] || { echo "run.sh: no $APP (build the bikeloft target)" >&2; exit 2; }
}
