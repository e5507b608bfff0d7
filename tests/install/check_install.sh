#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary DESTDIR with make install's script
# (SCRIPTS/install), over folders a system already has, and checks the tree a
# desktop expects: the programs, menu entry, icons, metainfo, man pages,
# completion, licence; then runs the validators over what was installed, reads
# the man pages as man does without a locale, and removes it all again with
# make uninstall's script (SCRIPTS/uninstall): the files, and the folders the
# install made, no other.
#   check_install.sh CMAKE BUILD_DIR VERSION WITH_UI(1|0) SCRIPTS
set -uo pipefail
cmake=$1 build=$2 version=$3 with_ui=$4 scripts=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Folders every system has: they must still be there after the uninstall.
mkdir -p "$work/root/usr/bin" "$work/root/usr/share/man/man1" "$work/root/usr/share/doc" "$work/lists"
folders_before=$(cd "$work/root" && find . -type d | sort)
if ! PATH="$(dirname "$cmake"):$PATH" DESTDIR="$work/root" "$scripts/install" "$build" /usr "$work/lists" \
  >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: scripts/install"
  exit 1
fi
usr="$work/root/usr"
app=org.pesolab.Pesolab

# The licence itself: Debian's copyright and changelog.Debian.gz are the
# package's alone (make package).
expected=(bin/pesolab-cli share/man/man1/pesolab-cli.1.gz
  share/bash-completion/completions/pesolab-cli
  share/doc/pesolab/COPYING share/doc/pesolab/changelog.gz)
if [[ $with_ui == 1 ]]; then
  expected+=(bin/pesolab share/man/man1/pesolab.1.gz
    "share/applications/$app.desktop" "share/metainfo/$app.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$app.svg")
  for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app.png")
  done
fi
for file in "${expected[@]}"; do
  [[ -s "$usr/$file" ]] || fail "not installed: /usr/$file"
done
for program in pesolab pesolab-cli; do
  if [[ -e "$usr/bin/$program" && ! -x "$usr/bin/$program" ]]; then
    fail "/usr/bin/$program is not executable"
  fi
done
# Nothing else: no test, benchmark or helper program goes in.
unexpected=$(cd "$work/root" && find . -type f | sed 's|^\./|/|' | sort |
  grep -v -x -F -f <(printf '/usr/%s\n' "${expected[@]}") || true)
[[ -z "$unexpected" ]] || fail "installed but not expected: $unexpected"

# A PNG icon has the size its folder names.
for png in "$usr"/share/icons/hicolor/*x*/apps/$app.png; do
  [[ -e "$png" ]] || continue
  size=$(basename "$(dirname "$(dirname "$png")")")
  # The signature, then IHDR's width and height (big-endian, bytes 16 to 23).
  read -r -a header <<<"$(od -An -tu1 -N24 "$png" | tr "\n" " ")"
  width=$(((header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19]))
  height=$(((header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23]))
  [[ "${header[*]:0:8}" == "137 80 78 71 13 10 26 10" && "${width}x${height}" == "$size" ]] ||
    fail "$png is not a $size PNG"
done

# The system's C++ run time, as a distribution links it.
# ldd's output is read whole first: under pipefail, grep -q leaving at its
# first match could end ldd by SIGPIPE and fail the pipe (seen on 2 cores).
libraries=$(ldd "$usr/bin/pesolab-cli")
if ! grep -q 'libstdc++' <<<"$libraries"; then
  fail "pesolab-cli does not link the system's libstdc++: $(tr '\n' ' ' <<<"$libraries")"
fi

got=$("$usr/bin/pesolab-cli" --version)
status=$?
[[ $status -eq 0 && "$got" == "pesolab-cli $version" ]] ||
  fail "pesolab-cli --version printed \"$got\" (exit $status), expected \"pesolab-cli $version\""

