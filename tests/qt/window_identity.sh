#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop ties a window to its menu entry and icon by the window's
# identity: under a Wayland compositor (a headless weston) the app id must be
# the entry's name, on X11 (Xvfb) both strings of WM_CLASS the entry's
# StartupWMClass.
#   window_identity.sh <path of pesolab> <menu entry .desktop>
set -uo pipefail
program=${1:?usage: window_identity.sh <path of pesolab> <menu entry .desktop>}
entry=${2:?usage: window_identity.sh <path of pesolab> <menu entry .desktop>}
for tool in weston Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (scripts/install-deps installs it)"
    exit 77
  fi
done
app_id=$(basename "$entry" .desktop)
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
[[ -n "$wm_class" ]] || fail "$entry has no StartupWMClass"

# Wayland: weston 10 names its backend by the module's file, later ones by name.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
backend=headless
[[ $(weston --version 2>/dev/null) =~ ^weston\ ([0-9]+) ]] && ((BASH_REMATCH[1] < 11)) &&
  backend=headless-backend.so
weston --backend="$backend" --socket=identity --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [[ -S "$XDG_RUNTIME_DIR/identity" ]] && break
  sleep 0.1
done
if [[ ! -S "$XDG_RUNTIME_DIR/identity" ]]; then
  fail "weston did not start: $(tail -n 5 "$work/weston.log")"
else
  WAYLAND_DISPLAY=identity QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    "$program" >/dev/null 2>"$work/wayland.log" &
  pids+=($!)
  got=""
  for _ in $(seq 150); do
    # libwayland writes interface@id, 1.23 and later interface#id.
    got=$(sed -n 's/.*xdg_toplevel[@#][0-9]*\.set_app_id("\([^"]*\)").*/\1/p' "$work/wayland.log" |
      head -n1)
    [[ -n "$got" ]] && break
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  if [[ "$got" == "$app_id" ]]; then
    echo "Wayland: xdg_toplevel.set_app_id(\"$got\"), the menu entry $app_id.desktop"
  else
    fail "Wayland app id \"$got\", expected \"$app_id\": $(grep -v '^\[' "$work/wayland.log" | tail -n 5)"
  fi
fi

# X11: Xvfb picks a free display and writes its number when it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
export DISPLAY=":$(head -n1 "$work/display")"
QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>"$work/x11.log" &
program_pid=$!
pids+=("$program_pid")
window=""
for _ in $(seq 150); do
  window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n1 || true)
  [[ -n "$window" ]] && break
  sleep 0.1
done
if [[ -z "$window" ]]; then
  fail "no window on X11: $(tail -n 5 "$work/x11.log")"
else
  # xdotool matches --classname against WM_CLASS's first string, --class its second.
  for part in classname class; do
    xdotool search --"$part" "^${wm_class}\$" 2>/dev/null | grep -qx "$window" ||
      fail "the X11 window's WM_CLASS ($part) is not \"$wm_class\""
  done
  echo "X11: WM_CLASS \"$wm_class\", \"$wm_class\", the menu entry's StartupWMClass"
fi

if ((failures > 0)); then
  exit 1
fi
echo "PASS: the window names its menu entry on Wayland and X11"
