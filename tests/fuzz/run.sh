#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in a build folder of their own and runs each
# for SECONDS (default 60):
#   bash tests/fuzz/run.sh [SECONDS] [TARGET...]
# The test build of scripts/test.sh is such a build too: its suite runs each
# target for a few seconds through this script (BIKELOFT_FUZZ_PREBUILT).
# Each target starts from its seeds (seeds/<target>/, regressions/<target>/
# and the project content named in seeds.txt; "@build/" paths come from the
# normal build, build/test, when it exists). An input that makes a target
# fail is copied to regressions/<target>/ (known/<target>/ for the targets in
# KNOWN_FAILING, whose faults belong to other work) and the script fails.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
SECONDS_EACH="${1:-60}"
shift || true
BUILD="${BIKELOFT_FUZZ_BUILD:-$ROOT/build/fuzz}"
SEED_BUILD="${BIKELOFT_SEED_BUILD:-$ROOT/build/test}"
JOBS="${BIKELOFT_FUZZ_JOBS:-8}"
# Targets whose faults belong to other work, between blanks (" a b ").
KNOWN_FAILING=" "

command -v clang++ >/dev/null || bash "$ROOT/scripts/install-deps.sh"

LAUNCHER=()
if command -v ccache >/dev/null; then
  LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
# BIKELOFT_FUZZ_PREBUILT: the build folder is the test build's, which made
# the driver already (the test suite runs every target briefly this way).
if [ -z "${BIKELOFT_FUZZ_PREBUILT:-}" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g" \
    "-DCMAKE_C_FLAGS_DEBUG=-O1 -g" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DBIKELOFT_FUZZ=ON -DBIKELOFT_TESTS=OFF -DBIKELOFT_BENCH=OFF "${LAUNCHER[@]}" >/dev/null
  cmake --build "$BUILD" --target bikeloft-fuzz -j "$JOBS"
fi
FUZZER="$BUILD/tests/fuzz/bikeloft-fuzz"

if (($#)); then
  TARGETS=("$@")
else
  mapfile -t TARGETS < <(BIKELOFT_FUZZ_TARGET= "$FUZZER" 2>&1 | sed -n 's/^Set BIKELOFT_FUZZ_TARGET to one of: *//p' | tr ' ' '\n' | sed '/^$/d')
fi

# Copies the seeds of target $1 into folder $2.
seed() {
  local target="$1" corpus="$2" path ending file
  for dir in "$HERE/seeds/$target" "$HERE/regressions/$target"; do
    [ -d "$dir" ] && find "$dir" -type f ! -name '.*' -exec cp -t "$corpus" {} +
  done
  while IFS=$'\t' read -r name path ending; do
    [[ -z "$name" || "$name" == \#* || "$name" != "$target" ]] && continue
    if [[ "$path" == @build/* ]]; then path="$SEED_BUILD/${path#@build/}"; else path="$ROOT/$path"; fi
    [ -e "$path" ] || continue
    while IFS= read -r -d '' file; do
      cp "$file" "$corpus/seed-$(sha1sum "$file" | cut -c1-16)"
    done < <(find "$path" -type f -name "*${ending}" ! -name '.*' -print0)
  done < "$HERE/seeds.txt"
}

# The test suite's brief runs start from one fixed seed, so a run repeats
# the last one's inputs instead of meeting new faults at random.
SEED=()
if [ -n "${BIKELOFT_FUZZ_PREBUILT:-}" ]; then
  SEED=(-seed=1)
fi
failed=()
known=()
for target in "${TARGETS[@]}"; do
  corpus="$BUILD/corpus/$target"
  findings="$BUILD/findings/$target"
  mkdir -p "$corpus" "$findings"
  seed "$target" "$corpus"
  echo "== $target: ${SECONDS_EACH}s from $(find "$corpus" -type f | wc -l) inputs"
  set +e
  # -entropic=0: every library carries the fuzzer's counters (some two
  # million), and the entropic schedule's bookkeeping over them per input can
  # cost more than the target itself (the web page target ran 12 times slower).
  BIKELOFT_FUZZ_TARGET="$target" \
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:allocator_may_return_null=0" \
  LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$FUZZER" -max_total_time="$SECONDS_EACH" "${SEED[@]}" -entropic=0 -timeout=20 -rss_limit_mb=2560 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$corpus" >"$BUILD/findings/$target.log" 2>&1
  status=$?
  set -e
  tail -n 3 "$BUILD/findings/$target.log"
  shopt -s nullglob
  artifacts=("$findings"/*)
  shopt -u nullglob
  if ((status != 0 || ${#artifacts[@]})); then
    if [[ "$KNOWN_FAILING" == *" $target "* ]]; then
      mkdir -p "$HERE/known/$target"
      ((${#artifacts[@]})) && cp "${artifacts[@]}" "$HERE/known/$target/"
      known+=("$target")
    else
      mkdir -p "$HERE/regressions/$target"
      ((${#artifacts[@]})) && cp "${artifacts[@]}" "$HERE/regressions/$target/"
      failed+=("$target")
    fi
    echo "   finding: see $BUILD/findings/$target.log"
  fi
done

((${#known[@]})) && echo "Known faults (kept in tests/fuzz/known/): ${known[*]}"
if ((${#failed[@]})); then
  echo "Findings (added to tests/fuzz/regressions/): ${failed[*]}"
  exit 1
fi
echo "No findings in ${#TARGETS[@]} targets."
