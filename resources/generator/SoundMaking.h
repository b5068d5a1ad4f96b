#pragma once

#include "FactoryRecipes.h"

#include <array>
#include <optional>

// The vocabulary the factory presets are written in: patches for the parts of a
// sound (tone, noise, filter, drive, place, velocity, metal) and whole pad sounds
// made of them. Patches add up with operator+, later values winning. Envelope
// shapes are convex unless given: a decay falls fast at first and then tails off
// like a struck body, so that no sound stops with an audible step.
namespace recipe
{

// The oscillator: waveform 0 sine, 1 triangle, 2 saw, 3 square, 4 the
// six-square cluster (hz is then its reference: partials at hz / 261.6 times
// 205..800 Hz); the amplitude decays over decaySeconds.
ParameterPatch tone (int waveform, float hz, float decaySeconds, std::optional<float> shape = {});

// The pitch envelope: starts semitones above the tone and falls back.
ParameterPatch sweep (float semitones, float seconds, float shape = -40);

// The noise: its decay, colour (the sample-and-hold rate and low-pass) and attack.
ParameterPatch noise (float decaySeconds, float colourHz, std::optional<float> shape = {}, float attackSeconds = 0);

// The noise colour alone.
ParameterPatch noiseColour (float hz);

// How much noise against the oscillator: 0 oscillator only, 0.5 both at full
// level, 1 noise only.
ParameterPatch noiseShare (float share);

// The filter morph: 0 low-pass, 1 band-pass, 2 high-pass, 3 notch.
ParameterPatch filter (float type, float hz, float resonance = 0.71f, float envelope = 0);

ParameterPatch lowpass (float hz, float resonance = 0.71f);
ParameterPatch bandpass (float hz, float resonance = 1.2f);
ParameterPatch highpass (float hz, float resonance = 0.71f);

// The soft clipper's drive, the phase noise on the oscillator, the volume and
// the peaking equaliser.
ParameterPatch drive (float amount);
ParameterPatch phaseNoise (float amount);
ParameterPatch level (float volume);
ParameterPatch eq (float hz, float gainDb, float q = 1.0f);

// Where the sound sits: pan, and the share of decorrelated noise on the right.
ParameterPatch place (float pan, float width = 0);

// What velocity does: volume, filter cutoff, noise, oscillator, pitch sweep, decay.
ParameterPatch dynamics (float volume, float cutoff, float noiseLevel = 0, float oscillator = 0, float pitch = 0,
                         float decay = 0);

// The clapper: three attacks, the first interval 2 ms + 18 ms x length.
ParameterPatch clapper (float length, float strength);

ParameterPatch choke (int group);

// The comb banks switched on, every bank silent until combBank tunes it.
ParameterPatch combs (float mix);

// Bank 1..3: four comb lines at baseHz times the ratios, each ringing with its
// own feedback, high-passed, shifted by shiftHz and panned.
ParameterPatch combBank (int bank, float baseHz, std::array<float, 4> ratios, std::array<float, 4> feedback,
                         float bankLevel, float pan, float highpassHz = 120.0f, float shiftHz = 0.0f);

// The dispersion section switched on: a pre-delay with feedback through two
// diffusing allpasses; a small room or a smeared, metallic echo.
ParameterPatch dispersion (float mix, float delaySeconds, float feedbackDb, float diffusion,
                           float allpass1 = 0.5f, float allpass2 = 0.6f, float phaseDistortion = 0.0f);

//==============================================================================
// The pads, each a complete sound with its velocity response and place.

// A sine swept down onto its note, with a short click of noise that opens the
// filter while it sounds. Centred.
ParameterPatch kick (float hz, float decaySeconds);

// A pitched body under bright noise that decays over noiseSeconds. Centred;
// softer hits lose noise and top.
ParameterPatch snare (float hz, float noiseSeconds);

// A kit's take on the snare: the low-pass over it, the noise colour and share,
// the presence peak (its frequency and gain, at Q 0.8) and the drive.
struct SnareColour
{
    float lowpassHz, colourHz, noiseShare, presenceHz, presenceDb, drive;
};

ParameterPatch snare (float hz, float noiseSeconds, const SnareColour& c);

// Band-passed noise whose attack the clapper repeats, a little wide.
ParameterPatch clap (float centreHz, float noiseSeconds);

// A kit's take on the clap: the clapper's spacing and strength, the band's
// resonance, the noise colour and the drive.
struct Clapping
{
    float spacing, strength, resonance, colourHz, drive;
};

ParameterPatch clap (float centreHz, float noiseSeconds, const Clapping& c);

// A short band-passed blip with a tick of noise, placed off centre. The
// filter stays on the tone at any velocity.
ParameterPatch rim (float hz, float decaySeconds);

// A swept sine with a soft mallet of noise, placed across the stereo field.
ParameterPatch tom (float hz, float decaySeconds, float pan);

// The six-square cluster and noise, high-passed, in choke group 1, right of
// centre and a little wide; softer hits are darker and shorter.
ParameterPatch hat (float decaySeconds);

// The closed hat stepped on: a slower, softer attack.
ParameterPatch pedalHat (float decaySeconds);

// The metal of a kit's hats (shared by its closed, pedal and open hat) or of
// its crash: the high-pass and its resonance (a peak at the cutoff), the noise
// colour and share, the phase noise that roughens the cluster, the drive, and
// the cluster's reference pitch.
struct CymbalMetal
{
    float cutoffHz, resonance, colourHz, noiseShare, grit, drive, clusterHz;
};

ParameterPatch closedHat (const CymbalMetal& m, float decaySeconds);
ParameterPatch pedalHat (const CymbalMetal& m, float decaySeconds);
ParameterPatch openHat (const CymbalMetal& m, float decaySeconds);

// Mostly noise, with the cluster shimmering only in the first moments so no
// partial rings on; high-passed and wide.
ParameterPatch crash (float decaySeconds);
ParameterPatch crash (float decaySeconds, const CymbalMetal& m);
} // namespace recipe
