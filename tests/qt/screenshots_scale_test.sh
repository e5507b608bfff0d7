#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the screenshot tool at scale 1 and at scale 2 (QT_SCALE_FACTOR=2) and
# expects every window's scale-2 picture to be exactly twice as wide and
# high as its scale-1 picture: the windows scale as a whole.
set -euo pipefail
tool=${1:?usage: screenshots_scale_test.sh <path of pesolab-screenshots>}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

QT_QPA_PLATFORM=offscreen "$tool" "$work" >/dev/null
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$tool" "$work" >/dev/null

# Width and height from a PNG's header.
png_size() {
  local bytes
  read -r -a bytes < <(od -An -tu1 -j16 -N8 "$1")
  echo $(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3])) \
    $(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))
}

status=0
for window in main-window credits-window notice-window history-window; do
  read -r width height < <(png_size "$work/$window.png")
  read -r width2 height2 < <(png_size "$work/$window-scale-2.png")
  if ((width2 != 2 * width || height2 != 2 * height)); then
    echo "FAIL: $window is ${width}x${height} at scale 1 but ${width2}x${height2} at scale 2"
    status=1
  else
    echo "PASS: $window ${width}x${height}, at scale 2 ${width2}x${height2}"
  fi
done
exit "$status"
