#!/usr/bin/env bash
# Style gate: every tracked C++ source must match .clang-format, and the translation units of the
# game, its tools and benchmarks must pass .clang-tidy (headers under src/ with them). The tests
# are left out by default: with GoogleTest they cost as much again on a 2-core machine, and the
# -Werror builds keep them honest; TIDY_FOLDERS='src|tools|bench|tests' lints them too.
# The compile database comes from configuring the release-werror preset; nothing is compiled here.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
TIDY_FOLDERS=${TIDY_FOLDERS:-src|tools|bench}

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
echo "lint: clang-format on ${#sources[@]} files"
clang-format-14 --dry-run --Werror "${sources[@]}"

cmake --preset release-werror >/dev/null
echo "lint: clang-tidy on $TIDY_FOLDERS (-j $JOBS)"
# .clang-tidy makes every finding an error, so run-clang-tidy fails on any; the log keeps only them.
# The database holds GCC's flags; clang-tidy skips the warning options clang does not know.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! run-clang-tidy-14 -clang-tidy-binary clang-tidy-14 -p build/release-werror -j "$JOBS" -quiet \
  -extra-arg=-Wno-unknown-warning-option "^$PWD/($TIDY_FOLDERS)/" >"$log" 2>&1; then
  grep -v -E '^(clang-tidy-14 |[0-9]+ warnings?( and [0-9]+ errors?)? generated|Suppressed |Use -header-filter|Error while processing|Running clang-tidy)' "$log" >&2
  echo "lint: clang-tidy found the problems above" >&2
  exit 1
fi
echo "lint: clean"
