#!/usr/bin/env bash
# Installs what the project needs, builds it and runs the main job.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BIKELOFT_RUN_BUILD:-$ROOT/build/release}"

bash "$ROOT/scripts/install-deps.sh"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBIKELOFT_TESTS=OFF -DBIKELOFT_BENCH=OFF
cmake --build "$BUILD" --parallel "$(nproc)"

exec "$BUILD/apps/bikeloft-headless/bikeloft-headless" "$@"
