/*
 * Weighs how different two hits sound. compareHits fills three differences and is symmetric in its
 * arguments; audibility combines those differences into one distance.
 */
#include "SoundDifference.h"

#include <algorithm>
#include <cmath>

double SoundDifference::audibility() const
{
    // Each difference is divided by its step, and the three are combined as a Euclidean norm. 1.5
    // dB, a length ratio of 1.118 and half a semitone give about 0.87, which is not audible. A 3
    // dB spectral difference alone gives exactly 1.
    return std::hypot (spectrumDb / spectrumStepDb, std::log (lengthRatio) / std::log (lengthStepRatio),
                       pitchSemitones / pitchStepSemitones);
}

bool SoundDifference::isAudible() const
{
    return audibility() >= 1.0;
}

SoundDifference compareHits (const HitMetrics& a, const HitMetrics& b)
{
    SoundDifference d;

    if (a.thirdOctaveDb.size() == b.thirdOctaveDb.size() && ! a.thirdOctaveDb.empty())
    {
        const double strongest = std::max (*std::max_element (a.thirdOctaveDb.begin(), a.thirdOctaveDb.end()),
                                           *std::max_element (b.thirdOctaveDb.begin(), b.thirdOctaveDb.end()));
        // For example, with the stronger band at -10 dB the floor is -50. A band at -60 in one hit
        // and -70 in the other is then skipped entirely.
        const double floor = strongest - 40.0;
        double sum = 0.0;
        int bands = 0;

        for (size_t band = 0; band < a.thirdOctaveDb.size(); ++band)
        {
            const double x = std::max (a.thirdOctaveDb[band], floor);
            const double y = std::max (b.thirdOctaveDb[band], floor);

            if (x > floor || y > floor)
            {
                sum += (x - y) * (x - y);
                ++bands;
            }
        }

        d.spectrumDb = bands > 0 ? std::sqrt (sum / bands) : 0.0;
    }

    if (a.lengthSeconds > 0.0 && b.lengthSeconds > 0.0)
        d.lengthRatio = std::max (a.lengthSeconds, b.lengthSeconds) / std::min (a.lengthSeconds, b.lengthSeconds);

    if (a.pitchClarity >= SoundDifference::pitchedClarity && b.pitchClarity >= SoundDifference::pitchedClarity
        && a.pitchHz > 0.0 && b.pitchHz > 0.0)
        d.pitchSemitones = std::abs (12.0 * std::log2 (a.pitchHz / b.pitchHz));

    return d;
}
