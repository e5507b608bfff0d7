#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs pesolab-cli on one case of cases/ and compares its whole output.
#   run_case.sh PROGRAM CASE_DIR NAME
# NAME.args holds the arguments (shell words, one line); NAME.in, if present,
# is standard input; NAME.out and NAME.err are the expected standard output and
# standard error (absent means empty); NAME.code is the expected exit code.
set -uo pipefail
program=$1 dir=$2 name=$3
base="$dir/$name"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

eval "args=($(cat "$base.args"))"
input=/dev/null
[[ -f "$base.in" ]] && input="$base.in"
# A cross build names its emulator (words) in PESOLAB_EMULATOR, and may need
# another locale than C for it (PESOLAB_CASE_LC_ALL).
read -r -a emulator <<<"${PESOLAB_EMULATOR:-}"
LC_ALL=${PESOLAB_CASE_LC_ALL:-C} "${emulator[@]}" "$program" "${args[@]}" <"$input" >"$work/out" 2>"$work/err"
code=$?

status=0
expected_code=$(cat "$base.code")
if [[ "$code" != "$expected_code" ]]; then
  echo "exit code $code, expected $expected_code"
  status=1
fi
for stream in out err; do
  expected="$base.$stream"
  [[ -f "$expected" ]] || expected=/dev/null
  if ! diff -u --label "expected $stream" --label "actual $stream" "$expected" "$work/$stream"; then
    status=1
  fi
done
exit $status
