#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop program where it cannot show its window: with no usable display
# it says so in Portuguese, names pesolab-cli and ends with exit code 1 (no
# abort, no core, none of the toolkit's own messages); with no font at all it
# names the font package and goes on. --version and --help need no display.
#   start_without_display.sh <path of pesolab> <version>
set -uo pipefail
program=${1:?usage: start_without_display.sh <path of pesolab> <version>}
version=${2:?usage: start_without_display.sh <path of pesolab> <version>}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

expected="pesolab: não há tela onde mostrar a janela (nenhum display utilizável foi encontrado).
pesolab: o pesolab-cli faz as mesmas contas sem tela; veja pesolab-cli --help."

# Each case: the environment, after env -i (a runtime directory, so that Qt
# has nothing else to say).
mkdir -m 700 "$work/runtime"
base=(PATH=/usr/bin:/bin "XDG_RUNTIME_DIR=$work/runtime")
cases=(
  "no DISPLAY, no WAYLAND_DISPLAY|"
  "DISPLAY pointing nowhere|DISPLAY=:4093"
  "WAYLAND_DISPLAY pointing nowhere|WAYLAND_DISPLAY=nowhere XDG_SESSION_TYPE=wayland"
  "the wayland platform asked for, no compositor|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere"
  "an unknown platform|QT_QPA_PLATFORM=bogus DISPLAY=:4093"
)
for entry in "${cases[@]}"; do
  name=${entry%%|*}
  read -r -a settings <<<"${entry#*|}"
  env -i "${base[@]}" "${settings[@]}" "$program" >"$work/out" 2>"$work/err"
  status=$?
  [[ $status -eq 1 ]] || fail "$name: exit code $status, expected 1"
  [[ "$(cat "$work/err")" == "$expected" ]] || fail "$name: standard error was: $(cat "$work/err")"
  [[ ! -s "$work/out" ]] || fail "$name: wrote to standard output: $(cat "$work/out")"
done

# Answered before any display is looked for.
got=$(env -i "${base[@]}" "$program" --version 2>&1)
[[ $? -eq 0 && "$got" == "pesolab $version" ]] || fail "--version printed: $got"
got=$(env -i "${base[@]}" "$program" --help 2>&1)
[[ $? -eq 0 && "$got" == Uso:* && "$got" == *pesolab-cli* ]] || fail "--help printed: $got"

# A fontconfig with no font in it: the windows open, with a warning.
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><cachedir>$work/font-cache</cachedir></fontconfig>
CONF
env -i "${base[@]}" QT_QPA_PLATFORM=offscreen "FONTCONFIG_FILE=$work/fonts.conf" \
  timeout 3 "$program" >/dev/null 2>"$work/err"
status=$?
[[ $status -eq 124 ]] || fail "with no font the program ended with $status: $(cat "$work/err")"
grep -q '^pesolab: nenhuma fonte instalada.*fonts-liberation2' "$work/err" ||
  fail "with no font nothing named the font package: $(cat "$work/err")"
# With the fonts the package depends on, no such warning.
env -i "${base[@]}" QT_QPA_PLATFORM=offscreen timeout 3 "$program" >/dev/null 2>"$work/err"
! grep -q 'nenhuma fonte' "$work/err" || fail "a font warning with the fonts installed"

if ((failures > 0)); then
  exit 1
fi
echo "PASS: no display told in Portuguese with exit code 1; no font told; --version, --help"
