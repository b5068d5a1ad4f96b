// The panel's arrangement: a plain arrangement of every control by section.

#include "editor/PaletteColours.h"
#include "editor/soundcontrols/SoundControlsComponent.h"

namespace
{
using soundcontrols::SliderGroup;

constexpr int titleHeight = 32;
constexpr int captionHeight = 16;
constexpr int knobWidth = 58, knobHeight = 78;
constexpr int displayWidth = 92, displayHeight = 56;
constexpr int gap = 6, sectionGap = 18;

// Places components left to right from a starting point.
struct Row
{
    int x, y;

    void place (juce::Component& c, int width, int height)
    {
        c.setBounds (x, y, width, height);
        x += width + gap;
    }

    void skip (int pixels) { x += pixels; }
};

// The section a control's key belongs to, which gives its colour.
juce::String sectionOfKey (const juce::String& key)
{
    struct Prefix { const char* prefix; const char* section; };
    static const Prefix prefixes[] = {
        { "source-", "osc" }, { "osc-", "osc" }, { "dispersion-", "dispersion" }, { "resonators-", "resonators" },
        { "noise-", "noise envelope" }, { "pitch-", "pitch envelope" }, { "clapper-", "clapper" }, { "filter-", "filter" },
        { "finish-", "dist" }, { "eq-", "eq" }, { "output-", "output" }, { "velocity-", "velocity" },
    };

    if (key.startsWith ("resonator-"))
        return "resonator " + key.fromFirstOccurrenceOf ("resonator-", false, false).upToFirstOccurrenceOf ("-", false, false);

    for (const auto& p : prefixes)
        if (key.startsWith (p.prefix))
            return p.section;

    return {};
}
} // namespace

void SoundControlsComponent::resized()
{
    const auto& rows = soundcontrols::sliderRows();
    const int width = getWidth();

    const auto knobsOf = [&] (Row& row, SliderGroup group)
    {
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].group == group && rows[i].shown != soundcontrols::Shown::never)
                row.place (*sliders[i], knobWidth, knobHeight);
    };

    // Top right: the sound actions.
    pasteButton.setBounds (width - 54, 4, 50, 24);
    copyButton.setBounds (width - 108, 4, 50, 24);
    evolveButton.setBounds (width - 162, 4, 50, 24);

    // Velocity: a column of sliders on the left.
    int y = titleHeight + 28;

    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].group == SliderGroup::velocity)
        {
            sliders[i]->setBounds (16, y, 176, 20);
            y += 20 + captionHeight + 8;
        }

    // Synthesis: oscillator and pitch envelope, then noise, clapper and filter.
    const int left = 216;
    Row synthesis { left, titleHeight + 28 };
    knobsOf (synthesis, SliderGroup::oscillator);
    waveformBox->setBounds (synthesis.x, synthesis.y, 90, 24);
    loadButton->setBounds (synthesis.x, synthesis.y + 32, 90, 24);
    synthesis.skip (90 + gap);
    synthesis.place (*waveformDisplay, displayWidth, displayHeight);
    synthesis.place (*oscEnvelopeDisplay, displayWidth, displayHeight);
    synthesis.skip (sectionGap);
    knobsOf (synthesis, SliderGroup::pitch);
    synthesis.place (*pitchEnvelopeDisplay, displayWidth, displayHeight);

    Row noise { left, synthesis.y + knobHeight + captionHeight + 14 };
    knobsOf (noise, SliderGroup::noise);
    noise.place (*noiseEnvelopeDisplay, displayWidth, displayHeight);
    noise.skip (sectionGap);
    knobsOf (noise, SliderGroup::clapperAndFilter);
    noise.place (*filterDisplay, displayWidth, displayHeight);

    // Dispersion: its knobs, switch and response display.
    Row dispersion { left, noise.y + knobHeight + captionHeight + 22 };
    dispersion.place (dispersionPowerSwitch, 24, 24);
    knobsOf (dispersion, SliderGroup::dispersion);
    dispersionActivityBounds = { dispersion.x, dispersion.y, juce::jmax (0, width - 16 - dispersion.x), knobHeight };

    // Resonators: the switch, the mix knob and three banks of grid and sliders.
    Row resonators { 16, dispersion.y + knobHeight + captionHeight + 22 };
    resonators.place (resonatorPowerSwitch, 24, 24);
    const int bankLeft = resonators.x + knobWidth + sectionGap;
    const int bankWidth = juce::jmax (0, (width - 16 - bankLeft - 2 * sectionGap) / soundcontrols::numBanks);

    for (size_t bank = 0; bank < resonatorGrids.size(); ++bank)
    {
        const int x = bankLeft + (int) bank * (bankWidth + sectionGap);
        int sliderY = resonators.y + 110 + gap + captionHeight;
        resonatorGrids[bank]->setBounds (x, resonators.y, bankWidth, 110);

        for (auto* slider : { (juce::Slider*) bankShiftSliders[bank], (juce::Slider*) bankHighpassSliders[bank],
                              (juce::Slider*) bankLevelSliders[bank], bankPanSliders[bank] })
        {
            slider->setBounds (x, sliderY, bankWidth, 18);
            sliderY += 18 + captionHeight + 2;
        }
    }

    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].parameter == "metalCombMix")
            sliders[i]->setBounds (resonators.x - 30 - gap, resonators.y + 24 + captionHeight + gap, knobWidth, knobHeight);

    // Finish: drive, equaliser, output and routing, and the scope.
    Row finish { 16, resonators.y + 110 + 4 * (18 + captionHeight + 2) + captionHeight + 22 };
    knobsOf (finish, SliderGroup::finish);
    finish.place (*eqDisplay, displayWidth, displayHeight);
    finish.skip (sectionGap);
    knobsOf (finish, SliderGroup::output);
    finish.place (*outputSelector, 50, 36);
    finish.place (*chokeSelector, 50, 56);
    finish.skip (sectionGap);
    oscilloscope->setBounds (finish.x, finish.y, juce::jmax (0, width - 16 - finish.x), knobHeight + captionHeight);

    controlSections.clear();

    for (size_t i = 0; i < rows.size(); ++i)
        if (const auto section = sectionOfKey (rows[i].layoutKey); section.isNotEmpty())
            controlSections[sliders[i].get()] = section;

    controlSections[waveformBox.get()] = "waveform";
    controlSections[loadButton.get()] = "osc";
    controlSections[&dispersionPowerSwitch] = "dispersion";
    controlSections[&resonatorPowerSwitch] = "resonators";
    applySectionColours();
}
