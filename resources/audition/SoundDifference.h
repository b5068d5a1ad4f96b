#pragma once

#include "DrumMetrics.h"

// How far apart two hits of the same pad are, in the terms a sound designer
// hears them: the shape of the spectrum (level aside), the length, the pitch.
struct SoundDifference
{
    // RMS difference of the two third-octave spectral envelopes, each relative
    // to its own total energy, over the bands where either lies within 40 dB of
    // the stronger band of the two; weaker bands count as that floor.
    double spectrumDb = 0.0;
    double lengthRatio = 1.0;        // longer -40 dB length over the shorter, >= 1
    double pitchSemitones = 0.0;     // when both are clearly pitched, else 0

    // The unit step of each difference: about two to three times what a
    // listener just notices, so one step alone is heard at once, not only in a
    // careful comparison: a spectral envelope 3 dB apart (e.g. a 6 dB shelf over
    // a quarter of the bands), lengths a quarter apart, a semitone of tuning.
    static constexpr double spectrumStepDb = 3.0;
    static constexpr double lengthStepRatio = 1.25;
    static constexpr double pitchStepSemitones = 1.0;
    static constexpr double pitchedClarity = 0.6;

    // The three differences in their steps, combined as a distance (smaller
    // differences together are heard like one larger one); 1 or more is an
    // audible difference.
    double audibility() const;
    bool isAudible() const;
};

SoundDifference compareHits (const HitMetrics& a, const HitMetrics& b);
