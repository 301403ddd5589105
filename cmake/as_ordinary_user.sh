#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# as_ordinary_user.sh <test binary> <test function>...
# Root may write where a learner may not (a folder marked read-only), so a test of what a learner
# cannot write passes as root whatever the program does. Run as root, this runs the given
# functions of a Qt test binary once more as the ordinary user nobody, on a copy that the user can
# read, in folders of its own; run as any other user it has nothing to add (the binary ran as that
# user already) and reports itself skipped (77).
set -euo pipefail
binary=$1
shift
if [ "$(id -u)" -ne 0 ]; then
  echo "Not root: $(basename "$binary") ran as $(id -un) already."
  exit 77
fi
user=nobody
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/runtime" "$work/tmp"
cp "$binary" "$work/test"
chmod 755 "$work" "$work/test"
chown "$user" "$work/runtime" "$work/tmp"
chmod 700 "$work/runtime"
cd "$work/tmp"
exec runuser -u "$user" -- env -u HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME \
  XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/tmp" "$work/test" "$@"
