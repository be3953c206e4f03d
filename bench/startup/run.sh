#!/usr/bin/env bash
# The consumer app's start-up time, headless against the local stand-ins
# (scripts/stand-ins.sh): from launch until the app reaches "Home"
# (Home/CityOverview) and quits, whole process, for a first start (an empty
# data folder: every feed, manifest and bundle from the content stand-in) and
# for a start on the data folder that first start filled. The onboarding is
# marked as seen in both, as a returning user has it. Prints the median and
# the slowest of N runs of each.
#
#   bench/startup/run.sh [BUILD_DIR] [--runs N]
set -euo pipefail
# shellcheck source=bench/args.sh
source "$(dirname "${BASH_SOURCE[0]}")/../args.sh"
RUNS=5
BENCH_OPTIONS='--runs N RUNS'
bench_parse "$@"
bench_app
NAME=startup
# shellcheck source=bench/stand-ins.sh
source "$ROOT/bench/stand-ins.sh"
printf 'until Home/CityOverview 60\nquit\n' >"$WORK/home.txt"

seed() {
  rm -rf "$1"
  mkdir -p "$1"
  echo '{"firstStartup": false}' >"$1/settings.json"
}

# One start on data folder $1; prints its milliseconds.
start_once() {
  local began ended
  began=$(date +%s%N)
  # shellcheck disable=SC2086
  if ! "$APP" $BIKELOFT_FLAGS --dev --data-dir "$1" --size 1280x720 --script "$WORK/home.txt" \
    >"$WORK/app.log" 2>&1; then
    echo "run.sh: the app did not reach Home; its log:" >&2
    tail -20 "$WORK/app.log" >&2
    exit 1
  fi
  ended=$(date +%s%N)
  echo $(((ended - began) / 1000000))
}

# The median and the slowest of the numbers on stdin.
summary() {
  sort -n | awk '{ v[NR] = $1 } END { printf "median %d ms, slowest %d ms (%d runs)\n", v[int((NR + 1) / 2)], v[NR], NR }'
}

first=()
filled=()
for ((run = 1; run <= RUNS; run++)); do
  seed "$WORK/data"
  first+=("$(start_once "$WORK/data")")
  filled+=("$(start_once "$WORK/data")")
done
echo "first start (empty data folder): $(printf '%s\n' "${first[@]}" | summary)"
echo "filled data folder:              $(printf '%s\n' "${filled[@]}" | summary)"
