#!/bin/sh
# The README's first command as a user meets it: `scripts/run tarvik` (or
# selmor) with every package there, on this build folder, installs the
# program onto a private /usr/local (and tarvik's polkit action into a private
# copy of polkitd's actions folder) and starts the installed one, which paints
# its window offscreen and ends; tarvik writes its block into a scratch file
# bound over /etc/hosts. A second run installs nothing again. Root only, in a
# private mount namespace: the real system is never touched.
#   run_program_e2e.sh BUILD_DIR PROGRAM
set -u
build=$1 program=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

if [ "${OSTREL_E2E_STAGE:-outer}" = outer ]; then
  [ "$(id -u)" = 0 ] || skip "a private /usr/local needs root"
  need_tools unshare mount tar dpkg-query
  unshare -m true 2>/dev/null || skip "this machine gives no private mount namespace"
  [ -d /usr/share/polkit-1/actions ] || skip "polkitd's actions folder is missing"
  # A test installs no Debian package: scripts/run must find them all there.
  missing=$("$here/../../scripts/setup" --list "$program" | while read -r package; do
    [ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" = "install ok installed" ] || echo "$package"
  done)
  [ -z "$missing" ] || skip "packages missing for $program: $(echo $missing)"
  work=$(mktemp -d) || fail "no temporary folder"
  trap 'rm -rf "$work"' EXIT
  mkdir "$work/local"
  cp -a /usr/share/polkit-1/actions "$work/actions"
  printf '127.0.0.1 localhost\n' >"$work/hosts"
  OSTREL_E2E_STAGE=namespace OSTREL_E2E_WORK="$work" unshare -m "$0" "$@"
  exit $?
fi

work=$OSTREL_E2E_WORK
mount --make-rprivate / && mount --bind "$work/local" /usr/local &&
  mount --bind "$work/actions" /usr/share/polkit-1/actions && mount --bind "$work/hosts" /etc/hosts ||
  fail "cannot set up the private mounts"
export QT_QPA_PLATFORM=offscreen OSTREL_EXIT_AFTER_FIRST_PAINT=1 OSTREL_BUILD_DIR="$build"
run=$here/../../scripts/run

"$run" "$program" >"$work/first.log" 2>&1 || { cat "$work/first.log"; fail "scripts/run $program failed"; }
grep -q "^Installing $program under /usr/local" "$work/first.log" || { cat "$work/first.log"; fail "nothing was installed"; }
[ -x "/usr/local/bin/$program" ] || fail "$program is not installed in /usr/local/bin"
[ -f "/usr/local/share/applications/$program.desktop" ] || fail "no desktop entry for $program"
if [ "$program" = tarvik ]; then
  [ -x /usr/local/libexec/ostrel/tarvik-hosts-helper ] || fail "the helper is not installed"
  [ -f /usr/share/polkit-1/actions/org.ostrel.tarvik.hosts.policy ] || fail "the polkit action is not installed"
  grep -q '^# BEGIN Ostrel Tarvik' /etc/hosts || fail "the installed tarvik wrote no block"
fi

"$run" "$program" >"$work/second.log" 2>&1 || { cat "$work/second.log"; fail "the second scripts/run $program failed"; }
! grep -q "^Installing" "$work/second.log" || fail "the second run installed again: $(cat "$work/second.log")"
echo "scripts/run $program installed $(wc -l <"$build/installed-$program.txt") files and started the installed $program"
