#!/bin/bash
# Kills the hosts writer (a window's edit, run as hosts_edit_probe) and the
# privileged helper at the first and at a middle occurrence of every system
# call each makes, with strace's fault injection; on the rename path and on
# the in-place path (a file bound over the hosts file in a private mount
# namespace, as in a container). After each kill the next write must succeed,
# leave no temporary file or undo record, and the file must hold the old or
# the new content, each with the next write's change.
# Usage: kill_sweep_test.sh PROBE HELPER HELPER_HOSTS
set -u
probe=$1 helper=$2 helper_hosts=$3
helper_folder=$(dirname "$helper_hosts")
helper_base=$(basename "$helper_hosts")

if ! command -v strace >/dev/null; then
  echo "SKIP: strace is not installed (Debian strace)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"; rm -f "$helper_hosts"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The file before: other lines, and a block large enough to be read in pieces.
{
  printf '127.0.0.1\tlocalhost\n::1 localhost ip6-localhost\n# BEGIN Ostrel Tarvik\n'
  for i in $(seq 1 3000); do printf '127.0.0.1       name-%d.example\n' "$i"; done
  printf '# END Ostrel Tarvik\n10.0.0.7 printer\n'
} >"$work/old"

# Runs one edit step ("add NAME", "remove NAME") as the writer or the helper
# on the file at $2 (the helper always writes its own path), with any strace
# options after. The killed edit removes a name, so the file shrinks and a
# rewrite in place cut short leaves a mix of old and new bytes.
run_edit() {
  local who=$1 file=$2 step=$3 name=$4
  shift 4
  if [ "$who" = writer ]; then
    "$@" "$probe" "$file" "$step" "$name"
  else
    printf '%s %s\nend\n' "$step" "$name" | "$@" "$helper" >/dev/null
  fi
}
killed_edit="remove name-1.example"
next_edit="add next.example"

# The contents a write may leave: computed by the programs themselves.
expect() {
  cp "$work/old" "$work/e"
  "$probe" "$work/e" $killed_edit && cp "$work/e" "$work/new"
  "$probe" "$work/e" $next_edit && cp "$work/e" "$work/new_next"
  cp "$work/old" "$work/e"
  "$probe" "$work/e" $next_edit && cp "$work/e" "$work/old_next"
  rm -f "$work/e"
}
expect || { echo "the probe cannot write"; exit 1; }

# Runs a command line (a string of run_edit and its words) on $target, with
# $content bound over it first when $mounted is set.
in_place() {
  local target=$1 content=$2 mounted=$3 command=$4
  if [ -z "$mounted" ]; then
    $command
    return
  fi
  : >"$target"
  unshare -m --propagation private bash -c "$(declare -f run_edit); probe='$probe' helper='$helper';
    mount --bind '$content' '$target' || exit 90
    $command"
}

# The system calls a run makes, with how often: "name count" lines.
syscalls_of() {
  local who=$1 target=$2 content=$3 mounted=$4
  cp "$work/old" "$content"
  in_place "$target" "$content" "$mounted" "run_edit $who $target $killed_edit strace -f -qq -o $work/trace" || return 1
  sed -nE 's/^[0-9]+ +([a-z0-9_]+)\(.*/\1/p' "$work/trace" | sort | uniq -c | awk '{print $2, $1}'
}

# Leftovers of ours beside the file: temporaries and an undo record.
leftovers() {
  local folder=$1 base=$2
  find "$folder" -maxdepth 1 -name ".$base.tarvik*" -printf '%f\n'
}

# One kill and the next write, on the rename path ($mounted empty) or in place.
# $target is the file the program writes; $content where its bytes are seen.
sweep_one() {
  local who=$1 call=$2 when=$3 target=$4 content=$5 mounted=$6
  cp "$work/old" "$content"
  local killed="run_edit $who $target $killed_edit strace -f -qq -o /dev/null -e trace=$call -e inject=$call:signal=KILL:when=$when"
  local next="run_edit $who $target $next_edit"
  if [ -n "$mounted" ]; then
    # In place, a kill may leave the file half rewritten: the next write undoes it.
    in_place "$target" "$content" "$mounted" "$killed >/dev/null 2>&1; $next" >"$work/next_out" 2>&1
  else
    $killed >/dev/null 2>&1
    if ! cmp -s "$content" "$work/old" && ! cmp -s "$content" "$work/new"; then
      fail "$who killed at $call #$when left a file neither old nor new"
    fi
    $next >"$work/next_out" 2>&1
  fi
  local status=$?
  [ $status -eq 90 ] && { echo "SKIP: a bind mount is refused here"; exit 77; }
  [ $status -eq 0 ] || fail "$who: the write after a kill at $call #$when failed: $(cat "$work/next_out")"
  if ! cmp -s "$content" "$work/old_next" && ! cmp -s "$content" "$work/new_next"; then
    fail "$who killed at $call #$when${mounted:+ (in place)}: after the next write the file is neither old nor new"
  fi
  local left
  left=$(leftovers "$(dirname "$target")" "$(basename "$target")")
  [ -z "$left" ] || fail "$who killed at $call #$when: left after the next write: $left"
}

sweep() {
  local who=$1 target=$2 content=$3 mounted=$4
  local list calls=0
  list=$(syscalls_of "$who" "$target" "$content" "$mounted") || { fail "$who does not run under strace"; return; }
  [ -n "$list" ] || { echo "SKIP: a bind mount is refused here"; exit 77; }
  while read -r call count; do
    for when in 1 $(((count + 1) / 2)); do
      sweep_one "$who" "$call" "$when" "$target" "$content" "$mounted"
      [ "$count" -eq 1 ] && break
    done
    calls=$((calls + 1))
  done <<<"$list"
  local way=renamed
  [ -n "$mounted" ] && way="in place"
  echo "$who, $way: killed at $calls system calls: $(echo $list | tr '\n' ' ')"
}

sweep writer "$work/hosts" "$work/hosts" ""
sweep helper "$helper_hosts" "$helper_hosts" ""
if [ "$(id -u)" -ne 0 ] || ! command -v unshare >/dev/null; then
  echo "in-place path skipped: a private mount namespace needs root and unshare"
else
  sweep writer "$work/hosts" "$work/source" mounted
  sweep helper "$helper_hosts" "$work/source" mounted
fi
echo "$failures failures"
[ $failures -eq 0 ]
