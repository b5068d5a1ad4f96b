#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

// Measurements of one rendered drum hit: level, length, spectrum and pitch.
// The audition program prints them and the factory tests check them, so both
// judge a sound by the same numbers.
struct HitMetrics
{
    double sampleRate = 48000.0;
    double renderedSeconds = 0.0;

    float peak = 0.0f;               // largest absolute sample of either channel
    float dcOffset = 0.0f;           // the larger of the two channels' means
    bool allFinite = true;

    double lengthSeconds = 0.0;      // until the 5 ms RMS envelope has fallen 40 dB below its maximum for good
    float rmsFirst100ms = 0.0f;      // both channels

    double centroidHz = 0.0;         // power-weighted spectral centroid of the whole hit
    double peakHzAfter30ms = 0.0;    // the strongest frequency once the attack is over

    double pitchHz = 0.0;            // fundamental between 40 and 500 Hz, 30 to 150 ms after the hit
    double pitchClarity = 0.0;       // normalised autocorrelation at that period, 0..1

    int attacksIn60ms = 0;           // sudden rises of the level above about 700 Hz (the clapper's repeats), the hit included

    // How the hit ends. After its loudest 5 ms window, the level of each 5 ms
    // window is compared with the next one (the end of the audio counts as
    // silence): this is the highest level, relative to the loudest window, from
    // which the level falls by more than tailStepDb in one window; -200 when it
    // never does. Above audibleCutDb such a fall is heard as a gate or a cut.
    double cutFromDb = -200.0;
    bool endsWithoutCut() const;

    // The stereo image over the whole hit.
    double balanceDb = 0.0;          // right channel's energy relative to the left's (+-200 when one is silent)
    double sideToMidDb = -200.0;     // energy of (L - R) / 2 relative to (L + R) / 2
    double monoLossDb = 0.0;         // level of the mono sum (L + R) / 2 relative to the stereo level

    // The spectral envelope: energy per third-octave band from 50 Hz to 16 kHz
    // (numThirdOctaveBands bands), in dB relative to the whole hit's energy.
    std::vector<double> thirdOctaveDb;

    // The power spectrum of the whole hit in bands of binHz.
    double binHz = 10.0;
    std::vector<double> bandPower;

    // The share of the hit's energy between two frequencies.
    double energyFraction (double fromHz, double toHz) const;
};

// The tail rule: windows of 5 ms; a fall of more than tailStepDb from one to
// the next, starting above audibleCutDb relative to the loudest window, is a cut.
constexpr double tailWindowSeconds = 0.005;
constexpr double tailStepDb = 20.0;
constexpr double audibleCutDb = -40.0;

constexpr int numThirdOctaveBands = 26;

// How much of a hit to measure: everything, or only its level, length, tail,
// stereo image and centroid (what comparing velocities needs); the pitch,
// attacks, bands and peak frequency then stay at their defaults.
enum class HitDetail
{
    full,
    levelsAndCentroid
};

// Channels 0 and 1 of audio at sampleRate.
HitMetrics measureHit (const juce::AudioBuffer<float>& audio, double sampleRate, HitDetail detail = HitDetail::full);

// RMS in dB of full scale, -200 for silence.
float toDecibels (float gain);
