#!/bin/bash
# The include check refuses, naming file:line, what the processor layer must
# not include (a GUI or device module, in any spelling of the directive, or
# the catch-all header), and passes a layer that includes only its modules.
# Usage: layer_check_refuses_bad_includes.sh <check_layer_includes.sh> <the processor's modules>
set -euo pipefail
check=$1
modules=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir "$root/processor"

# expect <file contents> <expected refusal, or "" for none>
expect() {
    printf '%s\n' "$1" >"$root/processor/Processor.h"
    status=0
    "$check" "$root" thwomper_processor processor "$modules" >/dev/null 2>"$root/refusals" || status=$?

    if [[ -z "$2" ]]; then
        if (( status != 0 )); then
            echo "a clean layer was refused:" >&2
            cat "$root/refusals" >&2
            exit 1
        fi
    elif (( status != 1 )) || ! grep -qF "$2" "$root/refusals"; then
        echo "expected the refusal \"$2\", got status $status and:" >&2
        cat "$root/refusals" >&2
        exit 1
    fi
}

expect $'#pragma once\n\n#include <juce_audio_processors/juce_audio_processors.h>\n#include <juce_audio_utils/juce_audio_utils.h>' \
    "processor/Processor.h:4: thwomper_processor may not include juce_audio_utils"
expect $'#pragma once\n  #  include "juce_gui_basics/juce_gui_basics.h"' \
    "processor/Processor.h:2: thwomper_processor may not include juce_gui_basics"
expect $'#include <juce_audio_devices/juce_audio_devices.h>' \
    "processor/Processor.h:1: thwomper_processor may not include juce_audio_devices"
expect $'#include <JuceHeader.h>' \
    "processor/Processor.h:1: includes the catch-all JuceHeader.h"
expect $'#include <juce_core/juce_core.h>\n#include <juce_audio_processors/juce_audio_processors.h>\n#include "processor/Other.h"' ""

echo "the include check refuses what it should"
