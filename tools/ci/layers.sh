#!/usr/bin/env bash
# Fails when a source file includes from a folder above its own. The folders, from the bottom:
#   platform settings history effects results quiz app
# The one pair allowed upwards: the results window reads the quiz state, through the single
# header that declares it (while EndRound in quiz/ shows the results window, downwards).
# tests/, bench/ and tools/ stand outside the layers and may include anything; no production
# file may include from them, nor climb out of its folder with "../".
set -euo pipefail
cd "$(dirname "$0")/../.."

layers=(platform settings history effects results quiz app)
declare -A rank
for i in "${!layers[@]}"; do
    rank[${layers[$i]}]=$i
done
rank[tests]=99
rank[bench]=99
rank[tools]=99
allowed_upwards=("results -> quiz/GameState.h")

failures=0
for folder in "${layers[@]}"; do
    while IFS= read -r hit; do
        file=${hit%%:*}
        rest=${hit#*:}
        line=${rest%%:*}
        target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"${rest#*:}")
        if [[ $target == *../* ]]; then
            echo "$file:$line: includes \"$target\" by a relative path out of its folder"
            failures=$((failures + 1))
            continue
        fi
        top=${target%%/*}
        [[ $target == */* && -n ${rank[$top]+set} ]] || continue
        ((rank[$top] > rank[$folder])) || continue
        pair="$folder -> $target"
        if [[ " ${allowed_upwards[*]} " == *" $pair "* ]]; then
            continue
        fi
        echo "$file:$line: $folder/ includes \"$target\", which lies above it"
        failures=$((failures + 1))
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$folder" \
        --include='*.h' --include='*.cpp' || true)
done

if ((failures > 0)); then
    echo "layers: $failures upward include(s)"
    exit 1
fi
echo "layers: every include points downwards (${layers[*]})"
