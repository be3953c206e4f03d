#!/usr/bin/env bash
# The browser of a journey run in a window (scripts/journeys.sh --window names
# it in $BROWSER, which xdg-open hands each page to): it opens the page as a
# tab would, writing the address to $JOURNEY_BROWSER_LOG, and ends with
# success. What the buyer does on the page is the script's "browse" step,
# as in a headless run; no script here reads or follows the page itself, so
# a script can still cancel a sign-in before it goes on.
set -eu
[ $# -eq 1 ] || { echo "usage: browser.sh URL" >&2; exit 1; }
if [ -n "${JOURNEY_BROWSER_LOG:-}" ]; then
  printf '%s\n' "$1" >> "$JOURNEY_BROWSER_LOG"
fi
