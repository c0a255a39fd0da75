#!/usr/bin/env bash
# Builds Dirloom for 64-bit Windows with MinGW-w64 (dirloom.exe with its Win32 window,
# dirloom-cli.exe and the tests) and runs the tests under Wine, in a Wine prefix of the build
# folder's own. Needs no interaction; installs the cross compiler, Wine and the GoogleTest
# sources with apt when they are missing.
#
#   tools/test-windows.sh [BUILD_DIR]     (default: build-win in the source tree)
set -euo pipefail

source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-${source_dir}/build-win}"
jobs="${DIRLOOM_JOBS:-2}"

# "wine" gives the wine, wineboot and wineserver commands; "wine64" the 64-bit loader.
needed=(g++-mingw-w64-x86-64-posix wine wine64 googletest cmake ninja-build nlohmann-json3-dev)
missing=()
for package in "${needed[@]}"; do
  dpkg -s "${package}" >/dev/null 2>&1 || missing+=("${package}")
done
if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ "$(id -u)" != 0 ]]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

export WINEPREFIX="${build_dir}/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
export DISPLAY=  # no window may ever appear

cmake -G Ninja -S "${source_dir}" -B "${build_dir}" \
  -DCMAKE_TOOLCHAIN_FILE="${source_dir}/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDIRLOOM_BUILD_GUI=ON \
  -DDIRLOOM_WINEPREFIX="${WINEPREFIX}"
cmake --build "${build_dir}" -j "${jobs}"

if [[ ! -f "${WINEPREFIX}/system.reg" ]]; then
  echo "Preparing the Wine prefix ${WINEPREFIX}"
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w  # the set-up goes on in the background; let it finish
fi
# Windows of the tests are made on Wine's null display driver: real windows, none shown.
if ! grep -q '^"Graphics"="null"' "${WINEPREFIX}/user.reg"; then
  wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
  wineserver -w  # the registry reaches user.reg when the server ends
fi
# One Wine server for the whole run, instead of one started and stopped per test. A server
# left from an earlier run is stopped first: a program that starts while a server shuts
# down can fail without a word.
wineserver -k >/dev/null 2>&1 || true
wineserver -w
wineserver -p
trap 'wineserver -k >/dev/null 2>&1 || true; wineserver -w' EXIT
wine "${build_dir}/bin/dirloom-cli.exe" --version >/dev/null  # Wine's own start-up, once

cd "${build_dir}"
set +e
# Every test runs once: a test that fails only now and then is mended, not run again.
ctest -j "${jobs}" --output-on-failure --timeout 300 | tee ctest.log
status=${PIPESTATUS[0]}
set -e
# End with the summary line, after the list of skipped tests that ctest prints below it.
grep -E "tests passed|tests failed" ctest.log | tail -n 1
exit "${status}"
