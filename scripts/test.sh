#!/usr/bin/env bash
# Installs what the project needs, builds it with clang, AddressSanitizer,
# UndefinedBehaviorSanitizer and the fuzz targets, and runs every test (each
# fuzz target among them, briefly, on its seeds and regression inputs).
# BIKELOFT_TEST_JOBS caps the build's and the tests' parallel jobs (all cores
# by default).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BIKELOFT_TEST_BUILD:-$ROOT/build/test}"
JOBS="${BIKELOFT_TEST_JOBS:-$(nproc)}"

bash "$ROOT/scripts/install-deps.sh"
bash "$ROOT/scripts/lint.sh"

# The build runs sanitized tools (the demo content generator), so the
# sanitizer settings hold for it as well as for the tests.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Shared libraries: each of the many sanitized test programs would otherwise
# carry its own copy of the core with its debug data (about 27 GB in all).
# clang: the fuzz driver needs libFuzzer, and the tests run on the same
# instrumented libraries, so one build serves both.
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DBIKELOFT_SANITIZE=ON -DBIKELOFT_FUZZ=ON -DBIKELOFT_SHARED_LIBS=ON
cmake --build "$BUILD" --parallel "$JOBS"

cd "$BUILD"
# The journey and layout-tour tests drive the app headless through whole
# screens, which takes minutes in a sanitized build.
ctest --output-on-failure --parallel "$JOBS" --timeout 1500
