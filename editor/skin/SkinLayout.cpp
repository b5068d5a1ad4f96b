/*
 * Loads, edits and saves the editor's skin: the canvas size, section positions and sizes in two
 * maps, and palette colours. The constructor reads the user's file and falls back to the embedded
 * default text, then fills in missing palette groups; fromText reads text without touching the
 * disk. Every number read passes through int64FromVar or intFromVar and then through
 * boundedPosition or boundedSize, which clamp against getCanvasSize, so the canvas fields must be
 * read before any section. Each setter stores its value and calls save, which backs up the
 * existing file once per object before overwriting it with toText's JSON.
 */
#include "editor/skin/SkinLayout.h"
#include "editor/skin/PaletteColours.h"
#include "editor/skin/SoundPanelSections.h"
#include "presets/EmbeddedResources.h"
#include "state/AppDataFolder.h"
#include "state/UntrustedJson.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <set>

namespace
{
// The step that every snapped position and canvas side is a multiple of; it is also written out as
// "grid", but readText never reads it back.
constexpr int gridSize = 8;

// Numbers in a skin are read as the framework's variant reads them (text as a
// decimal number, a fraction truncated toward zero), except that what no
// integer can hold saturates and what is not finite reads as 0, so that no
// file can make a conversion overflow.
juce::int64 int64FromVar (const juce::var& value)
{
    // Integer and boolean variants convert directly; only doubles and strings need the saturating
    // path below.
    if (value.isInt() || value.isInt64() || value.isBool())
        return (juce::int64) value;

    // Any other type, such as an object or an array, reads as 0.
    const auto number = value.isDouble() ? (double) value : value.isString() ? value.toString().getDoubleValue() : 0.0;

    if (! std::isfinite (number))
        return 0;

    // Just under 2^63, so the clamped double always fits in int64 when cast; 1e30 becomes
    // 9200000000000000000.
    constexpr auto limit = 9.2e18;
    return (juce::int64) std::trunc (juce::jlimit (-limit, limit, number));
}

int intFromVar (const juce::var& value)
{
    // Clamps the 64-bit reading into int range: 5e9 becomes 2147483647.
    return (int) juce::jlimit ((juce::int64) std::numeric_limits<int>::min(), (juce::int64) std::numeric_limits<int>::max(),
                               int64FromVar (value));
}

// A canvas side: snapped, at most 16384; a missing, non-numeric or non-finite
// value, or one that snaps to 0 or less, leaves the side unset (0).
int canvasSideFromVar (const juce::var& value)
{
    // Unlike int64FromVar, strings and booleans are refused here, so "800" or true leaves the side
    // unset.
    const bool isNumber = value.isInt() || value.isInt64() || (value.isDouble() && std::isfinite ((double) value));

    if (! isNumber)
        return 0;

    // Limiting to ±32768 before the int cast keeps snapToGrid away from int overflow, and any
    // value past the maximum is still clamped to it below.
    const auto bounded = juce::jlimit ((juce::int64) -2 * SkinLayout::maximumCanvasSide, (juce::int64) 2 * SkinLayout::maximumCanvasSide, int64FromVar (value));
    const auto snapped = SkinLayout::snapToGrid ((int) bounded);
    // 1004 snaps to 1008; 3 snaps to 0 and stays unset; 20000 becomes 16384.
    return snapped <= 0 ? 0 : juce::jmin (snapped, SkinLayout::maximumCanvasSide);
}

juce::DynamicObject* objectIn (const juce::var& value)
{
    return value.isObject() ? value.getDynamicObject() : nullptr;
}
} // namespace

SkinLayout::SkinLayout()
{
    // Loading first means the file's colours win; addDefaultPalette fills only the groups the file
    // lacked.
    load();
    addDefaultPalette();
}

SkinLayout SkinLayout::fromText (const juce::String& text)
{
    // NoLoad skips the disk read, and the default palette is not added either.
    SkinLayout skin { NoLoad {} };
    skin.readText (text);
    return skin;
}

void SkinLayout::setPosition (const juce::String& name, juce::Point<int> position)
{
    // Snapping comes before bounding, and the bound uses the current canvas: on a 1600-wide
    // canvas, x = 2000 stays 2000 after snapping and is then limited to 1600.
    positions[name] = boundedPosition ({ snapToGrid (position.x), snapToGrid (position.y) });
    save();
}

void SkinLayout::setSize (const juce::String& name, Size size)
{
    // Sizes are clamped to 1 through the canvas side but not snapped, so a width of 0 becomes 1.
    sizes[name] = boundedSize (size);
    save();
}

void SkinLayout::setCanvasSize (Size size)
{
    // Each side is at least 8, so a canvas set here never reads as unset; the 16384 cap that file
    // reading applies is not used here.
    canvasWidth = juce::jmax (snapToGrid (size.width), gridSize);
    canvasHeight = juce::jmax (snapToGrid (size.height), gridSize);
    save();
}

