#!/bin/sh
# selmor end to end against a real Samba server: a throw-away smbd on
# 127.0.0.1 and a free high port, with its own smb.conf, lock, state and log
# folders in a temporary folder and "store dos attributes = yes". A Windows
# client's part is played by smbclient: it makes the folder, sees it locked,
# changes attributes while it is locked, and sees it unlocked. selmor is
# driven through its window under a virtual display, as in selmor_e2e.sh.
#   selmor_smb_e2e.sh SELMOR SCREEN_GRAB SCREENSHOT_DIR
set -u
selmor=$1 grab=$2 shots=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
PATH=$PATH:/usr/sbin:/sbin

# One command of the client on the share, in a fresh connection each time.
client() {
  timeout 30 smbclient "//127.0.0.1/share" -p "$port" -s "$conf" -N -c "$1" 2>&1
}

if [ "${OSTREL_E2E_INSIDE:-}" != 1 ]; then
  need_tools xvfb-run xdotool python3 smbclient
  command -v smbd >/dev/null 2>&1 || skip "the server cannot start: smbd is not installed"
  work=$(mktemp -d) || fail "no temporary folder"
  smbd_pid=
  trap '[ -n "$smbd_pid" ] && kill "$smbd_pid" 2>/dev/null && wait "$smbd_pid" 2>/dev/null; rm -rf "$work"' EXIT
  mkdir "$work/share" "$work/private" "$work/lock" "$work/state" "$work/cache" "$work/pid" "$work/log" \
    "$work/ncalrpc"
  python3 -c 'import os, sys; os.setxattr(sys.argv[1], "user.ostrel-probe", b"1")' "$work/share" 2>/dev/null ||
    skip "the temporary folder's file system keeps no extended attributes"
  port=$(python3 -c 'import socket
s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])') || fail "no free port"
  conf=$work/smb.conf
  cat > "$conf" <<EOF
[global]
  netbios name = OSTRELE2E
  workgroup = OSTREL
  server role = standalone server
  interfaces = 127.0.0.1
  bind interfaces only = yes
  smb ports = $port
  private dir = $work/private
  lock directory = $work/lock
  state directory = $work/state
  cache directory = $work/cache
  pid directory = $work/pid
  ncalrpc dir = $work/ncalrpc
  log file = $work/log/log.%m
  passdb backend = tdbsam:$work/private/passdb.tdb
  map to guest = Bad User
  guest account = $(id -un)
  load printers = no
  printcap name = /dev/null
  disable spoolss = yes
  server min protocol = SMB2_02
[share]
  path = $work/share
  read only = no
  guest ok = yes
  guest only = yes
  store dos attributes = yes
EOF
  # In a process group of its own, which smbd signals as a whole when it stops.
  smbd --foreground --debug-stdout -s "$conf" > "$work/log/smbd.out" 2>&1 &
  smbd_pid=$!
  answers() { kill -0 "$smbd_pid" 2>/dev/null && client 'ls' >/dev/null 2>&1; }
  if ! wait_until answers; then
    reason=$(tail -n 3 "$work/log/smbd.out" | tr '\n' ' ')
    skip "the server cannot start on 127.0.0.1:$port (as $(id -un)): $reason"
  fi
  echo "smbd $(smbd --version) answers on 127.0.0.1:$port"
  mkdir -p "$shots"
  OSTREL_E2E_INSIDE=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$selmor" "$grab" "$shots" "$work" "$port"
  exit $?
fi

work=$4 port=$5
conf=$work/smb.conf
share=$work/share
folder=$share/fromclient

# The attribute word as the client sees it: "SD (14)" gives 14, in hexadecimal.
attributes() { client "allinfo $1" | sed -n 's/^attributes: .*(\([0-9a-f]*\))$/\1/p'; }
creation() { client "allinfo $1" | sed -n 's/^create_time: *//p'; }
record() {
  python3 -c 'import os, sys
try: print(os.getxattr(sys.argv[1], "user.DOSATTRIB").hex())
except OSError: print("none")' "$1"
}
show() { echo "$1: attributes $(client "allinfo $2" | sed -n 's/^attributes: //p'), created $(creation "$2")"; }

