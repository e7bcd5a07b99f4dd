#!/usr/bin/env bash
# Screenshots of the main window, a board during a quiz, the results, Progress and Practise in
# every language at scale 1, and in German at scale 2, under a virtual X server with openbox.
# Usage: tools/shots-languages.sh [folder]   (default /tmp/quorvane-shots; one folder a run)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QUORVANE_BUILD_DIR:-build}
out=${1:-/tmp/quorvane-shots}
tools/install-deps.sh imagemagick
cmake --build "$build" -j"$(nproc)" --target quorvane_shots
for language in en es pt_BR de fr; do
    QUORVANE_LANGUAGE=$language tools/ci/with-openbox.sh "$build/tests/quorvane_shots" \
        "$out/$language"
done
QT_SCALE_FACTOR=2 QUORVANE_LANGUAGE=de tools/ci/with-openbox.sh -s 2048x1536 \
    "$build/tests/quorvane_shots" "$out/de-scale2"
echo "Screenshots in $out/<language>/"
