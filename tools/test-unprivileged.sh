#!/usr/bin/env bash
# Runs again, as the unprivileged user "nobody", the native tests that skipped themselves in
# the last ctest run of BUILD_DIR. Those are the tests that take permissions away (chmod):
# root reads and writes everywhere, so as root, as in CI, they could prove nothing. Fails
# when one of them fails or skips again.
#
#   tools/test-unprivileged.sh [BUILD_DIR]     (default: build, as tools/test.sh leaves it)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
log=$build/Testing/Temporary/LastTest.log
[[ -f $log ]] || { echo "no test run in $build: run ctest there first" >&2; exit 1; }

# Every skipped test of that run as "BINARY NAME", from the command that ran it.
skipped=$(awk '
  /^Command: / { binary = $2; name = $3; gsub(/"/, "", binary); gsub(/"|--gtest_filter=/, "", name) }
  /^Skip regular expression found/ { print binary, name }' "$log")
if [[ -z $skipped ]]; then
  echo "No test skipped itself in $build: nothing to run again."
  exit 0
fi
if [[ $(id -u) != 0 ]]; then
  echo "Not root: the tests that skipped cannot be run as another user here."
  exit 0
fi

# The user gets a temporary folder of its own, for its test folders and as its home. The
# test programs are copied into it, so they run whatever access the build tree gives.
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
chown nobody: "$work"
unprivileged=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --
  env -i PATH=/usr/bin:/bin HOME="$work" TMPDIR="$work" QT_QPA_PLATFORM=offscreen)

passed=0
failed=0
for binary in $(cut -d' ' -f1 <<<"$skipped" | sort -u); do
  filter=$(awk -v b="$binary" '$1 == b { print $2 }' <<<"$skipped" | paste -sd:)
  install -m 755 -o nobody "$binary" "$work/"
  echo "== $(basename "$binary") as nobody"
  status=0
  "${unprivileged[@]}" "$work/$(basename "$binary")" --gtest_filter="$filter" |
    tee "$work/output" || status=$?
  # A test that skips again counts as failed: running it is what this stage is for.
  ran=$(tr ':' '\n' <<<"$filter" | wc -l)
  ok=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\.$/\1/p' "$work/output")
  ok=${ok:-0}
  passed=$((passed + ok))
  if ((status != 0 || ok != ran)); then
    failed=$((failed + (ran > ok ? ran - ok : 1)))
  fi
done
echo
if ((failed > 0)); then
  echo "$failed of the tests run as nobody failed or skipped again"
  exit 1
fi
# The summary line of ctest, which tools/test.sh counts.
echo "100% tests passed, 0 tests failed out of $passed"
