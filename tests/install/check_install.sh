#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary DESTDIR and checks the tree a desktop
# expects: the programs, menu entry, icons, metainfo, man pages, completion;
# then runs the validators over what was installed.
# Then removes it again with make uninstall's script, given as UNINSTALL.
#   check_install.sh CMAKE BUILD_DIR VERSION WITH_UI(1|0) [UNINSTALL]
set -uo pipefail
cmake=$1 build=$2 version=$3 with_ui=$4 uninstall=${5:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

if ! DESTDIR="$work/root" "$cmake" --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi
# cmake writes the list of what it installed into the build folder.
cp "$build/install_manifest.txt" "$work/manifest"
usr="$work/root/usr"
app=org.pesolab.Pesolab

expected=(bin/pesolab-cli share/man/man1/pesolab-cli.1.gz
  share/bash-completion/completions/pesolab-cli
  share/doc/pesolab/copyright share/doc/pesolab/changelog.Debian.gz
  share/doc/pesolab/changelog.gz)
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
done
if [[ $with_ui == 1 ]]; then
  run_quiet desktop-file-validate "$usr/share/applications/$app.desktop"
  metainfo="$usr/share/metainfo/$app.metainfo.xml"
  output=$(appstreamcli validate --no-net "$metainfo" 2>&1)
  status=$?
  # Pedantic remarks and infos vary between versions; errors and warnings do not.
  if [[ $status -ne 0 ]] || grep -qE '^(E|W):' <<<"$output"; then
    fail "appstreamcli validate: $output"
  fi
  grep -q "<release version=\"$version\"" "$metainfo" ||
    fail "the metainfo lists no release $version"
  grep -q "^Icon=$app\$" "$usr/share/applications/$app.desktop" ||
    fail "the desktop entry names another icon"
fi

# The completion offers the commands and the options.
completion=$(bash -c 'source "$1"
  COMP_WORDS=(pesolab-cli m); COMP_CWORD=1; _pesolab_cli; echo "${COMPREPLY[*]}"
  COMP_WORDS=(pesolab-cli keys --); COMP_CWORD=2; _pesolab_cli; echo "${COMPREPLY[*]}"' \
  _ "$usr/share/bash-completion/completions/pesolab-cli")
[[ "$completion" == $'mass mg-to-mmol mmol-to-mg\n--state --format' ]] ||
  fail "bash completion offered: $completion"

# make uninstall's step: the install's own list of files removes all of it.
if [[ -n "$uninstall" ]]; then
  if ! DESTDIR="$work/root" "$uninstall" "$work/manifest" >"$work/uninstall.log" 2>&1; then
    fail "uninstall: $(cat "$work/uninstall.log")"
  fi
  left=$(cd "$work/root" && find . -type f | sed 's|^\./|/|')
  [[ -z "$left" ]] || fail "left after uninstall: $left"
  [[ ! -d "$usr/share/doc/pesolab" ]] || fail "left after uninstall: /usr/share/doc/pesolab/"
fi

if ((failures > 0)); then
  exit 1
fi
echo "PASS: installed tree, validators and uninstall"
