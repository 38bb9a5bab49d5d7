#!/usr/bin/env bash
# Checks an installed tree the way a desktop, a software centre and polkit read
# it, and every program in it as Debian checks a package's binaries.
#   check_installed_tree.sh ROOT BINDIR DATADIR MANDIR SIZE...
# ROOT is the staged root (a DESTDIR or an unpacked package); BINDIR, DATADIR and
# MANDIR are the absolute folders under it. Exits 77 when a checker is missing.
set -euo pipefail
root=$1 bindir=$root$2 datadir=$root$3 mandir=$root$4
shift 4
sizes=("$@")
programs=(tarvik selmor)
status=0

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; status=1; }
for tool in desktop-file-validate appstreamcli xmllint groff hardening-check; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done

# The width and height a PNG file declares in its header, as "WxH", or "not a PNG".
png_size() {
  local -a b
  read -ra b < <(od -An -v -tu1 -N24 "$1" | tr -s ' \n' ' ')
  if [ ${#b[@]} -ne 24 ] || [ "${b[*]:0:8}" != "137 80 78 71 13 10 26 10" ]; then
    echo "not a PNG"
    return
  fi
  echo "$((b[16] << 24 | b[17] << 16 | b[18] << 8 | b[19]))x$((b[20] << 24 | b[21] << 16 | b[22] << 8 | b[23]))"
}

for program in "${programs[@]}"; do
  [ -x "$bindir/$program" ] || fail "no program $bindir/$program"
  desktop=$datadir/applications/$program.desktop
  if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fail "$desktop does not validate"
  else
    fail "no desktop entry $desktop"
  fi

  metainfo=$datadir/metainfo/org.ostrel.$program.metainfo.xml
  if [ -f "$metainfo" ]; then
    appstreamcli validate --pedantic --no-net --no-color "$metainfo" || fail "$metainfo does not validate"
    grep -q "<launchable type=\"desktop-id\">$program.desktop</launchable>" "$metainfo" ||
      fail "$metainfo does not launch $program.desktop"
  else
    fail "no metainfo $metainfo"
  fi

  for size in "${sizes[@]}"; do
    icon=$datadir/icons/hicolor/${size}x$size/apps/$program.png
    if [ ! -f "$icon" ]; then
      fail "no $size px icon $icon"
    elif [ "$(png_size "$icon")" != "${size}x$size" ]; then
      fail "$icon is $(png_size "$icon"), not ${size}x$size"
    fi
  done
  svg=$datadir/icons/hicolor/scalable/apps/$program.svg
  if [ -f "$svg" ]; then
    xmllint --noout --nonet "$svg" || fail "$svg is not well-formed"
  else
    fail "no scalable icon $svg"
  fi

  page=$mandir/man1/$program.1.gz
  if [ -f "$page" ]; then
    warnings=$(gzip -dc "$page" | groff -man -ww -z 2>&1)
    [ -z "$warnings" ] || fail "$page: $warnings"
  else
    fail "no man page $page"
  fi
done

# The polkit action, wherever the install put it; its program must be the installed helper.
mapfile -t policies < <(find "$root" -path '*/polkit-1/actions/*.policy')
[ ${#policies[@]} -gt 0 ] || fail "no polkit action under $root"
dtd=/usr/share/polkit-1/policyconfig-1.dtd
[ -f "$dtd" ] || echo "note: $dtd (polkitd) is missing, the policy is checked for well-formedness only"
for policy in "${policies[@]}"; do
  if [ -f "$dtd" ]; then
    xmllint --noout --nonet --dtdvalid "$dtd" "$policy" || fail "$policy does not validate"
  else
    xmllint --noout --nonet "$policy" || fail "$policy is not well-formed"
  fi
  helper=$(xmllint --nonet --xpath \
    'string(//annotate[@key="org.freedesktop.policykit.exec.path"])' "$policy" 2>/dev/null || true)
  if [ -z "$helper" ]; then
    fail "$policy names no program"
  elif [ ! -x "$root$helper" ]; then
    fail "$policy names $helper, which is not installed"
  elif ! gzip -dc "$mandir/man1/tarvik.1.gz" 2>/dev/null | grep -qF "$helper"; then
    fail "the man page of tarvik does not name the helper $helper"
  fi
done

# Every program built as Debian builds its packages' (stack protector, fortified
# functions, read-only relocations, immediate binding, position independence),
# the helper that runs as root above all. Control-flow protection is not asked
# for: Debian 12's C start files carry no CET note, so the linker drops it from
# every program linked there, its own (ls, polkitd) included.
mapfile -t binaries < <(find "$root" -type f -perm -u+x -exec sh -c 'head -c4 "$1" | grep -q ELF' sh {} \; -print)
[ ${#binaries[@]} -ge 3 ] || fail "expected tarvik, selmor and the helper among the programs: ${binaries[*]}"
for binary in "${binaries[@]}"; do
  hardening-check --nocfprotection "$binary" || fail "$binary is not built hardened"
done

[ "$status" -eq 0 ] && echo "installed tree under $root: every check passed"
exit "$status"
