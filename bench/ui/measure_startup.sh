#!/usr/bin/env bash
# Start-up time (launch to a visible top-level window) and idle resident
# memory of the desktop program next to a bare one-label Qt program, both
# under one Xvfb server. Prints the medians of RUNS runs and the ratios.
#   bench/ui/measure_startup.sh <pesolab> <bench_ui_bare_label> [runs]
set -euo pipefail

pesolab=${1:?usage: measure_startup.sh <pesolab> <bench_ui_bare_label> [runs]}
bare=${2:?usage: measure_startup.sh <pesolab> <bench_ui_bare_label> [runs]}
runs=${3:-21}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
child_pid=""
cleanup() {
  [[ -n "$child_pid" ]] && kill "$child_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# -noreset: no server reset between runs, when no client is connected.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

# One run: milliseconds from launch until a window of the process is mapped,
# then the resident set in kB once it has idled for a second.
measure_once() {
  local program=$1 start end rss
  start=$(date +%s%N)
  "$program" >/dev/null 2>"$work/stderr" &
  child_pid=$!
  until xdotool search --onlyvisible --pid "$child_pid" >/dev/null 2>&1; do
    kill -0 "$child_pid" 2>/dev/null || { echo "$program died:" >&2; cat "$work/stderr" >&2; exit 1; }
    sleep 0.005  # spare the X server a storm of connections
  done
  end=$(date +%s%N)
  sleep 1
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$child_pid/status")
  kill "$child_pid"
  wait "$child_pid" 2>/dev/null || true
  child_pid=""
  echo "$(((end - start) / 1000000)) $rss"
}

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# The two programs take turns, so a change in the machine's load falls on both.
measure_once "$bare" >/dev/null  # warm the file cache
measure_once "$pesolab" >/dev/null
: >"$work/bare"
: >"$work/pesolab"
for _ in $(seq "$runs"); do
  measure_once "$bare" >>"$work/bare"
  measure_once "$pesolab" >>"$work/pesolab"
done
declare -A time_ms rss_kb
for name in bare pesolab; do
  time_ms[$name]=$(cut -d' ' -f1 "$work/$name" | median)
  rss_kb[$name]=$(cut -d' ' -f2 "$work/$name" | median)
done

printf '%-10s %18s %16s\n' program "start-up (median)" "idle RSS (median)"
for name in bare pesolab; do
  printf '%-10s %15s ms %13s kB\n' "$name" "${time_ms[$name]}" "${rss_kb[$name]}"
done
awk -v p="${time_ms[pesolab]}" -v b="${time_ms[bare]}" -v rp="${rss_kb[pesolab]}" \
  -v rb="${rss_kb[bare]}" 'BEGIN {
    printf "start-up ratio %.2f (goal <= 1.30); resident above bare %.1f MB (goal <= 10)\n",
      p / b, (rp - rb) / 1024 }'
