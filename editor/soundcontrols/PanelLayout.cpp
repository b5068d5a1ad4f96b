// The natural arrangement of the five stages and their sub-areas, moved and
// resized by the skin on the 8-pixel grid, each piece kept inside what
// encloses it, and each control then moved by its own skin offset.

#include "editor/soundcontrols/PanelLayout.h"
#include "editor/soundcontrols/LayoutClamp.h"

namespace soundcontrols
{
namespace
{
using Rect = juce::Rectangle<int>;
using Point = juce::Point<int>;
using Size = SkinLayout::Size;

constexpr int knobWidth = 58, knobHeight = 78;
constexpr int displayWidth = 92, displayHeight = 56;
constexpr int secondRow = 124;
constexpr int subAreaMargin = 5;
constexpr int parentInset = layoutclamp::inset;

Point snapped (int x, int y)
{
    return { SkinLayout::snapToGrid (x), SkinLayout::snapToGrid (y) };
}

Rect unionIgnoringEmpty (Rect a, Rect b)
{
    if (a.isEmpty())
        return b;

    return b.isEmpty() ? a : a.getUnion (b);
}

// One layout pass: the pieces' bounds are worked on in place, as the natural
// arrangement, the sub-areas and the skin offsets move them in turn.
class LayoutPass
{
public:
    LayoutPass (Size panelSize, const SkinLayout& skinToRead) : size (panelSize), skin (skinToRead)
    {
        out.pieceBounds.resize (pieces.size());
        out.captionBounds.resize (pieces.size());
        out.captionJustification.resize (pieces.size(), juce::Justification::centred);
    }

    PanelLayout run()
    {
        placeHeader();
        placeVelocity();
        const auto synthesis = placeSynthesis();
        const auto dispersion = placeDispersion (synthesis);
        const auto resonators = placeResonators (dispersion);
        placeFinish (resonators);
        placeKnobCaptions();
        placeSubAreas();
        limitSynthesisToItsSubAreas (synthesis);
        captureControlAnchors();
        applyControlOffsets();
        fitBankSlidersToTheirGrids();
        out.waveformDropArea = oscillatorDropArea();
        placePaletteSwatches();
        return std::move (out);
    }

private:
    Size size;
    const SkinLayout& skin;
    const std::vector<Piece>& pieces = panelPieces();
    PanelLayout out;

    Rect& bounds (int piece) { return out.pieceBounds[(size_t) piece]; }
    static int piece (const char* key)
    {
        const int found = pieceWithKey (key);
        jassert (found >= 0);
        return found;
    }
    void place (const char* key, Rect r) { bounds (piece (key)) = r; }
    void place (PieceKind kind, Rect r) { bounds (pieceOfKind (kind)) = r; }
    void knob (const char* key, int x, int y) { place (key, { x, y, knobWidth, knobHeight }); }

    // Knobs on one row: each key with its distance from the row's left end.
    void knobRow (int left, int y, std::initializer_list<std::pair<const char*, int>> row)
    {
        for (const auto& [key, x] : row)
            knob (key, left + x, y);
    }

    bool hasCaption (int p) const { return pieces[(size_t) p].kind == PieceKind::slider; }

    void placeCaption (int p, Rect r, juce::Justification justification)
    {
        out.captionBounds[(size_t) p] = r;
        out.captionJustification[(size_t) p] = justification;
    }

    // The skin's entry in panel pixels (entries moved from older keys first), or the default.
    Point skinPosition (const juce::String& name, Point fallback) const
    {
        const auto moved = out.movedPositions.find (name);
        const auto found = skin.positions.find (name);

        if (moved == out.movedPositions.end() && found == skin.positions.end())
            return fallback;

        const auto position = skin.boundedPosition (moved != out.movedPositions.end() ? moved->second : found->second);
        return { out.toPixels (position.x), out.toPixels (position.y) };
    }

    Size skinSize (const juce::String& name, Size fallback) const
    {
        const auto moved = out.movedSizes.find (name);
        const auto found = skin.sizes.find (name);

        if (moved == out.movedSizes.end() && found == skin.sizes.end())
            return fallback;

        const auto stored = skin.boundedSize (moved != out.movedSizes.end() ? moved->second : found->second);
        return { out.toPixels (stored.width), out.toPixels (stored.height) };
    }

