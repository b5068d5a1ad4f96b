#!/bin/sh
# Each plug-in's dynamic symbol table defines its entry points and nothing
# else: a symbol of ours that a host's process can see may bind to another
# library's symbol of the same name, or that library's to ours.
# Usage: plugins_export_only_their_entry_points.sh <VST3 shared object> <CLAP file>
set -eu

check() {
    file=$1
    allowed=$2
    test -f "$file" || { echo "missing: $file"; exit 1; }
    defined=$(nm -D --defined-only "$file" | awk '{ print $NF }' | sort -u)
    extra=$(printf '%s\n' "$defined" | grep -vxF -e "$(printf '%s\n' $allowed)" || true)
    missing=$(printf '%s\n' $allowed | grep -vxF -e "$defined" || true)

    if [ -n "$extra" ] || [ -n "$missing" ]; then
        echo "$file"
        [ -z "$extra" ] || { echo "exports besides its entry points ($(printf '%s\n' "$extra" | wc -l)):"; printf '%s\n' "$extra" | head -20; }
        [ -z "$missing" ] || { echo "entry points missing:"; printf '%s\n' "$missing"; }
        exit 1
    fi
}

check "$1" "GetPluginFactory ModuleEntry ModuleExit"
check "$2" "clap_entry"
echo "only entry points exported"