SkinLayout::Size SkinLayout::getCanvasSize() const
{
    // If either side is unset, both sides take the fallback, not only the missing one.
    if (canvasWidth <= 0 || canvasHeight <= 0)
        return { 1600, 1000 };

    return { canvasWidth, canvasHeight };
}

juce::Point<int> SkinLayout::boundedPosition (juce::Point<int> position) const
{
    const auto canvas = getCanvasSize();
    // Positions may go as far as minus the canvas side, so a section can sit partly off the left
    // or top edge.
    return { juce::jlimit (-canvas.width, canvas.width, position.x), juce::jlimit (-canvas.height, canvas.height, position.y) };
}

SkinLayout::Size SkinLayout::boundedSize (Size size) const
{
    const auto canvas = getCanvasSize();
    return { juce::jlimit (1, canvas.width, size.width), juce::jlimit (1, canvas.height, size.height) };
}

int SkinLayout::snapToGrid (int value)
{
    // Divides in float and rounds half away from zero: 12 gives 1.5, which rounds to 2, so 16; -12
    // gives -16. The int64 product and the clamp keep results near the int limits from
    // overflowing.
    const auto snapped = (juce::int64) std::roundf ((float) value / (float) gridSize) * gridSize;
    return (int) juce::jlimit ((juce::int64) std::numeric_limits<int>::min(), (juce::int64) std::numeric_limits<int>::max(), snapped);
}

juce::File SkinLayout::getSkinFile()
{
    const auto appData = appDataFolder();

    if (appData == juce::File())
        return {};

    return appData.getChildFile ("Quillory Audio").getChildFile ("Thwomper V2").getChildFile ("ThwomperSkin.json");
}

juce::Colour SkinLayout::defaultSectionColour (const juce::String& group)
{
    using soundcontrols::ColourGroup;

    for (const auto& entry : soundcontrols::colourGroups())
        if (group == entry.key)
            return entry.defaultColour;

    // An unknown group is indexed by the enum's value; the rows of colourGroups are listed in enum
    // order, so this is the synthesis row.
    return soundcontrols::colourGroups()[(size_t) ColourGroup::synthesis].defaultColour;
}

void SkinLayout::addDefaultPalette()
{
    // emplace keeps any colour already present, so only gaps are filled.
    for (const auto& group : soundcontrols::colourGroups())
        palette.emplace (group.key, group.defaultColour);
}

bool SkinLayout::isUsableCanvas (Size canvas)
{
    // The height is raised to 1 for the division so a 0 x 0 canvas does not divide by zero; that
    // canvas then fails the size checks. A 1600 x 1000 canvas gives a ratio of 1.6, inside 1 to 3.
    const auto ratio = (double) canvas.width / (double) juce::jmax (canvas.height, 1);
    return canvas.width >= smallestUsableCanvas.width && canvas.width <= largestUsableCanvas.width
        && canvas.height >= smallestUsableCanvas.height && canvas.height <= largestUsableCanvas.height
        && ratio >= smallestUsableRatio && ratio <= largestUsableRatio;
}

bool SkinLayout::givesUsableLayout() const
{
    // Uses the raw fields, not getCanvasSize, so a file without canvas fields fails here instead
    // of taking the 1600 x 1000 fallback.
    if (! isUsableCanvas ({ canvasWidth, canvasHeight }))
        return false;

    // Only parentless rows, the stages, must have entries; sub-sections may lack them.
    for (const auto& stage : soundcontrols::sectionRows())
        if (stage.parent == soundcontrols::Section::none && (positions.count (stage.key) == 0 || sizes.count (stage.key) == 0))
            return false;

    return true;
}

juce::String SkinLayout::embeddedDefaultText()
{
    // Looks the resource up by its file name, then fetches it under the resource name at the same
    // index.
    for (int i = 0; i < EmbeddedResources::count; ++i)
    {
        if (std::strcmp (EmbeddedResources::fileNames[i], "ThwomperSkin.json") == 0)
        {
            int size = 0;
            const auto* data = EmbeddedResources::getByName (EmbeddedResources::resourceNames[i], size);
            return data != nullptr ? juce::String::fromUTF8 (data, size) : juce::String();
        }
    }

    return {};
}

void SkinLayout::load()
{
    const auto file = getSkinFile();

    // The conditions short-circuit: a missing, oversized or unreadable file, or one that parses
    // but gives no usable layout, falls through to the default.
    if (file.existsAsFile() && file.getSize() <= maximumFileBytes && readText (file.loadFileAsString()) && givesUsableLayout())
        return;

    // What the file gave beyond its colours goes; the file itself stays as
    // it is until a change replaces it (backed up then).
    const auto colours = palette;
    *this = SkinLayout (NoLoad {});
    // The object was just reset, so the canvas, positions and sizes a failed or unusable read left
    // behind are dropped, and fileBackedUp starts false again.
    readText (embeddedDefaultText());

    // If the file failed before its palette was read, the copy is empty and the default's colours
    // stand.
    for (const auto& [name, colour] : colours)
        palette[name] = colour;
}

