#!/usr/bin/env bash
# tools/package.sh   builds the Debian package build/chordlet_<version>_<arch>.deb with CPack
# (dependencies computed by dpkg-shlibdeps) and checks it with lintian, which must report no error.
set -euo pipefail
cd "$(dirname "$0")/.."
source cmake/setup.sh

install_missing_packages
configure_and_build build -DWERROR=ON
rm -f build/chordlet_*.deb
(cd build && cpack -G DEB)
deb=$(ls build/chordlet_*.deb)
dpkg-deb --field "$deb"
lintian --fail-on error --info "$deb"
echo "$deb: lintian reports no error. Install it with: apt-get install ./$deb"
