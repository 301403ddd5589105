#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# release_test.sh <source folder>
# The release history is told once, in debian/changelog (entries are added, never rewritten); the
# project's version and each metainfo's <releases> must follow it: the upstream version of the
# newest entry (its version without the Debian revision), and one <release> per upstream version,
# newest first, dated by its first entry (later revisions of the package are no new release).
set -euo pipefail
source=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

changelog=$source/debian/changelog
expected=$(dpkg-parsechangelog -l "$changelog" --all --format rfc822 |
  awk '/^Version: / { version = $2; sub(/-[^-]*$/, "", version) } /^Timestamp: / { print version, $2 }' |
  while read -r version timestamp; do echo "$version $(date -u -d "@$timestamp" +%F)"; done |
  awk '{ if (!($1 in date)) order[++n] = $1; date[$1] = $2 }
       END { for (i = 1; i <= n; i++) print order[i], date[order[i]] }')
[ -n "$expected" ] || fail "no entry in $changelog"

project=$(sed -n 's/^project(Chordlet VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
[ "$project" = "$(head -n1 <<<"$expected" | cut -d' ' -f1)" ] \
  || fail "CMakeLists.txt says version $project, debian/changelog $(head -n1 <<<"$expected")"

for metainfo in "$source"/packaging/*.metainfo.xml; do
  releases=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metainfo")
  [ "$releases" = "$expected" ] || fail "$(basename "$metainfo") lists the releases
$releases
but debian/changelog has
$expected"
done
echo "The releases agree: $(tr '\n' ' ' <<<"$expected")"
