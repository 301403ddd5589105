#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/package.sh [--twice]
# Builds the Debian source and binary packages the way a build daemon does, and checks them:
#   1. the upstream tarball build/deb/chordlet_<upstream>.orig.tar.xz, made by git archive from the
#      tag v<upstream> (the upstream version of debian/changelog) and leaving out debian/; without
#      that tag, from the current tree: HEAD with the changes to tracked files (git stash create);
#   2. the tree build/deb/1/chordlet-<upstream>: the tarball unpacked, with the checkout's debian/;
#   3. dpkg-buildpackage -us -uc there (the 3.0 (quilt) source package and the binary packages),
#      run as root as the ordinary user nobody, without network and with HOME unset, the tests on
#      unless DEB_BUILD_OPTIONS has nocheck;
#   4. lintian --pedantic on the .changes (source and binaries), which must report no error and
#      no warning.
# --twice: builds a second time in build/deb/2/ and fails unless every .deb of the two builds is
# byte for byte the same (SOURCE_DATE_EPOCH comes from debian/changelog).
# A developer's compiler cache is used where the environment names one (CCACHE_DIR and the CMake
# compiler launcher); as root, the cache must be one that nobody may write.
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
upstream=${version%-*}
[ "$upstream" != "$version" ] || { echo "debian/changelog: $version has no Debian revision" >&2; exit 1; }
out=build/deb
rm -rf "$out"
mkdir -p "$out"
tarball=$out/chordlet_$upstream.orig.tar.xz

# The upstream tarball. git archive gives every file the commit's time and no owner, and xz on one
# thread gives the same bytes for the same tree.
if git rev-parse -q --verify "refs/tags/v$upstream" >/dev/null; then
  treeish=v$upstream
  git diff --quiet "$treeish" -- . ':(exclude)debian' ||
    echo "Note: the tree differs from the tag $treeish outside debian/; the packages are built from the tag." >&2
else
  treeish=$(git stash create)
  treeish=${treeish:-HEAD}
  echo "No tag v$upstream: the upstream tarball is made from the current tree (files git tracks)." >&2
fi
git archive --format=tar --prefix="chordlet-$upstream/" "$treeish" -- . ':(exclude)debian' |
  xz -6 -T1 >"$tarball"

# The command that builds as a build daemon would: in a plain environment without HOME; as root,
# as the user nobody in a network namespace of its own.
as_builder=(env -i)
if [ "$(id -u)" -eq 0 ]; then
  as_builder=(unshare --net -- setpriv --reuid=nobody --regid=nogroup --clear-groups -- env -i)
fi
pass_on=()
for variable in DEB_BUILD_OPTIONS CCACHE_DIR CCACHE_BASEDIR CCACHE_NOHASHDIR CCACHE_MAXSIZE \
  CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER; do
  [ -n "${!variable:-}" ] && pass_on+=("$variable=${!variable}")
done

# build <n>: unpacks the tarball into $out/<n>/ with the checkout's debian/ and builds there.
build() {
  local folder=$out/$1 tree=$out/$1/chordlet-$upstream
  mkdir -p "$folder"
  ln "$tarball" "$folder/"
  tar -xf "$tarball" -C "$folder"
  git ls-files -z debian | tar --null -T - -cf - | tar -xf - -C "$tree"
  [ "$(id -u)" -ne 0 ] || chown -R nobody:nogroup "$folder"
  echo "Building the packages in $tree"
  (cd "$tree" && "${as_builder[@]}" PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 \
    "${pass_on[@]}" dpkg-buildpackage -us -uc) >"$folder/build.log" 2>&1 || {
    tail -40 "$folder/build.log" >&2
    echo "dpkg-buildpackage failed: $folder/build.log" >&2
    return 1
  }
}

build 1
changes=$out/1/chordlet_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).changes
grep -q '^Format: 3.0 (quilt)$' "$out/1/chordlet_$version.dsc" || {
  echo "The source package is not 3.0 (quilt)." >&2
  exit 1
}
lintian --pedantic --info --display-experimental --fail-on error,warning "$changes" |
  tee "$out/lintian.txt" || true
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
