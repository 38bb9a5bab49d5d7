#!/bin/sh
# tarvik as a normal desktop user gains the rights through pkexec and a real
# polkitd. Everything runs in private mount and PID namespaces: tarvik is
# installed as `scripts/run tarvik` installs it (scripts/install-program, the
# build's default prefix) onto a private /usr/local, its polkit action into a private copy of polkitd's actions
# folder; a private system bus and polkitd run there, a polkit rule allows the
# action for one unprivileged test user only, and a scratch file owned by root
# stands in for /etc/hosts. The real system is never touched, and every
# process of the test ends with the namespace. Then the same over a hosts file
# of mode 600 that the user cannot read, holding a name an earlier run added.
# Last, a second user whom polkit asks for a password, through a real textual
# agent (pkttyagent) registered for tarvik's process: while the agent asks,
# the window repaints, takes typed keys, and shows "Tambah web" disabled.
#   tarvik_polkit_e2e.sh BUILD_DIR SCREEN_GRAB SCREENSHOT_DIR
set -u
build=$1 grab=$2 shots=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

user=ostrel-e2e
asker=ostrel-e2e-ask
action=org.ostrel.tarvik.write-hosts
polkitd=/usr/lib/polkit-1/polkitd

case "${OSTREL_E2E_STAGE:-outer}" in
outer)
  [ "$(id -u)" = 0 ] || skip "private namespaces and a private polkitd need root"
  need_tools unshare mount runuser pkexec pkttyagent script dbus-daemon dbus-send xvfb-run xdotool getent cmake tar
  [ -x "$polkitd" ] || skip "polkitd is not installed"
  getent passwd polkitd >/dev/null || skip "the polkitd user does not exist"
  unshare -m -p -f --mount-proc true 2>/dev/null || skip "this machine gives no private mount and PID namespaces"
  getent passwd "$user" >/dev/null && fail "a user $user already exists on this machine"
  getent passwd "$asker" >/dev/null && fail "a user $asker already exists on this machine"

  work=$(mktemp -d) || fail "no temporary folder"
  trap 'rm -rf "$work"' EXIT
  chmod 755 "$work"
  mkdir -p "$shots" "$work/home" "$work/rules" "$work/dbus" "$work/local"
  uid=4711
  while getent passwd "$uid" >/dev/null || getent group "$uid" >/dev/null; do uid=$((uid + 1)); done
  cp /etc/passwd "$work/passwd" && cp /etc/group "$work/group"
  echo "$user:x:$uid:$uid:Ostrel end-to-end test:$work/home:/bin/sh" >>"$work/passwd"
  echo "$user:x:$uid:" >>"$work/group"
  chown "$uid:$uid" "$work/home"
  ask_uid=$((uid + 1))
  while getent passwd "$ask_uid" >/dev/null || getent group "$ask_uid" >/dev/null; do ask_uid=$((ask_uid + 1)); done
  mkdir -p "$work/ask-home"
  echo "$asker:x:$ask_uid:$ask_uid:Ostrel end-to-end test, asked:$work/ask-home:/bin/sh" >>"$work/passwd"
  echo "$asker:x:$ask_uid:" >>"$work/group"
  chown "$ask_uid:$ask_uid" "$work/ask-home"
  cat >"$work/rules/10-ostrel-e2e.rules" <<EOF
// Our action, for the test users alone; everyone else keeps the defaults.
polkit.addRule(function(action, subject) {
  if (action.id == "$action" && subject.user == "$user") return polkit.Result.YES;
  if (action.id == "$action" && subject.user == "$asker") return polkit.Result.AUTH_SELF;
});
EOF
  chown -R polkitd "$work/rules" && chmod 700 "$work/rules"
  cp -a /usr/share/polkit-1/actions "$work/actions"
  printf '127.0.0.1 localhost\n# a comment of the system\n::1 localhost ip6-localhost\n' >"$work/hosts"
  chmod 644 "$work/hosts"
  cp "$work/hosts" "$work/before"

  OSTREL_E2E_STAGE=namespace OSTREL_E2E_WORK="$work" \
    unshare -m -p -f --mount-proc "$0" "$build" "$grab" "$shots"
  status=$?
  exit "$status"
  ;;

