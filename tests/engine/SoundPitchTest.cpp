// Pitch, envelope timing and velocity scaling, measured on rendered audio.

#include "RenderHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
using namespace enginetest;

struct PitchCase
{
    double sampleRate;
    float oscPitch;
    int note;
    float pitchFollow;
    float pitchEnvAmount;
    float velPitch;
    float velocity;
    double expectedHz;
    double toleranceHz;
};

void PrintTo (const PitchCase& c, std::ostream* os)
{
    *os << c.sampleRate << " Hz, oscPitch " << c.oscPitch << ", note " << c.note << ", follow " << c.pitchFollow
        << ", env " << c.pitchEnvAmount << ", velPitch " << c.velPitch << ", velocity " << c.velocity;
}

class Pitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P (Pitch, ZeroCrossingsGiveTheExpectedFrequency)
{
    const auto c = GetParam();
    SoundParams p = cleanSine();
    p.oscPitch = c.oscPitch;
    p.pitchFollow = c.pitchFollow;
    p.pitchEnvAmount = c.pitchEnvAmount;
    p.velPitch = c.velPitch;
    // A pitch envelope that holds at full depth for the whole measurement.
    p.pitchEnvDecay = 10.0f;
    p.pitchEnvShape = 100.0f;

    auto sound = makeSound (p, c.sampleRate);
    const int length = static_cast<int> (c.sampleRate);
    const auto out = render (*sound, { hitAt (0, c.velocity, c.note) }, length);

    EXPECT_NEAR (zeroCrossingFrequency (out.left, c.sampleRate, length / 20, length), c.expectedHz, c.toleranceHz);
}

INSTANTIATE_TEST_SUITE_P (
    Cases, Pitch,
    ::testing::Values (PitchCase { 48000.0, 60.0f, 60, 0.0f, 0.0f, 0.0f, 1.0f, 261.616, 0.01 },
                       PitchCase { 44100.0, 60.0f, 60, 0.0f, 0.0f, 0.0f, 1.0f, 261.616, 0.01 },
                       PitchCase { 48000.0, 69.0f, 60, 0.0f, 0.0f, 0.0f, 1.0f, 440.0, 0.01 },
                       PitchCase { 44100.0, 69.0f, 60, 0.0f, 0.0f, 0.0f, 1.0f, 440.0, 0.01 },
                       // Key tracking: semitones per semitone above note 36.
                       PitchCase { 48000.0, 60.0f, 48, 1.0f, 0.0f, 0.0f, 1.0f, 523.232, 0.06 },
                       PitchCase { 48000.0, 60.0f, 36, 1.0f, 0.0f, 0.0f, 1.0f, 261.616, 0.01 },
                       PitchCase { 48000.0, 60.0f, 40, 0.5f, 0.0f, 0.0f, 1.0f, 293.665, 0.04 },
                       // Pitch envelope at full depth, scaled by velocity through velPitch.
                       PitchCase { 48000.0, 57.0f, 60, 0.0f, 12.0f, 0.0f, 1.0f, 440.0, 0.06 },
                       PitchCase { 48000.0, 57.0f, 60, 0.0f, 12.0f, 1.0f, 0.5f, 311.127, 0.04 }),
    [] (const auto& info) { return "case" + std::to_string (info.index); });

// Renders one sample at a time and counts how many samples an envelope of the
// playing voice spends in its attack (up to the sample on which it reaches
// full level) and then in its decay (up to the sample on which it ends).
struct StageLengths
{
    int attack = 0, decay = 0;
};

StageLengths measureStages (Sound& sound, Sound::Envelope which)
{
    constexpr int limit = 10000000;
    StageLengths lengths;
    juce::AudioBuffer<float> buffer (2, 1);
    const auto step = [&]
    {
        buffer.clear();
        sound.render (buffer, 0, 1);
        return sound.getEnvelopePosition (which).stage;
    };

    while (lengths.attack < limit && (++lengths.attack, step() == VoiceEnvelope::Stage::attack)) {}
    while (lengths.decay < limit && (++lengths.decay, step() == VoiceEnvelope::Stage::decay)) {}

    return lengths;
}

TEST (EnvelopeTiming, TheAmplitudeAttackIsOneMillisecondCountedInFloat)
{
    // 46 steps at 44.1 kHz, but 50 at 48 kHz: 49 x (1/49) stays below 1 in float.
    // A zero decay then ends on the very next sample.
    for (const auto& [rate, steps] : { std::pair { 44100.0, 46 }, std::pair { 48000.0, 50 } })
    {
        SoundParams p = cleanSine();
        p.oscDecay = 0.0f;
        auto sound = makeSound (p, rate);
        sound->noteOn (60, 1.0f);
        const auto lengths = measureStages (*sound, Sound::Envelope::amplitude);
        EXPECT_EQ (lengths.attack, steps) << rate;
        EXPECT_EQ (lengths.decay, 1) << rate;
    }
}

