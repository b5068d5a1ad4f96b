// The panel's arrangement: a natural layout of five sections and their
// sub-areas, moved and resized by the skin on the 8-pixel grid, each piece
// kept inside what encloses it and recorded in the layout registry.

#include "editor/soundcontrols/LayoutClamp.h"
#include "editor/soundcontrols/SoundControlsComponent.h"

namespace
{
constexpr int knobWidth = 58, knobHeight = 78;
constexpr int displayWidth = 92, displayHeight = 56;
constexpr int secondRow = 124;
constexpr int subAreaMargin = 5;
constexpr int parentInset = layoutclamp::inset;
using layoutclamp::clampStart;

juce::Point<int> snapped (int x, int y)
{
    return { SkinLayout::snapToGrid (x), SkinLayout::snapToGrid (y) };
}

juce::Rectangle<int> unionIgnoringEmpty (juce::Rectangle<int> a, juce::Rectangle<int> b)
{
    if (a.isEmpty())
        return b;

    return b.isEmpty() ? a : a.getUnion (b);
}

} // namespace

void SoundControlsComponent::resized()
{
    const int width = getWidth();
    const auto& rows = soundcontrols::sliderRows();

    layoutRects.clear();
    layoutParents.clear();
    layoutMinSizes.clear();
    naturalPositions.clear();
    naturalSizes.clear();
    layoutScale = 1.0f;

    const auto control = [this] (const char* key) { return controlForKey (key); };
    const auto knob = [&] (const char* key, int x, int y) { control (key)->setBounds (x, y, knobWidth, knobHeight); };
    // Knobs on one row: each key with its distance from the row's left end.
    const auto knobRow = [&] (int left, int y, std::initializer_list<std::pair<const char*, int>> row)
    {
        for (const auto& [key, x] : row)
            knob (key, left + x, y);
    };
    // A stage's natural place and size go into the registry before the skin moves it.
    const auto stage = [this] (const juce::String& name, juce::Point<int> position, SkinLayout::Size size)
    {
        naturalPositions[name] = position;
        naturalSizes[name] = size;
        const auto at = getSkinPosition (name, position);
        const auto sized = getSkinSize (name, size);
        return juce::Rectangle<int> { at.x, at.y, sized.width, sized.height };
    };

    // Header: the sound actions at the right.
    pasteButton.setBounds (width - 54, 4, 50, 24);
    copyButton.setBounds (width - 108, 4, 50, 24);
    evolveButton.setBounds (width - 162, 4, 50, 24);

    // Velocity: a column of sliders, each with its caption above it.
    {
        const auto natural = snapped (24, 52);
        const auto at = getSkinPosition ("velocity", natural);
        int y = at.y + 22;

        for (const auto* key : { "velocity-volume", "velocity-cutoff", "velocity-pitch-envelope", "velocity-attack", "velocity-decay",
                                 "velocity-noise", "velocity-osc" })
        {
            auto* slider = control (key);
            // As wide as the natural column, whatever width the skin gives it.
            slider->setBounds (at.x, y, 164, 28);
            placeCaption (*slider, { at.x, y - 12, 164, 12 }, juce::Justification::centred);

            y += 28 + 17;
        }

        registerLayoutRect ("velocity", stage ("velocity", natural, { 164, y - at.y + 4 }), {});
    }

    // Synthesis: oscillator and pitch groups on the first row, noise and
    // clapper on the second, the filter between them at the right.
    const auto synthesis = stage ("synthesis", snapped (210, 52), { width - 230, 212 });
    {
        const int sx = synthesis.getX(), sy = synthesis.getY(), k = sy + secondRow;

        knobRow (sx, sy + 22, { { "source-mix", 0 }, { "osc-decay", 148 }, { "osc-shape", 212 }, { "osc-fm", 374 } });
        waveformBox->setBounds (sx + 84, sy, 58, 20);
        loadButton->setBounds (sx + 84, sy + 22, 58, 20);
        waveformDisplay->setBounds (sx + 92, sy + 45, 54, 40);
        oscEnvelopeDisplay->setBounds (sx + 276, sy + 32, displayWidth, displayHeight);

        int x = sx + 458;

        for (const auto* key : { "osc-pitch", "pitch-follow", "pitch-envelope-amount", "pitch-envelope-attack", "pitch-envelope-decay",
                                 "pitch-envelope-shape" })
        {
            knob (key, x, sy + 22);
            x += 64;
        }

        pitchEnvelopeDisplay->setBounds (sx + 842, sy + 32, displayWidth, displayHeight);

        knobRow (sx, k + 22, { { "noise-attack", 0 }, { "noise-decay", 64 }, { "noise-shape", 128 }, { "noise-colour", 290 },
                               { "noise-filter-envelope", 354 }, { "noise-stereo", 418 }, { "clapper-length", 502 }, { "clapper-strength", 566 } });
        noiseEnvelopeDisplay->setBounds (sx + 192, k + 32, displayWidth, displayHeight);

        knobRow (sx, sy + 40, { { "filter-type", 640 }, { "filter-resonance", 704 }, { "filter-cutoff", 924 } });
        filterDisplay->setBounds (sx + 768, sy + 50, juce::jmax (displayWidth, 150), displayHeight);

        // Never shown, but kept where they would be.
        int cymbal = 0;

        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].group == soundcontrols::SliderGroup::cymbal)
                sliders[i]->setBounds (sx + 650 + 64 * cymbal++, k + 22, knobWidth, knobHeight);

        advancedButton.setBounds (sx + 650, k + 2, 76, 18);
        registerLayoutRect ("synthesis", synthesis, {});
    }

    // Dispersion: nine knobs, the bypass switch and the response display.
    const auto dispersionNatural = juce::Point<int> { synthesis.getX(), synthesis.getY() + 278 };
    const auto dispersionAt = getSkinPosition ("dispersion", dispersionNatural);
    const auto dispersion = stage ("dispersion", dispersionNatural, { width - 230 + synthesis.getX() - dispersionAt.x, 92 });
    {
        const int dx = dispersion.getX(), dy = dispersion.getY(), dw = dispersion.getWidth(), dh = dispersion.getHeight();
        int i = 0;

        for (const auto* key : { "dispersion-delay", "dispersion-feedback", "dispersion-mix", "dispersion-time", "dispersion-diffuse-a",
                                 "dispersion-diffuse-b", "dispersion-motion-depth", "dispersion-motion-rate", "dispersion-phase-warp" })
            knob (key, dx + 64 * i++, dy + 22);

        dispersionPowerSwitch.setBounds (dx + 584, dy + 40, 24, 24);

        const int activityX = juce::jmax (dx + 180, juce::jmin (dx + 712, dx + dw - 180));
        dispersionActivityBounds = { activityX, dy + 13, juce::jmax (180, dx + dw - activityX - 4), juce::jlimit (48, 160, dh - 20) };

        registerLayoutRect ("dispersion", dispersion, {});
        layoutMinSizes["dispersion"] = { 896, 76 };
    }

    // Resonators: the switch, the mix knob and three banks of a grid and four sliders.
    const auto resonatorsNatural = juce::Point<int> { 16, dispersion.getY() + 102 };
    const auto resonatorsAt = getSkinPosition ("resonators", resonatorsNatural);
    const auto resonators = stage ("resonators", resonatorsNatural, { width - resonatorsAt.x - 16, 252 });
    {
        const int rx = resonators.getX(), ry = resonators.getY(), rh = resonators.getHeight();
        resonatorPowerSwitch.setBounds (rx + 108, ry + 4, 24, 24);
        control ("resonators-mix")->setBounds (rx + 22, ry + 74, 68, 78);

        const int bankArea = juce::jmax (540, resonators.getWidth());
        const int bankWidth = (bankArea - 48) / 3;
        const int gridHeight = juce::jlimit (88, 180, rh - 160);

        registerLayoutRect ("resonators", { rx, ry, bankArea, rh }, {});
        layoutMinSizes["resonators"] = { 540, 248 };

        for (auto* comb : combFrequencySliders)
            comb->setBounds ({});

        for (auto* comb : combFeedbackSliders)
            comb->setBounds ({});

        for (auto* comb : combLevelSliders)
            comb->setBounds ({});

        for (size_t bank = 0; bank < resonatorGrids.size(); ++bank)
        {
            const int x = rx + (int) bank * (bankWidth + 24), top = ry + 60 + gridHeight;
            resonatorGrids[bank]->setBounds (x, ry + 54, bankWidth - 70, gridHeight);
            int y = top;

            for (auto* slider : { (juce::Slider*) bankHighpassSliders[bank], (juce::Slider*) bankShiftSliders[bank],
                                  (juce::Slider*) bankLevelSliders[bank], bankPanSliders[bank] })
            {
                slider->setBounds (x + 38, y, bankWidth - 108, 20);
                placeCaption (*slider, { x + 2, y, 34, 20 }, juce::Justification::centredLeft);

                y += 28;
            }
        }
    }

    // Finish: drive, equaliser, output and routing, and the scope.
    const auto finishNatural = juce::Point<int> { resonators.getX(), resonators.getBottom() + 18 };
    const auto finishAt = getSkinPosition ("finish", finishNatural);
    const auto finish = stage ("finish", finishNatural, { width - 16 - finishAt.x, 112 });
    {
        const int fx = finish.getX(), fy = finish.getY(), fw = finish.getWidth(), fh = finish.getHeight();

        knobRow (fx, fy + 22, { { "finish-drive", 0 }, { "eq-frequency", 84 }, { "eq-gain", 148 }, { "eq-q", 310 }, { "output-volume", 394 },
                                { "output-pan", 458 } });
        eqDisplay->setBounds (fx + 212, fy + 32, displayWidth, displayHeight);
        chokeSelector->setBounds (fx + 522, fy + 34, 50, 56);
        outputSelector->setBounds (fx + 578, fy + 34, 40, 56);

        const auto scopeNatural = snapped (fx + 644, fy + 8);
        const SkinLayout::Size scopeNaturalSize { juce::jmax (192, fx + fw - 8 - scopeNatural.x), juce::jmax (78, fh - 16) };
        naturalPositions["scope"] = scopeNatural;
        naturalSizes["scope"] = scopeNaturalSize;

        const auto scopeSize = getSkinSize ("scope", scopeNaturalSize);
        const auto offset = getSkinOffset ("scope/offset");
        const int x = clampStart (scopeNatural.x + offset.x, fx + parentInset, juce::jmax (0, fw - 2 * parentInset), scopeSize.width);
        const int y = clampStart (scopeNatural.y + offset.y, fy + parentInset, juce::jmax (0, fh - 2 * parentInset), scopeSize.height);
        oscilloscope->setBounds (x + 6, y + 20, juce::jmax (0, scopeSize.width - 12), juce::jmax (0, juce::jmax (0, scopeSize.height - 12) - 14));

        registerLayoutRect ("finish", finish, {});
        registerLayoutRect ("scope", { x, y, scopeSize.width, scopeSize.height }, "finish");
        layoutMinSizes["scope"] = { 180, 54 };
        layoutMinSizes["finish"] = { 830, 108 };
    }

    // Knob captions: detached, just above their knob.
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const auto style = rows[i].style;

        if (style != soundcontrols::SliderStyle::rotary && style != soundcontrols::SliderStyle::resonatorMix)
            continue;

        const auto knobBounds = sliders[i]->getBounds();
        placeCaption (*sliders[i], { knobBounds.getX(), knobBounds.getY() - 18, knobBounds.getWidth(), 16 }, juce::Justification::centred);
    }

    // Sub-areas, each inside its parent (placed before it).
    placeSubArea ("osc", "synthesis", { control ("source-mix"), waveformBox.get(), loadButton.get(), waveformDisplay.get(), control ("osc-decay"),
                                        control ("osc-shape"), oscEnvelopeDisplay.get(), control ("osc-fm") });
    placeSubArea ("waveform", "osc", { waveformBox.get(), loadButton.get(), waveformDisplay.get() });
    placeSubArea ("pitch envelope", "synthesis", { control ("osc-pitch"), control ("pitch-follow"), control ("pitch-envelope-amount"),
                                                   control ("pitch-envelope-attack"), control ("pitch-envelope-decay"),
                                                   control ("pitch-envelope-shape"), pitchEnvelopeDisplay.get() });
    placeSubArea ("noise envelope", "synthesis", { control ("noise-attack"), control ("noise-decay"), control ("noise-shape"),
                                                   noiseEnvelopeDisplay.get(), control ("noise-colour"), control ("noise-filter-envelope"),
                                                   control ("noise-stereo") });
    placeSubArea ("clapper", "synthesis", { control ("clapper-length"), control ("clapper-strength") });
    placeSubArea ("filter", "synthesis", { control ("filter-type"), control ("filter-resonance"), filterDisplay.get(), control ("filter-cutoff") });
    placeSubArea ("dist", "finish", { control ("finish-drive") });
    placeSubArea ("eq", "finish", { control ("eq-frequency"), control ("eq-gain"), eqDisplay.get(), control ("eq-q") });
    placeSubArea ("output", "finish", { control ("output-volume"), control ("output-pan"), chokeSelector.get(), outputSelector.get() });

    for (size_t bank = 0; bank < resonatorGrids.size(); ++bank)
        placeSubArea ("resonator " + juce::String (bank + 1), "resonators",
                      { resonatorGrids[bank].get(), bankHighpassSliders[bank], bankShiftSliders[bank], bankLevelSliders[bank], bankPanSliders[bank] });

    // The synthesis section is at least as large as its sub-areas.
    {
        juce::Rectangle<int> subAreas;

        for (const auto& [name, parent] : layoutParents)
            if (parent == "synthesis")
                subAreas = subAreas.isEmpty() ? layoutRects[name] : subAreas.getUnion (layoutRects[name]);

        if (! subAreas.isEmpty())
            layoutMinSizes["synthesis"] = { juce::jmax (120, subAreas.getRight() + parentInset - synthesis.getX()),
                                            juce::jmax (72, subAreas.getBottom() + parentInset - synthesis.getY()) };
    }

    captureControlAnchors();
    applySectionColours();
    applyControlOffsets();

    // Each bank's sliders as wide as its grid allows; the bank's smallest size holds them.
    for (size_t bank = 0; bank < resonatorGrids.size(); ++bank)
    {
        const auto gridBounds = resonatorGrids[bank]->getBounds();

        for (auto* slider : { (juce::Slider*) bankHighpassSliders[bank], (juce::Slider*) bankShiftSliders[bank],
                              (juce::Slider*) bankLevelSliders[bank], bankPanSliders[bank] })
            slider->setSize (juce::jmax (64, gridBounds.getWidth() - 38), slider->getHeight());

        const auto name = "resonator " + juce::String (bank + 1);

        if (const auto area = layoutRects.find (name); area != layoutRects.end())
        {
            auto used = gridBounds.getUnion (bankHighpassSliders[bank]->getBounds())
                            .getUnion (bankShiftSliders[bank]->getBounds())
                            .getUnion (bankLevelSliders[bank]->getBounds());

            if (auto* caption = getCaption (bankLevelSliders[bank]))
                used = used.getUnion (caption->getBounds());

            layoutMinSizes[name] = { juce::jmax (160, used.getRight() + parentInset - area->second.getX()),
                                     juce::jmax (80, used.getBottom() + parentInset - area->second.getY()) };
        }
    }

    waveformDropArea = oscillatorDropArea();
    fitCaptionFonts();
    updateWaveformDisplay();
    refreshDisplays();
}