    Point skinOffset (const juce::String& key) const { return skinPosition (key, {}); }

    void registerRect (Section section, Rect rect)
    {
        const auto name = sectionKey (section);
        out.layoutRects[name] = rect;

        if (const auto natural = out.naturalSizes.find (name); natural != out.naturalSizes.end())
            out.layoutMinSizes[name] = natural->second;

        if (const auto parent = sectionRow (section).parent; parent != Section::none)
            out.layoutParents[name] = sectionKey (parent);
    }

    // A stage's natural place and size go into the registry before the skin moves it.
    Rect stage (Section section, Point natural, Size naturalSize)
    {
        const auto name = sectionKey (section);
        out.naturalPositions[name] = natural;
        out.naturalSizes[name] = naturalSize;
        const auto at = skinPosition (name, natural);
        const auto sized = skinSize (name, naturalSize);
        return { at.x, at.y, sized.width, sized.height };
    }

    static juce::Rectangle<int> natural (Section section) { return sectionRow (section).natural; }
    // A natural width of 0 or less reaches that far short of the panel's right edge.
    int panelWidthLess (Section section) const { return size.width + natural (section).getWidth(); }

    void placeHeader()
    {
        const int width = size.width;
        place (PieceKind::pasteButton, { width - 54, 4, 50, 24 });
        place (PieceKind::copyButton, { width - 108, 4, 50, 24 });
        place (PieceKind::evolveButton, { width - 162, 4, 50, 24 });
    }

    // A column of sliders, each with its caption above it.
    void placeVelocity()
    {
        const auto table = natural (Section::velocity);
        const auto naturalAt = snapped (table.getX(), table.getY());
        const auto name = sectionKey (Section::velocity);
        const auto at = skinPosition (name, naturalAt);
        int y = at.y + 22;

        for (const auto* key : { "velocity-volume", "velocity-cutoff", "velocity-pitch-envelope", "velocity-attack", "velocity-decay",
                                 "velocity-noise", "velocity-osc" })
        {
            // As wide as the natural column, whatever width the skin gives it.
            place (key, { at.x, y, table.getWidth(), 28 });
            placeCaption (piece (key), { at.x, y - 12, table.getWidth(), 12 }, juce::Justification::centred);
            y += 28 + 17;
        }

        registerRect (Section::velocity, stage (Section::velocity, naturalAt, { table.getWidth(), table.getHeight() }));
    }

    // Oscillator and pitch groups on the first row, noise and clapper on the
    // second, the filter between them at the right.
    Rect placeSynthesis()
    {
        const auto table = natural (Section::synthesis);
        const auto synthesis = stage (Section::synthesis, snapped (table.getX(), table.getY()),
                                      { panelWidthLess (Section::synthesis), table.getHeight() });
        const int sx = synthesis.getX(), sy = synthesis.getY(), k = sy + secondRow;

        knobRow (sx, sy + 22, { { "source-mix", 0 }, { "osc-decay", 148 }, { "osc-shape", 212 }, { "osc-fm", 374 } });
        place (PieceKind::waveformBox, { sx + 84, sy, 58, 20 });
        place (PieceKind::loadButton, { sx + 84, sy + 22, 58, 20 });
        place (PieceKind::waveformDisplay, { sx + 92, sy + 45, 54, 40 });
        place (PieceKind::oscEnvelopeDisplay, { sx + 276, sy + 32, displayWidth, displayHeight });

        int x = sx + 458;

        for (const auto* key : { "osc-pitch", "pitch-follow", "pitch-envelope-amount", "pitch-envelope-attack", "pitch-envelope-decay",
                                 "pitch-envelope-shape" })
        {
            knob (key, x, sy + 22);
            x += 64;
        }

        place (PieceKind::pitchEnvelopeDisplay, { sx + 842, sy + 32, displayWidth, displayHeight });

        knobRow (sx, k + 22, { { "noise-attack", 0 }, { "noise-decay", 64 }, { "noise-shape", 128 }, { "noise-colour", 290 },
                               { "noise-filter-envelope", 354 }, { "noise-stereo", 418 }, { "clapper-length", 502 }, { "clapper-strength", 566 } });
        place (PieceKind::noiseEnvelopeDisplay, { sx + 192, k + 32, displayWidth, displayHeight });

        knobRow (sx, sy + 40, { { "filter-type", 640 }, { "filter-resonance", 704 }, { "filter-cutoff", 924 } });
        place (PieceKind::filterDisplay, { sx + 768, sy + 50, juce::jmax (displayWidth, 150), displayHeight });

        // Never shown, but kept where they would be.
        const auto& rows = sliderRows();
        int cymbal = 0;

        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].group == SliderGroup::cymbal)
                bounds (pieceOfRow (i)) = { sx + 650 + 64 * cymbal++, k + 22, knobWidth, knobHeight };

