#!/usr/bin/env bash
# install_test.sh <build folder> <source folder>
# Installs the build with DESTDIR into a temporary root and checks the installed layout: the files
# are where they belong and pass desktop-file-validate and appstreamcli; the installed programs
# answer --help, --version and a wrong option; started with a fresh home they copy the learner's
# files into $XDG_DATA_HOME/chordlet and leave the shipped ones as installed, also from a prefix
# moved elsewhere, and never overwrite a learner's edited table.
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
usr=$work/root/usr
for file in bin/chordlet bin/lexmend share/chordlet/code/SpellCode.txt \
  share/chordlet/code/fiveCode.txt share/chordlet/voice/a.wav share/doc/chordlet/copyright \
  share/metainfo/org.example.chordlet.Chordlet.metainfo.xml; do
  [ -e "$usr/$file" ] || fail "$file is not installed"
done
# The Rime schemas: in Debian's shared Rime folder, and alone in their own component.
for schema in chordlet_shuangpin chordlet_wubi86 chordlet_letters; do
  [ -s "$usr/share/rime-data/$schema.schema.yaml" ] || fail "$schema is not installed"
done
DESTDIR=$work/rime cmake --install "$build" --prefix /usr --component rime >/dev/null
[ "$(cd "$work/rime" && find . -type f | sort | tr '\n' ' ')" = \
  "./usr/share/rime-data/chordlet_letters.schema.yaml ./usr/share/rime-data/chordlet_shuangpin.schema.yaml ./usr/share/rime-data/chordlet_wubi86.schema.yaml " ] \
  || fail "the component rime holds more or less than the three schemas"
for id in org.example.chordlet.Chordlet org.example.chordlet.Lexmend; do
  desktop-file-validate "$usr/share/applications/$id.desktop" || fail "$id.desktop"
  grep -q '^Categories=Education;$' "$usr/share/applications/$id.desktop" || fail "$id category"
  grep -q '^Name\[zh_CN\]=' "$usr/share/applications/$id.desktop" || fail "$id Chinese name"
  for side in 16 24 32 48 64 128 256; do
    icon=$usr/share/icons/hicolor/${side}x${side}/apps/$id.png
    [ -f "$icon" ] || fail "no icon $icon"
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is no PNG"
    # The PNG header's width and height.
    [ "$(od -An -j16 -N8 -tu1 "$icon" | awk '{ print $3 * 256 + $4, $7 * 256 + $8 }')" = "$side $side" ] \
      || fail "$icon is not $side by $side"
  done
done
appstreamcli validate --no-net "$usr/share/metainfo/org.example.chordlet.Chordlet.metainfo.xml" >/dev/null \
  || fail "appstreamcli validate"
cmp -s "$usr/share/chordlet/code/SpellCode.txt" "$source/assets/code/SpellCode.txt" \
  || fail "the installed shuangpin table differs from assets/"

# The command lines.
for program in chordlet lexmend; do
  out=$("$usr/bin/$program" --help) || fail "$program --help"
  grep -q "Usage: .*$program" <<<"$out" || fail "$program --help says: $out"
  out=$("$usr/bin/$program" --version) || fail "$program --version"
  [ "$out" = "$program $(sed -n 's/^project(Chordlet VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")" ] \
    || fail "$program --version says: $out"
  status=0
  out=$("$usr/bin/$program" --no-such-option 2>"$work/stderr") || status=$?
  [ $status -eq 2 ] || fail "$program --no-such-option exits $status"
  [ -z "$out" ] && [ -s "$work/stderr" ] || fail "$program --no-such-option: no message on stderr"
done

# start <program> <home>: starts the installed program on the offscreen platform with a fresh
# home, waits for the learner's copy of the tables, and ends it.
start() {
  local program=$1 home=$2
  mkdir -p "$home"
  env -i PATH="$PATH" HOME="$home" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
    "$program" >"$work/out" 2>&1 &
  local pid=$!
  pids+=("$pid")
  for _ in $(seq 100); do
    [ -f "$home/.local/share/chordlet/code/fiveCode.txt" ] && break
    sleep 0.1
  done
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || { cat "$work/out" >&2; fail "$program ended by itself"; }
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# The shipped files, to see that nothing changes them.
(cd "$usr/share/chordlet" && find . -type f -print0 | sort -z | xargs -0 md5sum) >"$work/shipped"
learner=$work/home/.local/share/chordlet
start "$usr/bin/lexmend" "$work/home"
for file in code/SpellCode.txt code/fiveCode.txt 练习文件/双手并击/'Ruth 1-2.txt' 练习文件/左手练习/'左手01 单键.txt'; do
  cmp -s "$learner/$file" "$usr/share/chordlet/$file" || fail "no learner's copy of $file"
done
for folder in voice Spellfile wbfile Englishfile; do
  [ ! -e "$learner/$folder" ] || fail "$folder was copied; it is read where it ships"
done
# An edited table stays as the learner has it, after a start of either program and a reinstall.
echo "edited" >>"$learner/code/SpellCode.txt"
cp "$learner/code/SpellCode.txt" "$work/edited"
DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
start "$usr/bin/chordlet" "$work/home"
cmp -s "$learner/code/SpellCode.txt" "$work/edited" || fail "the edited table was overwritten"
(cd "$usr/share/chordlet" && md5sum --quiet -c "$work/shipped") || fail "a shipped file changed"

# A prefix moved elsewhere finds its data beside its bin/.
mkdir -p "$work/opt"
mv "$usr" "$work/opt/moved"
start "$work/opt/moved/bin/lexmend" "$work/home2"
cmp -s "$work/home2/.local/share/chordlet/code/SpellCode.txt" "$source/assets/code/SpellCode.txt" \
  || fail "the moved install did not copy the table"
echo "The installed layout is as it should be."
