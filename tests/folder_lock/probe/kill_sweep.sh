#!/usr/bin/env bash
# A lock or unlock killed at any system call loses nothing: for every system
# call selmor_probe makes while locking (and while unlocking), it is killed at
# the first and at a middle occurrence (strace's fault injection), then the
# user tries again. The folder must end as it was, every file with its bytes
# and attributes, with no journal and no temporary file (the lock file's holds
# the encoded password) left at any time after the next lock or unlock.
#   kill_sweep.sh SELMOR_PROBE
set -u
probe=$1
if ! command -v strace >/dev/null; then
  echo "SKIPPED: strace is not installed (scripts/packages.txt lists it)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/chosen
password="pass word"
failures=0 points=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Journals and temporary files: what a kill may leave and the next run removes.
leftovers() { ls -A "$folder" | grep -E '^\.kclck-journal$|\.tmp-[0-9a-f]{16}$'; }

fresh() { # direction fixture
  rm -rf "$folder"
  "$probe" prepare "$folder" "$2" || { echo "cannot prepare $folder"; exit 1; }
  original=$("$probe" describe "$folder")
  if [ "$1" = unlock ]; then "$probe" lock "$folder" "$password" >/dev/null || { echo "cannot lock"; exit 1; }; fi
}

# The syscalls one whole run makes, each with its number of occurrences.
syscalls_of() { # direction fixture
  fresh "$1" "$2"
  strace -qq -o "$work/trace" "$probe" "$1" "$folder" "$password" >/dev/null || { echo "the plain $1 failed"; exit 1; }
  sed -n 's/^\([a-z0-9_]*\)(.*/\1/p' "$work/trace" | sort | uniq -c
}

# After the kill, the user tries again: the same direction, then, after a
# lock, the unlock. Every step must succeed or be told as already done.
check_after_kill() { # direction where
  local next
  next=$("$probe" "$1" "$folder" "$password")
  case "$1:$?" in
    *:0 | lock:3 | unlock:3) ;;
    *) fail "$2: the next $1 said: $next" ;;
  esac
  [ -z "$(leftovers)" ] || fail "$2: left after the next $1: $(leftovers | tr '\n' ' ')"
  if [ "$1" = lock ]; then
    next=$("$probe" unlock "$folder" "$password") || fail "$2: the unlock after it said: $next"
  fi
  [ "$("$probe" describe "$folder")" = "$original" ] ||
    fail "$2: the folder is not as it was:"$'\n'"$("$probe" describe "$folder")"$'\n'"expected:"$'\n'"$original"
}

for direction in lock unlock; do
  for fixture in own none; do
    while read -r count name; do
      for when in $(printf '%s\n' 1 $(((count + 1) / 2)) | sort -un); do
        fresh "$direction" "$fixture"
        strace -qq -o /dev/null -e trace="$name" -e inject="$name":signal=KILL:when="$when" \
          "$probe" "$direction" "$folder" "$password" >/dev/null 2>&1
        points=$((points + 1))
        check_after_kill "$direction" "$direction ($fixture Desktop.ini) killed at $name #$when"
      done
    done < <(syscalls_of "$direction" "$fixture")
  done
done
echo "$points kill points, $failures failures"
[ "$failures" = 0 ]
