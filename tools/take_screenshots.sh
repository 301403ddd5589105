#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/take_screenshots.sh [build folder]
# Takes the screenshots that the AppStream metainfo of both programs shows (software centres read
# them from the repository: docs/screenshots/): each window put in its state by the build's
# drivers, or the program itself, on a virtual X server, in a home of the script's own. Run by a
# developer after the windows change; the output is committed.
#
# Needs a build with the drivers (./test.sh, or cmake --build build), xvfb, x11-utils and
# imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
out=docs/screenshots
if [ -z "${CHORDLET_SCREENSHOT_DISPLAY:-}" ]; then
  exec env CHORDLET_SCREENSHOT_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$build"
fi

work=$(mktemp -d)
pid=
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$out"

# The largest viewable top-level window of a process, once it has one; empty after 20 seconds.
window_of() {
  local window best="" area=0 size
  for _ in $(seq 200); do
    for window in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
      [ "$(xprop -id "$window" _NET_WM_PID | sed -n 's/.* = //p')" = "$1" ] || continue
      size=$(xwininfo -id "$window" |
        awk '/Map State: IsViewable/ { viewable = 1 } /Width:/ { w = $2 } /Height:/ { h = $2 }
             END { print viewable ? w * h : 0 }')
      if [ "$size" -gt "$area" ]; then best=$window; area=$size; fi
    done
    [ -n "$best" ] && { echo "$best"; return; }
    sleep 0.1
  done
}

# shot <file> <seconds to settle> <program> [arguments...]: starts the program and keeps its
# largest window, once it has had the time to reach its state, as docs/screenshots/<file>.
shot() {
  local file=$1 settle=$2 home=$work/${1%.png}
  shift 2
  mkdir -p "$home"
  env HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb "$@" >"$home.log" 2>&1 &
  pid=$!
  local window
  window=$(window_of "$pid")
  [ -n "$window" ] || { cat "$home.log" >&2; echo "$1 showed no window" >&2; exit 1; }
  sleep "$settle"
  window=$(window_of "$pid")
  import -window "$window" "$out/$file"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
  echo "$out/$file: $(identify -format '%wx%h' "$out/$file")"
}

shot chordlet-keypractice.png 3 "$build/keypractice/tests/keypractice_run_driver" verdict
shot chordlet-article.png 3 "$build/article/tests/article_window_driver" 0 12
shot chordlet-statistics.png 4 "$build/stats/tests/stats_window_driver" progress
shot lexmend.png 2 "$build/bin/lexmend"
