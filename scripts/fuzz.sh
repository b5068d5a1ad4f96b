#!/bin/sh
# Fuzzes the processor's state-block restore with libFuzzer for a fixed time,
# seeded with the valid blocks in tests/processor/fuzz-corpus. The project's
# code is compiled by clang with coverage and AddressSanitizer (the framework
# without them, to keep the build short), in a build folder of its own; only
# the fuzz target is built.
# Usage: scripts/fuzz.sh [seconds]  (default 60)
set -eu
cd "$(dirname "$0")/.."
. ./scripts/build-settings.sh

seconds="${1:-60}"
build=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTHWOMPER_BUILD_BENCH=OFF -DTHWOMPER_SANITIZER=fuzzer $THWOMPER_CMAKE_LAUNCHER
cmake --build "$build" --target state_block_fuzzer

# New inputs go to a working corpus; the seeds in the repository stay as they are.
mkdir -p "$build/corpus"
./tests/support/with-fresh-home.sh "$build/tests/processor/state_block_fuzzer" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$build/" "$build/corpus" tests/processor/fuzz-corpus
