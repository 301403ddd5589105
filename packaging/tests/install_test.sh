#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# install_test.sh <build folder> <source folder> <shuangpin tables> <shuangpin schemas>
# Installs the build as a package does (DESTDIR, prefix /usr) and as a learner does (prefix
# ~/.local) and checks the installed layout: the files are where they belong and pass
# desktop-file-validate and appstreamcli; the installed programs answer their command lines;
# started with a fresh home they copy the learner's files into $XDG_DATA_HOME/chordlet and leave
# the shipped ones as installed, also from a prefix moved elsewhere; no install, reinstall or
# upgrade overwrites a learner's edited table; a read-only learner's folder is named as such.
# The shuangpin schemes' table files and chord schemas are given as codetables/schemes.json names
# them, each list in one word separated by spaces.
set -euo pipefail
build=$1
source=$2
shuangpin_tables=$3
shuangpin_schemas=$4
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Everything this test starts keeps to $work, whatever the environment says: the learner's folders
# it would use otherwise are watched, and must be as they were at the end.
watched=()
for folder in "${XDG_DATA_HOME:-}" "${XDG_CONFIG_HOME:-}" "${HOME:+$HOME/.local/share}" \
  "${HOME:+$HOME/.config}"; do
  [ -n "$folder" ] && watched+=("$folder/chordlet")
done
snapshot() {
  local folder
  for folder in "${watched[@]}"; do
    [ -e "$folder" ] && find "$folder" -printf '%p %s %T@\n' 2>/dev/null | sort || echo "no $folder"
  done
}
snapshot >"$work/outside-before"
export HOME=$work/nowhere
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_STATE_HOME
ids=(io.github.chordlet.Chordlet io.github.chordlet.Lexmend)

DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
usr=$work/root/usr
for file in bin/chordlet bin/lexmend share/chordlet-data/code/SpellCode.txt \
  share/chordlet-data/code/fiveCode.txt share/chordlet-data/voice/a.wav \
  share/chordlet-data/shipped-before.sha256 share/doc/chordlet/SOURCES.md.gz \
  share/man/man1/chordlet.1.gz share/man/man1/lexmend.1.gz; do
  [ -e "$usr/$file" ] || fail "$file is not installed"
done
if [ -e "$source/debian/copyright" ]; then
  for file in copyright changelog.gz; do
    [ -e "$usr/share/doc/chordlet/$file" ] || fail "share/doc/chordlet/$file is not installed"
  done
  grep -q '^License: GPL-3.0+' "$usr/share/doc/chordlet/copyright" || fail "copyright names no licence"
fi
[ ! -e "$usr/share/chordlet" ] || fail "share/chordlet is the learner's folder under ~/.local"
# Qt's Chinese texts come from Qt's own translations (qt6-translations-l10n), not a copy of ours.
[ ! -e "$usr/share/chordlet-data/translations" ] || fail "a copy of Qt's translations is installed"
# The Rime schemas: in Debian's shared Rime folder, and alone in their own component.
schemas="$shuangpin_schemas chordlet_wubi86 chordlet_letters"
[ -n "$shuangpin_schemas" ] || fail "no shuangpin schemas are given"
for schema in $schemas; do
  [ -s "$usr/share/rime-data/$schema.schema.yaml" ] || fail "$schema is not installed"
done
# With them, and alone with them, the Rime plugin in the library folder's rime-plugins/.
DESTDIR=$work/rime cmake --install "$build" --prefix /usr --component rime >/dev/null
plugin=$(cd "$work/rime" && find ./usr/lib* -path '*/rime-plugins/librime-chordlet.so')
[ -n "$plugin" ] || fail "the component rime holds no plugin"
[ "$(cd "$work/rime" && find . -type f | sort | tr '\n' ' ')" = \
  "$( (for schema in $schemas; do echo "./usr/share/rime-data/$schema.schema.yaml"; done
    echo "$plugin") | sort | tr '\n' ' ')" ] \
  || fail "the component rime holds more or less than the schemas and the plugin"
for id in "${ids[@]}"; do
  desktop-file-validate "$usr/share/applications/$id.desktop" || fail "$id.desktop"
  grep -q '^Categories=Education;$' "$usr/share/applications/$id.desktop" || fail "$id category"
  grep -q '^Name\[zh_CN\]=' "$usr/share/applications/$id.desktop" || fail "$id Chinese name"
  grep -q "^Icon=$id\$" "$usr/share/applications/$id.desktop" || fail "$id icon name"
  appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" >/dev/null \
    || fail "appstreamcli validate $id"
  for side in 16 24 32 48 64 128 256; do
    icon=$usr/share/icons/hicolor/${side}x${side}/apps/$id.png
    [ -f "$icon" ] || fail "no icon $icon"
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is no PNG"
    # The PNG header's width and height.
    [ "$(od -An -j16 -N8 -tu1 "$icon" | awk '{ print $3 * 256 + $4, $7 * 256 + $8 }')" = "$side $side" ] \
      || fail "$icon is not $side by $side"
  done
  svg=$usr/share/icons/hicolor/scalable/apps/$id.svg
  grep -q '<svg' "$svg" && grep -q 'viewBox="0 0 256 256"' "$svg" || fail "$svg is no square SVG"
