#!/usr/bin/env bash
# The page's module is built without C++ exceptions, where any throw aborts the
# game. This builds the game the same way natively (the noexcept preset, with
# JSON_NOEXCEPTION for the tests' own JSON) and runs what outside input can do to
# it: the save store's and the scene's tests (broken and hostile saves, imports,
# restores), the fuzz targets on their seeds and on what the fuzz runs have learned
# (build/fuzz/corpus, when there), and the monkey for HOURS game hours (default 2,
# half from the cold hut, half with stocks to spend). A throw anywhere ends the
# run it is in, and the script fails.
# Usage: scripts/noexcept.sh [HOURS]
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
hours=${1:-2}
half=$(awk -v h="$hours" 'BEGIN { printf "%g", h / 2 }')

cmake --preset noexcept >/dev/null && cmake --build --preset noexcept -j4 >/dev/null || {
  echo "noexcept: the build failed" >&2
  exit 2
}
bin=build/noexcept
failed=()
run() {  # run NAME COMMAND...: a failure (a throw ends the process) is counted
  local name=$1
  shift
  echo "== noexcept: $name"
  "$@" || failed+=("$name")
}

# GoogleTest would catch a throw and call it a failure; let it end the run instead.
run "host tests" "$bin/test_host" --gtest_catch_exceptions=0 --gtest_brief=1
run "scene tests" "$bin/test_scene" --gtest_catch_exceptions=0 --gtest_brief=1
for target in save content; do
  run "fuzz-$target inputs" "$bin/fuzz-replay-$target" "fuzz/corpus/$target" "build/fuzz/corpus/$target"
done
run "monkey" "$bin/emberwaste-monkey" --hours "$half" --seed 1
run "monkey, rich" "$bin/emberwaste-monkey" --hours "$half" --seed 2 --rich

if ((${#failed[@]})); then
  echo "noexcept: failed: ${failed[*]}"
  exit 1
fi
echo "noexcept: nothing threw"
