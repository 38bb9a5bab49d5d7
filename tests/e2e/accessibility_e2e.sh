#!/bin/sh
# Both programs as a screen reader meets them: under a virtual display, on a private
# session bus with the AT-SPI registry, read and pressed over AT-SPI (atspi_check.py).
# tarvik runs in a private mount namespace where a temporary file stands in for
# /etc/hosts, so the real file is never touched.
#   accessibility_e2e.sh TARVIK SELMOR
set -u
tarvik=$1 selmor=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

if [ "${OSTREL_E2E_INSIDE:-}" != 1 ]; then
  [ "$(id -u)" = 0 ] || skip "binding a file over /etc/hosts needs root"
  need_tools unshare mount xvfb-run xdotool dbus-run-session
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
  [ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
  work=$(mktemp -d) || fail "no temporary folder"
  trap 'rm -rf "$work"' EXIT
  printf '127.0.0.1 localhost\n' > "$work/hosts"
  unshare -m true 2>/dev/null || skip "this machine gives no private mount namespace"
  OSTREL_E2E_INSIDE=1 unshare -m sh -c '
    mount --make-rprivate / 2>/dev/null
    mount --bind "$1" /etc/hosts || exit 77
    exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- "$0" "$2" "$3"
  ' "$0" "$work/hosts" "$tarvik" "$selmor"
  status=$?
  [ "$status" = 77 ] && skip "could not bind a file over /etc/hosts"
  exit "$status"
fi

# Qt speaks AT-SPI on a bare X server only when told to; the session bus starts the
# accessibility bus and its registry when Qt asks for them.
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
check() { /usr/bin/python3 "$here/atspi_check.py" "$@"; }

"$tarvik" &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT
window=$(wait_window '^Ostrel - Tarvik$')
[ -n "$window" ] || fail "tarvik's window did not open"
# The window takes the focus as a user's click would give it; a button's focus shows then.
focus_window "$window"
check tarvik || fail "tarvik as a screen reader reads it"
kill "$pid"
wait "$pid" 2>/dev/null

"$selmor" &
pid=$!
[ -n "$(wait_window '^Ostrel Selmor$')" ] || fail "selmor's window did not open"
check selmor || fail "selmor as a screen reader reads it"
chooser=$(wait_window '^Lock the Folder$')
[ -n "$chooser" ] || fail "Press on \"Lock Now\" opened no folder chooser"
focus_window "$chooser"
xdotool key Escape
wait_until window_gone '^Lock the Folder$' || fail "the folder chooser did not close"

echo "accessibility: both programs' buttons found, named and pressed over AT-SPI"
