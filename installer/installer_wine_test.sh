#!/bin/sh
# The installer under Wine: a silent install into a folder of its own, both
# programs started from there under a virtual display, then a silent uninstall
# that removes what was installed and leaves tarvik's block in the hosts file.
#   installer_wine_test.sh SETUP_EXE ARCH
set -u
setup=$1 arch=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/e2e/lib.sh"
wine() { "$here/../scripts/wine" "$@"; }
winepath() { wine winepath.exe "$@"; }

if [ "${OSTREL_E2E_INSIDE:-}" != 1 ]; then
  need_tools wine winepath xvfb-run xdotool
  [ -f "$setup" ] || fail "no installer at $setup"
  OSTREL_E2E_INSIDE=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

export WINEDEBUG=${WINEDEBUG:--all}
folder="C:\\ostrel-installer-test-$arch"
unix_folder=$(winepath -u "$folder" 2>/dev/null) || fail "winepath cannot name $folder"
rm -rf "$unix_folder"

wine "$setup" /S "/D=$folder" || fail "the silent install failed"
for file in tarvik.exe selmor.exe LICENSE.txt uninstall.exe; do
  [ -f "$unix_folder/$file" ] || fail "the install holds no $file"
done
menu=$(winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Ostrel' 2>/dev/null)
[ -f "$menu/tarvik.lnk" ] && [ -f "$menu/selmor.lnk" ] || fail "no Start-menu shortcuts in $menu"

# Each program from the installed place: its window opens, then it is closed.
start_and_close() {
  wine "$folder\\$1" &
  pid=$!
  window=$(wait_window "$2")
  [ -n "$window" ] || { kill "$pid" 2>/dev/null; fail "$1 opened no window \"$2\""; }
  # Alt+F4 reaches the window as a close request; windowclose would only
  # destroy Wine's X window and leave the program running without it.
  xdotool key --window "$window" alt+F4
  wait_until window_gone "$2" || { kill "$pid" 2>/dev/null; fail "$1 did not close"; }
  wait "$pid" 2>/dev/null
  echo "started and closed $1"
}
start_and_close selmor.exe '^Ostrel Selmor$'
start_and_close tarvik.exe '^Ostrel - Tarvik$'
hosts=$(winepath -u 'C:\windows\system32\drivers\etc\hosts')
grep -q '^# BEGIN Ostrel Tarvik' "$hosts" || fail "tarvik wrote no block into $hosts"

wine "$folder\\uninstall.exe" /S || fail "the silent uninstall failed"
# The uninstaller runs from a copy of itself and returns at once: wait for it
# to remove the folder, then the shortcuts.
wait_until sh -c '[ ! -e "$1" ]' sh "$unix_folder" || fail "the uninstall left $unix_folder"
wait_until sh -c '[ ! -e "$1" ]' sh "$menu" || fail "the uninstall left the Start-menu folder $menu"
grep -q '^# BEGIN Ostrel Tarvik' "$hosts" || fail "the uninstall touched tarvik's block in the hosts file"
echo "installed, started, uninstalled"
