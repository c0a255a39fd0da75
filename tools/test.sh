#!/usr/bin/env bash
# Builds Dirloom and runs every test: the native suite, the tests that need an unprivileged
# user, the Ansible module against this machine, then (unless --native is given) the Windows
# build under Wine, the sanitizer builds, the fuzz targets and the packages.
# Installs the Debian packages it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

native_only=false
[ "${1:-}" = "--native" ] && native_only=true

tools/install-deps.sh "${BUILD_PACKAGES[@]}" "${GUI_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

# Each stage's ctest summary is kept, so the run can end with one line that counts them all.
stage_log=$(mktemp)
trap 'rm -f "$stage_log"' EXIT
set -o pipefail
total=0
count_stage() {
  local passed
  passed=$(sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$stage_log" |
    tail -n 1)
  total=$((total + ${passed:-0}))
}

# Why each test of the last ctest run in a build folder skipped itself, in its own words.
show_skips() {
  [ -f "$1/Testing/Temporary/LastTest.log" ] || return 0
  awk '/^[0-9]+\/[0-9]+ Test: / { name = $3 }
       /: Skipped\r?$/ { getline reason; sub(/\r$/, "", reason); print "   skipped " name ": " reason }' \
    "$1/Testing/Temporary/LastTest.log"
}

echo "== Native build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDIRLOOM_BUILD_TESTS=ON >/dev/null
cmake --build build -j "$(nproc)"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)") |
  tee "$stage_log"
count_stage
show_skips build

# As root, the tests that take permissions away skip themselves: they run again as nobody.
echo "== test-unprivileged"
tools/test-unprivileged.sh build | tee "$stage_log"
count_stage

# The Ansible module, with the native build's dirloom-cli.
echo "== test-ansible"
tools/test-ansible.sh build | tee "$stage_log"
count_stage

if ! $native_only; then
  declare -A stage_build=([test-windows]=build-win [test-sanitized]=build-sanitize)
  for stage in test-windows test-sanitized test-thread-sanitized fuzz test-packages; do
    if [ -x "tools/$stage.sh" ]; then
      echo "== $stage"
      "tools/$stage.sh" | tee "$stage_log"
      count_stage
      [ -z "${stage_build[$stage]:-}" ] || show_skips "${stage_build[$stage]}"
    fi
  done
fi

# Reached only when every stage passed: the script stops at the first failure.
echo "All stages: $total passed, 0 failed"
