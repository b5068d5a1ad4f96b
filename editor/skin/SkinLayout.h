#pragma once

#include <juce_graphics/juce_graphics.h>

#include <map>

// The editor's geometry and section colours: the canvas size, positions and
// sizes of the sound panel's stages and sub-sections, control offsets and
// sizes, and the palette of five section colours, all in canvas units on an
// 8-pixel grid. Kept in the user's "ThwomperSkin.json" (one line of JSON);
// while there is none, the default skin compiled into the program is read.
// Every change is written to the file at once; nothing is saved on
// destruction. Message thread only.
class SkinLayout
{
public:
    struct Size
    {
        int width = 0;
        int height = 0;

        bool operator== (const Size& other) const noexcept { return width == other.width && height == other.height; }
        bool operator!= (const Size& other) const noexcept { return ! operator== (other); }
    };

    // Loads the user's skin file (or the embedded default while there is
    // none), then adds the missing section colours.
    SkinLayout();

    // A skin read from the given text exactly as load reads a file, without
    // touching the disk and without adding default colours. Its save writes the
    // user's skin file like any other skin's.
    static SkinLayout fromText (const juce::String& text);

    // Keys: stage names; sub-section names (sizes) and name + "/offset"
    // (positions); "control/" + key (offsets) and "control-size/" + key (sizes).
    // Entries with other names are kept and saved again.
    std::map<juce::String, juce::Point<int>> positions;
    std::map<juce::String, Size> sizes;                 // both sides >= 1
    std::map<juce::String, juce::Colour> palette;       // section group -> colour
    int canvasWidth = 0;                                // a multiple of 8; 0 while unset
    int canvasHeight = 0;

    // Snaps both coordinates to the grid, then saves.
    void setPosition (const juce::String& name, juce::Point<int> position);
    // Raises each side to at least 1 (no snapping), then saves.
    void setSize (const juce::String& name, Size size);
    // Snaps each side to the grid, at least 8, then saves.
    void setCanvasSize (Size size);
    // The stored canvas, or 1600 x 1000 while either side is unset.
    Size getCanvasSize() const;

    // v / 8 rounded half away from zero, times 8: 3 -> 0, 4 -> 8, -4 -> -8.
    static int snapToGrid (int value);

    // What a screen can use of a stored position or size: each coordinate
    // within the canvas's side either way, each side from 1 to the canvas's.
    // Every number a skin holds passes through these before a layout sees it,
    // so that no layout sum can overflow and no picture outgrows the canvas.
    juce::Point<int> boundedPosition (juce::Point<int> position) const;
    Size boundedSize (Size size) const;

    // The largest canvas side, and the largest skin file that is read: a
    // skin of every section and control takes a few kilobytes.
    static constexpr int maximumCanvasSide = 16384;
    static constexpr juce::int64 maximumFileBytes = 1 << 20;

    // The canvases a window can show, in canvas units. At least what the
    // main panel's fixed parts take side by side without overlapping: across,
    // the sequencer's top bar (its song chain ends 1160 in, its tempo takes
    // the view's last 220) within the page margins; down, the header bar, the
    // pad strip and a sequencer of twelve rows of their smallest height. At
    // most what the largest window shows one to one. And landscape, as the
    // header row, the pad strip and the sequencer are, no wider than three
    // times its height, so that a window at its ratio is never a sliver.
    static constexpr Size smallestUsableCanvas { 1408, 664 }, largestUsableCanvas { 5000, 4000 };
    static constexpr double smallestUsableRatio = 1.0, largestUsableRatio = 3.0;

    // "<app data>/Quillory Audio/Thwomper V2/ThwomperSkin.json"; an empty File
    // when there is no app-data folder (nothing is then read or written).
    static juce::File getSkinFile();

    // Adds the default colour of each of the five section groups that has
    // none, in memory: the file is written only by a change.
    void addDefaultPalette();

    // The colour a section group ("velocity", "synthesis", "dispersion",
    // "resonators", "finish") gets when the palette has none; the "synthesis"
    // colour for any other name.
    static juce::Colour defaultSectionColour (const juce::String& group);

    // Reads the user's file, or the embedded default while there is none. A
    // user file that cannot be used (unreadable, malformed, a version other than
    // 3 or 4, no "sections", over maximumFileBytes or the JSON reader's limits)
    // gives the embedded default exactly as no file does; one that is read but
    // gives no usable layout gives the default's canvas and sections with the
    // file's colours. Loading never writes.
    void load();
    // Writes the whole skin over the user's file (through a temporary file).
    // The first save of a skin copies the file that was there to
    // "ThwomperSkin.json.bak" first, and writes nothing when it cannot, so
    // that the file as it was before this skin changed it is always kept.
    // Failures are silent; the skin in memory keeps its values.
    void save();

    // Reads skin text into this skin as load does. Returns whether the text was
    // a usable skin: a JSON object of version 3 or 4 with "sections", within
    // maximumFileBytes.
    bool readText (const juce::String& text);
    // The one-line JSON text that save writes.
    juce::String toText() const;

    static juce::String embeddedDefaultText();

private:
    struct NoLoad {};
    explicit SkinLayout (NoLoad) {}

    static bool isUsableCanvas (Size canvas);
    // Whether the skin lays the editor out: a usable canvas, and a position
    // and a size for each of the five stages (without them the stages take
    // their natural places, which overlap).
    bool givesUsableLayout() const;

    // Set once this skin's first save has kept the file that was there.
    bool fileBackedUp = false;
};
