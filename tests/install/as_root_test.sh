#!/usr/bin/env bash
# How the set-up scripts gain root for a user who is not root: through sudo
# where it is installed, and where it is not, by saying which command to give
# su, without running anything. A fake `id` makes the user not root, a fake
# `sudo` records what it was asked to run.
#   as_root_test.sh SOURCE
set -uo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAILED: $*" >&2; status=1; }

mkdir "$work/bin" "$work/with-sudo"
printf '#!/bin/sh\necho 1000\n' >"$work/bin/id"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s/sudo-args"\n' "$work" >"$work/with-sudo/sudo"
chmod +x "$work/bin/id" "$work/with-sudo/sudo"
for tool in sh cat; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
script='apt-get install -y pkexec'

# No sudo: nothing runs, the su command is given, the caller is told it failed.
PATH=$work/bin "$BASH" -c '. "$1"; as_root "Installing pkexec" "$2"' sh "$source/scripts/as_root.sh" "$script" \
  >"$work/out" 2>"$work/err"
[ $? -ne 0 ] || fail "without sudo, as_root reported success"
grep -qF "Installing pkexec needs administrator rights, and sudo is not installed." "$work/err" ||
  fail "without sudo, it does not say why: $(cat "$work/err")"
grep -qxF "  su -c '$script'" "$work/err" || fail "without sudo, it does not give the su command: $(cat "$work/err")"

# With sudo: the script goes to sudo whole, for one password.
PATH=$work/with-sudo:$work/bin "$BASH" -c '. "$1"; as_root "Installing pkexec" "$2"' sh "$source/scripts/as_root.sh" \
  "$script" || fail "with sudo, as_root failed"
[ "$(cat "$work/sudo-args" 2>/dev/null)" = "$(printf 'sh\n-c\n%s' "$script")" ] ||
  fail "sudo was not asked to run the script: $(cat "$work/sudo-args" 2>/dev/null)"

[ "$status" -ne 0 ] || echo "as_root: through sudo, or the su command where there is none"
exit "$status"
