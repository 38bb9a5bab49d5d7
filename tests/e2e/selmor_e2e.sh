#!/bin/sh
# selmor end to end: started under a virtual display, it locks a temporary
# folder through the folder chooser and the password dialog, then unlocks it
# through the unlock dialog; the folder's files and attributes are checked
# after each.
#   selmor_e2e.sh SELMOR SCREEN_GRAB SCREENSHOT_DIR
set -u
selmor=$1 grab=$2 shots=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

if [ "${OSTREL_E2E_INSIDE:-}" != 1 ]; then
  need_tools xvfb-run xdotool python3
  work=$(mktemp -d) || fail "no temporary folder"
  trap 'rm -rf "$work"' EXIT
  mkdir "$work/Private" && printf 'kept\n' > "$work/Private/notes.txt"
  python3 -c 'import os, sys; os.setxattr(sys.argv[1], "user.ostrel-probe", b"1")' "$work/Private" 2>/dev/null ||
    skip "the temporary folder's file system keeps no extended attributes"
  mkdir -p "$shots"
  OSTREL_E2E_INSIDE=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$selmor" "$grab" "$shots" "$work/Private"
fi

folder=$4
# A virtual display runs no desktop, so no desktop chooser either: Qt's generic
# theme makes the programs fall back to Qt's own dialog, which keys can drive.
export QT_QPA_PLATFORMTHEME=generic
dos_attributes() {
  python3 -c 'import os, sys
try: print(os.getxattr(sys.argv[1], "user.DOSATTRIB").split(b"\0")[0].decode())
except OSError: print("none")' "$1"
}

"$selmor" &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT

main=$(wait_window '^Ostrel Selmor$')
[ -n "$main" ] || fail "the main window did not open"
shoot "$main" "$shots/selmor.png"

# Chooses the folder in the desktop's chooser: the path typed into its name field.
choose_folder() {
  chooser=$(wait_window "^$1\$")
  [ -n "$chooser" ] || fail "the chooser \"$1\" did not open"
  focus_window "$chooser"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 10 "$folder"
  xdotool key Return
  wait_until window_gone "^$1\$" || fail "the chooser \"$1\" did not close"
}

# Closes the message box titled Selmor with its OK button.
close_message() {
  box=$(wait_window '^Selmor$')
  [ -n "$box" ] || fail "no message box after $1"
  focus_window "$box"
  xdotool key Return
  wait_until window_gone '^Selmor$' || fail "the message box after $1 did not close"
}

# lock: "Lock Now", the folder, the password twice, Ok
click_in "$main" 76 36
choose_folder 'Lock the Folder'
dialog=$(wait_window '^Password$')
[ -n "$dialog" ] || fail "the password dialog did not open"
focus_window "$dialog"
xdotool type --delay 10 'secret one'
xdotool key Tab
xdotool type --delay 10 'secret one'
shoot "$dialog" "$shots/selmor-password.png"
click_in "$dialog" 168 84
close_message "locking"

[ -f "$folder/Desktop.ini" ] || fail "no Desktop.ini after locking"
[ -f "$folder/kclck.ini" ] || fail "no kclck.ini after locking"
[ "$(dos_attributes "$folder")" = 0x4 ] || fail "the folder is not marked System: $(dos_attributes "$folder")"
[ "$(wc -c < "$folder/Desktop.ini")" = 65 ] || fail "Desktop.ini is not the 65 bytes of the lock"

# unlock: "Unlock", the folder, the password, Ok
click_in "$main" 220 36
choose_folder 'Unlock the Folder'
dialog=$(wait_window '^Unlock$')
[ -n "$dialog" ] || fail "the unlock dialog did not open"
focus_window "$dialog"
xdotool type --delay 10 'secret one'
shoot "$dialog" "$shots/selmor-unlock.png"
click_in "$dialog" 128 76
close_message "unlocking"

[ ! -e "$folder/Desktop.ini" ] || fail "Desktop.ini is still there after unlocking"
[ ! -e "$folder/kclck.ini" ] || fail "kclck.ini is still there after unlocking"
case "$(dos_attributes "$folder")" in 0x0 | none) ;; *) fail "the folder is still marked: $(dos_attributes "$folder")" ;; esac
[ "$(cat "$folder/notes.txt")" = kept ] || fail "the folder's own file changed"

echo "selmor: lock and unlock through the dialogs, the folder checked"
