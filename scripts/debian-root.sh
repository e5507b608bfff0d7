# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/check-package and scripts/check-fresh: minimal Debian
# roots from Debian's archive, built with mmdebstrap as root.
#
# The roots share one cache of downloaded packages (build-check/apt-archives
# by default). That is sound: apt checks every cached package against the
# hashes of the signed index it just fetched, and a file name holds the
# package's version, so one suite's packages never stand in for another's.

PESOLAB_MIRROR=${PESOLAB_MIRROR:-http://deb.debian.org/debian}

# make_debian_root SUITE ROOT CACHE LOG [mmdebstrap options, hooks...]
# Builds a minbase root of SUITE in the empty directory ROOT; the hooks given
# run in it before apt's lists and cache are cleaned up. A bare root has no
# /etc/hosts, which every installed system has; without it "localhost" does
# not resolve and the browser tests cannot reach their driver.
make_debian_root() {
  local suite=$1 root=$2 cache=$3 log=$4
  shift 4
  mkdir -p "$cache"
  mmdebstrap --mode=root --variant=minbase \
    --skip=download/empty --skip=essential/unlink \
    --setup-hook='mkdir -p "$1"/var/cache/apt/archives/' \
    --setup-hook="sync-in $cache /var/cache/apt/archives/" \
    --customize-hook='printf "127.0.0.1 localhost\n::1 localhost\n" >"$1/etc/hosts"' \
    "$@" \
    --customize-hook="sync-out /var/cache/apt/archives $cache" \
    "$suite" "$root" "$PESOLAB_MIRROR" >>"$log" 2>&1
}

# remove_debian_root ROOT: never crosses into a file system mounted below it.
remove_debian_root() {
  local root=$1
  [[ -n "$root" && -d "$root" ]] || return 0
  local mounts
  mounts=$(findmnt -rn -o TARGET | grep -F "$root/" | sort -r || true)
  for mount in $mounts; do
    umount -l "$mount" 2>/dev/null || true
  done
  rm -rf --one-file-system "$root"
}

# Only root can build and enter the roots; say so before doing anything.
require_root_for() {
  if [[ $(id -u) -ne 0 ]]; then
    echo "$1: needs root (mmdebstrap and chroot); run it as root" >&2
    exit 1
  fi
  command -v mmdebstrap >/dev/null 2>&1 || scripts/install-deps release
}
