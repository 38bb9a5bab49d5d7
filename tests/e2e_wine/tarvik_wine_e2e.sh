#!/bin/sh
# tarvik.exe end to end under Wine: the prefix's hosts file
# (C:\windows\system32\drivers\etc\hosts) gets lines of its own first; tarvik
# writes its block at start and a name typed and added with the mouse, and the
# foreign lines stay byte for byte (line ends included). The file is put back
# as it was afterwards.
#   tarvik_wine_e2e.sh TARVIK_EXE SCREENSHOT_DIR
set -u
tarvik=$1 shots=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/lib.sh"
. "$here/lib_wine.sh"

if [ "${OSTREL_E2E_INSIDE:-}" != 1 ]; then
  need_tools wine winepath xvfb-run xdotool
  mkdir -p "$shots"
  OSTREL_E2E_INSIDE=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$tarvik" "$shots"
  exit $?
fi

hosts=$(winepath -u 'C:\windows\system32\drivers\etc\hosts' 2>/dev/null) || fail "winepath cannot name the hosts file"
[ -f "$hosts" ] || fail "the prefix has no hosts file at $hosts"
saved=$(mktemp) || fail "no temporary file"
cp -p "$hosts" "$saved"
printf '127.0.0.1 localhost\r\n# a line of the system\r\n10.1.2.3 intranet.example\r\n' > "$hosts"
foreign=$(mktemp)
cp "$hosts" "$foreign"
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; cp -p "$saved" "$hosts"; rm -f "$saved" "$foreign"' EXIT

block_line() { grep -q "^127\.0\.0\.1       $1.\{0,1\}\$" "$hosts"; }

wine "$tarvik" &
pid=$!
window=$(wait_window '^Ostrel - Tarvik$')
[ -n "$window" ] || fail "the window did not open"

wait_until block_line www.spankbang.com || fail "the hosts file got no block at start"
head -c "$(wc -c < "$foreign")" "$hosts" | cmp -s - "$foreign" || fail "the foreign lines were not kept byte for byte"
[ "$(grep -c '^127\.0\.0\.1       ' "$hosts")" = 9 ] || fail "the block does not hold the nine defaults"
shoot "$window" "$shots/tarvik.png"

# a name typed over the text box's placeholder, then "Tambah web"
focus_by_click "$window" 180 20
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 blocked.example.org
click_in "$window" 408 20
wait_until block_line blocked.example.org || fail "the added name did not reach the hosts file"
head -c "$(wc -c < "$foreign")" "$hosts" | cmp -s - "$foreign" || fail "the foreign lines changed at the add"
shoot "$window" "$shots/tarvik-added.png"

echo "tarvik.exe: block written at start, a typed name added, foreign lines kept"
