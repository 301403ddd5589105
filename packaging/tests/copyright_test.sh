#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# copyright_test.sh <source folder>
# The licences as they are: every file of the source tree that does not name our licence in its
# first lines (SPDX-License-Identifier: GPL-3.0-or-later) is named by a paragraph of
# debian/copyright other than "Files: *", the last that matches deciding, as in Debian's format;
# every pattern matches a file; every licence a paragraph names has its text (in the paragraph,
# for a single licence, or in a paragraph "License:" of its own); and the AppStream metainfo's
# licence agrees with the paragraph of its file. A binary package's own copyright file in Debian's
# format is held to the same licence texts.
set -euo pipefail
# Patterns are words to split, never to expand against the current folder.
set -f
source=$1
cd "$source"
fail=0
problem() { echo "FAIL: $*" >&2; fail=1; }

# The files of the tree: those git tracks where the tree is a checkout, else every file but what
# a build adds (the build folders, debhelper's and quilt's work).
list_files() {
  if [ -d .git ] && command -v git >/dev/null && git rev-parse --git-dir >/dev/null 2>&1; then
    git -c core.quotePath=false ls-files --cached --others --exclude-standard
  else
    find . \( -path ./.git -o -path './build*' -o -path './obj-*' -o -path ./.pc \
      -o -path ./debian/.debhelper -o -path ./debian/tmp -o -path ./debian/chordlet \
      -o -path ./debian/chordlet-rime -o -path ./debian/chordlet-dbgsym \
      -o -path ./debian/chordlet-rime-dbgsym \) -prune -o -type f -print |
      sed 's|^\./||' |
      grep -v -E '^debian/(files|.*\.substvars|.*\.debhelper\.log|debhelper-build-stamp)$'
  fi
}

# parse <copyright file>: one line per paragraph, its fields separated by the unit separator (a
# tab would let an empty field vanish between two others): its kind (files or license), its
# patterns (blank-separated) or licence name, the licence expression of a Files paragraph, and
# whether it carries a licence text.
parse() {
  awk '
    function flush() {
      if (kind != "") printf "%s\037%s\037%s\037%s\n", kind, patterns, license, text
      kind = ""; patterns = ""; license = ""; text = 0; field = ""
    }
    /^[ \t]*$/ { flush(); next }
    /^[^ \t]/ {
      field = $0; sub(/:.*/, "", field)
      value = $0; sub(/^[^:]*:[ \t]*/, "", value)
      if (field == "Files") { kind = "files"; patterns = value }
      else if (field == "License") {
        if (kind == "") kind = "license"
        license = value
      }
      next
    }
    {
      line = $0; sub(/^[ \t]+/, "", line)
      if (field == "Files") patterns = patterns " " line
      else if (field == "License") text = 1
    }
    END { flush() }
  ' "$1"
}

# glob_regex <pattern>: the extended regular expression of a pattern of Debian's format, in which
# "*" matches any text, slashes too, and "?" any one character.
glob_regex() {
  local pattern=$1 regex="" char i
  for ((i = 0; i < ${#pattern}; i++)); do
    char=${pattern:i:1}
    case $char in
      '*') regex+='.*' ;;
      '?') regex+='.' ;;
      [].[\\^$+\(\)\{\}\|]) regex+="\\$char" ;;
      *) regex+=$char ;;
    esac
  done
  printf '^%s$' "$regex"
}

# licence_names <expression>: each licence an expression names ("A and B", "A or B",
# "A with X exception").
licence_names() {
  sed -E 's/ with [^ ]+ exception//g; s/[(),]/ /g; s/ (and|or) /\n/g' <<<"$1" | awk 'NF { print $1 }'
}

mapfile -t files < <(list_files | LC_ALL=C sort)
[ ${#files[@]} -gt 100 ] || problem "only ${#files[@]} files found in $source"

check_licence_texts() {
  local copyright=$1 kind patterns license text name
  local -A has_text=()
  while IFS=$'\037' read -r kind patterns license text; do
    [ "$kind" = license ] && [ "$text" = 1 ] && has_text[$license]=1
  done < <(parse "$copyright")
  while IFS=$'\037' read -r kind patterns license text; do
    [ -n "$license" ] || { problem "$copyright: a paragraph without a licence: $patterns"; continue; }
    mapfile -t names < <(licence_names "$license")
    if [ "$kind" = files ] && [ "$text" = 1 ] && [ ${#names[@]} -eq 1 ]; then
      continue
    fi
    for name in "${names[@]}"; do
      [ -n "${has_text[$name]:-}" ] || problem "$copyright: the licence $name has no text"
    done
  done < <(parse "$copyright")
}

# The paragraphs of debian/copyright, in order: a regular expression per pattern.
declare -a regexes=() licences=() stars=() used=() raw=()
while IFS=$'\037' read -r kind patterns license text; do
  [ "$kind" = files ] || continue
  for pattern in $patterns; do
    regexes+=("$(glob_regex "$pattern")")
    raw+=("$pattern")
    licences+=("$license")
    used+=(0)
    [ "$pattern" = '*' ] && stars+=(1) || stars+=(0)
  done
done < <(parse debian/copyright)

ours_line='SPDX-License-Identifier: GPL-3.0-or-later'
declare -A licence_of=()
for file in "${files[@]}"; do
  last=-1
  for i in "${!regexes[@]}"; do
    if [[ $file =~ ${regexes[i]} ]]; then
      last=$i
      used[i]=1
    fi
  done
  [ $last -ge 0 ] || { problem "$file is named by no paragraph"; continue; }
  licence_of[$file]=${licences[last]}
  [ "${stars[last]}" = 0 ] && continue
  head -n 3 "$file" | grep -q -F "$ours_line" ||
    problem "$file does not name its licence and has no paragraph of its own in debian/copyright"
done
for i in "${!raw[@]}"; do
  [ "${used[i]}" = 1 ] || problem "debian/copyright: the pattern ${raw[i]} matches no file"
done

check_licence_texts debian/copyright
set +f
# A binary package's own copyright file, where it is in Debian's format too.
for copyright in debian/*.copyright; do
  [ -e "$copyright" ] && grep -q '^Format: ' "$copyright" && check_licence_texts "$copyright"
done

# AppStream's name of the metadata licence, as debian/copyright names it.
for metainfo in packaging/*.metainfo.xml; do
  declared=$(sed -n 's|.*<metadata_license>\(.*\)</metadata_license>.*|\1|p' "$metainfo")
  [ "$declared" = "${licence_of[$metainfo]:-}" ] ||
    problem "$metainfo says $declared, debian/copyright ${licence_of[$metainfo]:-nothing}"
  project=$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' "$metainfo")
  [ "$project" = GPL-3.0-or-later ] && [ "${licence_of[CMakeLists.txt]:-}" = GPL-3.0+ ] ||
    problem "$metainfo: the project licence $project is not that of the programs"
done

[ $fail -eq 0 ] || exit 1
echo "debian/copyright names all ${#files[@]} files and the texts of their licences."
