# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by run.sh and test.sh: installs what this machine lacks, then configures and builds.
# Sourced, not run.

CHORDLET_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins libqt6sql6-sqlite qt6-charts-dev qt6-svg-dev libqt6opengl6-dev
  libsdl2-dev libx11-dev libxtst-dev libbenchmark-dev
  xvfb xauth x11-utils clang-format
  fonts-arphic-uming fonts-arphic-ukai fonts-wqy-zenhei fonts-dejavu-core fonts-dejavu-extra
  qt6-translations-l10n desktop-file-utils appstream dpkg-dev debhelper lintian file
  man-db groff-base
  librime-dev librime-bin librime-data libyaml-cpp-dev libboost-dev libgoogle-glog-dev
  rime-data-luna-pinyin rime-data-double-pinyin rime-data-pinyin-simp rime-data-wubi
  rime-data-stroke rime-data-bopomofo rime-data-cangjie5 rime-data-terra-pinyin
  fcitx5 fcitx5-rime fcitx5-frontend-qt6 dbus dbus-bin dbus-daemon at-spi2-core fonts-noto-cjk
)

install_missing_packages() {
  local missing=()
  local package
  for package in "${CHORDLET_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  echo "Installing: ${missing[*]}"
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      apt=(sudo env DEBIAN_FRONTEND=noninteractive apt-get)
    else
      echo "These packages are missing and this user cannot install them (not root, no sudo):" >&2
      echo "  ${missing[*]}" >&2
      echo "Install them as root with: apt-get install ${missing[*]}" >&2
      return 1
    fi
  fi
  "${apt[@]}" update -qq
  "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build <build folder> [cmake options...]
# With CHORDLET_BUILD_TARGET set, builds only that target and what it needs.
configure_and_build() {
  local folder=$1
  shift
  cmake -S . -B "$folder" -G Ninja "$@" >/dev/null
  cmake --build "$folder" ${CHORDLET_BUILD_TARGET:+--target "$CHORDLET_BUILD_TARGET"}
}

# check_format: every C++ file of the project as .clang-format has it; lists the files that are not.
check_format() {
  local files
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
  else
    mapfile -t files < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
  fi
  local unformatted=()
  local file
  for file in "${files[@]}"; do
    clang-format --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
  done
  [ ${#unformatted[@]} -eq 0 ] && return 0
  echo "Not formatted (run clang-format -i on them):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  return 1
}

# The licence of the project's own files, named in each one's first line (after a shebang).
CHORDLET_SPDX=GPL-3.0-or-later

# spdx_files: the tracked files that carry the licence line.
spdx_files() {
  git ls-files '*.cpp' '*.h' '*.sh' '*.py' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt'
}

# check_spdx: every file of spdx_files names the licence in its first line (after a shebang);
# lists those that do not. tools/add_spdx.sh adds the line.
check_spdx() {
  local files
  mapfile -t files < <(spdx_files)
  local missing=()
  local file line
  for file in "${files[@]}"; do
    line=1
    [[ $(head -n1 "$file") == '#!'* ]] && line=2
    sed -n "${line}p" "$file" | grep -q "SPDX-License-Identifier: $CHORDLET_SPDX" || missing+=("$file")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "No SPDX-License-Identifier: $CHORDLET_SPDX line (run tools/add_spdx.sh):" >&2
  printf '  %s\n' "${missing[@]}" >&2
  return 1
}