struct EnvelopeCase
{
    double sampleRate;
    Sound::Envelope envelope;
    float attack, decay;            // seconds as set; the amplitude attack is always 1 ms
    float velDecay, velAttack, velocity;
    double scaledAttack, scaledDecay;   // seconds after velocity scaling
};

class EnvelopeTiming : public ::testing::TestWithParam<EnvelopeCase> {};

TEST_P (EnvelopeTiming, StagesLastTheirTimeTimesTheRatePlusOneStep)
{
    const auto c = GetParam();
    SoundParams p = cleanSine();
    p.oscDecay = c.decay;
    p.noiseAttack = c.attack;
    p.noiseDecay = c.decay;
    p.velDecay = c.velDecay;
    p.velAttack = c.velAttack;

    auto sound = makeSound (p, c.sampleRate);
    sound->noteOn (60, c.velocity);
    const auto lengths = measureStages (*sound, c.envelope);

    // A ramp of t * rate + 1 steps, give or take the drift of accumulating the
    // increment in float: at most half an ulp (2^-25 near 1) per step.
    const auto expectSteps = [&c] (int steps, double seconds, const char* stage)
    {
        const double nominal = seconds * c.sampleRate + 1.0;
        EXPECT_NEAR (steps, nominal, 1.0 + nominal * nominal * std::ldexp (1.0, -25)) << stage;
    };

    expectSteps (lengths.attack, c.scaledAttack, "attack");
    expectSteps (lengths.decay, c.scaledDecay, "decay");
}

INSTANTIATE_TEST_SUITE_P (
    Cases, EnvelopeTiming,
    ::testing::Values (
        EnvelopeCase { 48000.0, Sound::Envelope::amplitude, 0.0f, 0.01f, 0.0f, 0.0f, 1.0f, 0.001, 0.01 },
        EnvelopeCase { 44100.0, Sound::Envelope::amplitude, 0.0f, 0.1f, 0.0f, 0.0f, 1.0f, 0.001, 0.1 },
        EnvelopeCase { 48000.0, Sound::Envelope::noise, 0.002f, 0.005f, 0.0f, 0.0f, 1.0f, 0.002, 0.005 },
        EnvelopeCase { 44100.0, Sound::Envelope::noise, 0.0f, 0.02f, 0.0f, 0.0f, 1.0f, 0.0, 0.02 },
        // velDecay 1 doubles the decays at full velocity, keeps them at half and
        // floors them at a tenth near zero; velAttack scales the noise attack alike.
        EnvelopeCase { 48000.0, Sound::Envelope::amplitude, 0.0f, 0.1f, 1.0f, 0.0f, 1.0f, 0.001, 0.2 },
        EnvelopeCase { 48000.0, Sound::Envelope::amplitude, 0.0f, 0.1f, 1.0f, 0.0f, 0.5f, 0.001, 0.1 },
        EnvelopeCase { 48000.0, Sound::Envelope::amplitude, 0.0f, 0.1f, 1.0f, 0.0f, 0.01f, 0.001, 0.01 },
        EnvelopeCase { 48000.0, Sound::Envelope::noise, 0.002f, 0.01f, 0.0f, 1.0f, 1.0f, 0.004, 0.01 },
        EnvelopeCase { 48000.0, Sound::Envelope::noise, 0.002f, 0.01f, 0.0f, -1.0f, 1.0f, 0.0002, 0.01 }),
    [] (const auto& info) { return "case" + std::to_string (info.index); });

TEST (EnvelopeCurve, ShapeBendsTheLinearRampAsDefined)
{
    // The ramp itself stays linear; the output is level^c, except in a decay
    // with c < 1, where it is 1 - (1 - level)^(1/c), c = 2^(-shape/20). The
    // fast power is good to about 1e-3 at these exponents.
    for (float shape : { -60.0f, -20.0f, 20.0f, 60.0f })
    {
        VoiceEnvelope envelope;
        envelope.curve = curveFromShape (shape);
        envelope.setTimes (0.01f, 0.05f);
        envelope.start();
        const double c = std::pow (2.0, -shape / 20.0);

        while (envelope.isRunning())
        {
            float shaped[8];    // the curve is applied to whole groups of eight
            envelope.render (shaped, 1);
            const float out = shaped[0];
            const double level = envelope.level;
            const double expected = envelope.stage == VoiceEnvelope::Stage::decay && c < 1.0
                                        ? 1.0 - std::pow (1.0 - level, 1.0 / c)
                                        : std::pow (level, c);
            ASSERT_NEAR (out, expected, 0.002) << "shape " << shape << ", level " << level;
        }
    }
}

