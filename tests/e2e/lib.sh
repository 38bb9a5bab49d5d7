# Shared steps of the end-to-end tests; sourced by the *_e2e.sh scripts.
# Everything waits on an event with a bound, never on a fixed delay.

# A virtual display runs no desktop, so no desktop chooser either: Qt's generic
# theme makes the programs fall back to Qt's own dialog, which keys can drive.
export QT_QPA_PLATFORMTHEME=generic

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }

need_tools() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
  done
}

# The id of the first visible window whose title matches the regex. A search
# fails at once when a window vanishes under it (another one closing), so it
# is tried again until the bound.
wait_window() {
  deadline=$(($(date +%s) + 20))
  while :; do
    found=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    [ "$(date +%s)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Waits until a command succeeds, up to about ten seconds.
wait_until() {
  tries=0
  until "$@"; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || return 1
    sleep 0.1
  done
}

window_gone() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# Clicks at (x, y) pixels of a window's client area.
click_in() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

focus_window() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}

# Saves the window as a PNG.
shoot() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  "$grab" "$2" "$X" "$Y" "$WIDTH" "$HEIGHT" || fail "no screenshot $2"
  echo "screenshot: $2"
}

# Chooses the folder PATH in the chooser titled TITLE: the path typed into its
# name field.
choose_folder() {
  chooser=$(wait_window "^$1\$")
  [ -n "$chooser" ] || fail "the chooser \"$1\" did not open"
  focus_window "$chooser"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 10 "$2"
  xdotool key Return
  wait_until window_gone "^$1\$" || fail "the chooser \"$1\" did not close"
}

# Closes selmor's message box with its OK button, after saving it as SHOT when given.
close_message() {
  box=$(wait_window '^Selmor$')
  [ -n "$box" ] || fail "no message box after $1"
  [ -z "${2:-}" ] || shoot "$box" "$2"
  focus_window "$box"
  xdotool key Return
  wait_until window_gone '^Selmor$' || fail "the message box after $1 did not close"
}

# tarvik's steps. A line of tarvik's block in /etc/hosts for NAME.
block_line() { grep -qxF "127.0.0.1       $1" /etc/hosts; }

# The block written at start: the nine defaults after the system's lines,
# which stay as they were in the file BEFORE.
expect_start_block() {
  wait_until block_line www.spankbang.com || return 1
  grep -qxF '# BEGIN Ostrel Tarvik' /etc/hosts || fail "no begin marker"
  head -n 3 /etc/hosts | cmp -s - "$1" || fail "the system's lines were not kept"
  [ "$(grep -c '^127\.0\.0\.1       ' /etc/hosts)" = 9 ] || fail "the block does not hold the nine defaults"
}

# Types NAME over the text box's placeholder (it has the focus), presses
# "Tambah web" in WINDOW and waits for the name to reach the block.
add_name() {
  focus_window "$1"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$2"
  click_in "$1" 408 20
  wait_until block_line "$2" || fail "the added name did not reach the hosts file"
}
