#!/usr/bin/env bash
# Builds Dirloom and runs every test: the native suite, then (unless --native is given)
# the Windows build under Wine, the sanitizer build and the fuzz targets.
# Installs the Debian packages it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

native_only=false
[ "${1:-}" = "--native" ] && native_only=true

tools/install-deps.sh "${BUILD_PACKAGES[@]}" "${GUI_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

echo "== Native build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDIRLOOM_BUILD_TESTS=ON >/dev/null
cmake --build build -j "$(nproc)"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")

$native_only && exit 0

for stage in test-windows test-sanitized fuzz; do
  if [ -x "tools/$stage.sh" ]; then
    echo "== $stage"
    "tools/$stage.sh"
  fi
done
