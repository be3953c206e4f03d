# shellcheck shell=bash
# Sourced by a bench's run.sh after it set ROOT, BUILD and NAME: a work folder
# WORK (removed at exit), the local stand-ins of the maker's services started
# from BUILD into it (stopped at exit) and their run/stand-ins.env sourced
# (BIKELOFT_FLAGS and the stand-ins' addresses).
WORK="${TMPDIR:-/tmp}/bench-$NAME-$$"
mkdir -p "$WORK"
export BIKELOFT_RUN_BUILD="$BUILD" BIKELOFT_RUN_OUT="$WORK/run"
bench_cleanup() {
  bash "$ROOT/scripts/stand-ins.sh" stop >/dev/null 2>&1 || true
  rm -rf "$WORK"
}
trap bench_cleanup EXIT
bash "$ROOT/scripts/stand-ins.sh" start >/dev/null
# shellcheck disable=SC1091
source "$WORK/run/stand-ins.env"
