# Shared steps of the end-to-end tests of the Windows programs under Wine;
# sourced after tests/e2e/lib.sh by the *_wine_e2e.sh scripts.

export WINEDEBUG=${WINEDEBUG:--all}
# Wine through the project's launcher, which also serves machines that run no
# 32-bit code and keeps Wine out of the user's own menus and prefix.
wine() { "$here/../../scripts/wine" "$@"; }
winepath() { wine winepath.exe "$@"; }

# Screenshots need the native build's camera, which scripts/windows names in
# OSTREL_SCREEN_GRAB; without it the steps run and no picture is taken.
grab=${OSTREL_SCREEN_GRAB:-}
if [ -z "$grab" ] || [ ! -x "$grab" ]; then
  shoot() { echo "no screenshot $2: OSTREL_SCREEN_GRAB names no camera"; }
fi

# Without a window manager Wine's windows take the keyboard only once clicked.
focus_by_click() { click_in "$1" "$2" "$3"; }

# Chooses the folder at the Unix PATH in the shell's folder browser titled
# "Browse for Folder": from the tree's "/" item, each part of the path is
# opened and typed (the tree selects an item as its name is typed), then OK.
# The tree's typing search stops at "-" and ".", so every part must be letters
# and digits: a part it cannot find would leave another folder chosen. Keys
# within a second of the last extend the search, so each part waits that out.
browse_to() {
  case "$1" in *[!/A-Za-z0-9]*) fail "browse_to takes letters, digits and / only: $1" ;; esac
  browser=$(wait_window '^Browse for Folder$')
  [ -n "$browser" ] || fail "the folder browser did not open"
  click_in "$browser" 52 85
  old_ifs=$IFS
  IFS=/
  for part in ${1#/}; do
    xdotool key --delay 150 Right Right
    sleep 1.2
    xdotool type --delay 60 "$part"
  done
  IFS=$old_ifs
  [ -z "${2:-}" ] || shoot "$browser" "$2"
  # Return presses OK, once the typing search has let the keys go.
  sleep 1.2
  xdotool key Return
  wait_until window_gone '^Browse for Folder$' || fail "the folder browser did not close"
}

# The attribute letters `attrib` shows for a Windows PATH (A, S, H, R).
attributes_of() {
  wine cmd /c attrib "$1" 2>/dev/null | tr -d '\r' | sed 's/[A-Za-z]:\\.*//' | tr -d ' '
}
