#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# manpage_test.sh <page>...
# Each manual page renders with no warning from groff (-ww: all of them) nor from man, in the C
# locale, where a character outside ASCII must be written as a groff escape to show at all.
set -euo pipefail
status=0
for page in "$@"; do
  warnings=$( { LC_ALL=C groff -ww -z -man -Tutf8 "$page"; } 2>&1 )
  warnings+=$( { LC_ALL=C MANROFFSEQ='' MANWIDTH=80 man --warnings -l "$page" >/dev/null; } 2>&1 )
  if [ -n "$warnings" ]; then
    echo "FAIL: $page:" >&2
    echo "$warnings" >&2
    status=1
  fi
done
exit $status
