#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by scripts/check-fresh in a fresh root, as a user with sudo, in the
# clone where that user's make test has just run: `sudo make install` with
# something left to build, then `sudo make uninstall`. The build is the
# user's (no file of root's in the folder afterwards) with the JOBS given, and
# the uninstall leaves the prefix's folders as they were before the install.
#   sudo_install.sh SOURCE_DIR JOBS
set -u
dir=$1 jobs=$2
prefix=/usr/local
fail() {
  echo "FAIL: $*"
  exit 1
}
cd "$dir" || fail "no $dir"
me=$(id -un)
# Something left to build.
touch cli/main.cpp
folders() { find "$prefix" -type d | sort; }
folders >/tmp/folders-before
# What else is there before (Debian's /usr/local/man link, say) stays.
find "$prefix" ! -type d | sort >/tmp/others-before
sudo make install JOBS="$jobs" >/tmp/install.log 2>&1 || {
  tail -n 30 /tmp/install.log
  fail "sudo make install"
}
grep -q -- "--build build -j $jobs" /tmp/install.log ||
  fail "sudo make install did not build with JOBS=$jobs: $(grep -- '--build' /tmp/install.log)"
root_owned=$(find . ! -user "$me" | head -n 10)
[ -z "$root_owned" ] || fail "files not $me's after sudo make install: $root_owned"
[ -x "$prefix/bin/pesolab-cli" ] || fail "no $prefix/bin/pesolab-cli after sudo make install"
folders >/tmp/folders-installed
sudo make uninstall >/tmp/uninstall.log 2>&1 || {
  cat /tmp/uninstall.log
  fail "sudo make uninstall"
}
folders >/tmp/folders-after
left=$(find "$prefix" ! -type d | sort | comm -13 /tmp/others-before -)
[ -z "$left" ] || fail "left under $prefix after sudo make uninstall: $left"
cmp -s /tmp/others-before "$(find "$prefix" ! -type d | sort >/tmp/others-after; echo /tmp/others-after)" ||
  fail "sudo make uninstall removed what was there before: $(comm -23 /tmp/others-before /tmp/others-after)"
cmp -s /tmp/folders-before /tmp/folders-after ||
  fail "folders under $prefix differ after sudo make uninstall: $(diff /tmp/folders-before /tmp/folders-after | grep '^[<>]' | tr '\n' ' ')"
echo "sudo make install: built as $me with -j $jobs, no file of root's in the folder;" \
  "folders under $prefix: $(wc -l </tmp/folders-before) before, $(wc -l </tmp/folders-installed) installed," \
  "$(wc -l </tmp/folders-after) after sudo make uninstall"
echo "made by the install and removed: $(comm -13 /tmp/folders-before /tmp/folders-installed | tr '\n' ' ')"
