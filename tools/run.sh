#!/usr/bin/env bash
# Builds Quorvane and starts it from its build folder, where it finds its help file and sound.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
build=${QUORVANE_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target quorvane applause
cd "$build"
exec ./quorvane
