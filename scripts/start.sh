#!/bin/sh
# Builds the standalone program and starts it.
set -eu
cd "$(dirname "$0")/.."
. ./scripts/build-settings.sh

./scripts/install-dependencies.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release $THWOMPER_CMAKE_LAUNCHER
cmake --build build --target ThwomperV2_Standalone
exec "build/targets/ThwomperV2_artefacts/Release/Standalone/Thwomper V2" "$@"