# A Windows client makes the folder and a file in it.
printf 'kept\n' > "$work/notes.txt"
client "mkdir fromclient; put $work/notes.txt fromclient/notes.txt" >/dev/null || fail "the client could not make the folder"
[ -d "$folder" ] || fail "the folder made by the client is not on the share"
begin_attributes=$(attributes fromclient)
begin_creation=$(creation fromclient)
begin_record=$(record "$folder")
[ "$begin_attributes" = 10 ] || fail "the client's new folder is not a plain Directory: $begin_attributes"
case "$begin_record" in 0000*) ;; *) fail "Samba wrote no record of its own: $begin_record" ;; esac
show "made by the client" fromclient
echo "its record: $begin_record"

"$selmor" &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT
main=$(wait_window '^Ostrel Selmor$')
[ -n "$main" ] || fail "the main window did not open"

# lock through the window
click_in "$main" 76 36
choose_folder 'Lock the Folder' "$folder"
dialog=$(wait_window '^Password$')
[ -n "$dialog" ] || fail "the password dialog did not open"
focus_window "$dialog"
xdotool type --delay 10 'share secret'
xdotool key Tab
xdotool type --delay 10 'share secret'
click_in "$dialog" 168 84
close_message locking "$shots/selmor-smb-locking.png"

show "locked" fromclient
show "its Desktop.ini" 'fromclient\Desktop.ini'
echo "its record: $(record "$folder")"
[ "$(attributes fromclient)" = 14 ] || fail "the client does not see a System folder: $(attributes fromclient)"
[ "$(attributes 'fromclient\Desktop.ini')" = 6 ] ||
  fail "the client does not see Desktop.ini Hidden and System: $(attributes 'fromclient\Desktop.ini')"
[ "$(creation fromclient)" = "$begin_creation" ] || fail "locking changed the creation time: $(creation fromclient)"

# The client changes attributes while the folder is locked.
client 'setmode fromclient +r; setmode fromclient\Desktop.ini +a' >/dev/null || fail "the client's setmode failed"
show "after the client's setmode +r" fromclient
show "its Desktop.ini after setmode +a" 'fromclient\Desktop.ini'
[ "$(attributes fromclient)" = 15 ] || fail "the client's Read-only did not reach the folder: $(attributes fromclient)"

# unlock through the window
click_in "$main" 220 36
choose_folder 'Unlock the Folder' "$folder"
dialog=$(wait_window '^Unlock$')
[ -n "$dialog" ] || fail "the unlock dialog did not open"
focus_window "$dialog"
xdotool type --delay 10 'share secret'
click_in "$dialog" 128 76
close_message unlocking "$shots/selmor-smb-unlocking.png"

show "unlocked" fromclient
echo "its record: $(record "$folder")"
[ "$(attributes fromclient)" = 11 ] ||
  fail "the folder is not Directory + the client's Read-only after unlocking: $(attributes fromclient)"
[ "$(creation fromclient)" = "$begin_creation" ] || fail "the creation time changed: $(creation fromclient)"
listing=$(client 'ls fromclient\*')
case "$listing" in *Desktop.ini* | *kclck.ini* | *kclck-desktop*) fail "lock files left: $listing" ;; esac
rm -f "$work/back.txt"
client "get fromclient\\notes.txt $work/back.txt" >/dev/null
cmp -s "$work/notes.txt" "$work/back.txt" || fail "the folder's own file changed"

# Without the client's Read-only the folder is as it began, record and all.
client 'setmode fromclient -r' >/dev/null || fail "the client's setmode -r failed"
show "after the client's setmode -r" fromclient
[ "$(attributes fromclient)" = "$begin_attributes" ] || fail "the folder is not as it began: $(attributes fromclient)"
[ "$(record "$folder")" = "$begin_record" ] || fail "the folder's record changed: $(record "$folder")"

echo "selmor on a Samba share: a client's folder locked, changed by the client, unlocked, as it began"
