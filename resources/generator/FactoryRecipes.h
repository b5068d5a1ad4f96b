#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <optional>
#include <vector>

// The authoring data of the factory presets. Every sound is the parameter
// layout's defaults with a patch on top, written in the vocabulary of
// SoundMaking.h: one patch per pad of each kit (FactoryKits.cpp), one per sound
// preset (FactoryRecipes.cpp).
// The generator writes every parameter of every kit sound, and the
// sound-making parameters of each sound preset.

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

// What a kit's character line claims, in terms that can be measured and
// compared with the other kits (see the audition program's kit survey).
enum class KitAspect
{
    kickPitch,          // the kick's fundamental
    kickLength,         // the kick's -40 dB length
    kickDrive,          // the kick's RMS over its first 100 ms relative to its peak: drive squares and thickens it
    brightness,         // the mean spectral centroid of snare, clap, hats and crash
    closedHatLength,
    openHatLength,
    snareLength,
    clapLength,
    tomPitch,           // the mean fundamental of the three toms
    width               // the mean side-to-mid ratio of the stereo pads
};

struct Trait
{
    const char* phrase;   // words of the character line that make the claim
    KitAspect aspect;
    bool high;            // the kit lies at the high end of the aspect, else at the low end
};

struct KitRecipe
{
    const char* fileName;               // "Default__Rezodo.xml"
    const char* genre;                  // the style of groove it is auditioned with
    double tempo;                       // beats per minute the kit is made for
    const char* character;              // one line on how it sounds
    std::vector<Trait> traits;          // the measurable claims of that line
    std::array<ParameterPatch, numKitSlots> pads;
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
    int slot;                           // the kit slot it is made for
    ParameterPatch patch;
    bool holdsCymbalParameters = false; // also lists the five cymbal parameters, which shape nothing
    std::optional<KickSampleRecipe> sample {};
};

struct FactoryCatalogue
{
    std::array<const char*, numKitSlots> slotNames;
    std::vector<KitRecipe> kits;
    std::vector<SoundPresetRecipe> sounds;

    const KitRecipe* findKit (const juce::String& fileName) const;
    const SoundPresetRecipe* findSound (const juce::String& fileName) const;
};

const FactoryCatalogue& factoryCatalogue();
