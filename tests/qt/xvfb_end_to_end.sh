#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built desktop program under a real X server (Xvfb, no window
# manager, so a window's client area starts at its outer position), clicks
# keys at their pixel places, types a formula on the keyboard and copies the
# display and a result with Ctrl+C (read back from the clipboard with xclip),
# leaves through "Saída" and "Ciente", and expects the program to end by
# itself with exit code 0.
set -euo pipefail
# Qt writes a window's legacy title (the one xdotool searches) in the
# program's locale: a UTF-8 locale for both sides keeps "Créditos" findable
# whatever the caller's settings (a minimal container has none).
export LC_ALL=C.UTF-8
unset LANGUAGE

program=${1:?usage: xvfb_end_to_end.sh <path of pesolab>}
for tool in Xvfb xdotool xclip; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (scripts/install-deps installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number when it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
[[ -s "$work/display" ]] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
echo "X server on $DISPLAY"

QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
program_pid=$!

# Waits until a window with exactly this title is mapped; prints its id.
wait_for_window() {
  local title=$1 id=""
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)
    [[ -n "$id" ]] && break
    sleep 0.1
  done
  # Called inside $(...): what went wrong goes to standard error, into the log.
  [[ -n "$id" ]] || { echo "FAIL: no visible window \"$title\"" >&2; cat "$work/program.log" >&2; exit 1; }
  sleep 0.3  # let the program paint it before it is clicked
  echo "$id"
}

# Checks the window's place and clicks the centre of a control given by its
# left, top, width and height within the window.
click_control() {
  local window=$1 left=$2 top=$3 width=$4 height=$5 X Y
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y)=')"
  xdotool mousemove --sync $((X + left + width / 2)) $((Y + top + height / 2)) click 1
  sleep 0.2
}

expect_place() {
  local window=$1 want_x=$2 want_y=$3 X Y
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y)=')"
  if [[ "$X,$Y" != "$want_x,$want_y" ]]; then
    echo "FAIL: window at $X,$Y, expected $want_x,$want_y"
    exit 1
  fi
}

main=$(wait_for_window "Pesolab - 1.1")
expect_place "$main" 28 34
click_control "$main" 392 32 41 33   # 1 with an empty display: a message box
box=$(wait_for_window "Information")
xdotool windowfocus --sync "$box" key Return
for _ in $(seq 50); do
  [[ -z "$(xdotool search --onlyvisible --name '^Information$' 2>/dev/null || true)" ]] && break
  sleep 0.1
done
if [[ -n "$(xdotool search --onlyvisible --name '^Information$' 2>/dev/null || true)" ]]; then
  echo "FAIL: Return did not close the message box"
  exit 1
fi
# The clipboard's text, as another program reads it.
clipboard() {
  xclip -selection clipboard -o 2>/dev/null || true
}

expect_clipboard() {
  local want=$1 got=""
  for _ in $(seq 30); do
    got=$(clipboard)
    [[ "$got" == "$want" ]] && return 0
    sleep 0.1
  done
  echo "FAIL: the clipboard holds \"$got\", expected \"$want\""
  cat "$work/program.log"
  exit 1
}

# A formula typed on the keyboard, then Ctrl+C in the main window.
xdotool windowfocus --sync "$main"
xdotool type --delay 60 "NaCl"
xdotool key ctrl+c
expect_clipboard "NaCl"
echo "typed NaCl: the display copies as \"$(clipboard)\""

# "Massa Molar": Ctrl+C in the note box copies the result shown in the display.
click_control "$main" 392 192 169 25  # Massa Molar
blank=$(wait_for_window "Information")  # blank counts count as 1
xdotool windowfocus --sync "$blank" key Return
box=""
for _ in $(seq 50); do
  box=$(xdotool search --onlyvisible --name '^Information$' 2>/dev/null | grep -vx "$blank" | head -n1 || true)
  [[ -n "$box" ]] && break
  sleep 0.1
done
[[ -n "$box" ]] || { echo "FAIL: no note box after the blank-count notice"; exit 1; }
sleep 0.3  # let the program paint it
xdotool windowfocus --sync "$box" key ctrl+c
expect_clipboard "58.4429999999 g/mol"
echo "the note's Ctrl+C copies \"$(clipboard)\""
xdotool windowfocus --sync "$box" key Return
sleep 0.3
xdotool windowfocus --sync "$main"
xdotool key ctrl+c
# Nothing on the display: Ctrl+C beeps and the clipboard keeps the result.
sleep 0.3
expect_clipboard "58.4429999999 g/mol"

click_control "$main" 112 72 73 33   # H
click_control "$main" 456 32 41 33   # 2
click_control "$main" 200 72 73 33   # O
click_control "$main" 392 288 81 25  # Créditos

credits=$(wait_for_window "Créditos")
expect_place "$credits" 23 32
click_control "$credits" 248 272 97 33  # OK

main=$(wait_for_window "Pesolab - 1.1")
click_control "$main" 480 288 81 25  # Saída

notice=$(wait_for_window " Atenção !")
expect_place "$notice" 120 88
click_control "$notice" 152 208 105 49  # Ciente

for _ in $(seq 100); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
  echo "FAIL: the program did not end within 10 s after \"Ciente\""
  exit 1
fi
set +e
wait "$program_pid"
status=$?
set -e
program_pid=""
if [[ $status -ne 0 ]]; then
  echo "FAIL: exit code $status"
  cat "$work/program.log"
  exit 1
fi
echo "PASS: ended through \"Ciente\" with exit code 0"
