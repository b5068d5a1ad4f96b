#!/bin/sh
# Builds the standalone program in the address build (clang,
# AddressSanitizer + UndefinedBehaviorSanitizer, build-address/, shared with
# sanitize.sh and fuzz.sh) and plays with the whole program for the given
# seconds on a virtual display of its own: random clicks, right clicks,
# drags, wheel turns and keys (xdotool), with its audio running on ALSA's
# null device; then quits it as a user does (SIGINT: the framework quits the
# application, which saves its state and tears everything down).
# Fails when the program writes a sanitizer report, crashes, exits by itself
# or does not quit within 30 seconds. Reports go to
# build-address/standalone-findings/; the seed of the random actions is
# printed (THWOMPER_STANDALONE_SEED=<seed> repeats the same actions).
# Usage: scripts/sanitize-standalone.sh [seconds]  (default 120)
set -eu
cd "$(dirname "$0")/.."
. ./scripts/build-settings.sh

seconds="${1:-120}"
build=build-address

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTHWOMPER_BUILD_BENCH=OFF -DTHWOMPER_SANITIZER=address $THWOMPER_CMAKE_LAUNCHER
cmake --build "$build" --target ThwomperV2_Standalone

findings="$PWD/$build/standalone-findings"
rm -rf "$findings"
mkdir -p "$findings"

exec tests/support/with-fresh-home.sh tests/support/with-display.sh --private \
    tests/targets/random_mouse_and_keys.sh "$PWD/$build/targets/ThwomperV2_artefacts/Release/Standalone/Thwomper V2" \
    "$seconds" "$findings"
