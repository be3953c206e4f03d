#!/usr/bin/env bash
# Installs what the project needs, builds it with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BIKELOFT_TEST_BUILD:-$ROOT/build/test}"

bash "$ROOT/scripts/install-deps.sh"
bash "$ROOT/scripts/lint.sh"

# The build runs sanitized tools (the demo content generator), so the
# sanitizer settings hold for it as well as for the tests.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Shared libraries: each of the many sanitized test programs would otherwise
# carry its own copy of the core with its debug data (about 27 GB in all).
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBIKELOFT_SANITIZE=ON -DBIKELOFT_SHARED_LIBS=ON
cmake --build "$BUILD" --parallel "$(nproc)"

cd "$BUILD"
# The journey and layout-tour tests drive the app headless through whole
# screens, which takes minutes in a sanitized build.
ctest --output-on-failure --parallel "$(nproc)" --timeout 1500
