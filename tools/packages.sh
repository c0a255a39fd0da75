# Debian packages, by what needs them. Sourced by the build and test scripts.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config nlohmann-json3-dev)
GUI_PACKAGES=(qt6-base-dev libgl-dev fonts-liberation)
TEST_PACKAGES=(libgtest-dev xvfb xauth xfonts-base util-linux tree python3-jsonschema)
# The stage that runs the Ansible module against this machine.
ANSIBLE_PACKAGES=(ansible-core)
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 googletest)
SANITIZE_PACKAGES=(clang libclang-rt-14-dev)
PACKAGE_PACKAGES=(dpkg-dev file help2man nsis)
PACKAGE_TEST_PACKAGES=(lintian desktop-file-utils appstream wine man-db)
# The slow share of bench/run: a FUSE file system, and bc for its sums.
BENCH_PACKAGES=(libfuse3-dev fuse3 bc)
PICTURE_PACKAGES=(xdotool imagemagick fonts-liberation xvfb xauth util-linux)
