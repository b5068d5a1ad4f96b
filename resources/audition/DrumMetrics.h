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

    // The power spectrum of the whole hit in bands of binHz.
    double binHz = 10.0;
    std::vector<double> bandPower;

    // The share of the hit's energy between two frequencies.
    double energyFraction (double fromHz, double toHz) const;
};

// Channels 0 and 1 of audio at sampleRate.
HitMetrics measureHit (const juce::AudioBuffer<float>& audio, double sampleRate);

// RMS in dB of full scale, -200 for silence.
float toDecibels (float gain);