        place (PieceKind::advancedButton, { sx + 650, k + 2, 76, 18 });
        registerRect (Section::synthesis, synthesis);
        return synthesis;
    }

    // Nine knobs, the bypass switch and the response display.
    Rect placeDispersion (Rect synthesis)
    {
        const auto table = natural (Section::dispersion);
        const Point naturalAt { synthesis.getX() + table.getX(), synthesis.getY() + table.getY() };
        const auto at = skinPosition (sectionKey (Section::dispersion), naturalAt);
        const auto dispersion = stage (Section::dispersion, naturalAt,
                                       { panelWidthLess (Section::dispersion) + synthesis.getX() - at.x, table.getHeight() });
        const int dx = dispersion.getX(), dy = dispersion.getY(), dw = dispersion.getWidth(), dh = dispersion.getHeight();
        int i = 0;

        for (const auto* key : { "dispersion-delay", "dispersion-feedback", "dispersion-mix", "dispersion-time", "dispersion-diffuse-a",
                                 "dispersion-diffuse-b", "dispersion-motion-depth", "dispersion-motion-rate", "dispersion-phase-warp" })
            knob (key, dx + 64 * i++, dy + 22);

        place (PieceKind::dispersionPower, { dx + 584, dy + 40, 24, 24 });

        const int activityX = juce::jmax (dx + 180, juce::jmin (dx + 712, dx + dw - 180));
        out.dispersionActivityBounds = { activityX, dy + 13, juce::jmax (180, dx + dw - activityX - 4), juce::jlimit (48, 160, dh - 20) };

        registerRect (Section::dispersion, dispersion);
        out.layoutMinSizes[sectionKey (Section::dispersion)] = { 896, 76 };
        return dispersion;
    }

