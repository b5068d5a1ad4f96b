#!/bin/bash
# The include check refuses, naming file:line, what a layer must not include:
# a module not on its row (in any spelling of the directive, and in a
# subfolder of its own, and as the layer whose folder lies inside another's),
# the catch-all header, and a header of a layer it does not link or of no
# layer (from the source root, beside the file, or through ".."); and it
# passes the layers of a tree that includes only what each may.
# Usage: layer_check_refuses_bad_includes.sh <check_layer_includes.sh> <the processor's modules>
set -euo pipefail
check=$1
processor_modules=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tree: one header a layer, and a file of the tests outside them.
files=(engine/Sound.h state/DebugLog.h presets/PresetStore.h editor/skin/SkinLayout.h
       processor/Processor.h editor/MainPanel.h tests/Harness.h)
rows=(
    thwomper_engine    engine      "juce_core"
        "thwomper_engine"
    thwomper_state     state       "juce_core juce_audio_processors"
        "thwomper_state thwomper_engine"
    thwomper_presets   presets     "juce_core juce_audio_processors"
        "thwomper_presets thwomper_state thwomper_engine"
    thwomper_skin      editor/skin "juce_core juce_graphics"
        "thwomper_skin thwomper_presets thwomper_state thwomper_engine"
    thwomper_processor processor   "$processor_modules"
        "thwomper_processor thwomper_presets thwomper_state thwomper_engine"
    thwomper_editor    editor      "juce_core juce_graphics juce_gui_basics juce_audio_processors"
        "thwomper_editor thwomper_processor thwomper_skin thwomper_presets thwomper_state thwomper_engine")

for file in "${files[@]}"; do
    mkdir -p "$work/tree/${file%/*}"
    printf '#pragma once\n' >"$work/tree/$file"
done

# expect <file> <contents> <expected refusal, or "" for none>: the check on
# the tree with that file added.
expect() {
    local root="$work/root" status=0
    rm -rf "$root"
    cp -R "$work/tree" "$root"
    mkdir -p "$root/${1%/*}"
    printf '%s\n' "$2" >"$root/$1"
    "$check" "$root" "${rows[@]}" >/dev/null 2>"$work/refusals" || status=$?

    if [[ -z "$3" ]]; then
        if (( status != 0 )); then
            echo "a clean tree was refused ($1):" >&2
            cat "$work/refusals" >&2
            exit 1
        fi
    elif (( status != 1 )) || ! grep -qF "$3" "$work/refusals"; then
        echo "expected the refusal \"$3\", got status $status and:" >&2
        cat "$work/refusals" >&2
        exit 1
    fi
}

# JUCE modules and the catch-all header.
expect processor/Processor.h $'#pragma once\n\n#include <juce_audio_processors/juce_audio_processors.h>\n#include <juce_audio_utils/juce_audio_utils.h>' \
    "processor/Processor.h:4: thwomper_processor may not include juce_audio_utils"
expect processor/Processor.h $'#pragma once\n  #  include "juce_gui_basics/juce_gui_basics.h"' \
    "processor/Processor.h:2: thwomper_processor may not include juce_gui_basics"
expect processor/Processor.h $'#include <juce_audio_devices/juce_audio_devices.h>' \
    "processor/Processor.h:1: thwomper_processor may not include juce_audio_devices"
expect processor/Processor.h $'#include <JuceHeader.h>' \
    "processor/Processor.h:1: includes the catch-all JuceHeader.h"
expect state/samples/SampleView.cpp $'#include <juce_core/juce_core.h>\n#include <juce_gui_basics/juce_gui_basics.h>' \
    "state/samples/SampleView.cpp:2: thwomper_state may not include juce_gui_basics"
expect editor/skin/SkinColours.cpp $'#include <juce_gui_basics/juce_gui_basics.h>' \
    "editor/skin/SkinColours.cpp:1: thwomper_skin may not include juce_gui_basics"

# Project headers.
expect state/DebugLog.cpp $'#include "state/DebugLog.h"\n#include "editor/MainPanel.h"' \
    "state/DebugLog.cpp:2: thwomper_state may not include editor/MainPanel.h, a header of thwomper_editor"
expect presets/PresetStore.h $'#pragma once\n#include "editor/skin/SkinLayout.h"' \
    "presets/PresetStore.h:2: thwomper_presets may not include editor/skin/SkinLayout.h, a header of thwomper_skin"
expect engine/Sound.cpp $'#include <processor/Processor.h>' \
    "engine/Sound.cpp:1: thwomper_engine may not include processor/Processor.h, a header of thwomper_processor"
expect processor/Processor.h $'#include "editor/skin/SkinLayout.h"' \
    "processor/Processor.h:1: thwomper_processor may not include editor/skin/SkinLayout.h, a header of thwomper_skin"
expect state/samples/SampleView.h $'#include "../../editor/MainPanel.h"' \
    "state/samples/SampleView.h:1: thwomper_state may not include editor/MainPanel.h, a header of thwomper_editor"
expect editor/skin/SkinColours.h $'#include "../MainPanel.h"' \
    "editor/skin/SkinColours.h:1: thwomper_skin may not include editor/MainPanel.h, a header of thwomper_editor"
expect state/StateFile.cpp $'#include "tests/Harness.h"' \
    "state/StateFile.cpp:1: thwomper_state may not include tests/Harness.h, which is in no layer"

# What each may include.
expect editor/soundcontrols/Knob.cpp $'#include <juce_gui_basics/juce_gui_basics.h>\n#include "editor/skin/SkinLayout.h"\n#include "processor/Processor.h"\n#include "state/DebugLog.h"\n#include "editor/MainPanel.h"\n#include "../MainPanel.h"\n#include "Knob.h"\n#include <vector>' ""
expect editor/skin/SkinColours.cpp $'#include <juce_graphics/juce_graphics.h>\n#include "presets/PresetStore.h"\n#include "engine/Sound.h"\n#include "SkinLayout.h"\n#include "../skin/SkinLayout.h"\n#include "./SkinLayout.h"' ""
expect processor/Processor.h $'#include <juce_core/juce_core.h>\n#include <juce_audio_processors/juce_audio_processors.h>\n#include "processor/Other.h"\n#include "presets/PresetStore.h"' ""

echo "the include check refuses what it should"
