#!/usr/bin/env bash
# The slow-share cases of bench/run: 2,110 folders (10 x 10 x 20) on a FUSE file system
# that waits DELAY_US in each call (bench/slow_fs.c), with the kernel keeping names for
# 1 s and with no caching, new and all existing. Prints seconds and calls per folder. Then
# the same trees while another program moves one of their folders (grade-3) shortly after
# the run starts: prints whether every listed folder is at its listed place at the end,
# and what the run said.
#
# Usage: bench/slow_share.sh DIRLOOM_CLI WORK_DIR   (SLOW_SHARE_DELAY_US, default 1000;
#        SLOW_SHARE_COMMANDS="dirloom-jobs-1 dirloom" runs only those commands;
#        SLOW_SHARE_BASELINE=OTHER_DIRLOOM_CLI adds the command "baseline", that program
#        run as dirloom is, e.g. a build of an earlier commit, to compare times and calls)
set -euo pipefail
cli=$1
work=$2
repo=$(cd "$(dirname "$0")/.." && pwd)
delay=${SLOW_SHARE_DELAY_US:-1000}
cc -O2 -Wall -o "$work/slow_fs" "$repo/bench/slow_fs.c" $(pkg-config --cflags --libs fuse3)

backing=$work/share-backing
mount=$work/share
counts=$work/share-counts
mkdir -p "$backing" "$mount"
run=0
fs_pid=
unmount() {
  [[ -n $fs_pid ]] || return 0
  fusermount3 -u "$mount" 2>/dev/null || umount -l "$mount" 2>/dev/null || true
  wait "$fs_pid" 2>/dev/null || true
  fs_pid=
}
trap unmount EXIT

# The 2,110 folders under ROOT, parents first.
write_list() { # ROOT FILE
  python3 - "$1" "$2" <<'PY'
import sys
root, out = sys.argv[1], sys.argv[2]
with open(out, "w") as f:
    for a in range(10):
        f.write(f"{root}/grade-{a}\n")
        for b in range(10):
            f.write(f"{root}/grade-{a}/class-{b}\n")
            for c in range(20):
                f.write(f"{root}/grade-{a}/class-{b}/pupil-{c:02}\n")
PY
}

calls() { # prints the calls since the last reset
  kill -USR1 "$fs_pid"
  for _ in $(seq 50); do [[ -s $counts ]] && break; sleep 0.1; done
  awk '{ s += $2; k = k sprintf("%s %s ", $1, $2) } END { print s; print k > "/dev/stderr" }' \
    "$counts" 2>"$work/share-kinds"
  rm -f "$counts"
}

measure() { # LABEL EXISTING(0/1)
  local label=$1 existing=$2
  run=$((run + 1))
  local root=$mount/run-$run list=$work/share-list-$run
  write_list "$root" "$list"
  mkdir "$backing/run-$run"  # the folder the list is in is there: 2,110 are to be made
  # All existing: made on the disk behind the share, so the kernel has seen none of them.
  if ((existing)); then sed "s|^$mount|$backing|" "$list" | xargs -d '\n' mkdir -p --; fi
  calls >/dev/null
  local start end
  start=$(date +%s.%N)
  case $label in
    dirloom-jobs-1) "$cli" --jobs 1 "$list" >/dev/null ;;
    dirloom) "$cli" "$list" >/dev/null ;;
    baseline) "$SLOW_SHARE_BASELINE" "$list" >/dev/null ;;
    xargs-mkdir-p) xargs -d '\n' mkdir -p -- <"$list" ;;
    xargs-P16) xargs -d '\n' -P16 -n50 mkdir -p -- <"$list" ;;
    python-makedirs)
      python3 -c 'import os, sys
for line in open(sys.argv[1]): os.makedirs(line.rstrip("\n"), exist_ok=True)' "$list" ;;
  esac
  end=$(date +%s.%N)
  local total
  total=$(calls)
  [[ $(find "$backing/run-$run" -type d | wc -l) == 2111 ]] || echo "   $label: folders missing!"
  printf '| %-16s | %7.2f s | %5.2f | %s|\n' "$label" "$(echo "$end - $start" | bc)" \
    "$(echo "scale=2; $total / 2110" | bc)" "$(cat "$work/share-kinds")"
}

