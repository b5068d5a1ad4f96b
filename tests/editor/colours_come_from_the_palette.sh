#!/bin/sh
# Every colour the editor draws with comes from the palette (skin/PaletteColours.h),
# directly or through the look-and-feel's colour ids or the skin's section
# colours. Lists, file:line, every place under the given source folder that
# builds a colour anywhere else, and fails when there is one: an eight-digit
# hex number, the framework's named colours, a colour built with arguments
# (a number, a cast integer, components, braces), a named colour initialised
# from numbers, components or braces, a cast to a colour, the static builders
# (fromRGB, fromFloatRGBA, fromHSV, fromString, greyLevel and their kin) and
# pixel values; each also when it runs over several lines or has a comment
# inside. (A whole-number variable handed where a colour is wanted converts
# without a word written; the palette's names are what keeps that away.)
# Usage: colours_come_from_the_palette.sh <source folder>
set -u
cd "$1" || exit 2
folder=$(basename "$PWD")

found=$(find . \( -name '*.h' -o -name '*.cpp' \) ! -path './skin/PaletteColours.h' | sort | xargs -r perl -0777 -ne '
    my @ways = (
        qr/0[xX][0-9a-fA-F]{8}(?![0-9a-fA-F])/,
        qr/(?<![\w])Colours\s*::/,
        qr/(?<![\w])Colour\s*[({]\s*(?![)}])/,
        qr/(?<![\w])Colour\s+\w+\s*\{\s*(?!\})/,
        qr/(?<![\w])Colour\s+\w+\s*\(\s*(?:[-+0-9(.]|\w+\s*,)/,
        qr/\(\s*(?:juce\s*::\s*)?Colour\s*\)/,
        qr/_cast\s*<\s*(?:juce\s*::\s*)?Colour\s*>/,
        qr/(?<![\w])Colour\s*::\s*(?:from\w+|greyLevel)/,
        qr/(?<![\w])Pixel(?:ARGB|RGB|Alpha)\s*[({]/,
    );
    # Comments go, their line breaks kept, so that one between the parts of a
    # colour hides nothing and a line number stays the line of the source.
    (my $code = $_) =~ s{/\*.*?\*/|//[^\n]*}{ (my $gone = $&) =~ tr/\n//cd; " $gone" }gse;
    my %lines;
    for my $way (@ways) {
        while ($code =~ /$way/g) {
            my $line = 1 + (substr ($code, 0, $-[0]) =~ tr/\n//);
            $lines{$line} = 1;
        }
    }
    my @text = split /\n/, $_, -1;
    (my $name = $ARGV) =~ s{^\./}{};
    print "$name:$_: $text[$_ - 1]\n" for sort { $a <=> $b } keys %lines;
' | sed "s|^|$folder/|")

if [ -n "$found" ]; then
    echo "colours built outside the palette ($folder/skin/PaletteColours.h):"
    echo "$found"
    exit 1
fi
