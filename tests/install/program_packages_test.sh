#!/usr/bin/env bash
# What `scripts/run tarvik` and `scripts/run selmor` install holds nothing that
# only the tests or the developers need: no package of the test and Windows
# lists, none of the heavy tools those bring (compilers of other kinds,
# sanitizer runtimes, debuggers, a file server, virtual displays, Wine), and,
# where apt knows the packages, none of those among their dependencies either.
#   program_packages_test.sh SOURCE
set -euo pipefail
source=$1
status=0
fail() { echo "FAILED: $*" >&2; status=1; }

test_only='^(clang.*|llvm-.*|libclang.*|valgrind.*|libc6-dbg|samba.*|smbclient|xvfb|xauth|xdotool|appstream|adwaita-qt6|lintian|devscripts|wine.*|fonts-wine|.*mingw.*|nsis|libgtest-dev|libgmock-dev|libbenchmark-dev)(:i386)?$'
listed=$(cat "$source/scripts/packages-test.txt" "$source/scripts/packages-windows.txt")
apt_knows=false
apt-cache show cmake >/dev/null 2>&1 && apt_knows=true

for program in tarvik selmor; do
  status_before=$status
  mapfile -t packages < <("$source/scripts/setup" --list "$program")
  [ ${#packages[@]} -gt 0 ] || fail "scripts/setup names no package for $program"
  for package in "${packages[@]}"; do
    grep -qxF "$package" <<<"$listed" && fail "$program's set holds $package, a package of the tests' or Windows' lists"
    grep -Eqx "$test_only" <<<"$package" && fail "$program's set holds $package, which only the tests need"
  done
  if $apt_knows; then
    # Every package the set could bring in, alternatives included.
    pulled=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
      --no-replaces --no-enhances "${packages[@]}" 2>/dev/null | grep -v '^ ' | sort -u)
    dragged=$(grep -E "$test_only" <<<"$pulled" || true)
    [ -z "$dragged" ] || fail "$program's set brings in $(echo $dragged)"
    summary="${#packages[@]} packages named, $(wc -l <<<"$pulled") at most with their dependencies"
  else
    summary="${#packages[@]} packages named (apt knows no packages here: their dependencies are not checked)"
  fi
  [ "$status" -ne "$status_before" ] || echo "$program: $summary, none only for tests"
done
exit $status
