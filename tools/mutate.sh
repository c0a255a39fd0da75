#!/usr/bin/env bash
# A mutation check, run by hand: puts each listed mistake into the code, one at a time,
# rebuilds, runs the native suite (and, when that passes, the unprivileged stage), puts the
# code back, and prints the mistakes no test caught and "N caught of M".
#
#   tools/mutate.sh [LIST]            (default: tests/mutants.txt; build folder: build/)
#   MUTATE_ONLY=REGEX tools/mutate.sh  only the mutants whose heading matches REGEX
#
# To be quick on a small machine, each mutant is first tried on the core test program
# alone, its slowest tests last (MUTATE_SLOW, a GoogleTest filter), stopping at the first
# failure; only a mutant that passes there is built whole and given to ctest and the
# unprivileged stage, whose verdict counts.
#
# LIST holds blocks of three lines, blank lines and "#" comments between them:
#   @ FILE [N] what the mistake is
#   - the exact text of a line of FILE (leading and trailing blanks aside)
#   + the text that takes its place (its indentation is kept)
# A line is found by its text, not its number, so the list survives edits elsewhere. When
# the text is on more than one line, N (1, 2, ...) says which; a mutant whose line is not
# found, or not found once without N, is "stale": reported and counted apart.
set -uo pipefail
cd "$(dirname "$0")/.."
list=${1:-tests/mutants.txt}
build=${MUTATE_BUILD:-build}
only=${MUTATE_ONLY:-}
# What the suite runs: the two test programs and what they link.
targets=(dirloom_core_tests dirloom_window_tests)
slow=${MUTATE_SLOW:-DryRunPropertyTest.*:NothingLostTest.*:LimitsTest.MillionLine*:LimitsTest.Garbage*}

[[ -f $list ]] || { echo "no mutant list $list" >&2; exit 2; }
[[ -d $build ]] || { echo "no build folder $build: build it first" >&2; exit 2; }

work=$(mktemp -d)
backup=""  # the file now mutated, when one is
restore() {
  if [[ -n $backup ]]; then
    # Copied back without its old time stamp, so the next build compiles it again.
    cmp -s "$work/original" "$backup" || cat "$work/original" >"$backup"
    backup=""
  fi
}
trap 'restore; rm -rf -- "$work"' EXIT
trap 'echo; echo "interrupted: the code is put back"; exit 130' INT TERM

# Mutant N of the list to FILE: prints "file<TAB>occurrence<TAB>heading", and writes the
# old and new line texts to $work/old and $work/new.
parse() {
  python3 - "$list" "$work" <<'EOF'
import sys
path, work = sys.argv[1], sys.argv[2]
mutants, current = [], None
for number, raw in enumerate(open(path, encoding="utf-8"), 1):
    line = raw.rstrip("\n")
    if line.startswith("@ "):
        words = line[2:].split(None, 2)
        which = words[1] if len(words) > 1 and words[1].isdigit() else "0"
        current = {"file": words[0], "which": which, "title": line[2:], "at": number}
        mutants.append(current)
    elif line.startswith("- ") and current is not None:
        current["old"] = line[2:]
    elif line.startswith("+") and current is not None:
        current["new"] = line[2:] if line.startswith("+ ") else ""
    elif line.strip() and not line.startswith("#"):
        sys.exit(f"{path}:{number}: not a mutant line: {line}")
with open(f"{work}/mutants", "w", encoding="utf-8") as out:
    for i, m in enumerate(mutants):
        if "old" not in m or "new" not in m:
            sys.exit(f"{path}:{m['at']}: a mutant needs a '-' and a '+' line")
        open(f"{work}/old.{i}", "w", encoding="utf-8").write(m["old"])
        open(f"{work}/new.{i}", "w", encoding="utf-8").write(m["new"])
        out.write(f"{i}\t{m['file']}\t{m['which']}\t{m['title']}\n")
EOF
}

# Applies mutant I to FILE; exits 3 when its line is stale.
apply() {
  python3 - "$1" "$2" "$3" "$work" <<'EOF'
import sys
i, file, which, work = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
old = open(f"{work}/old.{i}", encoding="utf-8").read().strip()
new = open(f"{work}/new.{i}", encoding="utf-8").read()
lines = open(file, encoding="utf-8").read().split("\n")
found = [k for k, line in enumerate(lines) if line.strip() == old]
if (which == 0 and len(found) != 1) or (which > 0 and len(found) < which):
    print(f"found {len(found)} times", file=sys.stderr)
    sys.exit(3)
k = found[max(which, 1) - 1]
indent = lines[k][: len(lines[k]) - len(lines[k].lstrip())]
lines[k] = indent + new.strip() if new.strip() else ""
open(file, "w", encoding="utf-8").write("\n".join(lines))
EOF
}

parse || exit 2
caught=0
total=0
stale=()
survivors=()
start=$(date +%s)
while IFS=$'\t' read -r i file which title; do
  [[ -z $only || $title =~ $only ]] || continue
  if [[ ! -f $file ]]; then
    stale+=("$title (no such file)")
    continue
  fi
  cp "$file" "$work/original"
  backup=$file
  if ! apply "$i" "$file" "$which" 2>"$work/why"; then
    restore
    stale+=("$title ($(cat "$work/why"))")
    continue
  fi
  total=$((total + 1))
  began=$(date +%s)
  verdict=caught
  core=$(realpath "$build")/bin/dirloom_core_tests
  if ! cmake --build "$build" -j2 --target dirloom_core_tests >"$work/build.log" 2>&1; then
    verdict="caught (does not build)"
  elif ! (cd "$work" && timeout 300 "$core" --gtest_fail_fast --gtest_brief=1 \
            --gtest_filter="-$slow" >"$work/quick.log" 2>&1); then
    verdict=caught
  elif ! cmake --build "$build" -j2 --target "${targets[@]}" >"$work/build.log" 2>&1; then
    verdict="caught (does not build)"
  elif (cd "$build" && QT_QPA_PLATFORM=offscreen ctest -j2 --timeout 300 --stop-on-failure \
          >"$work/test.log" 2>&1); then
    if tools/test-unprivileged.sh "$build" >"$work/unprivileged.log" 2>&1; then
      verdict=SURVIVED
    fi
  fi
  restore
  if [[ $verdict == SURVIVED ]]; then
    survivors+=("$title")
  else
    caught=$((caught + 1))
  fi
  printf '%-9s %4ss  %s\n' "${verdict%% *}" $(($(date +%s) - began)) "$title"
done <"$work/mutants"

# The build and test results left behind are the code's own again.
echo "rebuilding the unmutated code"
cmake --build "$build" -j2 --target "${targets[@]}" >/dev/null 2>&1 ||
  echo "the unmutated code does not build: see cmake --build $build" >&2

echo
if ((${#survivors[@]} > 0)); then
  echo "Survivors:"
  printf '  %s\n' "${survivors[@]}"
fi
if ((${#stale[@]} > 0)); then
  echo "Stale (line not found; not counted):"
  printf '  %s\n' "${stale[@]}"
fi
echo "$caught caught of $total ($((${#stale[@]})) stale) in $(($(date +%s) - start))s"
((${#survivors[@]} == 0 && ${#stale[@]} == 0))