struct VelocityLevelCase
{
    bool measureNoise;
    float velVol, velOsc, velNoise, velocity;
    double expectedRatio;   // level against the same hit at velocity 1 with no velocity routing
};

class VelocityLevel : public ::testing::TestWithParam<VelocityLevelCase> {};

TEST_P (VelocityLevel, ScalesTheLevelAsRouted)
{
    const auto c = GetParam();
    SoundParams p = cleanSine();

    // Small levels keep the output clipper linear.
    if (c.measureNoise)
    {
        p.oscWaveform = 6;
        p.sourceMix = 0.05f;
        p.noiseDecay = 1.0f;
        p.noiseShape = 0.0f;
    }
    else
    {
        p.sourceMix = 0.95f;
    }

    auto reference = makeSound (p, 48000.0);
    const auto referenceOut = render (*reference, { hitAt (0, 1.0f) }, 4800);

    p.velVol = c.velVol;
    p.velOsc = c.velOsc;
    p.velNoise = c.velNoise;
    auto sound = makeSound (p, 48000.0);
    const auto out = render (*sound, { hitAt (0, c.velocity) }, 4800);

    const float referencePeak = peakIn (referenceOut.left, 400, 4800);
    ASSERT_GT (referencePeak, 0.001f);
    EXPECT_NEAR (peakIn (out.left, 400, 4800) / referencePeak, c.expectedRatio, 0.01);
}

INSTANTIATE_TEST_SUITE_P (Cases, VelocityLevel,
                          ::testing::Values (VelocityLevelCase { false, 0.0f, 0.0f, 0.0f, 0.3f, 1.0 },
                                             VelocityLevelCase { false, 1.0f, 0.0f, 0.0f, 0.5f, 0.5 },
                                             VelocityLevelCase { false, 0.5f, 0.0f, 0.0f, 0.5f, 0.75 },
                                             VelocityLevelCase { false, 0.0f, 1.0f, 0.0f, 0.5f, 0.5 },
                                             VelocityLevelCase { false, 0.0f, -1.0f, 0.0f, 0.5f, 0.5 },
                                             VelocityLevelCase { false, 0.0f, 1.0f, 0.0f, 0.25f, 0.25 },
                                             VelocityLevelCase { false, 0.0f, -1.0f, 0.0f, 1.0f, 0.0 },
                                             VelocityLevelCase { true, 0.0f, 0.0f, 1.0f, 0.5f, 0.5 },
                                             VelocityLevelCase { true, 0.0f, 0.0f, -1.0f, 0.25f, 0.75 },
                                             VelocityLevelCase { true, 1.0f, 0.0f, 0.0f, 0.4f, 0.4 }));

struct VelocityCutoffCase
{
    float velCut, velocity, equivalentCutoff;
};

class VelocityCutoff : public ::testing::TestWithParam<VelocityCutoffCase> {};

TEST_P (VelocityCutoff, SoundsLikeTheScaledCutoffAtFullVelocity)
{
    // The cutoff scale is (v - 0.5) * velCut * 2 + 1, never below a tenth.
    const auto c = GetParam();
    SoundParams p = cleanSine();
    p.oscPitch = 81.0f;
    p.filterCutoff = 1000.0f;
    p.velCut = c.velCut;
    auto scaled = makeSound (p, 48000.0);

    p.filterCutoff = c.equivalentCutoff;
    p.velCut = 0.0f;
    auto fixed = makeSound (p, 48000.0);

    const auto out = render (*scaled, { hitAt (0, c.velocity) }, 4800);
    EXPECT_EQ (out.left, render (*fixed, { hitAt (0, 1.0f) }, 4800).left);
    EXPECT_GT (peakIn (out.left, 0, 4800), 0.001f);
}

INSTANTIATE_TEST_SUITE_P (Cases, VelocityCutoff,
                          ::testing::Values (VelocityCutoffCase { 1.0f, 1.0f, 2000.0f }, VelocityCutoffCase { 1.0f, 0.5f, 1000.0f },
                                             VelocityCutoffCase { 1.0f, 0.002f, 100.0f }, VelocityCutoffCase { 0.5f, 1.0f, 1500.0f },
                                             VelocityCutoffCase { -1.0f, 1.0f, 100.0f }),
                          [] (const auto& info) { return "case" + std::to_string (info.index); });
} // namespace
