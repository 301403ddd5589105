#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ./test.sh          installs what is missing, builds, and runs every test
# ./test.sh --asan   the same on a build with AddressSanitizer and UndefinedBehaviorSanitizer
# ./test.sh --tsan   the tests of code with threads of its own (label threads) under ThreadSanitizer
set -euo pipefail
cd "$(dirname "$0")"
source cmake/setup.sh

folder=build
# Line tables only: enough for a failing test's stack and the sanitizers' reports, and a third of
# the compiling time less than full debug information.
options=(-DWERROR=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_DEBUG=-g1")
labels=(-LE x11)
case "${1:-}" in
  "") ;;
  --asan)
    folder=build-asan
    options+=(-DASAN=ON -DBUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/cmake/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ;;
  --tsan)
    folder=build-tsan
    options+=(-DTSAN=ON -DBUILD_BENCHMARKS=OFF)
    labels=(-L threads)
    CHORDLET_BUILD_TARGET=thread_tests
    # Tests start child programs (QProcess), which exec at once: threads after a fork are theirs.
    export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:die_after_fork=0:suppressions=$PWD/cmake/tsan.supp
    ;;
  *) echo "usage: ./test.sh [--asan|--tsan]" >&2; exit 2 ;;
esac

install_missing_packages
configure_and_build "$folder" "${options[@]}"

status=0
# One style for every C++ file, as .clang-format has it, and the licence named in every source file.
if [ "${1:-}" = "" ]; then
  check_format || status=1
  check_spdx || status=1
fi

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime

# Everything that runs on the offscreen platform, in parallel.
(cd "$folder" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "${labels[@]}") || status=1
# Tests that need real X events, one at a time on a virtual X server. The server must not reset
# when its last client leaves: between two programs of a test there may be no client at all, and a
# server busy resetting refuses the next one.
if [ "${1:-}" != --tsan ]; then
  (cd "$folder" && xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -L x11) || status=1
fi

if [ $status -ne 0 ]; then
  echo "Some tests failed." >&2
fi
exit $status