    // The switch, the mix knob and three banks of a grid and four sliders.
    Rect placeResonators (Rect dispersion)
    {
        const auto table = natural (Section::resonators);
        const Point naturalAt { table.getX(), dispersion.getY() + table.getY() };
        const auto at = skinPosition (sectionKey (Section::resonators), naturalAt);
        const auto resonators = stage (Section::resonators, naturalAt, { panelWidthLess (Section::resonators) - at.x, table.getHeight() });
        const int rx = resonators.getX(), ry = resonators.getY(), rh = resonators.getHeight();

        place (PieceKind::resonatorPower, { rx + 108, ry + 4, 24, 24 });
        place ("resonators-mix", { rx + 22, ry + 74, 68, 78 });

        const int bankArea = juce::jmax (540, resonators.getWidth());
        const int bankWidth = (bankArea - 48) / 3;
        const int gridHeight = juce::jlimit (88, 180, rh - 160);

        registerRect (Section::resonators, { rx, ry, bankArea, rh });
        out.layoutMinSizes[sectionKey (Section::resonators)] = { 540, 248 };

        const auto& rows = sliderRows();

        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].group == SliderGroup::combLevels || rows[i].group == SliderGroup::combFrequencies
                || rows[i].group == SliderGroup::combFeedbacks)
                bounds (pieceOfRow (i)) = {};

        for (int bank = 0; bank < numBanks; ++bank)
        {
            const int x = rx + bank * (bankWidth + 24);
            bounds (bankPiece (bank, BankRole::grid)) = { x, ry + 54, bankWidth - 70, gridHeight };
            int y = ry + 60 + gridHeight;

            for (auto role : { BankRole::highpass, BankRole::shift, BankRole::level, BankRole::pan })
            {
                const int slider = bankPiece (bank, role);
                bounds (slider) = { x + 38, y, bankWidth - 108, 20 };
                placeCaption (slider, { x + 2, y, 34, 20 }, juce::Justification::centredLeft);
                y += 28;
            }
        }

        return resonators;
    }

    // Drive, equaliser, output and routing, and the scope.
    void placeFinish (Rect resonators)
    {
        const auto table = natural (Section::finish);
        const Point naturalAt { resonators.getX() + table.getX(), resonators.getBottom() + table.getY() };
        const auto at = skinPosition (sectionKey (Section::finish), naturalAt);
        const auto finish = stage (Section::finish, naturalAt, { panelWidthLess (Section::finish) - at.x, table.getHeight() });
        const int fx = finish.getX(), fy = finish.getY(), fw = finish.getWidth(), fh = finish.getHeight();

        knobRow (fx, fy + 22, { { "finish-drive", 0 }, { "eq-frequency", 84 }, { "eq-gain", 148 }, { "eq-q", 310 }, { "output-volume", 394 },
                                { "output-pan", 458 } });
        place (PieceKind::eqDisplay, { fx + 212, fy + 32, displayWidth, displayHeight });
        place (PieceKind::chokeSelector, { fx + 522, fy + 34, 50, 56 });
        place (PieceKind::outputSelector, { fx + 578, fy + 34, 40, 56 });

        // The scope: kept inside the finish stage, its frame around the trace and its title.
        const auto scopeTable = natural (Section::scope);
        const auto scopeName = sectionKey (Section::scope);
        const auto scopeNatural = snapped (fx + scopeTable.getX(), fy + scopeTable.getY());
        const Size scopeNaturalSize { juce::jmax (scopeTable.getWidth(), fx + fw - 8 - scopeNatural.x),
                                      juce::jmax (scopeTable.getHeight(), fh - 16) };
        out.naturalPositions[scopeName] = scopeNatural;
        out.naturalSizes[scopeName] = scopeNaturalSize;

        const auto scopeSize = skinSize (scopeName, scopeNaturalSize);
        const auto offset = skinOffset (scopeName + "/offset");
        const int x = layoutclamp::clampStart (scopeNatural.x + offset.x, fx + parentInset, juce::jmax (0, fw - 2 * parentInset), scopeSize.width);
        const int y = layoutclamp::clampStart (scopeNatural.y + offset.y, fy + parentInset, juce::jmax (0, fh - 2 * parentInset), scopeSize.height);
        place (PieceKind::oscilloscope,
               { x + 6, y + 20, juce::jmax (0, scopeSize.width - 12), juce::jmax (0, juce::jmax (0, scopeSize.height - 12) - 14) });

        registerRect (Section::finish, finish);
        registerRect (Section::scope, { x, y, scopeSize.width, scopeSize.height });
        out.layoutMinSizes[scopeName] = { 180, 54 };
        out.layoutMinSizes[sectionKey (Section::finish)] = { 830, 108 };
    }

    // Knob captions, just above their knob.
    void placeKnobCaptions()
    {
        const auto& rows = sliderRows();

        for (size_t i = 0; i < rows.size(); ++i)
        {
            if (rows[i].style != SliderStyle::rotary && rows[i].style != SliderStyle::resonatorMix)
                continue;

            const int p = pieceOfRow (i);
            const auto knobBounds = bounds (p);
            placeCaption (p, { knobBounds.getX(), knobBounds.getY() - 18, knobBounds.getWidth(), 16 }, juce::Justification::centred);
        }
    }

    // Each sub-area inside its parent (placed before it), its controls and
    // their captions moved together from the skin's offset.
    void placeSubArea (Section section, const std::vector<int>& members)
    {
        Rect used;

        for (const int p : members)
        {
            used = unionIgnoringEmpty (used, bounds (p));

            if (hasCaption (p))
                used = unionIgnoringEmpty (used, out.captionBounds[(size_t) p]);
        }

        const auto name = sectionKey (section);
        const auto naturalArea = used.expanded (subAreaMargin);
        out.naturalPositions[name] = naturalArea.getPosition();
        out.naturalSizes[name] = { naturalArea.getWidth(), naturalArea.getHeight() };

        const auto offset = skinOffset (name + "/offset");
        const auto sized = skinSize (name, { naturalArea.getWidth(), naturalArea.getHeight() });
        const auto parentRect = out.layoutRects[sectionKey (sectionRow (section).parent)];
        const int x = layoutclamp::clampLowWins (SkinLayout::snapToGrid (naturalArea.getX() + offset.x), parentRect.getX() + parentInset,
                                                 juce::jmax (0, parentRect.getWidth() - 2 * parentInset), sized.width);
        const int y = layoutclamp::clampLowWins (SkinLayout::snapToGrid (naturalArea.getY() + offset.y), parentRect.getY() + parentInset,
                                                 juce::jmax (0, parentRect.getHeight() - 2 * parentInset), sized.height);
        const int moveX = x - naturalArea.getX(), moveY = y - naturalArea.getY();

        for (const int p : members)
        {
            bounds (p).translate (moveX, moveY);

            if (hasCaption (p))
                out.captionBounds[(size_t) p].translate (moveX, moveY);
        }

        registerRect (section, { x, y, sized.width, sized.height });
    }

    std::vector<int> keyed (std::initializer_list<const char*> keys) const
    {
        std::vector<int> found;

        for (const auto* key : keys)
            found.push_back (piece (key));

        return found;
    }

    void placeSubAreas()
    {
        const auto box = pieceOfKind (PieceKind::waveformBox), load = pieceOfKind (PieceKind::loadButton);
        const auto waveform = pieceOfKind (PieceKind::waveformDisplay);

        placeSubArea (Section::osc, { piece ("source-mix"), box, load, waveform, piece ("osc-decay"), piece ("osc-shape"),
                                      pieceOfKind (PieceKind::oscEnvelopeDisplay), piece ("osc-fm") });
        placeSubArea (Section::waveform, { box, load, waveform });
        placeSubArea (Section::pitchEnvelope, { piece ("osc-pitch"), piece ("pitch-follow"), piece ("pitch-envelope-amount"),
                                                piece ("pitch-envelope-attack"), piece ("pitch-envelope-decay"), piece ("pitch-envelope-shape"),
                                                pieceOfKind (PieceKind::pitchEnvelopeDisplay) });
        placeSubArea (Section::noiseEnvelope, { piece ("noise-attack"), piece ("noise-decay"), piece ("noise-shape"),
                                                pieceOfKind (PieceKind::noiseEnvelopeDisplay), piece ("noise-colour"),
                                                piece ("noise-filter-envelope"), piece ("noise-stereo") });
        placeSubArea (Section::clapper, keyed ({ "clapper-length", "clapper-strength" }));
        placeSubArea (Section::filter, { piece ("filter-type"), piece ("filter-resonance"), pieceOfKind (PieceKind::filterDisplay),
                                         piece ("filter-cutoff") });
        placeSubArea (Section::dist, keyed ({ "finish-drive" }));
        placeSubArea (Section::eq, { piece ("eq-frequency"), piece ("eq-gain"), pieceOfKind (PieceKind::eqDisplay), piece ("eq-q") });
        placeSubArea (Section::output, { piece ("output-volume"), piece ("output-pan"), pieceOfKind (PieceKind::chokeSelector),
                                         pieceOfKind (PieceKind::outputSelector) });

        for (int bank = 0; bank < numBanks; ++bank)
            placeSubArea (resonatorBankSection (bank),
                          { bankPiece (bank, BankRole::grid), bankPiece (bank, BankRole::highpass), bankPiece (bank, BankRole::shift),
                            bankPiece (bank, BankRole::level), bankPiece (bank, BankRole::pan) });
    }

    // The synthesis stage is at least as large as its sub-areas.
    void limitSynthesisToItsSubAreas (Rect synthesis)
    {
        const auto name = sectionKey (Section::synthesis);
        Rect subAreas;

        for (const auto& [area, parent] : out.layoutParents)
            if (parent == name)
                subAreas = subAreas.isEmpty() ? out.layoutRects[area] : subAreas.getUnion (out.layoutRects[area]);

        if (! subAreas.isEmpty())
            out.layoutMinSizes[name] = { juce::jmax (120, subAreas.getRight() + parentInset - synthesis.getX()),
                                         juce::jmax (72, subAreas.getBottom() + parentInset - synthesis.getY()) };
    }

    // Each control's natural bounds and its section: the smallest registered
    // rectangle holding its centre. A control outside every one is not registered.
    void captureControlAnchors()
    {
        for (size_t p = 0; p < pieces.size(); ++p)
        {
            if (! pieces[p].isControl)
                continue;

            const auto b = bounds ((int) p);
            const Point centre { b.getX() + b.getWidth() / 2, b.getY() + b.getHeight() / 2 };
            const auto section = layoutclamp::smallestWhere (out.layoutRects, [centre] (Rect rect) { return rect.contains (centre); });

            if (section.isEmpty())
                continue;

            out.controlAnchors[(int) p] = b;
            out.controlSections[(int) p] = section;
        }
    }

    // Offsets stored under the control's child index by older versions go
    // under its named key. A control without a name keeps a key of its child
    // index, so copying would carry nothing (and the default skin would be
    // written out at every start for the hidden "Advanced" button).
    void takeOverOlderPosition (int p, const juce::String& key)
    {
        if (key.startsWith ("control/unknown-") || skin.positions.find (key) != skin.positions.end())
            return;

        const auto old = skin.positions.find ("control/" + juce::String (pieces[(size_t) p].childIndex));

        if (old != skin.positions.end())
            out.movedPositions[key] = { SkinLayout::snapToGrid (old->second.x), SkinLayout::snapToGrid (old->second.y) };
    }

    // Grid sizes stored by older versions under the bank's number.
    void takeOverOlderGridSize (int bank, const juce::String& sizeKey)
    {
        const auto stored = skin.sizes.find (sizeKey);

        if (stored != skin.sizes.end() && stored->second.width > 0)
            return;

        const auto old = skin.sizes.find ("control-size/resonator-grid-" + juce::String (bank + 1));

        if (old != skin.sizes.end() && old->second.width > 0 && old->second.height > 0)
            out.movedSizes[sizeKey] = { juce::jmax (old->second.width, 1), juce::jmax (old->second.height, 1) };
    }

    // Moves each registered control by its skin offset (a grid also takes
    // its skin size) inside its section's inner area.
    void applyControlOffsets()
    {
        for (const auto& [p, anchor] : out.controlAnchors)
        {
            const auto sectionRect = out.layoutRects.find (out.controlSections[p]);
            const auto inner = layoutclamp::innerArea (sectionRect != out.layoutRects.end() ? sectionRect->second : Rect());
            const auto key = controlKeyOf (p);
            takeOverOlderPosition (p, key);

            Size controlSize { anchor.getWidth(), anchor.getHeight() };

            if (pieces[(size_t) p].kind == PieceKind::resonatorGrid)
            {
                const auto sizeKey = controlSizeKeyOf (p);
                takeOverOlderGridSize (pieces[(size_t) p].bank, sizeKey);
                controlSize = skinSize (sizeKey, controlSize);
            }

            const auto offset = skinOffset (key);
            const int x = layoutclamp::clampStart (anchor.getX() + offset.x, inner.getX(), inner.getWidth(), controlSize.width);
            const int y = layoutclamp::clampStart (anchor.getY() + offset.y, inner.getY(), inner.getHeight(), controlSize.height);
            bounds (p) = { x, y, controlSize.width, controlSize.height };

            if (hasCaption (p))
                out.captionBounds[(size_t) p].translate (x - anchor.getX(), y - anchor.getY());
        }
    }

    // Each bank's sliders as wide as its grid allows; the bank's smallest size holds them.
    void fitBankSlidersToTheirGrids()
    {
        for (int bank = 0; bank < numBanks; ++bank)
        {
            const auto gridBounds = bounds (bankPiece (bank, BankRole::grid));

            for (auto role : { BankRole::highpass, BankRole::shift, BankRole::level, BankRole::pan })
                bounds (bankPiece (bank, role)).setWidth (juce::jmax (64, gridBounds.getWidth() - 38));

            const auto name = sectionKey (resonatorBankSection (bank));

            if (const auto area = out.layoutRects.find (name); area != out.layoutRects.end())
            {
                const auto level = bankPiece (bank, BankRole::level);
                const auto used = gridBounds.getUnion (bounds (bankPiece (bank, BankRole::highpass)))
                                      .getUnion (bounds (bankPiece (bank, BankRole::shift)))
                                      .getUnion (bounds (level))
                                      .getUnion (out.captionBounds[(size_t) level]);

                out.layoutMinSizes[name] = { juce::jmax (160, used.getRight() + parentInset - area->second.getX()),
                                             juce::jmax (80, used.getBottom() + parentInset - area->second.getY()) };
            }
        }
    }

    // The swatches sit in a row at the panel's top right, 62 wide with gaps
    // of 3, within 320 pixels.
    void placePaletteSwatches()
    {
        const auto& groups = colourGroups();
        int x = size.width - 335, left = 320;

        for (size_t i = 0; i < groups.size(); ++i)
        {
            const int swatchWidth = juce::jmin (62, left);
            left -= swatchWidth;
            out.paletteSwatches.push_back ({ groups[i].key, groups[i].label, { x, 72, swatchWidth, 26 } });
            x += swatchWidth;

            if (i + 1 < groups.size())
            {
                const int gap = juce::jmin (3, left);
                left -= gap;
                x += gap;
            }
        }
    }

    Rect oscillatorDropArea()
    {
        Rect knobs;

        for (const int p : { piece ("osc-decay"), piece ("osc-shape"), piece ("osc-fm"), pieceOfKind (PieceKind::oscEnvelopeDisplay) })
            knobs = unionIgnoringEmpty (knobs, bounds (p));

        // Room for the knobs' captions above them.
        if (! knobs.isEmpty())
            knobs = knobs.withTop (knobs.getY() - 20);

        auto area = knobs;

        for (const auto kind : { PieceKind::waveformBox, PieceKind::loadButton, PieceKind::waveformDisplay })
            area = unionIgnoringEmpty (area, bounds (pieceOfKind (kind)));

        return area.expanded (8);
    }
};
} // namespace

