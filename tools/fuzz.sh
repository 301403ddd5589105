#!/usr/bin/env bash
# tools/fuzz.sh SECONDS
# Builds the code-table readers' fuzz target through CMake with clang's libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/, and runs it for SECONDS
# seconds. Needs clang (and its libclang-rt-14-dev) beside the project's packages. New inputs that
# widen coverage are kept in build-fuzz/corpus; a crash or sanitizer report stops the run with a
# non-zero status and leaves the input in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: tools/fuzz.sh SECONDS}

folder=build-fuzz
CXX=clang++ cmake -S . -B "$folder" -G Ninja -DFUZZ=ON -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$folder" --target fuzz_loaders
mkdir -p "$folder/corpus"

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1
"$folder/codetables/fuzz/fuzz_loaders" -max_total_time="$seconds" -max_len=65536 \
  -print_final_stats=1 -artifact_prefix="$folder/" -dict=codetables/fuzz/codefile.dict \
  "$folder/corpus" codetables/tests/data
