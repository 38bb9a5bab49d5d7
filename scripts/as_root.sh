# Sourced by the set-up scripts. as_root WHAT SCRIPT: runs the shell SCRIPT as
# root (directly when root, else through sudo); where there is no sudo, says
# that WHAT needs administrator rights, prints the command to give su, and
# fails.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    sh -c "$2"
  elif command -v sudo >/dev/null 2>&1; then
    sudo sh -c "$2"
  else
    cat >&2 <<TEXT
$1 needs administrator rights, and sudo is not installed.
Run this as root (su asks for root's password), then the same scripts/run command again:

  su -c '$2'
TEXT
    return 1
  fi
}
