#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/package.sh [--twice]
# Builds the Debian binary packages with dpkg-buildpackage -us -uc -b from a copy of the source
# tree (the files git tracks, and new ones it does not ignore) in build/deb/1/chordlet-<version>,
# so the packages land in build/deb/1/; checks them with lintian --pedantic, which must report no
# error and no warning; and prints the package's control fields.
# --twice: builds a second time from a second copy in build/deb/2/ and fails unless every .deb
# of the two builds is byte for byte the same (SOURCE_DATE_EPOCH comes from debian/changelog).
# DEB_BUILD_OPTIONS=nocheck skips the tests and their building, in both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
source cmake/setup.sh

twice=false
case "${1:-}" in
  "") ;;
  --twice) twice=true ;;
  *) echo "usage: tools/package.sh [--twice]" >&2; exit 2 ;;
esac

install_missing_packages
version=$(dpkg-parsechangelog -S Version)
out=build/deb
rm -rf "$out"

# build <n>: copies the tree into $out/<n>/chordlet-<version> and builds the packages there.
build() {
  local tree=$out/$1/chordlet-$version
  mkdir -p "$tree"
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - -cf - | tar -xf - -C "$tree"
  echo "Building the packages in $tree"
  (cd "$tree" && dpkg-buildpackage -us -uc -b >../build.log 2>&1) || {
    tail -40 "$out/$1/build.log" >&2
    echo "dpkg-buildpackage failed: $out/$1/build.log" >&2
    return 1
  }
}

build 1
# The packages themselves: given the binary-only .changes file, this lintian reports nothing.
lintian --pedantic --info --display-experimental --fail-on error,warning "$out"/1/*.deb |
  tee "$out/lintian.txt"
if grep -q '^[EW]: ' "$out/lintian.txt"; then
  echo "lintian reports errors or warnings" >&2
  exit 1
fi

for deb in "$out"/1/*.deb; do
  echo "== $deb"
  dpkg-deb --info "$deb"
done
sha256sum "$out"/1/*.deb

if $twice; then
  build 2
  (cd "$out/1" && sha256sum ./*.deb) >"$out/sums"
  (cd "$out/2" && sha256sum --check --strict "../sums") || {
    echo "The two builds differ." >&2
    exit 1
  }
  echo "Both builds gave the same packages."
fi
echo "The packages are in $out/1/. Install with: apt-get install ./$out/1/chordlet_${version}_*.deb"
