#!/usr/bin/env bash
# Builds the Debian package with cpack, lists it, and checks what it declares and holds:
# the programs' library dependencies found by dpkg-shlibdeps, the programs it runs,
# nothing installed by mistake, lintian's verdict (no error, no warning), and the
# unpacked tree as a desktop reads it.
#   package_deb_test.sh BUILD PREFIX BINDIR DATADIR MANDIR SIZE...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1 prefix=$2
shift 2
for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAILED: cpack -G DEB" >&2
  exit 1
fi
debs=("$work"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "FAILED: cpack made no single package: ${debs[*]}" >&2
  exit 1
fi
deb=${debs[0]}
echo "== $(basename "$deb")"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
status=0

depends=$(dpkg-deb --field "$deb" Depends)
for needed in libc6 libqt6widgets6 libqt6gui6 libidn2-0 pkexec qt6-qpa-plugins; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || { echo "FAILED: Depends lacks $needed: $depends" >&2; status=1; }
done

# Every file must be one of ours under the prefix, or the polkit action.
unexpected=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|' |
  grep -Ev "^$prefix/(bin/(tarvik|selmor)|libexec/ostrel/tarvik-hosts-helper|share/(applications|metainfo|icons/hicolor|man/man1|doc/ostrel)/.*)$" |
  grep -Ev '/polkit-1/actions/[^/]+\.policy$' || true)
[ -z "$unexpected" ] || { echo "FAILED: the package holds files that are not ours to install:" >&2; echo "$unexpected" >&2; status=1; }

# As Debian's archive would judge it; lintian's informational notes are shown
# but not held against the package.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" || { echo "FAILED: lintian reports errors or warnings" >&2; status=1; }
contents=$(dpkg-deb --contents "$deb")
for doc in copyright changelog.gz; do
  grep -q "\./usr/share/doc/ostrel/$doc\$" <<<"$contents" || { echo "FAILED: no /usr/share/doc/ostrel/$doc" >&2; status=1; }
done

dpkg-deb --extract "$deb" "$work/root"
"$here/check_installed_tree.sh" "$work/root" "$@" || status=$?
exit "$status"
