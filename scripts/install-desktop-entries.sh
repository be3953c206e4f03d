#!/usr/bin/env bash
# Installs the consumer app's desktop entries for the current user: links of
# the "bikeloft:" scheme (bikeloft --link URL) and the sign-in replies of the
# app's own scheme (bikeloft --auth-reply URL), and makes them the handlers of
# their schemes.
#   bash scripts/install-desktop-entries.sh [PATH/TO/bikeloft]
# Without a path the Release build's executable is used. Entries go to
# $XDG_DATA_HOME/applications (~/.local/share/applications).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PROGRAM="${1:-$ROOT/build/release/apps/bikeloft/bikeloft}"
if [ ! -x "$PROGRAM" ]; then
  echo "install-desktop-entries.sh: no executable at $PROGRAM (build it, or name it)" >&2
  exit 1
fi
PROGRAM="$(cd "$(dirname "$PROGRAM")" && pwd)/$(basename "$PROGRAM")"
case "$PROGRAM" in
  *[[:space:]\"\'\\\$\`%]*)
    echo "install-desktop-entries.sh: the path $PROGRAM cannot stand in an Exec line" >&2
    exit 1;;
esac
APPS="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
mkdir -p "$APPS"
for entry in bikeloft-link.desktop bikeloft.desktop; do
  sed "s|^Exec=bikeloft |Exec=$PROGRAM |" "$ROOT/apps/bikeloft/$entry" > "$APPS/$entry.tmp"
  mv "$APPS/$entry.tmp" "$APPS/$entry"
done
if command -v xdg-mime > /dev/null; then
  xdg-mime default bikeloft-link.desktop x-scheme-handler/bikeloft
  xdg-mime default bikeloft.desktop x-scheme-handler/com.korvani.bikeloft
fi
if command -v update-desktop-database > /dev/null; then
  update-desktop-database "$APPS" || true
fi
echo "install-desktop-entries.sh: $APPS/bikeloft-link.desktop and $APPS/bikeloft.desktop point to $PROGRAM"
