#!/bin/sh
# An install under another prefix than the one configured: the polkit action
# still goes where polkitd reads actions, and names the helper where this
# install put it, so pkexec never runs a helper that is not there.
#   install_prefix_test.sh BUILD_DIR
set -eu
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

prefix=/opt/ostrel-elsewhere
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >"$stage.log" 2>&1 || { cat "$stage.log"; fail "install failed"; }
rm -f "$stage.log"
actions=$(sed -n 's/^OSTREL_POLKIT_ACTIONS_DIR:PATH=//p' "$build/CMakeCache.txt")
case "$actions" in /*) ;; *) fail "the actions folder is not absolute: '$actions'" ;; esac
policy=$stage$actions/org.ostrel.tarvik.hosts.policy
[ -f "$policy" ] || fail "no policy at $policy"
helper=$prefix/libexec/ostrel/tarvik-hosts-helper
grep -qF "<annotate key=\"org.freedesktop.policykit.exec.path\">$helper</annotate>" "$policy" ||
  fail "the policy does not name $helper: $(grep exec.path "$policy")"
[ -x "$stage$helper" ] || fail "the helper is not at $helper"
[ -x "$stage$prefix/bin/tarvik" ] || fail "tarvik is not at $prefix/bin"
gzip -dc "$stage$prefix/share/man/man1/tarvik.1.gz" | grep -qF "$helper" || fail "tarvik's man page does not name $helper"
echo "policy in $actions names $helper, where the install put it"
