#!/bin/bash
# Asks the compiler, with each layer's own include folders, which project and
# framework headers it finds: the layer must find a file of each folder it
# may see (its own and those of the layers it links) and the header of each
# module it may see, and no file of any other project folder, no other
# module and not the catch-all header, so that an include of those does not
# compile. The files tried are the first file in each top-level folder of the
# project, in each folder that a layer sees, and each top-level file.
# Usage: check_layer_include_roots.sh <compiler> <source root> <modules folder>
#            {<library> <file of its include folders, one a line> <folders> <modules>}...
#   (folders and modules separated by spaces)
set -euo pipefail

if (( $# < 7 || ($# - 3) % 4 != 0 )); then
    echo "usage: $0 <compiler> <source root> <modules folder> {<library> <include folders file> <folders> <modules>}..." >&2
    exit 2
fi

compiler=$1 root=$2 modules_folder=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rows=("$@")

# The project files tried: one file of every folder some layer sees, and of
# every top-level folder, and each top-level file.
candidates=()

for (( row = 0; row < ${#rows[@]}; row += 4 )); do
    candidates+=(${rows[row + 2]})
done

while IFS= read -r -d '' entry; do
    candidates+=("${entry#"$root/"}")
done < <(find "$root" -mindepth 1 -maxdepth 1 -not -name '.*' -print0)

declare -A tried
project_files=()

for candidate in "${candidates[@]}"; do
    file=$candidate

    if [[ -d "$root/$candidate" ]]; then
        file=$(find "$root/$candidate" -mindepth 1 -maxdepth 1 -type f -not -name '.*' | sort | head -n 1)
        [[ -n "$file" ]] || continue
        file=${file#"$root/"}
    fi

    if [[ -z "${tried[$file]:-}" ]]; then
        tried[$file]=1
        project_files+=("$file")
    fi
done

modules=()

for module_folder in "$modules_folder"/*/; do
    module=$(basename "$module_folder")
    modules+=("$module")
done

# expect <header> <yes or no>: whether $library may include it; adds the
# question to $probe.
expect() {
    if [[ "$2" == yes ]]; then
        printf '#if !__has_include("%s")\n#error "%s: %s may include it and does not find it"\n#endif\n' "$1" "$1" "$library" >>"$probe"
    else
        printf '#if __has_include("%s")\n#error "%s: %s finds it and may not include it"\n#endif\n' "$1" "$1" "$library" >>"$probe"
    fi
}

failures=0

while (( $# > 0 )); do
    library=$1 include_folders_file=$2 folders=" $3 " visible_modules=" $4 "
    shift 4
    probe="$work/$library.cpp"
    : >"$probe"

    for file in "${project_files[@]}"; do
        seen=no

        for folder in $folders; do
            [[ "$file" != "$folder"/* ]] || seen=yes
        done

        expect "$file" "$seen"
    done

    for module in "${modules[@]}"; do
        seen=no
        [[ "$visible_modules" != *" $module "* ]] || seen=yes
        expect "$module/$module.h" "$seen"
    done

    expect JuceHeader.h no

    flags=()

    while IFS= read -r folder; do
        [[ -z "$folder" ]] || flags+=("-I$folder")
    done <"$include_folders_file"

    if ! "$compiler" -fsyntax-only -x c++ "${flags[@]}" "$probe" 2>"$work/errors"; then
        grep 'error:' "$work/errors" >&2 || cat "$work/errors" >&2
        failures=$((failures + 1))
    fi
done

if (( failures > 0 )); then
    echo "$failures layer(s) see other include folders than they may" >&2
    exit 1
fi

echo "each layer finds exactly the headers of the layers it links and the modules they use (${#project_files[@]} project files, ${#modules[@]} modules tried)"
