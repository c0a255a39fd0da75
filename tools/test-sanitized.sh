#!/usr/bin/env bash
# Builds the native core and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-sanitize/ and runs them. Any finding fails the test it happens in.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/sanitizer-build.sh
build=build-sanitize
sanitizer_build "$build" Debug DIRLOOM_SANITIZE

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
status=0
ctest --output-on-failure -j "${DIRLOOM_JOBS:-2}" | tee ctest-output.txt || status=$?
# ctest's summary line ("100% tests passed, ...") ends the output; its status is ours.
echo
grep -E '^[0-9]+% tests passed' ctest-output.txt | tail -n 1
exit "$status"