# The validators: nothing printed beyond their success line, no error, no warning.
run_quiet() {
  local output
  if ! output=$("$@" 2>&1); then
    fail "$* failed: $output"
  elif [[ -n "$output" ]]; then
    fail "$* printed: $output"
  fi
}
for page in "$usr"/share/man/man1/*.1.gz; do
  gzip -t "$page" || fail "$page is not gzip"
  gunzip -c "$page" >"$work/page.1"
  run_quiet mandoc -T lint -W warning "$work/page.1"
  # As a user reads it where no locale is set: no character man cannot draw.
  warnings=$(env -i PATH=/usr/bin:/bin MANWIDTH=80 man -l "$page" 2>&1 >/dev/null)
  [[ -z "$warnings" ]] || fail "man -l $(basename "$page") with no locale: $warnings"
done
# The desktop program's page tells what the README tells.
if [[ $with_ui == 1 ]]; then
  page=$(gunzip -c "$usr/share/man/man1/pesolab.1.gz")
  for topic in Ctrl teclado Histór Laborat "Floating point overflow." "Pesolab \\- 1.1"; do
    grep -qF -- "$topic" <<<"$page" || fail "man pesolab says nothing of \"$topic\""
  done
fi
if [[ $with_ui == 1 ]]; then
  run_quiet desktop-file-validate "$usr/share/applications/$app.desktop"
  metainfo="$usr/share/metainfo/$app.metainfo.xml"
  output=$(appstreamcli validate --no-net "$metainfo" 2>&1)
  status=$?
  # Pedantic remarks and infos vary between versions; errors and warnings do
  # not. AppStream 1.0 warns of a missing homepage, which is left out while
  # the distributor gives no real one.
  if ! grep -q '<url type="homepage">' "$metainfo"; then
    output=$(grep -v ': url-homepage-missing$' <<<"$output")
    grep -qE '^(E|W):' <<<"$output" || status=0
  fi
  if [[ $status -ne 0 ]] || grep -qE '^(E|W):' <<<"$output"; then
    fail "appstreamcli validate: $output"
  fi
  grep -q "<release version=\"$version\"" "$metainfo" ||
    fail "the metainfo lists no release $version"
  grep -q "^Icon=$app\$" "$usr/share/applications/$app.desktop" ||
    fail "the desktop entry names another icon"
  grep -q '<developer id="[^"]*">' "$metainfo" && grep -q '^ *<name>' "$metainfo" ||
    fail "the metainfo names no <developer id=...> with a <name>"
fi

# The completion offers the commands, and after each the options the program
# takes there.
complete_words() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _pesolab_cli
    echo "${COMPREPLY[*]}"' _ "$usr/share/bash-completion/completions/pesolab-cli" "$@"
}
completion_cases=(
  "pesolab-cli m|mass mg-to-mmol mmol-to-mg"
  "pesolab-cli --|--help --version --decimal-mark --format --line-buffered --jobs --show-keys --state --table"
  "pesolab-cli mass --|--help --version --decimal-mark --format --line-buffered --jobs --show-keys --table"
  "pesolab-cli mass H2O --l|--line-buffered"
  "pesolab-cli mg-to-mmol H2O 1 --d|--decimal-mark"
  "pesolab-cli keys --|--help --version --decimal-mark --format --line-buffered --state"
  "pesolab-cli empirical --|--help --version --decimal-mark --format --line-buffered --jobs --table"
  "pesolab-cli --table a|atual"
  "pesolab-cli --format t|text tsv"
  "pesolab-cli mass - --jobs 1|1"
  "pesolab-cli solution NaCl 0.1|0.1mol/L 0.1mmol/L 0.1umol/L 0.1g/L 0.1mg/mL 0.1% 0.1mL 0.1L 0.1uL 0.1mg 0.1g"
)
for case in "${completion_cases[@]}"; do
  read -r -a words <<<"${case%%|*}"
  got=$(complete_words "${words[@]}")
  [[ "$got" == "${case#*|}" ]] || fail "bash completion of \"${case%%|*}\" offered \"$got\", expected \"${case#*|}\""
done

# No placeholder address reaches a user.
if placeholders=$(grep -rlE '(www\.|@)example\.(org|com|net)' "$work/root" --exclude=pesolab --exclude=pesolab-cli); then
  fail "example.org addresses installed in: $placeholders"
fi

# make uninstall's step: the install's lists remove all of it and the folders
# it made; the folders that were there stay.
if ! DESTDIR="$work/root" "$scripts/uninstall" "$work/lists/installed-files.txt" >"$work/uninstall.log" 2>&1; then
  fail "uninstall: $(cat "$work/uninstall.log")"
fi
folders_after=$(cd "$work/root" && find . -type d | sort)
left=$(cd "$work/root" && find . ! -type d)
[[ -z "$left" ]] || fail "left after uninstall: $left"
[[ "$folders_after" == "$folders_before" ]] ||
  fail "folders after uninstall differ from before: $(diff <(echo "$folders_before") <(echo "$folders_after") | grep '^[<>]' | tr '\n' ' ')"

if ((failures > 0)); then
  exit 1
fi
echo "PASS: installed tree, validators and uninstall"
