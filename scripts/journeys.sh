#!/usr/bin/env bash
# Runs the buyer's journey scripts (tests/scripts/journey/) headless against
# the local stand-ins of scripts/stand-ins.sh (the demo customer's garage
# seeded), as a fresh clone has them after scripts/run.sh: each script in its
# data folder with the flags it needs, then the layout check over every screen.
# Screens, dumps and logs go
# to run/journeys/<size>_<language>/<script>/.
#   bash scripts/journeys.sh [--size WxH] [--language en|de] [--window] [SCRIPT...]
# --window runs each in a window on a virtual display (xvfb-run) instead.
# The display has no browser of its own: xdg-open hands the sign-in page to
# tests/scripts/journey/browser.sh ($BROWSER), which opens it as a tab would
# (the addresses in <script>/browser.txt); in both modes the script's
# "browse" step then does what the buyer does on the page.
# SCRIPT names a journey (browse, signin, ...); signin runs before dealer,
# share and gallery, configure before saved. The build is BIKELOFT_RUN_BUILD
# (default build/release). Exit status 1 when a script fails or the check
# finds a problem.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BIKELOFT_RUN_BUILD:-$ROOT/build/release}"
RUN="${BIKELOFT_RUN_OUT:-$ROOT/run}"
SIZE=1280x720
LANGUAGE=en
WINDOW=()
SCRIPTS=()
while [ $# -gt 0 ]; do
  case "$1" in
    --size) SIZE="$2"; shift 2 ;;
    --language) LANGUAGE="$2"; shift 2 ;;
    --window) WINDOW=(xvfb-run -a -s "-screen 0 2000x1200x24"); shift ;;
    -*) echo "usage: journeys.sh [--size WxH] [--language en|de] [--window] [SCRIPT...]" >&2; exit 2 ;;
    *) SCRIPTS+=("${1%.txt}"); shift ;;
  esac
done
case "$LANGUAGE" in
  en) LOCALE=en_GB.UTF-8 ;;
  de) LOCALE=de_DE.UTF-8 ;;
  *) echo "journeys.sh: --language is en or de" >&2; exit 2 ;;
esac
if [ ${#SCRIPTS[@]} -eq 0 ]; then
  SCRIPTS=(first-start browse compare language hub kiosk configure saved signin dealer share gallery)
fi
JOURNEY="$ROOT/tests/scripts/journey"
OUT="$RUN/journeys/${SIZE}_$LANGUAGE"
rm -rf "$OUT"
mkdir -p "$OUT"

BIKELOFT_RUN_BUILD="$BUILD" BIKELOFT_RUN_OUT="$OUT" bash "$ROOT/scripts/stand-ins.sh" start \
  --seed "$ROOT/tests/scripts/garage/seed.json" > "$OUT/stand-ins.txt"
trap 'BIKELOFT_RUN_BUILD="$BUILD" BIKELOFT_RUN_OUT="$OUT" bash "$ROOT/scripts/stand-ins.sh" stop > /dev/null' EXIT
# shellcheck disable=SC1091
source "$OUT/stand-ins.env"

# A fresh data folder: empty for the first start, else past the onboarding.
fresh() {
  rm -rf "$1"
  mkdir -p "$1"
  [ "$2" = "empty" ] || cp "$JOURNEY/settings.json" "$1/settings.json"
}

# The demo dealers are in Germany: the signed-in buyer's country is set
# there, as the menu's country list would.
to_germany() {
  python3 - "$1/settings.json" <<'PY'
import json, sys
with open(sys.argv[1]) as f:
    settings = json.load(f)
settings["publicationID"] = "201"
settings["selectedLocale"] = "de"
with open(sys.argv[1], "w") as f:
    json.dump(settings, f)
PY
}

FAILED=0
for script in "${SCRIPTS[@]}"; do
  shots="$OUT/$script"
  mkdir -p "$shots"
  locale="$LOCALE"
  extra=()
  case "$script" in
    first-start) data="$OUT/data-first"; fresh "$data" empty ;;
    configure) data="$OUT/data-saved"; fresh "$data" seeded ;;
    saved) data="$OUT/data-saved"; [ -d "$data" ] || fresh "$data" seeded ;;
    signin) data="$OUT/data-signed-in"; fresh "$data" seeded ;;
    # The buyer's country moved to Germany on a copy of the signed-in
    # folder, so share and gallery stay in the run's language.
    dealer) data="$OUT/data-dealer"; rm -rf "$data"
      if [ -d "$OUT/data-signed-in" ]; then cp -r "$OUT/data-signed-in" "$data"; else fresh "$data" seeded; fi
      to_germany "$data"; extra=(--location 48.14,11.58) ;;
    share | gallery) data="$OUT/data-signed-in"; [ -d "$data" ] || fresh "$data" seeded ;;
    language) data="$OUT/data-$script"; fresh "$data" seeded; locale=en_GB.UTF-8 ;;
    kiosk) data="$OUT/data-$script"; fresh "$data" seeded; extra=(--kiosk --instore-interval 10) ;;
    *) data="$OUT/data-$script"; fresh "$data" seeded ;;
  esac
  window=(${WINDOW[@]+"${WINDOW[@]}"})
  # shellcheck disable=SC2086
  if ! (cd "$shots" && LANG="$locale" BROWSER="$JOURNEY/browser.sh" JOURNEY_BROWSER_LOG="$shots/browser.txt" \
      ${window[@]+"${window[@]}"} "$BUILD/apps/bikeloft/bikeloft" \
      ${window[@]+--window} --dev $BIKELOFT_FLAGS --data-dir "$data" --size "$SIZE" --script "$JOURNEY/$script.txt" \
      "${extra[@]+"${extra[@]}"}" > log.txt 2>&1); then
    echo "journeys.sh: $script failed (see $shots/log.txt)" >&2
    FAILED=1
    continue
  fi
  if ! "$BUILD/tools/layoutcheck/layoutcheck" "$shots"; then
    FAILED=1
  fi
  echo "journeys.sh: $script: $shots"
done
exit "$FAILED"
