#!/bin/sh
# tarvik end to end: started under a virtual display in a private mount
# namespace where a temporary file stands in for /etc/hosts, so the real file
# is never touched. The file is checked after start and after a name is typed
# and added with the mouse.
#   tarvik_e2e.sh TARVIK SCREEN_GRAB SCREENSHOT_DIR
set -u
tarvik=$1 grab=$2 shots=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

if [ "${OSTREL_E2E_INSIDE:-}" != 1 ]; then
  [ "$(id -u)" = 0 ] || skip "binding a file over /etc/hosts needs root"
  need_tools unshare mount xvfb-run xdotool
  work=$(mktemp -d) || fail "no temporary folder"
  trap 'rm -rf "$work"' EXIT
  printf '127.0.0.1 localhost\n# a comment of the system\n::1 localhost ip6-localhost\n' > "$work/hosts"
  cp "$work/hosts" "$work/before"
  unshare -m true 2>/dev/null || skip "this machine gives no private mount namespace"
  mkdir -p "$shots"
  # Everything below runs inside the namespace; the bind dies with it.
  OSTREL_E2E_INSIDE=1 unshare -m sh -c '
    mount --make-rprivate / 2>/dev/null
    mount --bind "$1" /etc/hosts || exit 77
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$2" "$3" "$4" "$1" "$5"
  ' "$0" "$work/hosts" "$tarvik" "$grab" "$shots" "$work/before"
  status=$?
  [ "$status" = 77 ] && skip "could not bind a file over /etc/hosts"
  exit "$status"
fi

before=$5
"$tarvik" &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT

window=$(wait_window '^Ostrel - Tarvik$')
[ -n "$window" ] || fail "the window did not open"

expect_start_block "$before" || fail "the hosts file got no block at start"
add_name "$window" e2e.example.org
[ "$(grep -c '^127\.0\.0\.1       ' /etc/hosts)" = 10 ] || fail "the block does not hold ten names"

shoot "$window" "$shots/tarvik.png"

echo "tarvik: start, add and the hosts file checked"
