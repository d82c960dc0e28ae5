#!/usr/bin/env bash
# Builds and runs every test: native debug, sanitizers, the kill test, the fuzz
# targets, the monkey, the build without exceptions, the wasm page and the
# browser tests. Runs all steps even after a failure, ends with one summary line
# and exits non-zero if anything failed.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1

jobs=$(nproc)
logs=build/test-logs
passed=0
failed=0
failed_steps=()

if ! scripts/setup.sh; then
  echo "summary: 0 passed, 1 failed (setup)"
  exit 1
fi
mkdir -p "$logs"
# Debian's emscripten runs its tools with node and needs its modules found.
export NODE_PATH=/usr/share/nodejs

step() {  # step NAME COMMAND...: runs a build step; a failure is counted once
  local name=$1
  shift
  echo "== $name"
  if ! "$@"; then
    failed_steps+=("$name")
    failed=$((failed + 1))
    return 1
  fi
}

run_ctest() {  # run_ctest PRESET: runs the suite and adds its counts
  local preset=$1 log=$logs/ctest-$1.log
  echo "== ctest $preset"
  ctest --preset "$preset" -j"$jobs" 2>&1 | tee "$log"
  local status=${PIPESTATUS[0]}
  local line total bad
  line=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)
  if [[ -n $line ]]; then
    bad=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
    total=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$line")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
  fi
  if [[ $status -ne 0 && ( -z $line || $bad -eq 0 ) ]]; then
    failed_steps+=("ctest $preset")
    failed=$((failed + 1))
  elif [[ $status -ne 0 ]]; then
    failed_steps+=("ctest $preset")
  fi
}

run_e2e() {
  local log=$logs/e2e.log
  echo "== browser tests"
  # Node 18 (Debian 12's own) has no --test-concurrency; it runs the files one by one.
  local concurrency=()
  node -e 'process.exit(+process.versions.node.split(".")[0] >= 20 ? 0 : 1)' && concurrency=(--test-concurrency=2)
  node --test --test-reporter=tap "${concurrency[@]}" tests/e2e/ 2>&1 | tee "$log"
  local status=${PIPESTATUS[0]}
  local ok bad
  ok=$(grep -E '^# pass [0-9]+' "$log" | tail -1 | grep -Eo '[0-9]+' || true)
  bad=$(grep -E '^# fail [0-9]+' "$log" | tail -1 | grep -Eo '[0-9]+' || true)
  passed=$((passed + ${ok:-0}))
  failed=$((failed + ${bad:-0}))
  if [[ $status -ne 0 ]]; then
    failed_steps+=("browser tests")
    [[ ${bad:-0} -eq 0 ]] && failed=$((failed + 1))
  fi
}

# Our sources as .clang-format writes them (a checkout may come without git).
format_check() {
  find bench fuzz game host scene tests tools web -name '*.cpp' -o -name '*.h' | sort |
    xargs clang-format --dry-run --Werror
}
if step "format" format_check; then passed=$((passed + 1)); fi
if step "native debug build" cmake --preset debug && step "native debug build" cmake --build --preset debug -j"$jobs"; then
  run_ctest debug
fi
if step "sanitizer build" cmake --preset sanitize && step "sanitizer build" cmake --build --preset sanitize -j"$jobs"; then
  run_ctest sanitize
fi
# Saves survive a kill at any moment; the save and content readers survive a
# minute of fuzzing each.
if [[ -x build/debug/emberwaste-sim ]] && step "kill test" scripts/kill-test.sh 1000; then passed=$((passed + 1)); fi
if step "fuzz" scripts/fuzz.sh 60; then passed=$((passed + 1)); fi
# The monkey plays two game hours under the sanitizers; the build without
# exceptions, as the page's module is built, takes the hostile saves, the fuzz
# inputs and two more monkey hours without a throw.
if step "soak" scripts/soak.sh 2 1; then passed=$((passed + 1)); fi
if step "no exceptions" scripts/noexcept.sh 2; then passed=$((passed + 1)); fi
if step "wasm build" cmake --preset wasm && step "wasm build" cmake --build --preset wasm -j"$jobs"; then
  if step "page payload" scripts/payload.sh --check; then passed=$((passed + 1)); fi
  run_e2e
fi

if ((${#failed_steps[@]})); then
  echo "failed: ${failed_steps[*]}"
fi
echo "summary: $passed passed, $failed failed"
[[ $failed -eq 0 && ${#failed_steps[@]} -eq 0 ]]
