#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/add_spdx.sh   puts the licence's SPDX line first in every tracked source file that lacks it
# (after a shebang): "// SPDX-License-Identifier: GPL-3.0-or-later" in C++ files, "# …" in shell,
# CMake and Python files. The files it changes are listed; cmake/setup.sh's check_spdx checks the
# result.
set -euo pipefail
cd "$(dirname "$0")/.."
source cmake/setup.sh

mapfile -t files < <(spdx_files)
for file in "${files[@]}"; do
  first=$(head -n1 "$file")
  line=1
  [[ $first == '#!'* ]] && line=2
  sed -n "${line}p" "$file" | grep -q "SPDX-License-Identifier: $CHORDLET_SPDX" && continue
  case "$file" in
    *.cpp | *.h) comment="// SPDX-License-Identifier: $CHORDLET_SPDX" ;;
    *) comment="# SPDX-License-Identifier: $CHORDLET_SPDX" ;;
  esac
  if [ "$line" -eq 2 ]; then
    sed -i "1a $comment" "$file"
  else
    sed -i "1i $comment" "$file"
  fi
  echo "$file"
done
