#!/usr/bin/env bash
# Builds Dirloom for 64-bit Windows with MinGW-w64 and lays out dist/windows/, the program
# folder a user copies to a Windows machine and runs dirloom.exe from: the two programs and
# their companions beside them (sample lists, hand pointer, splash picture, help page).
# The programs are linked statically; the script checks that they ask only for DLLs that
# every Windows has.
#
#   tools/build-windows.sh [BUILD_DIR]     (default: build-win in the source tree)
set -euo pipefail

source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-${source_dir}/build-win}"
dist="${source_dir}/dist/windows"
jobs="${DIRLOOM_JOBS:-2}"
triplet=x86_64-w64-mingw32

source "${source_dir}/tools/packages.sh"
"${source_dir}/tools/install-deps.sh" "${BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"

cmake -G Ninja -S "${source_dir}" -B "${build_dir}" \
  -DCMAKE_TOOLCHAIN_FILE="${source_dir}/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDIRLOOM_BUILD_GUI=ON >/dev/null
cmake --build "${build_dir}" -j "${jobs}" --target dirloom dirloom-cli

# The program folder as it is installed (the setup program and the zip hold the same),
# stripped: the debug information stays in the build tree.
rm -rf "${dist}"
cmake --install "${build_dir}" --prefix "${dist}" --strip >/dev/null

# Every DLL the programs import must come with Windows itself.
system_dlls=(advapi32 comctl32 comdlg32 gdi32 kernel32 msvcrt ole32 oleaut32 shell32 shlwapi
  user32 uxtheme version windowscodecs)
for program in "${dist}"/*.exe; do
  while read -r dll; do
    if [[ " ${system_dlls[*]} " != *" $(basename "${dll,,}" .dll) "* ]]; then
      echo "$(basename "${program}") needs ${dll}, which Windows does not have" >&2
      exit 1
    fi
  done < <("${triplet}-objdump" -p "${program}" | sed -n 's/^\s*DLL Name: //p')
done
echo "Windows program folder: ${dist}"
ls "${dist}"
