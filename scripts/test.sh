#!/bin/sh
# Builds everything and runs every test (an X server is provided by Xvfb for the
# window tests), then the concurrency and bad-input tests under sanitizers.
set -eu
cd "$(dirname "$0")/.."
. ./scripts/build-settings.sh

./scripts/install-dependencies.sh
# The tests labelled "sanitize" are built and run by sanitize.sh, under both
# sanitizers; building them here as well would only compile them a third time.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTHWOMPER_UNSANITIZED_RUNS_SANITIZE_TESTS=OFF $THWOMPER_CMAKE_LAUNCHER
cmake --build build
tests/support/with-display.sh --private ctest --test-dir build --output-on-failure -j "$(nproc)"
./scripts/sanitize.sh
./scripts/fuzz.sh 30
