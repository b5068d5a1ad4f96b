#!/bin/sh
# Runs the factory generator into a fresh folder and compares what it writes
# with the files committed in resources/: they must be the generator's output.
# Usage: factory-resources-up-to-date.sh <generator> <resources folder>
set -u
generator=$1
resources=$2
output=$(mktemp -d "${TMPDIR:-/tmp}/thwomper-factory-check.XXXXXX") || exit 1
trap 'rm -rf "$output"' EXIT INT TERM

"$generator" "$output" || exit 1

status=0
count=0

for file in "$output"/*; do
    name=$(basename "$file")
    count=$((count + 1))

    if ! cmp -s "$file" "$resources/$name"; then
        echo "resources/$name differs from the generator's output: build the factory_resources target and commit"
        status=1
    fi
done

if [ "$count" -ne 48 ]; then
    echo "the generator wrote $count files instead of 48"
    status=1
fi

exit $status
