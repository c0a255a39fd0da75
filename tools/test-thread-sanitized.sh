#!/usr/bin/env bash
# Builds the core tests with ThreadSanitizer in build-tsan/ and runs the tests of the
# creation run, whose folders are made by several threads at once. Any race fails them.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
tools/install-deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${SANITIZE_PACKAGES[@]}"
build=build-tsan
jobs="${DIRLOOM_JOBS:-2}"

compiler=()
command -v clang++ >/dev/null && compiler=(-DCMAKE_CXX_COMPILER=clang++)
cmake -S . -B "$build" -G Ninja --no-warn-unused-cli -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "${compiler[@]}" -DDIRLOOM_THREAD_SANITIZE=ON -DDIRLOOM_BUILD_TESTS=ON -DDIRLOOM_BUILD_GUI=OFF \
  >/dev/null
cmake --build "$build" -j "$jobs" --target dirloom_core_tests

export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
"$build/bin/dirloom_core_tests" --gtest_brief=1 \
  --gtest_filter='ConcurrentRunTest.*:PlanExecutorTest.*:CreationRunTest.*:FaultInjectionTest.*:CliTest.*'
# The same summary line as the other stages, for tools/test.sh's count.
count=$("$build/bin/dirloom_core_tests" --gtest_list_tests \
  --gtest_filter='ConcurrentRunTest.*:PlanExecutorTest.*:CreationRunTest.*:FaultInjectionTest.*:CliTest.*' |
  grep -c '^  ')
echo "100% tests passed, 0 tests failed out of $count"
