#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the desktop program next to two bare Qt programs, one label in
# a window and the floor (74 plain push buttons and 4 labels: as many
# controls as the main window, nothing else), all under one Xvfb server, timed by startwatch from just before the launch: to
# the first map of a window, to its first paint (XDamage: what a user sees)
# and to the moment painting settles; then the idle resident memory. Prints
# the medians of RUNS runs and the ratios to both bare programs. A second
# build of the program (an older one, say) given as BASELINE takes its turns
# in the same runs, so the two are compared under the same load.
#   bench/qt/measure_startup.sh <pesolab> <bench_ui_bare_label> <bench_ui_plain_buttons> <bench_ui_startwatch> [runs] [baseline pesolab]
set -euo pipefail

usage="usage: measure_startup.sh <pesolab> <bench_ui_bare_label> <bench_ui_plain_buttons> <bench_ui_startwatch> [runs] [baseline]"
pesolab=${1:?$usage}
bare=${2:?$usage}
buttons=${3:?$usage}
watch=${4:?$usage}
runs=${5:-21}
baseline=${6:-}
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is not installed" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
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
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

names=(bare buttons pesolab)
declare -A program=([bare]=$bare [buttons]=$buttons [pesolab]=$pesolab)
if [[ -n "$baseline" ]]; then
  names+=(baseline)
  program[baseline]=$baseline
fi

# One run: "map first_paint settle rss" in ms and kB.
measure_once() {
  local name=$1 line
  line=$(IDLE_MS=1000 "$watch" "$name" "${program[$name]}" 2>"$work/stderr")
  if [[ "$line" == *EXITED* || "$line" != "$name "* ]]; then
    echo "${program[$name]} did not stay up: $line" >&2
    cat "$work/stderr" >&2
    exit 1
  fi
  awk '{print $2, $3, $4, $5}' <<<"$line"
}

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# The programs take turns, so a change in the machine's load falls on all.
for name in "${names[@]}"; do
  measure_once "$name" >/dev/null  # warm the file cache
  : >"$work/$name"
done
for _ in $(seq "$runs"); do
  for name in "${names[@]}"; do
    measure_once "$name" >>"$work/$name"
  done
done

declare -A map paint settle rss
for name in "${names[@]}"; do
  map[$name]=$(cut -d' ' -f1 "$work/$name" | median)
  paint[$name]=$(cut -d' ' -f2 "$work/$name" | median)
  settle[$name]=$(cut -d' ' -f3 "$work/$name" | median)
  rss[$name]=$(cut -d' ' -f4 "$work/$name" | median)
done

echo "medians of $runs runs each, taking turns under one Xvfb:"
printf '%-10s %10s %14s %10s %12s\n' program "map" "first paint" settle "idle RSS"
for name in "${names[@]}"; do
  printf '%-10s %7s ms %11s ms %7s ms %9s kB\n' "$name" "${map[$name]}" "${paint[$name]}" \
    "${settle[$name]}" "${rss[$name]}"
done
for name in "${names[@]:2}"; do
  awk -v name="$name" -v p="${paint[$name]}" -v m="${map[$name]}" -v b="${paint[bare]}" \
    -v bm="${map[bare]}" -v f="${paint[buttons]}" -v fm="${map[buttons]}" \
    -v r="${rss[$name]}" -v rb="${rss[bare]}" -v rf="${rss[buttons]}" 'BEGIN {
      printf "%-8s first paint %.2fx the one-label program'"'"'s, map %.2fx; resident above it %.1f MB\n",
        name, p / b, m / bm, (r - rb) / 1024
      printf "%-8s first paint %.2fx the floor of 74 plain buttons (goal <= 1.05: %s), map %.2fx;" \
        " resident above it %.1f MB (goal <= 2: %s)\n", name, p / f, (p / f <= 1.05 ? "met" : "MISSED"),
        m / fm, (r - rf) / 1024, ((r - rf) / 1024 <= 2 ? "met" : "MISSED") }'
done
