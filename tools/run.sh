#!/usr/bin/env bash
# Builds Dirloom and starts it. Without a display, runs dirloom-cli on the bundled samples
# instead, which creates the sample folders under "/tmp/Dirloom Samples".
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
tools/install-deps.sh "${BUILD_PACKAGES[@]}" "${GUI_PACKAGES[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDIRLOOM_BUILD_TESTS=OFF >/dev/null
cmake --build build -j "$(nproc)"

if [ -x build/bin/dirloom ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec build/bin/dirloom
fi
[ -x build/bin/dirloom ] && echo "No display found: running dirloom-cli on the samples instead."
exec build/bin/dirloom-cli build/bin/Samples/*
