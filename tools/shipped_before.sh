#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/shipped_before.sh
# Writes assets/shipped-before.sha256: the SHA-256 of every version that git's history holds of
# the files the programs copy into the learner's folder (the code tables and the practice texts),
# in sha256sum's form with paths below the data folder. Copies made before the programs kept a
# manifest of them (platform/learnercopies.h) are known by it as unchanged when they equal one of
# these, and so follow a newer shipped file. Run by a developer; the output is committed.
set -euo pipefail
cd "$(dirname "$0")/.."
out=assets/shipped-before.sha256
paths=(assets/code assets/练习文件)

declare -A seen=()
{
  git log --format=%H -- "${paths[@]}" | while read -r commit; do
    git ls-tree -r -z "$commit" -- "${paths[@]}" | while IFS= read -r -d '' entry; do
      blob=$(cut -d' ' -f3 <<<"${entry%%$'\t'*}")
      path=${entry#*$'\t'}
      relative=${path#assets/}
      case $relative in
        code/SpellCode.txt | code/SpellCode-*.txt | code/fiveCode.txt | 练习文件/*) ;;
        *) continue ;;
      esac
      printf '%s  %s\n' "$(git cat-file blob "$blob" | sha256sum | cut -d' ' -f1)" "$relative"
    done
  done
} | LC_ALL=C sort -u -k2 -k1 >"$out"
echo "$out: $(wc -l <"$out") versions of $(cut -d' ' -f3- "$out" | sort -u | wc -l) files"
