#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/fuzz.sh SECONDS [loaders|texts]...
# Builds the fuzz targets through CMake with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/, and runs each one named (both by default) for
# SECONDS seconds, one after the other, on one core:
#   loaders  the code-table readers (codetables/fuzz/)
#   texts    the readers of articles and practice texts (article/fuzz/)
# Needs clang and its libFuzzer runtime, which the set-up scripts do not install since fuzzing is
# a developer's tool: apt-get install clang (Debian 12: clang-14 with libclang-rt-14-dev).
# Each target starts from its committed seeds (a stretch of real files and hand-made edge files;
# tools/make_fuzz_seeds.py writes them) and its dictionary of the format's tokens; new inputs that
# widen coverage are kept in build-fuzz/corpus-TARGET. A crash or sanitizer report stops the run
# with a non-zero status and leaves the input in build-fuzz/ as TARGET-crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: tools/fuzz.sh SECONDS [loaders|texts]..."
seconds=${1:?$usage}
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(loaders texts)

if ! command -v clang++ >/dev/null; then
  echo "tools/fuzz.sh needs clang: apt-get install clang" >&2
  exit 1
fi

folder=build-fuzz
CXX=clang++ cmake -S . -B "$folder" -G Ninja -DFUZZ=ON -DBUILD_BENCHMARKS=OFF >/dev/null

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# A smaller quarantine of freed memory than the default: each run frees large buffers, and the
# default one holds over a gigabyte and halves the runs a second.
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=64
for target in "${targets[@]}"; do
  case $target in
    loaders) binary=codetables/fuzz/fuzz_loaders; seeds=codetables/fuzz/seeds
             dict=codetables/fuzz/codefile.dict ;;
    texts)   binary=article/fuzz/fuzz_texts; seeds=article/fuzz/seeds
             dict=article/fuzz/text.dict ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
  cmake --build "$folder" --target "$(basename "$binary")"
  corpus="$folder/corpus-$target"
  mkdir -p "$corpus"
  # 64 KiB admits tables and texts of many kilobytes; the seeds start the lengths there. One
  # process on one core (no -jobs: that mode only adds a subprocess that logs to a file).
  "$folder/$binary" -max_total_time="$seconds" -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$folder/$target-" -dict="$dict" "$corpus" "$seeds"
done
