#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for SECONDS seconds (default 60), starting from its seed corpus in
# fuzz/corpus/. Fails on any finding; prints how many inputs each target ran.
# Usage: tools/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
tools/install-deps.sh "${BUILD_PACKAGES[@]}" "${SANITIZE_PACKAGES[@]}"
seconds="${1:-60}"
build=build-fuzz
jobs="${DIRLOOM_JOBS:-2}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  --no-warn-unused-cli -DCMAKE_CXX_COMPILER=clang++ -DDIRLOOM_FUZZ=ON -DDIRLOOM_BUILD_TESTS=OFF \
  -DDIRLOOM_BUILD_GUI=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_read_list fuzz_list_path fuzz_pattern fuzz_list_shape \
  fuzz_table

# Findings and new inputs go into the build folder; the seed corpus stays as committed.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed=()
summary=()
for target in read_list list_path pattern list_shape table; do
  work="$build/fuzz-work/$target"
  mkdir -p "$work/corpus" "$work/findings"
  log="$work/log.txt"
  echo "== fuzz_$target for ${seconds}s"
  status=0
  "$build/bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/findings/" -print_final_stats=1 \
    "$work/corpus" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  runs="${runs:-unknown}"
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "fuzz_$target: FINDING (exit $status) after $runs executions; inputs in $work/findings/"
    failed+=("$target")
  fi
  summary+=("fuzz_$target: $runs executions in ${seconds}s")
done
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -ne 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]}"
  exit 1
fi
echo "Fuzzing found no faults."
