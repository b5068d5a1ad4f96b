#!/bin/bash
# Fails, naming file:line, on each include in a layer's files of a JUCE module
# that the layer may not use, of the framework's catch-all header (each file
# includes the modules it uses, by name), and of a project header that lies in
# no layer or in a layer it does not link, however the include reaches it
# (from the source root, or from the file's own folder as the compiler first
# looks). The compiler refuses most of these by itself (each layer compiles
# against an include root of its own), but not in a header that only a higher
# layer compiles, nor a path through "..", nor a module that an allowed
# module depends on. Reads every source file in each layer's folders and
# their subfolders, but for those that are another layer's folders.
# Usage: check_layer_includes.sh <source root> {<library> <folders> <modules> <layers>}...
#   (the rows of THWOMPER_LAYERS, each with the layers whose headers it may
#   include: itself and the layers it links; lists separated by spaces)
set -euo pipefail

if (( $# < 5 || ($# - 1) % 4 != 0 )); then
    echo "usage: $0 <source root> {<library> <folders> <modules> <layers>}..." >&2
    exit 2
fi

root=$1
shift
refusals=0
declare -A owner_of_folder modules_of visible_of
libraries=()

while (( $# > 0 )); do
    libraries+=("$1")
    modules_of[$1]=$3
    visible_of[$1]=$4

    for folder in $2; do
        owner_of_folder[$folder]=$1
    done

    shift 4
done

# Sets owner to the layer with the longest folder that holds $1 (a path from
# the source root), or to nothing.
find_owner() {
    local length=0 folder
    owner=

    for folder in "${!owner_of_folder[@]}"; do
        if [[ "$1" == "$folder" || "$1" == "$folder"/* ]] && (( ${#folder} > length )); then
            owner=${owner_of_folder[$folder]}
            length=${#folder}
        fi
    done
}

# Sets resolved to the project file that an include of $2 from the file $1
# (both paths from the source root) reaches, or to nothing; $3 is the
# include's opening delimiter: only a quoted include looks beside the file.
resolve() {
    local candidates=("$2") candidate
    [[ "$3" == '"' ]] && candidates=("${1%/*}/$2" "$2")
    resolved=

    for candidate in "${candidates[@]}"; do
        if [[ "$candidate" =~ $dot_segment ]]; then
            candidate=$(realpath -m -s --relative-to="$root" "$root/$candidate")
            [[ "$candidate" != ../* ]] || continue
        fi

        if [[ -f "$root/$candidate" ]]; then
            resolved=$candidate
            return
        fi
    done
}

dot_segment='(^|/)\.\.?/'
declare -A layer_of_file

for folder in "${!owner_of_folder[@]}"; do
    if [[ ! -d "$root/$folder" ]]; then
        echo "${owner_of_folder[$folder]}: there is no folder $folder" >&2
        refusals=$((refusals + 1))
        continue
    fi

    while IFS= read -r -d '' file; do
        file=${file#"$root/"}
        find_owner "$file"
        layer_of_file[$file]=$owner
    done < <(find "$root/$folder" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
done

for library in "${libraries[@]}"; do
    found=0

    for file in "${!layer_of_file[@]}"; do
        [[ "${layer_of_file[$file]}" != "$library" ]] || found=1
    done

    if (( found == 0 )); then
        echo "$library: no source files in its folders" >&2
        refusals=$((refusals + 1))
    fi
done

include_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^">]*)[">]'
files=("${!layer_of_file[@]}")
(( ${#files[@]} > 0 )) || files=(/dev/null)

while IFS=: read -r file line text; do
    [[ "$text" =~ $include_pattern ]] || continue
    delimiter=${BASH_REMATCH[1]}
    included=${BASH_REMATCH[2]}
    library=${layer_of_file[$file]}

    if [[ "$included" == JuceHeader.h ]]; then
        echo "$file:$line: includes the catch-all JuceHeader.h; include the modules it uses" >&2
        refusals=$((refusals + 1))
    elif [[ "$included" =~ ^(juce_[A-Za-z0-9_]+) ]]; then
        module=${BASH_REMATCH[1]}

        if [[ " ${modules_of[$library]} " != *" $module "* ]]; then
            echo "$file:$line: $library may not include $module (it may include: ${modules_of[$library]})" >&2
            refusals=$((refusals + 1))
        fi
    else
        resolve "$file" "$included" "$delimiter"
        [[ -n "$resolved" ]] || continue
        find_owner "$resolved"

        if [[ -z "$owner" ]]; then
            echo "$file:$line: $library may not include $resolved, which is in no layer" >&2
            refusals=$((refusals + 1))
        elif [[ " ${visible_of[$library]} " != *" $owner "* ]]; then
            echo "$file:$line: $library may not include $resolved, a header of $owner (it may include those of: ${visible_of[$library]})" >&2
            refusals=$((refusals + 1))
        fi
    fi
done < <(cd "$root" && grep -nHE "$include_pattern" "${files[@]}" || true)

if (( refusals > 0 )); then
    echo "$refusals include(s) break the layering" >&2
    exit 1
fi

echo "every layer includes only its own JUCE modules and the headers of the layers it links"
