#!/usr/bin/env bash
# Makes Dirloom's packages in dist/: the Debian package dirloom_<version>_amd64.deb, the
# Windows setup program Dirloom-<version>-setup.exe, and the portable
# Dirloom-<version>-windows.zip with its folder dist/windows/. The version is the one of
# project() in CMakeLists.txt. Installs the Debian packages it needs first.
#
# A build folder that exists already is used as it is configured (the test stages pass
# theirs); new ones are the project's one build without tests, with Debian's hardening
# flags for the Linux programs. The packages hold the programs stripped.
#   DIRLOOM_NATIVE_BUILD   Linux build folder   (default build-package)
#   DIRLOOM_WINDOWS_BUILD  Windows build folder (default build-package-win)
#   DIRLOOM_DIST           output folder        (default dist)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
tools/install-deps.sh "${BUILD_PACKAGES[@]}" "${GUI_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" \
  "${PACKAGE_PACKAGES[@]}"
native="${DIRLOOM_NATIVE_BUILD:-build-package}"
windows="${DIRLOOM_WINDOWS_BUILD:-build-package-win}"
dist="${DIRLOOM_DIST:-dist}"
jobs="${DIRLOOM_JOBS:-2}"

# Dates in the manual pages, the change log and the metainfo are those of the last commit,
# so the same sources make the same packages.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git rev-parse --git-dir >/dev/null 2>&1; then
  SOURCE_DATE_EPOCH="$(git log -1 --format=%ct)"
  export SOURCE_DATE_EPOCH
fi

configure() {  # build folder, options for a new one...
  local build="$1"
  shift
  if [ -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" >/dev/null  # finds tools installed since it was configured
  else
    cmake -S . -B "$build" -G Ninja -DDIRLOOM_BUILD_TESTS=OFF "$@" >/dev/null
  fi
  cmake --build "$build" -j "$jobs"
}

echo "== Debian package"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" configure "$native"
rm -rf "$native/cpack"
(cd "$native" && cpack -G DEB -B "$PWD/cpack" >/dev/null)

echo "== Windows setup program and zip"
configure "$windows" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
cmake --build "$windows" --target windows_packages >/dev/null

mkdir -p "$dist"
rm -rf "$dist/windows" "$dist"/dirloom_*.deb "$dist"/Dirloom-*-setup.exe "$dist"/Dirloom-*-windows.zip
cp "$native"/cpack/dirloom_*.deb "$dist/"
cp "$windows"/packages/Dirloom-*-setup.exe "$windows"/packages/Dirloom-*-windows.zip "$dist/"
cp -r "$windows/packages/Dirloom" "$dist/windows"
ls -l "$dist"
