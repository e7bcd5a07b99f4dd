#!/usr/bin/env bash
# Builds Quorvane and starts it from its build folder, where it finds its help file and sound.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
build=${QUORVANE_BUILD_DIR:-build}
if [ -x "$build/quorvane" ]; then
  echo "run.sh: bringing the build in $build/ up to date (seconds when little has changed)"
else
  echo "run.sh: building Quorvane in $build/ first: a minute or two on two idle cores, later runs seconds"
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target quorvane applause
echo "run.sh: starting $build/quorvane"
cd "$build"
exec ./quorvane
