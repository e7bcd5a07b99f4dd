#!/usr/bin/env bash
# The README's feature index names every room: a folder whose CMakeLists.txt makes a library
# must stand in the index's table as `folder/`, so that a new room cannot land unmapped.
set -euo pipefail
cd "$(dirname "$0")/../.."

index=$(sed -n '/^## Where each feature lives/,/^## /p' README.md)
missing=0
for list in */CMakeLists.txt; do
    folder=${list%/CMakeLists.txt}
    grep -q 'quorvane_library(' "$list" || continue
    if ! grep -qF "| \`$folder/\` |" <<<"$index"; then
        echo "README.md: the feature index does not name the room $folder/"
        missing=$((missing + 1))
    fi
done
if ((missing > 0)); then
    exit 1
fi
echo "map: every room is named in the README's feature index"
