#!/usr/bin/env bash
# Builds the core tests with ThreadSanitizer in build-tsan/ and runs the tests of the
# creation run, whose folders are made by several threads at once. Any race fails them.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/sanitizer-build.sh
build=build-tsan
sanitizer_build "$build" RelWithDebInfo DIRLOOM_THREAD_SANITIZE --target dirloom_core_tests

export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
tests='ConcurrentRunTest.*:PlanExecutorTest.*:CreationRunTest.*:FaultInjectionTest.*:CliTest.*:LimitsTest.*:NothingLostTest.*:DryRunPropertyTest.*'
"$build/bin/dirloom_core_tests" --gtest_brief=1 --gtest_filter="$tests"
# The same summary line as the other stages, for tools/test.sh's count.
count=$("$build/bin/dirloom_core_tests" --gtest_list_tests --gtest_filter="$tests" | grep -c '^  ')
echo "100% tests passed, 0 tests failed out of $count"
