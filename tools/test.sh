#!/usr/bin/env bash
# Builds Dirloom and runs every test: the native suite, then (unless --native is given)
# the Windows build under Wine, the sanitizer build, the fuzz targets and the packages.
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

echo "== Native build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDIRLOOM_BUILD_TESTS=ON >/dev/null
cmake --build build -j "$(nproc)"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)") |
  tee "$stage_log"
count_stage

if ! $native_only; then
  for stage in test-windows test-sanitized fuzz test-packages; do
    if [ -x "tools/$stage.sh" ]; then
      echo "== $stage"
      "tools/$stage.sh" | tee "$stage_log"
      count_stage
    fi
  done
fi

# Reached only when every stage passed: the script stops at the first failure.
echo "All stages: $total passed, 0 failed"