# A run during which another program moves grade-3, through the share, as soon as the run
# has made a folder in it (on an existing tree: 30 ms after the start, when the run is
# among the grades' first folders). Nothing is ever removed, so the folders made before
# the move stay in grade-3.moved; every listed folder must be at its listed place at the
# end, or named as failed. A move that came only as the run ended (its process gone or
# ending) tests nothing, and says so.
moved() { # LABEL EXISTING(0/1)
  local label=$1 existing=$2
  run=$((run + 1))
  local root=$mount/run-$run list=$work/share-list-$run out=$work/share-out-$run
  local mirror=$backing/run-$run
  write_list "$root" "$list"
  mkdir "$mirror"
  if ((existing)); then sed "s|^$mount|$backing|" "$list" | xargs -d '\n' mkdir -p --; fi
  calls >/dev/null
  local program=$cli start end status=0 moved=no
  [[ $label == baseline ]] && program=$SLOW_SHARE_BASELINE
  start=$(date +%s.%N)
  "$program" "$list" >"$out" 2>&1 &
  local pid=$!
  if ((existing)); then sleep 0.03; fi
  for _ in $(seq 4000); do
    if [[ -d $mirror/grade-3/class-0 ]]; then
      mv -- "$root/grade-3" "$root/grade-3.moved" 2>/dev/null && moved=yes
      # Late when the run was no longer running then: gone, or a zombie.
      if [[ $moved == yes ]] &&
        { [[ ! -e /proc/$pid ]] || grep -qs '^[0-9]* (.*) [ZX]' "/proc/$pid/stat"; }; then
        moved=late
      fi
      break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.002
  done
  wait "$pid" || status=$?
  end=$(date +%s.%N)
  local total in_place left said
  total=$(calls)
  in_place=$(sed "s|^$mount|$backing|" "$list" | while IFS= read -r folder; do
    [[ -d $folder ]] && echo || true; done | wc -l)
  left=$( (! [[ -d $mirror/grade-3.moved ]] || find "$mirror/grade-3.moved" -type d) | wc -l)
  said=$(head -c 60 "$out" | head -1)
  [[ $(wc -l <"$out") -gt 1 ]] && said="$said (+$(($(wc -l <"$out") - 1)) lines)"
  printf '| %-10s | %-5s | %4s of 2110 | %5s | %-40s | %7.2f s | %5.2f |\n' "$label" "$moved" \
    "$in_place" "$left" "$said" "$(echo "$end - $start" | bc)" "$(echo "scale=2; $total / 2110" | bc)"
  if ((in_place < 2110)) && [[ $moved != late && $(cat "$out") == Done. ]]; then
    echo "   $label: said \"Done.\" alone with $((2110 - in_place)) listed folders missing!"
  fi
  if ((status != 0)) && [[ $(cat "$out") == Done. ]]; then echo "   $label: exit status $status"; fi
}

# Mounts the slow share with CACHE seconds of kept names (0: none), and waits until it is up.
mount_share() {
  "$work/slow_fs" "$backing" "$mount" "$delay" "$1" "$counts" &
  fs_pid=$!
  for _ in $(seq 50); do mountpoint -q "$mount" && break; sleep 0.1; done
}

for cache in 1 0; do
  mount_share "$cache"
  for existing in 0 1; do
    echo
    echo "== slow share: 2,110 folders (10 x 10 x 20), $((delay / 1000)) ms per call," \
      "caching $([[ $cache == 0 ]] && echo off || echo "${cache} s"), $([[ $existing == 1 ]] && echo "all existing" || echo new)"
    echo "| command          | seconds   | calls per folder | calls by kind |"
    for label in ${SLOW_SHARE_COMMANDS:-dirloom-jobs-1 dirloom ${SLOW_SHARE_BASELINE:+baseline} xargs-mkdir-p xargs-P16 python-makedirs}; do
      measure "$label" "$existing"
    done
  done
  unmount
done

for cache in 1 0; do
  mount_share "$cache"
  for existing in 0 1; do
    echo
    echo "== slow share, grade-3 moved by another program during the run: 2,110 folders," \
      "$((delay / 1000)) ms per call, caching $([[ $cache == 0 ]] && echo off || echo "${cache} s")," \
      "$([[ $existing == 1 ]] && echo "all existing" || echo new)"
    echo "| command    | moved | listed in place | left in grade-3.moved | said | seconds | calls per folder |"
    for label in dirloom ${SLOW_SHARE_BASELINE:+baseline}; do moved "$label" "$existing"; done
  done
  unmount
done
