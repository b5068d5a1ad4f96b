#!/bin/sh
# Every colour the editor draws with comes from the look-and-feel's colour ids
# or from the palette (PaletteColours.h). Lists, file:line, every colour
# written as a number or taken from the framework's named colours anywhere
# else under the editor's sources, and fails when there is one.
# skin/SoundPanelSections.cpp and skin/SkinLayout.cpp are left out: their
# numbers are the skin's own data (the section colours a skin without them
# takes, and the mask that keeps a colour read from a skin file within 32
# bits), not colours of the editor.
# Usage: colours_come_from_the_palette.sh <editor source folder>
set -u
cd "$1" || exit 2

# An eight-digit hex number; juce::Colours::...; juce::Colour (or {) with a
# number or a byte cast first; Colour::fromRGB and its kin.
pattern='0[xX][0-9a-fA-F]{8}([^0-9a-fA-F]|$)|(^|[^A-Za-z0-9_])Colours::|(^|[^A-Za-z0-9_])Colour *[({] *([0-9]|\( *(juce::)?uint8 *\))|Colour::(fromRGB|fromRGBA|fromFloatRGBA|fromHSV|fromHSL|fromString|greyLevel)|PixelARGB *[({]'

folder=$(basename "$PWD")
found=$(grep -rnE --include='*.h' --include='*.cpp' "$pattern" . | sed "s|^\./|$folder/|" \
    | grep -v -e "^$folder/PaletteColours\.h:" -e "^$folder/skin/SkinLayout\.cpp:" -e "^$folder/skin/SoundPanelSections\.cpp:")

if [ -n "$found" ]; then
    echo "colours written outside the palette ($folder/PaletteColours.h):"
    echo "$found"
    exit 1
fi