juce::Rectangle<int> SoundControlsComponent::oscillatorDropArea() const
{
    juce::Rectangle<int> knobs;

    for (auto* c : { controlForKey ("osc-decay"), controlForKey ("osc-shape"), controlForKey ("osc-fm"), (juce::Component*) oscEnvelopeDisplay.get() })
        knobs = unionIgnoringEmpty (knobs, c->getBounds());

    // Room for the knobs' captions above them.
    if (! knobs.isEmpty())
        knobs = knobs.withTop (knobs.getY() - 20);

    auto area = knobs;

    for (auto* c : { (juce::Component*) waveformBox.get(), (juce::Component*) loadButton.get(), (juce::Component*) waveformDisplay.get() })
        area = unionIgnoringEmpty (area, c->getBounds());

    return area.expanded (8);
}

void SoundControlsComponent::placeCaption (juce::Component& control, juce::Rectangle<int> bounds, juce::Justification justification)
{
    if (auto* caption = getCaption (&control))
    {
        caption->attachToComponent (nullptr, false);
        caption->setBounds (bounds);
        caption->setJustificationType (justification);
    }
}

void SoundControlsComponent::placeSubArea (const juce::String& name, const juce::String& parent, const std::vector<juce::Component*>& controls)
{
    juce::Rectangle<int> used;

    for (auto* c : controls)
    {
        used = unionIgnoringEmpty (used, c->getBounds());

        if (auto* caption = getCaption (c))
            used = unionIgnoringEmpty (used, caption->getBounds());
    }

    const auto natural = used.expanded (subAreaMargin);
    naturalPositions[name] = natural.getPosition();
    naturalSizes[name] = { natural.getWidth(), natural.getHeight() };

    const auto offset = getSkinOffset (name + "/offset");
    const auto size = getSkinSize (name, { natural.getWidth(), natural.getHeight() });
    const auto parentRect = layoutRects[parent];
    const int x = layoutclamp::clampLowWins (SkinLayout::snapToGrid (natural.getX() + offset.x), parentRect.getX() + parentInset,
                              juce::jmax (0, parentRect.getWidth() - 2 * parentInset), size.width);
    const int y = layoutclamp::clampLowWins (SkinLayout::snapToGrid (natural.getY() + offset.y), parentRect.getY() + parentInset,
                              juce::jmax (0, parentRect.getHeight() - 2 * parentInset), size.height);
    const int moveX = x - natural.getX(), moveY = y - natural.getY();

    for (auto* c : controls)
    {
        c->setTopLeftPosition (c->getPosition().translated (moveX, moveY));

        if (auto* caption = getCaption (c); caption != nullptr && caption->getAttachedComponent() == nullptr)
            caption->setTopLeftPosition (caption->getPosition().translated (moveX, moveY));
    }

    registerLayoutRect (name, { x, y, size.width, size.height }, parent);
}
