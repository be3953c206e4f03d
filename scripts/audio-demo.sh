#!/usr/bin/env bash
# The audio demo: the content-network stand-in serves the demo content, the
# consumer app runs tests/scripts/audio.txt headless (to "Home", then music
# crossfades, a click, audio off and on, all by notifications) and keeps the
# master mix; then tools/audiolevels prints each demo sound's level over time.
# Writes run/audio.wav, run/audio.json (and run/audio-off.json).
# Builds like scripts/run.sh (BIKELOFT_RUN_BUILD, BIKELOFT_RUN_OUT,
# BIKELOFT_RUN_NO_BUILD=1 to use what is built).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/demo-common.sh"

demo_build
demo_start_stub audio-demo.sh

# The script's dumps land in the run folder.
demo_run_app audio-demo.sh "the script" "$RUN/audio-demo.log" \
  --script "$ROOT/tests/scripts/audio.txt" --dev --audio-out "$RUN/audio.wav" --data-dir "$RUN/data"
echo "audio-demo.sh: $RUN/audio.wav, $RUN/audio.json"
"$BUILD/tools/audiolevels/audiolevels" "$RUN/audio.wav" --clips "$BUILD/content/resources/Sounds/clips.json" --window 0.5