void SkinLayout::save()
{
    const auto file = getSkinFile();

    // A folder that cannot be created ends the save silently.
    if (file == juce::File() || ! file.getParentDirectory().createDirectory())
        return;

    // Without the copy the file is not replaced, so that no skin the user had is lost.
    if (! fileBackedUp && file.existsAsFile() && ! file.copyFileTo (file.getSiblingFile ("ThwomperSkin.json.bak")))
        return;

    // This is set even when no file existed, so later saves from this object never overwrite the
    // backup.
    fileBackedUp = true;
    // Written as UTF-8 without a byte-order mark; a failed write leaves the values in memory as
    // they were.
    file.replaceWithText (toText(), false, false, nullptr);
}

bool SkinLayout::readText (const juce::String& text)
{
    // Counts UTF-8 bytes against the same limit load applies to the file size, so embedded text
    // and files share one bound.
    if (text.isEmpty() || (juce::int64) text.getNumBytesAsUTF8() > maximumFileBytes)
        return false;

    const auto root = parseUntrustedJson (text);

    if (objectIn (root) == nullptr)
        return false;

    // A missing version reads as 0 and is refused.
    const auto version = intFromVar (root.getProperty ("version", {}));

    if (version != 3 && version != 4)
        return false;

    // Read before the sections so the bounds below use this file's canvas, or 1600 x 1000 when it
    // leaves a side unset.
    canvasWidth = canvasSideFromVar (root.getProperty ("canvasWidth", {}));
    canvasHeight = canvasSideFromVar (root.getProperty ("canvasHeight", {}));

    auto* sections = objectIn (root.getProperty ("sections", {}));

    if (sections == nullptr)
        return false;

    // Entries that are not objects are skipped; any name is kept, so unrecognised keys survive a
    // save.
    for (const auto& section : sections->getProperties())
    {
        const auto* entry = objectIn (section.value);

        if (entry == nullptr)
            continue;

        const auto name = section.name.toString();

        // A position needs both coordinates; if either is missing, any earlier position for that
        // name stays.
        if (entry->hasProperty ("x") && entry->hasProperty ("y"))
            positions[name] = boundedPosition ({ intFromVar (entry->getProperty ("x")), intFromVar (entry->getProperty ("y")) });

        // A missing side reads as 0, and a non-positive side drops the size instead of clamping it
        // to 1.
        const Size size { intFromVar (entry->getProperty ("width")), intFromVar (entry->getProperty ("height")) };

        if (size.width > 0 && size.height > 0)
            sizes[name] = boundedSize (size);
    }

    if (auto* colours = objectIn (root.getProperty ("palette", {})))
        for (const auto& colour : colours->getProperties())
            palette[colour.name.toString()] = paletteColours::fromSkinFile (int64FromVar (colour.value));

    return true;
}

juce::String SkinLayout::toText() const
{
    // A sorted set merges the names from both maps, so each section is written once, in key order,
    // with whichever of its position and size it has.
    std::set<juce::String> sectionNames;

    for (const auto& entry : positions)
        sectionNames.insert (entry.first);

    for (const auto& entry : sizes)
        sectionNames.insert (entry.first);

    auto* sections = new juce::DynamicObject();

    for (const auto& name : sectionNames)
    {
        auto* section = new juce::DynamicObject();

        if (const auto position = positions.find (name); position != positions.end())
        {
            section->setProperty ("x", position->second.x);
            section->setProperty ("y", position->second.y);
        }

        if (const auto size = sizes.find (name); size != sizes.end() && size->second.width > 0 && size->second.height > 0)
        {
            section->setProperty ("width", size->second.width);
            section->setProperty ("height", size->second.height);
        }

        // Each var takes a reference-counted hold on its DynamicObject, so none of the objects
        // created with new is deleted by hand.
        sections->setProperty (name, juce::var (section));
    }

    auto* colours = new juce::DynamicObject();

    for (const auto& [name, colour] : palette)
        colours->setProperty (name, (juce::int64) colour.getARGB());

    auto* root = new juce::DynamicObject();
    // Always written as version 4; readText also accepts version 3.
    root->setProperty ("version", 4);
    root->setProperty ("grid", gridSize);
    // Written as stored, so an unset side is saved as 0 and is unset again when read back.
    root->setProperty ("canvasWidth", canvasWidth);
    root->setProperty ("canvasHeight", canvasHeight);
    root->setProperty ("sections", juce::var (sections));
    root->setProperty ("palette", juce::var (colours));

    return juce::JSON::toString (juce::var (root), true);
}
