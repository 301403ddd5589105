#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# windowclass_test.sh <program folder> <packaging folder>
# Docks and task bars link a window to its launcher on X11 by the window's class: every window each
# program shows carries the class (WM_CLASS) that its desktop entry names in StartupWMClass. The
# programs run on the X server of $DISPLAY with a home of the test's own.
set -euo pipefail
bin=$1
packaging=$2
work=$(mktemp -d)
pid=
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# windows_of <pid>: the ids of the viewable top-level windows that the process has shown.
windows_of() {
  local window
  for window in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
    xwininfo -id "$window" | grep -q 'Map State: IsViewable' || continue
    [ "$(xprop -id "$window" _NET_WM_PID | sed -n 's/.* = //p')" = "$1" ] && echo "$window"
  done
  return 0
}

for entry in chordlet:io.github.chordlet.Chordlet lexmend:io.github.chordlet.Lexmend; do
  program=${entry%%:*}
  desktop=$packaging/${entry#*:}.desktop
  class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
  [ -n "$class" ] || fail "$desktop names no StartupWMClass"
  mkdir -p "$work/$program"
  env HOME="$work/$program" XDG_DATA_HOME="$work/$program/data" \
    XDG_CONFIG_HOME="$work/$program/config" QT_QPA_PLATFORM=xcb "$bin/$program" \
    >"$work/$program.out" 2>&1 &
  pid=$!
  windows=""
  for _ in $(seq 200); do
    windows=$(windows_of "$pid")
    [ -n "$windows" ] && break
    kill -0 "$pid" 2>/dev/null || { cat "$work/$program.out" >&2; fail "$program ended by itself"; }
    sleep 0.1
  done
  [ -n "$windows" ] || fail "$program showed no window"
  for window in $windows; do
    # WM_CLASS(STRING) = "instance", "class"
    found=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"/\2/p')
    [ "$found" = "$class" ] || fail "a window of $program has the class '$found', its entry says '$class'"
  done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  echo "$program: $(wc -w <<<"$windows") window(s) of class $class"
done
