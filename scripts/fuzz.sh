#!/bin/sh
# Fuzzes every reader of outside input with libFuzzer: the state block
# restored and its round trip, a preset file, an audio file imported as a
# sample, audio bytes stored as a sample in a state block, a kit and a sound
# preset, the skin file alone and on its way through the sound panel's layout
# and painting (ctest label "fuzz"). They are made in the address build
# (build-address, shared with sanitize.sh): clang, with coverage,
# AddressSanitizer and UndefinedBehaviorSanitizer, for the project's code and
# for the framework modules the targets reach.
# Each target runs for the given time, two at a time; an input that takes
# longer than 5 seconds (2 for the audio targets) counts as a finding.
# Findings are written to build-address/fuzz-findings/, new inputs are kept in
# build-address/fuzz-corpus/.
# Usage: scripts/fuzz.sh [seconds per target]  (default 50: seven targets, two
# at a time, take three minutes)
set -eu
cd "$(dirname "$0")/.."
. ./scripts/build-settings.sh

seconds="${1:-50}"
build=build-address

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTHWOMPER_BUILD_BENCH=OFF -DTHWOMPER_SANITIZER=address -DTHWOMPER_FUZZ_SECONDS="$seconds" $THWOMPER_CMAKE_LAUNCHER

targets=$(ctest --test-dir "$build" -N -L fuzz | sed -n 's/^ *Test *#[0-9]*: //p')
# shellcheck disable=SC2086
cmake --build "$build" --target $targets

status=0
ctest --test-dir "$build" -L fuzz --output-on-failure -j 2 || status=$?

# Executions, speed and coverage of each target.
grep -E '^[0-9]+/[0-9]+ Testing: |^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)|^#[0-9]+ +DONE' \
    "$build/Testing/Temporary/LastTest.log" || true
exit "$status"
