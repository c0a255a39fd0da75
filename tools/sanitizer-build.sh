# Sourced by the sanitizer stages. sanitizer_build BUILD TYPE OPTION [BUILD ARGS...] installs
# what they need, then configures the native core and its tests in BUILD (build type TYPE,
# the CMake option OPTION on, clang where there is one) and builds them.
sanitizer_build() {
  local build=$1 type=$2 option=$3
  shift 3
  source tools/packages.sh
  tools/install-deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${SANITIZE_PACKAGES[@]}"
  local compiler=()
  command -v clang++ >/dev/null && compiler=(-DCMAKE_CXX_COMPILER=clang++)
  cmake -S . -B "$build" -G Ninja --no-warn-unused-cli -DCMAKE_BUILD_TYPE="$type" \
    "${compiler[@]}" -D"$option"=ON -DDIRLOOM_BUILD_TESTS=ON -DDIRLOOM_BUILD_GUI=OFF >/dev/null
  cmake --build "$build" -j "${DIRLOOM_JOBS:-2}" "$@"
}
