#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ./run.sh          installs what is missing, builds, and starts Chordlet
# ./run.sh lexmend  the same, starting Lexmend, the code-table editor
set -euo pipefail
cd "$(dirname "$0")"
source cmake/setup.sh

program=${1:-chordlet}
case "$program" in
  chordlet | lexmend) ;;
  *) echo "usage: ./run.sh [chordlet|lexmend]" >&2; exit 2 ;;
esac

install_missing_packages
configure_and_build build
exec "build/bin/$program"
