#!/bin/sh
# Builds the tests labelled "sanitize" (concurrency and bad input) with the
# project's code instrumented by AddressSanitizer + UndefinedBehaviorSanitizer
# (clang; the same build makes the fuzzing targets, see fuzz.sh, and links the
# standalone program, see sanitize-standalone.sh) and by ThreadSanitizer, and
# runs them.
# Usage: scripts/sanitize.sh [address|thread]...  (default: both)
set -eu
cd "$(dirname "$0")/.."
. ./scripts/build-settings.sh

for sanitizer in ${*:-address thread}; do
    build="build-$sanitizer"

    if [ "$sanitizer" = address ]; then
        compilers="CC=clang CXX=clang++"
    else
        compilers=""
    fi

    env $compilers cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTHWOMPER_BUILD_BENCH=OFF \
        -DTHWOMPER_SANITIZER="$sanitizer" $THWOMPER_CMAKE_LAUNCHER

    targets=$(ctest --test-dir "$build" -N -L sanitize | sed -n 's/^ *Test *#[0-9]*: //p')
    [ -n "$targets" ] || continue

    # The address build links the whole program too (sanitize-standalone.sh runs it).
    if [ "$sanitizer" = address ]; then
        targets="$targets ThwomperV2_Standalone"
    fi
    # shellcheck disable=SC2086
    cmake --build "$build" --target $targets

    ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
    LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/support/tsan.supp" \
        ctest --test-dir "$build" -L sanitize --output-on-failure -j "$(nproc)"
done
