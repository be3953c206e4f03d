#!/usr/bin/env bash
# Style and static checks: clang-format over every C++ file (fails on any
# difference) and, with --tidy, clang-tidy's fault-finding checks over the
# product code, using the compile commands of a configured build.
#   bash scripts/lint.sh            format check only
#   bash scripts/lint.sh --fix      reformat in place
#   bash scripts/lint.sh --tidy     format check, then clang-tidy
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

for tool in clang-format clang-tidy run-clang-tidy; do
  command -v "$tool" >/dev/null || { echo "lint.sh: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

mapfile -d '' FILES < <(git ls-files -z '*.cpp' '*.h')
case "${1:-}" in
  --fix)
    printf '%s\0' "${FILES[@]}" | xargs -0 -P "$(nproc)" -n 50 clang-format -i --style=file
    exit 0 ;;
esac

printf '%s\0' "${FILES[@]}" | xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run --Werror --style=file
echo "lint.sh: formatting is clean"

if [ "${1:-}" = "--tidy" ]; then
  BUILD="${BIKELOFT_LINT_BUILD:-$ROOT/build/test}"
  [ -f "$BUILD/compile_commands.json" ] || { echo "lint.sh: configure a build first ($BUILD)" >&2; exit 1; }
  run-clang-tidy -quiet -p "$BUILD" -j "$(nproc)" "$ROOT/(platform|src|apps|tools)/.*\.cpp$"
fi
