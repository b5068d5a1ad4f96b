#!/bin/bash
# Fails, naming file:line, on each include of a JUCE module that the file's
# layer may not use, and on the framework's catch-all header anywhere: each
# file includes the modules it uses, by name. Reads every source file in each
# layer's folders (not their subfolders: a row names each folder it covers).
# Usage: check_layer_includes.sh <source root> {<library> <folders> <modules>}...
#   (the rows of THWOMPER_LAYERS; folders and modules separated by spaces)
set -euo pipefail

if (( $# < 4 || ($# - 1) % 3 != 0 )); then
    echo "usage: $0 <source root> {<library> <folders> <modules>}..." >&2
    exit 2
fi

root=$1
shift
refusals=0
include_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](juce_[A-Za-z0-9_]+|JuceHeader\.h)'

while (( $# > 0 )); do
    library=$1 folders=$2 allowed=$3 modules=" $3 "
    shift 3
    files_read=0

    for folder in $folders; do
        if [[ ! -d "$root/$folder" ]]; then
            echo "$library: there is no folder $folder" >&2
            refusals=$((refusals + 1))
            continue
        fi

        shopt -s nullglob
        files=("$root/$folder"/*.h "$root/$folder"/*.cpp)
        shopt -u nullglob
        files_read=$((files_read + ${#files[@]}))
        (( ${#files[@]} > 0 )) || continue

        while IFS=: read -r file line text; do
            [[ "$text" =~ $include_pattern ]]
            included=${BASH_REMATCH[1]}
            name=${file#"$root/"}

            if [[ "$included" == JuceHeader.h ]]; then
                echo "$name:$line: includes the catch-all JuceHeader.h; include the modules it uses" >&2
                refusals=$((refusals + 1))
            elif [[ "$modules" != *" $included "* ]]; then
                echo "$name:$line: $library may not include $included (it may include: $allowed)" >&2
                refusals=$((refusals + 1))
            fi
        done < <(grep -nHE "$include_pattern" "${files[@]}" || true)
    done

    if (( files_read == 0 )); then
        echo "$library: no source files in $folders" >&2
        refusals=$((refusals + 1))
    fi
done

if (( refusals > 0 )); then
    echo "$refusals include(s) break the layering" >&2
    exit 1
fi

echo "every layer includes only its own JUCE modules"
