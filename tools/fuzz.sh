#!/usr/bin/env bash
# tools/fuzz.sh SECONDS
# Builds the code-table readers' fuzz target with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/, and runs it for SECONDS seconds. Needs clang and
# qt6-base-dev. New inputs that widen coverage are kept in build-fuzz/corpus; a crash or sanitizer
# report stops the run with a non-zero status and leaves the input in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: tools/fuzz.sh SECONDS}

folder=build-fuzz
mkdir -p "$folder/corpus"
sources=(
  codetables/fuzz/fuzz_loaders.cpp
  codetables/codelines.cpp
  codetables/gbk.cpp
  codetables/tablereader.cpp
  codetables/tablewriter.cpp
)
# shellcheck disable=SC2046 # pkg-config prints several words on purpose
clang++ -std=c++20 -g -O1 -fPIC -I. $(pkg-config --cflags Qt6Core) \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer \
  "${sources[@]}" $(pkg-config --libs Qt6Core) -o "$folder/fuzz_loaders"

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1
"$folder/fuzz_loaders" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
  -artifact_prefix="$folder/" -dict=codetables/fuzz/codefile.dict \
  "$folder/corpus" codetables/tests/data