done
# The shuangpin table of every scheme.
[ -n "$shuangpin_tables" ] || fail "no shuangpin tables are given"
for table in $shuangpin_tables; do
  cmp -s "$usr/share/chordlet-data/code/$table" "$source/assets/code/$table" \
    || fail "the installed shuangpin table $table differs from assets/"
done

# The command lines, with no display: what needs no window works anyway.
version=$(sed -n 's/^project(Chordlet VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/cli" "$@"; }
for program in chordlet lexmend; do
  out=$(run "$usr/bin/$program" --help) || fail "$program --help"
  grep -q "^用法.*$program" <<<"$out" || fail "$program --help is not in Chinese: $out"
  out=$(run "$usr/bin/$program" --help-all) || fail "$program --help-all"
  grep -q -- "--platform" <<<"$out" && grep -q -- "--qwindowtitle" <<<"$out" \
    || fail "$program --help-all lists no Qt options: $out"
  for command in "--version" "-platform offscreen --version" "-style fusion -v"; do
    # shellcheck disable=SC2086 # the options are words
    out=$(run "$usr/bin/$program" $command) || fail "$program $command"
    [ "$out" = "$program $version" ] || fail "$program $command says: $out"
  done
  for command in "--no-such-option" "stray.txt" "-platform"; do
    status=0
    # shellcheck disable=SC2086
    out=$(run "$usr/bin/$program" $command 2>"$work/stderr") || status=$?
    [ $status -eq 2 ] || [ "$command" = -platform ] || fail "$program $command exits $status"
    [ -z "$out" ] && [ -s "$work/stderr" ] || fail "$program $command: no message on stderr"
  done
  status=0
  run "$usr/bin/$program" 2>"$work/stderr" || status=$?
  [ $status -eq 1 ] && grep -q DISPLAY "$work/stderr" || fail "$program without a display: $status"
done

# start <program> <home> [<file to wait for> [<XDG_DATA_HOME>]]: starts the installed program on
# the offscreen platform with `home` as its home, waits for the learner's copy of the tables (or
# the file given; none: two seconds), and ends it. Its output is in $work/out.
start() {
  local program=$1 home=$2 file=${3-$2/.local/share/chordlet/code/fiveCode.txt} data=${4:-}
  mkdir -p "$home"
  env -i PATH="$PATH" HOME="$home" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
    ${data:+XDG_DATA_HOME="$data"} "$program" >"$work/out" 2>&1 &
  local pid=$!
  pids+=("$pid")
  for _ in $(seq 100); do
    [ -f "$file" ] || [ -z "$file" ] && break
    sleep 0.1
  done
  [ -n "$file" ] || sleep 1.5
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || { cat "$work/out" >&2; fail "$program ended by itself"; }
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# The progress charts' module, in the library folder: the installed program loads it from there
# when its statistics window opens.
[ -n "$(cd "$usr" && find lib* -path '*/chordlet/chordlet-charts.so')" ] \
  || fail "the chart module is not installed"
env -i PATH="$PATH" HOME="$work/charts" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
  LD_DEBUG=files "$usr/bin/chordlet" --record >"$work/charts.out" 2>&1 &
pids+=("$!")
for _ in $(seq 100); do
  grep -q "file=$usr/lib.*/chordlet/chordlet-charts.so .*dynamically loaded" "$work/charts.out" && break
  sleep 0.1
done
kill "${pids[-1]}"
wait "${pids[-1]}" 2>/dev/null || true
grep -q "file=$usr/lib.*/chordlet/chordlet-charts.so .*dynamically loaded" "$work/charts.out" \
  || fail "the installed program did not load its chart module"

# The shipped files, to see that nothing changes them.
(cd "$usr/share/chordlet-data" && find . -type f -print0 | sort -z | xargs -0 md5sum) >"$work/shipped"
learner=$work/home/.local/share/chordlet
start "$usr/bin/lexmend" "$work/home"
for file in code/fiveCode.txt 练习文件/双手并击/'Ruth 1-2.txt' 练习文件/左手练习/'左手01 单键.txt' \
  $(printf 'code/%s ' $shuangpin_tables); do
  cmp -s "$learner/$file" "$usr/share/chordlet-data/$file" || fail "no learner's copy of $file"
done
for folder in voice Spellfile wbfile Englishfile translations; do
  [ ! -e "$learner/$folder" ] || fail "$folder was copied; it is read where it ships"
done
# An edited table stays as the learner has it, after a start of either program and a reinstall.
echo "edited" >>"$learner/code/SpellCode.txt"
cp "$learner/code/SpellCode.txt" "$work/edited"
DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
start "$usr/bin/chordlet" "$work/home"
cmp -s "$learner/code/SpellCode.txt" "$work/edited" || fail "the edited table was overwritten"
(cd "$usr/share/chordlet-data" && md5sum --quiet -c "$work/shipped") || fail "a shipped file changed"

# An upgrade that mends a practice text and a table: the learner's copy of the text, never
# changed, follows; the table the learner edited keeps the edit, and the program says so, once.
text=练习文件/左手练习/'左手01 单键.txt'
printf 'mended\r\n' >>"$usr/share/chordlet-data/$text"
printf 'mended\r\n' >>"$usr/share/chordlet-data/code/SpellCode.txt"
start "$usr/bin/chordlet" "$work/home"
cmp -s "$learner/$text" "$usr/share/chordlet-data/$text" || fail "the unchanged practice text was not renewed"
cmp -s "$learner/code/SpellCode.txt" "$work/edited" || fail "the upgrade overwrote the edited table"
grep -q "以下文件你改动过" "$work/out" && grep -q "code/SpellCode.txt" "$work/out" \
  || { cat "$work/out" >&2; fail "the kept table is not named"; }
! grep -q "$text" "$work/out" || fail "the renewed practice text is named as kept"
start "$usr/bin/lexmend" "$work/home"
! grep -q "以下文件你改动过" "$work/out" || fail "the kept table is named again"
[ -s "$learner/shipped-copies.txt" ] || fail "no manifest of the learner's copies"

# A prefix moved elsewhere finds its data beside its bin/.
mkdir -p "$work/opt"
mv "$usr" "$work/opt/moved"
start "$work/opt/moved/bin/lexmend" "$work/home2"
cmp -s "$work/home2/.local/share/chordlet/code/SpellCode.txt" \
  "$work/opt/moved/share/chordlet-data/code/SpellCode.txt" \
  || fail "the moved install did not copy the table"

# The learner's own install: prefix ~/.local with XDG_DATA_HOME unset, whose share/chordlet is the
# learner's folder. First as an install of 0.1 left it, with the shipped data in that folder and a
# table the learner edited there; then the install of this version over it, a start, an edit, and
# the same install again.
own=$work/own
local_learner=$own/.local/share/chordlet
mkdir -p "$local_learner"
cp -r "$source/assets/." "$local_learner/"
echo "edited under 0.1" >>"$local_learner/code/fiveCode.txt"
cp "$local_learner/code/fiveCode.txt" "$work/edited-five"
HOME=$own cmake --install "$build" --prefix "$own/.local" >/dev/null
cmp -s "$local_learner/code/fiveCode.txt" "$work/edited-five" || fail "the upgrade overwrote a table"
start "$own/.local/bin/lexmend" "$own"
echo "edited" >>"$local_learner/code/SpellCode.txt"
cp "$local_learner/code/SpellCode.txt" "$work/edited-spell"
HOME=$own cmake --install "$build" --prefix "$own/.local" >/dev/null
start "$own/.local/bin/chordlet" "$own"
cmp -s "$local_learner/code/SpellCode.txt" "$work/edited-spell" || fail "the reinstall overwrote a table"
cmp -s "$local_learner/code/fiveCode.txt" "$work/edited-five" || fail "the reinstall overwrote a table"

# A learner's folder on a read-only file system: the programs say so, in Chinese, and go on with
# the shipped tables. A mount of its own needs a mount namespace, which not every machine grants.
readonly_home=$work/readonly
mkdir -p "$readonly_home/data"
if unshare --mount true 2>/dev/null; then
  # shellcheck disable=SC2016 # expanded by the inner shell
  unshare --mount sh -c 'mount -t tmpfs -o ro tmpfs "$1/data" && shift && exec "$@"' sh "$readonly_home" \
    bash -c "$(declare -f start fail); pids=(); work=$work; \
      start '$own/.local/bin/lexmend' '$readonly_home' '' '$readonly_home/data'" \
    || fail "lexmend with a read-only learner's folder"
  grep -q "只读文件系统" "$work/out" || { cat "$work/out" >&2; fail "the read-only file system is not named"; }
  grep -q "现在读取安装时带来的编码库" "$work/out" || fail "the shipped tables are not said to be read"
else
  echo "No mount namespace here: the read-only learner's folder is not tried."
fi
snapshot >"$work/outside-after"
cmp -s "$work/outside-before" "$work/outside-after" || {
  diff "$work/outside-before" "$work/outside-after" >&2
  fail "a learner's folder outside the test's own changed"
}
echo "The installed layout is as it should be."