namespace)
  work=$OSTREL_E2E_WORK
  mount --make-rprivate / || fail "cannot make the mounts private"
  mkdir -p /run/dbus /etc/polkit-1/rules.d /usr/local
  mount --bind "$work/passwd" /etc/passwd && mount --bind "$work/group" /etc/group &&
    mount --bind "$work/rules" /etc/polkit-1/rules.d &&
    mount --bind "$work/actions" /usr/share/polkit-1/actions &&
    mount --bind "$work/local" /usr/local && mount --bind "$work/dbus" /run/dbus ||
    fail "cannot set up the private mounts"
  mount --bind "$work/hosts" /etc/hosts || fail "cannot bind a file over /etc/hosts"

  # The install a user gets from `scripts/run tarvik`: default prefix, polkit
  # action where polkitd reads it.
  "$here/../../scripts/install-program" "$build" tarvik >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "scripts/install-program failed"; }
  policy=/usr/share/polkit-1/actions/org.ostrel.tarvik.hosts.policy
  [ -f "$policy" ] || fail "the install put no polkit action into $(dirname "$policy")"
  helper=/usr/local/libexec/ostrel/tarvik-hosts-helper
  [ -x "$helper" ] || fail "the helper is not at $helper"
  grep -qF "<annotate key=\"org.freedesktop.policykit.exec.path\">$helper</annotate>" "$policy" ||
    fail "the installed policy does not name the installed helper"

  dbus-daemon --system --fork || fail "the private system bus did not start"
  # polkitd drops to its own user by itself.
  "$polkitd" --no-debug >"$work/polkitd.log" 2>&1 &
  on_bus() {
    dbus-send --system --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.PolicyKit1 2>/dev/null | grep -q 'boolean true'
  }
  wait_until on_bus || { cat "$work/polkitd.log"; fail "polkitd did not come up on the private bus"; }

  OSTREL_E2E_STAGE=user runuser -u "$user" -- env HOME="$work/home" OSTREL_E2E_STAGE=user \
    OSTREL_E2E_WORK="$work" xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$grab" "$shots"
  status=$?
  [ "$status" = 0 ] || { echo "--- polkitd said:"; cat "$work/polkitd.log"; }
  cp "$work/home/tarvik-polkit.png" "$shots/" 2>/dev/null
  # The helper writes as root and keeps the file's owner and mode.
  [ "$status" != 0 ] || [ "$(stat -c '%u %a' /etc/hosts)" = "0 644" ] || fail "the hosts file changed owner or mode"
  [ "$status" = 0 ] || exit "$status"

  # A hosts file the user may not even read, holding a name an earlier run
  # added: tarvik's start read goes through the helper, and the name stays.
  printf '127.0.0.1 localhost\n# BEGIN Ostrel Tarvik\n127.0.0.1       earlier.e2e.example\n# END Ostrel Tarvik\n' \
    >/etc/hosts
  chmod 600 /etc/hosts
  runuser -u "$user" -- env HOME="$work/home" OSTREL_E2E_STAGE=unreadable OSTREL_E2E_WORK="$work" \
    xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$grab" "$shots" &
  user_stage=$!
  started=0
  for round in 1 2 3; do wait_until block_line www.spankbang.com && started=1 && break; done
  touch "$work/done"
  wait "$user_stage" || fail "tarvik could not start as the user over an unreadable hosts file"
  [ "$started" = 1 ] || { cat /etc/hosts; fail "the block was not written at start through the helper"; }
  block_line earlier.e2e.example || { cat /etc/hosts; fail "the name an earlier run added was dropped"; }
  [ "$(grep -c '^127\.0\.0\.1       ' /etc/hosts)" = 10 ] || fail "the block does not hold the nine defaults and the earlier name"
  [ "$(stat -c '%u %a' /etc/hosts)" = "0 600" ] || fail "the unreadable hosts file changed owner or mode"
  echo "tarvik as $user over a hosts file of mode 600: the start read went through the helper, the earlier name kept"

  cp "$work/before" /etc/hosts && chmod 644 /etc/hosts
  runuser -u "$asker" -- env HOME="$work/ask-home" OSTREL_E2E_STAGE=asking OSTREL_E2E_WORK="$work" \
    xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$grab" "$shots"
  status=$?
  cp "$work"/ask-home/tarvik-asking*.png "$shots/" 2>/dev/null
  [ "$status" = 0 ] || { echo "--- the agent said:"; cat "$work/ask-home/agent.log" 2>/dev/null; exit "$status"; }
  cmp -s /etc/hosts "$work/before" || { cat /etc/hosts; fail "a write nobody authorised changed the hosts file"; }
  exit 0
  ;;

