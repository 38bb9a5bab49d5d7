#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR, as a packager stages it, and checks the tree.
#   staged_install_test.sh BUILD BINDIR DATADIR MANDIR SIZE...
set -euo pipefail
build=$1
shift
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" >/dev/null
"$(dirname "$0")/check_installed_tree.sh" "$stage" "$@"
