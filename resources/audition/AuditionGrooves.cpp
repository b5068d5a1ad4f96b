/*
 * Holds a fixed table of one-bar drum patterns by genre and turns them into renderer notes.
 * kitRecipeOf finds a factory kit's recipe, renderGroove plays the kit's genre pattern through a
 * PresetRenderer at the kit's tempo, and measureGroove reports the resulting buffer's peak and its
 * integrated loudness at the renderer's rate.
 */
#include "AuditionGrooves.h"
#include "Loudness.h"
#include "presets/EmbeddedResources.h"
#include "presets/FactoryPresets.h"

#include <algorithm>
#include <cstring>

namespace
{
// One pad's steps across the bar: "." rests, "X" velocity 127, "x" 100, "o" 70,
// "g" a ghost note at 45. The string's length is the number of steps a bar.
struct GrooveRow
{
    // The kit slot that every step of this row plays.
    int pad;
    const char* steps;
};

struct Groove
{
    // grooveFor matches this exactly, letter case included.
    const char* genre;
    std::vector<GrooveRow> rows;
};

const std::vector<Groove>& grooves()
{
    // Built once on first use. Most rows have 16 steps and Trap's have 32, so each Trap step is a
    // thirty-second of the bar.
    static const std::vector<Groove> all {
        { "All-round", { { kickSlot,      "X..x..x...x....." },
                         { snareSlot,     "....X.......X..." },
                         { snare2Slot,    ".......g.g.....g" },
                         { rimSlot,       "..o.....o.....o." },
                         { hatClosedSlot, "xoxo.oxoxoxo.oxo" },
                         { hatOpenSlot,   "....x.......x..." },
                         { tomHighSlot,   "...........x...." },
                         { tomMidSlot,    ".............x.." },
                         { tomLowSlot,    "..............x." },
                         { crashSlot,     "x..............." } } },
        { "Deep House", { { kickSlot,      "x...x...x...x..." },
                          { clapSlot,      "....x.......x..." },
                          { rimSlot,       "...o.....o....o." },
                          { hatClosedSlot, "o...o...o...o..." },
                          { hatOpenSlot,   "..x...x...x...x." },
                          { hatPedalSlot,  ".g.....g.....g.." },
                          { tomLowSlot,    "..............o." } } },
        { "DnB", { { kickSlot,      "X.........x....." },
                   { snareSlot,     "....X.......X..." },
                   { snare2Slot,    ".......g.g....g." },
                   { hatClosedSlot, "xoxoxoxoxoxoxoxo" },
                   { hatOpenSlot,   "..............x." },
                   { crashSlot,     "x..............." } } },
        { "Electro", { { kickSlot,      "x.....x...x....." },
                       { snareSlot,     "....x.......x..." },
                       { clapSlot,      "....x.......x..." },
                       { hatClosedSlot, "xoxoxoxoxoxoxoxo" },
                       { rimSlot,       "...o......o....." },
                       { tomHighSlot,   "............x..." },
                       { tomMidSlot,    ".............x.." },
                       { tomLowSlot,    "..............xx" } } },
        { "Industrial", { { kickSlot,      "X...x...X...x..x" },
                          { snare2Slot,    "....x.......x..." },
                          { clapSlot,      "....o.......o..." },
                          { hatOpenSlot,   "..x...x...x...x." },
                          { hatPedalSlot,  "o.o.o.o.o.o.o.o." },
                          { rimSlot,       ".o..o..o.o..o..o" },
                          { crashSlot,     "x..............." } } },
        { "Minimal", { { kickSlot,      "x...x...x...x..." },
                       { rimSlot,       "...x..x....x..x." },
                       { clapSlot,      "....o.......o..." },
                       { hatClosedSlot, "..x...x...x...x." },
                       { hatPedalSlot,  "g...g...g...g..." },
                       { snare2Slot,    "..........g....." } } },
        { "Tech", { { kickSlot,      "x...x...x...x..." },
                    { clapSlot,      "....x.......x..." },
                    { snareSlot,     "....o.......o..." },
                    { hatClosedSlot, "x.xxx.xxx.xxx.xx" },
                    { hatOpenSlot,   "..x...x...x...x." },
                    { rimSlot,       "......o.....o..o" },
                    { tomLowSlot,    "...o.......o...." } } },
        { "Trap", { { kickSlot,      "X.............x.....x..........." },
                    { snareSlot,     "................X..............." },
                    { clapSlot,      "................X..............." },
                    { hatClosedSlot, "x...x...x...x.o.x...x...xoxoxoxo" },
                    { hatOpenSlot,   "..........................x....." },
                    { rimSlot,       "..........o.............o......." } } },
        { "VLT", { { kickSlot,      "X..x..x...X....." },
                   { snareSlot,     "....X.......X..." },
                   { clapSlot,      "....x.......x..x" },
                   { hatClosedSlot, "xoxxxoxxxoxxxoxx" },
                   { hatOpenSlot,   "......x.......x." },
                   { tomLowSlot,    "...........o...." } } },
    };

    return all;
}

// Any other character, the resting dot included, gives 0, which grooveFor skips.
int velocityOf (char step)
{
    switch (step)
    {
        case 'X': return 127;
        case 'x': return 100;
        case 'o': return 70;
        case 'g': return 45;
        default:  return 0;
    }
}
} // namespace

std::vector<PresetRenderer::Note> grooveFor (const juce::String& genre)
{
    const auto& all = grooves();
    const auto found = std::find_if (all.begin(), all.end(), [&] (const Groove& g) { return genre == g.genre; });
    // An unknown or empty genre falls back to the first groove, All-round.
    const auto& groove = found != all.end() ? *found : all.front();

    std::vector<PresetRenderer::Note> notes;

    for (const auto& row : groove.rows)
    {
        // Each row's own length sets its step size, so rows of different lengths still each span
        // one bar.
        const int steps = (int) std::strlen (row.steps);

        for (int step = 0; step < steps; ++step)
            if (const int velocity = velocityOf (row.steps[step]); velocity > 0)
                notes.push_back ({ row.pad, step / (double) steps, velocity });
    }

    // Orders notes by position. The sort is stable, so notes at one position keep the table's row
    // order, as All-round's kick, closed hat and crash do at 0.
    std::stable_sort (notes.begin(), notes.end(), [] (const auto& a, const auto& b) { return a.bars < b.bars; });
    return notes;
}

const KitRecipe* kitRecipeOf (const juce::String& key)
{
    const int entry = FactoryPresets::entryOfKey (key);
    // entryOfKey is negative for an unknown key, which gives nullptr; otherwise the entry's file
    // name is looked up in the factory catalogue.
    return entry >= 0 ? factoryCatalogue().findKit (EmbeddedResources::fileNames[entry]) : nullptr;
}

juce::AudioBuffer<float> renderGroove (PresetRenderer& renderer, const KitRecipe& kit)
{
    // The kit's genre picks the pattern and its tempo sets the pace; every note position lies in
    // [0, 1).
    return renderer.renderNotes (grooveFor (kit.genre), kit.tempo, 1.0);
}

GrooveMeasurement measureGroove (const juce::AudioBuffer<float>& groove)
{
    GrooveMeasurement m;
    // The largest absolute sample across all channels, or 0 for an empty buffer.
    m.peak = groove.getMagnitude (0, groove.getNumSamples());
    // The buffer came from the renderer, so it is measured at the renderer's rate.
    m.loudnessLufs = integratedLoudness (groove, PresetRenderer::sampleRate);
    return m;
}
