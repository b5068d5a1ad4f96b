#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <map>
#include <optional>
#include <vector>

// The authoring data of the factory presets. Every sound is the parameter
// layout's defaults with layers of changes on top; a kit stacks, for each of its
// twelve slots, the slot's archetype, its genre's change for that slot and the
// kit's own tweak. The generator writes every parameter of every kit sound, and
// the sound-making parameters of each sound preset.

// One parameter (its name without the sound prefix) and a value in the
// parameter's own units; the generator snaps it to the parameter's step.
struct ParameterValue
{
    juce::String name;
    float value;
};

using ParameterPatch = std::vector<ParameterValue>;

// Both patches in order: where they name the same parameter, b's value wins.
ParameterPatch operator+ (ParameterPatch a, const ParameterPatch& b);

constexpr int numKitSlots = 12;

enum KitSlot
{
    kickSlot, rimSlot, snareSlot, clapSlot, snare2Slot, tomLowSlot,
    hatClosedSlot, tomMidSlot, hatPedalSlot, tomHighSlot, hatOpenSlot, crashSlot
};

// Changes that a genre, or a single kit, makes to some of the twelve slots.
using SlotPatches = std::map<int, ParameterPatch>;

struct Genre
{
    const char* name;
    SlotPatches slotChanges;
};

struct KitRecipe
{
    const char* fileName;               // "Default__Rezodo.xml"
    const char* genre;                  // a Genre's name
    double tempo;                       // beats per minute the kit is made for
    const char* character;              // one line on how it sounds
    SlotPatches slotTweaks;
    bool storesEditorSize = false;      // the root carries an editor size of 1036 x 600
};

// A synthesised kick sample: a sine swept down exponentially from startHz to
// endHz (time constant sweepSeconds) under an exponential decay, with a short
// click at the start and a soft saturation, lengthSeconds long.
struct KickSampleRecipe
{
    float startHz, endHz, sweepSeconds;
    float decaySeconds, lengthSeconds;
    float click;                        // level of the click, 0..1
    float saturation;                   // drive of the saturation, 0 for none
};

struct SoundPresetRecipe
{
    const char* fileName;               // "Kicks__Kick 01.xml"
    const char* nameAttribute;          // the root's "name", free text that nothing reads
    int slot;                           // the kit slot it is made for, and whose archetype it starts from
    ParameterPatch tweak;
    bool holdsCymbalParameters = false; // also lists the five cymbal parameters, which shape nothing
    std::optional<KickSampleRecipe> sample {};
};

struct FactoryCatalogue
{
    std::array<const char*, numKitSlots> slotNames;
    std::array<ParameterPatch, numKitSlots> slotArchetypes;
    std::vector<Genre> genres;
    std::vector<KitRecipe> kits;
    std::vector<SoundPresetRecipe> sounds;

    const KitRecipe* findKit (const juce::String& fileName) const;
    const SoundPresetRecipe* findSound (const juce::String& fileName) const;
};

const FactoryCatalogue& factoryCatalogue();
