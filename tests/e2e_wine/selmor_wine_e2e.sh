#!/bin/sh
# selmor.exe end to end under Wine: started under a virtual display, it locks
# a temporary folder through the shell's folder browser and the password
# dialog, then unlocks it through the unlock dialog; Windows' own `attrib`
# shows the attributes after each.
#   selmor_wine_e2e.sh SELMOR_EXE SCREENSHOT_DIR
set -u
selmor=$1 shots=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/lib.sh"
. "$here/lib_wine.sh"

if [ "${OSTREL_E2E_INSIDE:-}" != 1 ]; then
  need_tools wine winepath xvfb-run xdotool
  work=$(mktemp -d /tmp/ostrelwinee2eXXXXXX) || fail "no temporary folder"
  trap 'rm -rf "$work"' EXIT
  mkdir "$work/Private" && printf 'kept\n' > "$work/Private/notes.txt"
  mkdir -p "$shots"
  OSTREL_E2E_INSIDE=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$selmor" "$shots" "$work/Private"
  exit $?
fi

folder=$3
windows_folder=$(winepath -w "$folder" 2>/dev/null) || fail "winepath cannot name $folder"

wine "$selmor" &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT

main=$(wait_window '^Ostrel Selmor$')
[ -n "$main" ] || fail "the main window did not open"
shoot "$main" "$shots/selmor.png"

# lock: "Lock Now", the folder, the password twice, Ok
click_in "$main" 76 36
browse_to "$folder" "$shots/selmor-browse.png"
dialog=$(wait_window '^Password$')
[ -n "$dialog" ] || fail "the password dialog did not open"
focus_by_click "$dialog" 200 20
xdotool type --delay 20 'secret one'
xdotool key Tab
xdotool type --delay 20 'secret one'
shoot "$dialog" "$shots/selmor-password.png"
click_in "$dialog" 168 84
close_message "locking" "$shots/selmor-locked.png"

[ -f "$folder/Desktop.ini" ] || fail "no Desktop.ini after locking"
[ -f "$folder/kclck.ini" ] || fail "no kclck.ini after locking"
[ "$(wc -c < "$folder/Desktop.ini")" = 65 ] || fail "Desktop.ini is not the 65 bytes of the lock"
# Wine adds Archive to a file it sets attributes on; the lock sets the rest.
case "$(attributes_of "$windows_folder")" in *S*) ;; *) fail "the folder is not System: $(attributes_of "$windows_folder")" ;; esac
ini_attributes=$(attributes_of "$windows_folder\\Desktop.ini")
case "$ini_attributes" in *S*H* | *H*S*) ;; *) fail "Desktop.ini is not Hidden and System: $ini_attributes" ;; esac
echo "locked: folder $(attributes_of "$windows_folder"), Desktop.ini $ini_attributes"

# unlock: "Unlock", the folder, the password, Ok
click_in "$main" 220 36
browse_to "$folder"
dialog=$(wait_window '^Unlock$')
[ -n "$dialog" ] || fail "the unlock dialog did not open"
focus_by_click "$dialog" 200 20
xdotool type --delay 20 'secret one'
shoot "$dialog" "$shots/selmor-unlock.png"
click_in "$dialog" 128 76
close_message "unlocking"

[ ! -e "$folder/Desktop.ini" ] || fail "Desktop.ini is still there after unlocking"
[ ! -e "$folder/kclck.ini" ] || fail "kclck.ini is still there after unlocking"
case "$(attributes_of "$windows_folder")" in *S* | *H*) fail "the folder is still marked: $(attributes_of "$windows_folder")" ;; esac
[ "$(cat "$folder/notes.txt")" = kept ] || fail "the folder's own file changed"

echo "selmor.exe: lock and unlock through the dialogs, the folder checked with attrib"
