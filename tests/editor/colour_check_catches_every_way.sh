#!/bin/sh
# The colour check on a fixture: it reports exactly the lines of
# colour-fixture/editor/Caught.cpp marked "caught:" (one for each way of
# building a colour), nothing of Allowed.cpp (colours taken from the palette,
# passed on and derived) and nothing of the palette's own file.
# Usage: colour_check_catches_every_way.sh <this folder>
set -u
here="$1"
fixture="$here/colour-fixture/editor"

reported=$("$here/colours_come_from_the_palette.sh" "$fixture")
status=$?

if [ "$status" -ne 1 ]; then
    echo "the check exited with $status, not 1, on the fixture"
    exit 1
fi

expected=$(grep -n "// caught:" "$fixture/Caught.cpp" | cut -d: -f1 | sed 's|^|editor/Caught.cpp:|')
actual=$(echo "$reported" | grep -o '^editor/[^:]*:[0-9]*')

if [ "$expected" != "$actual" ]; then
    echo "expected to be reported:"
    echo "$expected"
    echo "reported:"
    echo "$reported"
    exit 1
fi

echo "all $(echo "$expected" | wc -l) ways caught, nothing else reported"
