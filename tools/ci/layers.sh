#!/usr/bin/env bash
# The build holds the layers: each folder is a library that sees the headers of its own folder
# and of the libraries below it alone, and is linked once alone with only those (CMakeLists.txt).
# What the build cannot see is checked here: an include by a path that climbs out of its folder
# or starts at the root reaches a header past the include roots; a folder's test hooks are for
# the tests, which stand outside the layers with bench/ and tools/, and no program file includes
# from those.
set -euo pipefail
cd "$(dirname "$0")/../.."

folders=(base platform kit settings history lists classfiles effects results quiz play drill classroom progress learners worksheets listwindows app)
failures=0
while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"${rest#*:}")
    own=${file%%/*}
    why=
    if [[ $target == *../* || $target == /* ]]; then
        why="by a path out of its folder"
    elif [[ $target == tests/* || $target == bench/* || $target == tools/* ]]; then
        why="from outside the program"
    elif [[ $target == *TestHooks.h && ${target%%/*} != "$own" ]]; then
        why="which is for the tests alone"
    fi
    if [[ -n $why ]]; then
        echo "$file:$line: includes \"$target\", $why"
        failures=$((failures + 1))
    fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${folders[@]}" \
    --include='*.h' --include='*.cpp' || true)

if ((failures > 0)); then
    echo "layers: $failures include(s) around the layers"
    exit 1
fi
echo "layers: no include goes around the layers (${folders[*]})"