juce::Rectangle<int> PanelLayout::rectOf (Section section) const
{
    const auto found = layoutRects.find (sectionKey (section));
    return found != layoutRects.end() ? found->second : juce::Rectangle<int>();
}

juce::Rectangle<int> PanelLayout::boundsOf (int piece) const
{
    return piece >= 0 && (size_t) piece < pieceBounds.size() ? pieceBounds[(size_t) piece] : juce::Rectangle<int>();
}

juce::Rectangle<int> PanelLayout::boundsOfKey (const juce::String& key) const
{
    return boundsOf (pieceWithKey (key));
}

int PanelLayout::toCanvas (int pixels) const
{
    return juce::roundToInt ((float) pixels / layoutScale);
}

int PanelLayout::toPixels (int canvasUnits) const
{
    return juce::roundToInt ((float) canvasUnits * layoutScale);
}

PanelLayout layOutPanel (SkinLayout::Size panelSize, const SkinLayout& skin)
{
    return LayoutPass (panelSize, skin).run();
}

juce::String controlKeyOf (int piece)
{
    const auto& pieces = panelPieces();

    if (piece < 0 || (size_t) piece >= pieces.size())
        return "control/unknown--1";

    const auto& p = pieces[(size_t) piece];
    return p.key.isNotEmpty() ? "control/" + p.key : "control/unknown-" + juce::String (p.childIndex);
}

juce::String controlSizeKeyOf (int piece)
{
    return "control-size/" + controlKeyOf (piece).fromFirstOccurrenceOf ("control/", false, false);
}
} // namespace soundcontrols
