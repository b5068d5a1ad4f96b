#include "FactoryRecipes.h"
#include "FactoryKits.h"
#include "SoundMaking.h"

ParameterPatch operator+ (ParameterPatch a, const ParameterPatch& b)
{
    a.insert (a.end(), b.begin(), b.end());
    return a;
}

const KitRecipe* FactoryCatalogue::findKit (const juce::String& fileName) const
{
    for (const auto& kit : kits)
        if (fileName == kit.fileName)
            return &kit;

    return nullptr;
}

const SoundPresetRecipe* FactoryCatalogue::findSound (const juce::String& fileName) const
{
    for (const auto& sound : sounds)
        if (fileName == sound.fileName)
            return &sound;

    return nullptr;
}

namespace
{
using namespace recipe;

void addSoundPresets (FactoryCatalogue& c)
{
    // Our own kick samples, each played at its own speed under an envelope
    // that outlasts it; the sample's own fade ends it.
    const ParameterPatch samplePlayback = kick (60, 2.0f) + tone (5, 261.626f, 2.0f, 20) + ParameterPatch { { "oscPitch", 60 } } + sweep (0, 0.01f)
                                          + noiseShare (0) + lowpass (8000) + eq (60, 0, 1);

    c.sounds = {
        // A bright cluster-and-noise crash with a dispersed shimmer.
        { "Cymbals__Synth Crash 01.xml", "Cymbals/Synth_Crash_01", crashSlot,
          crash (2.2f) + highpass (5500, 1.2f) + noise (2.2f, 17000, -15) + dispersion (0.35f, 0.003f, -10, 0.45f, 0.6f, 0.55f),
          true },
        // A metallic closed hat, mostly the square cluster.
        { "Cymbals__Synth Hat 01.xml", "Cymbals/Synth_Hat_01", hatClosedSlot,
          hat (0.06f) + noiseShare (0.3f) + highpass (8000, 1.3f), true },
        // A ride: a bell ping from tuned, shifted combs over a long wash; its
        // bell is meant to ring.
        { "Cymbals__Synth Ride 01.xml", "Cymbals/Synth_Ride_01", crashSlot,
          crash (2.8f) + tone (4, 520, 0.6f) + noiseShare (0.45f) + highpass (3800, 1.5f) + level (0.7f)
              + combs (0.35f) + combBank (2, 2650, { 1.0f, 1.5f, 2.35f, 3.3f }, { 0.97f, 0.96f, 0.95f, 0.94f }, 0.5f, 0.2f, 1800, 5),
          true },
        { "Hihats__Hat Closed 01.xml", "Hats/Hat_Closed_01", hatClosedSlot, hat (0.05f) + noiseShare (0.75f) + highpass (7500, 1.2f) },
        { "Hihats__Hat Open 01.xml", "Hats/Hat_Open_01", hatOpenSlot, hat (0.55f) + noiseShare (0.75f) + level (0.6f) },
        { "Hihats__Hat Pedal 01.xml", "Hats/Hat_Pedal_01", hatPedalSlot, pedalHat (0.1f) + noiseShare (0.75f) },
        { "Kicks__Kick 01.xml", "Kicks/Kick_01", kickSlot,
          samplePlayback + drive (2) + lowpass (4000) + level (0.8f), false,
          KickSampleRecipe { 160, 50, 0.03f, 0.2f, 0.8f, 0.4f, 0.0f } },
        { "Kicks__Kick 02.xml", "Kicks/Kick_02", kickSlot,
          samplePlayback + drive (3) + eq (3000, 3) + level (0.75f), false,
          KickSampleRecipe { 300, 56, 0.015f, 0.13f, 0.6f, 0.6f, 1.5f } },
        { "Kicks__Kick 03.xml", "Kicks/Kick_03", kickSlot,
          samplePlayback + drive (1.5f) + lowpass (3000) + level (0.8f), false,
          KickSampleRecipe { 120, 44, 0.05f, 0.3f, 1.0f, 0.2f, 0.8f } },
        // A classic band-passed rim, a woody one, and a tuned metallic one.
        { "Rimshots__Rim 01.xml", "Rim/Rim_01", rimSlot, rim (1600, 0.045f) },
        { "Rimshots__Rim 02.xml", "Rim/Rim_02", rimSlot, rim (820, 0.05f) + tone (0, 820, 0.05f) + bandpass (860, 2) + place (0.3f, 0.2f) },
        { "Rimshots__Rim 03.xml", "Sounds/Rim/Rim_03", rimSlot,
          rim (1150, 0.01f) + noise (0.006f, 9000) + combs (0.6f)
              + combBank (2, 1150, { 1.0f, 2.32f, 4.25f, 6.63f }, { 0.95f, 0.93f, 0.9f, 0.86f }, 0.35f, -0.3f, 500, 3) },
        // An all-round bright snare, and a tight high one with a short room.
        { "Snares__Snare 01.xml", "Snares/Snare 01", snareSlot, snare (190, 0.2f) + noise (0.2f, 16000) + lowpass (10000) },
        { "Snares__Snare 02.xml", "Snares/Snare 02", snare2Slot, snare (240, 0.14f) + dispersion (0.3f, 0.008f, -9, 0.6f) },
    };
}

FactoryCatalogue makeCatalogue()
{
    FactoryCatalogue c;
    c.slotNames = { "Kick", "Rim", "Snare", "Clap", "Snare 2", "Tom Low",
                    "Hat Closed", "Tom Mid", "Hat Pedal", "Tom High", "Hat Open", "Crash" };
    addFactoryKits (c);
    addSoundPresets (c);
    return c;
}
} // namespace

const FactoryCatalogue& factoryCatalogue()
{
    static const FactoryCatalogue catalogue = makeCatalogue();
    return catalogue;
}