asking)
  work=$OSTREL_E2E_WORK
  cd "$HOME" || fail "no home"
  # The agent must be registered for tarvik's process before tarvik's first
  # write asks polkit: a shell that waits to be told, then becomes tarvik
  # (exec keeps its process id and start time, which polkit names it by).
  mkfifo go ready || fail "no FIFOs"
  sh -c 'read -r line <go; exec /usr/local/bin/tarvik' >tarvik.log 2>&1 &
  pid=$!
  # The textual agent needs a terminal: script gives it one and logs what it
  # shows. It closes `ready` once registered.
  tail -f /dev/null | script -q -f -c "echo \$\$ >agent.pid; exec pkttyagent --process $pid --notify-fd 3 3>ready" \
    agent.log >/dev/null 2>&1 &
  trap 'kill "$pid" $(cat agent.pid 2>/dev/null) 2>/dev/null' EXIT
  timeout 20 cat ready >/dev/null || fail "pkttyagent did not register for tarvik's process"
  echo go >go

  window=$(wait_window '^Ostrel - Tarvik$')
  [ -n "$window" ] || { cat tarvik.log; fail "the window did not open"; }
  asking() { grep -q "AUTHENTICATING FOR $action" agent.log; }
  wait_until asking || { cat agent.log tarvik.log; fail "the agent was never asked for the start fill's write"; }
  xdotool mousemove 0 0
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # A control's pixels by its place in the window (logical pixels, scale 1).
  grab_control() { "$grab" "$1" $((X + $2)) $((Y + $3)) "$4" "$5" || fail "no screenshot $1"; }
  differ() { ! cmp -s "$1" "$2"; }

  # While the agent waits for a password, the window takes keys and repaints.
  grab_control text-before.png 8 8 345 25
  focus_window "$window"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 typed.while.asking
  typed() { grab_control text-after.png 8 8 345 25 && differ text-before.png text-after.png; }
  wait_until typed || fail "the window did not repaint the typed text while the agent asked"
  asking && kill -0 "$pid" || fail "the agent stopped asking, or tarvik ended, before the checks"
  grab_control add-pending.png 360 8 97 25
  "$grab" tarvik-asking.png "$X" "$Y" "$WIDTH" "$HEIGHT"
  # The agent goes without an answer: the write is not authorised, tarvik
  # says so over its window, and "Tambah web" comes back.
  kill "$(cat agent.pid)"
  box=$(wait_window '^Ostrel Utilities$')
  [ -n "$box" ] || { cat tarvik.log; fail "no message after the write was refused"; }
  shoot "$box" tarvik-asking-refused.png
  focus_window "$box"
  xdotool key Return
  wait_until window_gone '^Ostrel Utilities$' || fail "the message did not close"
  xdotool mousemove 0 0
  enabled() { grab_control add-after.png 360 8 97 25 && differ add-pending.png add-after.png; }
  wait_until enabled || fail "\"Tambah web\" looked the same while the agent asked as after the write"
  "$grab" tarvik-asking-after.png "$X" "$Y" "$WIDTH" "$HEIGHT"
  echo "tarvik as $(id -un) while polkit's agent asked: the window took typed keys and repainted, \"Tambah web\" disabled until the write ended"
  ;;

unreadable)
  work=$OSTREL_E2E_WORK
  [ -r /etc/hosts ] && fail "the test user can read /etc/hosts; nothing would be proven"
  /usr/local/bin/tarvik >"$HOME/tarvik-unreadable.log" 2>&1 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null' EXIT
  [ -n "$(wait_window '^Ostrel - Tarvik$')" ] || { cat "$HOME/tarvik-unreadable.log"; fail "the window did not open"; }
  # Root, who can read the file, checks it and says when it is done.
  for round in 1 2 3 4; do wait_until test -e "$work/done" && break; done
  ;;

user)
  work=$OSTREL_E2E_WORK
  [ "$(id -u)" != 0 ] || fail "the user stage runs as root"
  [ -w /etc/hosts ] && fail "the test user can write /etc/hosts directly; nothing would be proven"
  /usr/local/bin/tarvik >"$HOME/tarvik.log" 2>&1 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null' EXIT

  window=$(wait_window '^Ostrel - Tarvik$')
  [ -n "$window" ] || { cat "$HOME/tarvik.log"; fail "the window did not open"; }

  expect_start_block "$work/before" || { cat "$HOME/tarvik.log"; fail "the block was not written at start"; }
  add_name "$window" blocked.e2e.example

  resolved=$(getent hosts blocked.e2e.example | cut -d ' ' -f 1)
  [ "$resolved" = 127.0.0.1 ] || fail "getent hosts answered '$resolved' for a blocked name"
  shoot "$window" "$HOME/tarvik-polkit.png"
  echo "tarvik as $(id -un): block written through pkexec at start and after an add; the name resolves to 127.0.0.1"
  ;;
esac
