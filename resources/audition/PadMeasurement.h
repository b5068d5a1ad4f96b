#pragma once

#include "DrumMetrics.h"
#include "PresetRenderer.h"

#include <cstdint>

// One pad of the loaded preset hit alone at velocities 64, 100 and 127, each
// rendered until its voice stops (at most 8.5 s), and measured: the hit at 100
// fully, those at 64 and 127 for level, tail, image and centroid.
struct PadMeasurement
{
    HitMetrics at64, at100, at127;
    double voiceSeconds = 0.0;           // the longest of the hits
    bool voiceEnded = false;             // every hit stopped by itself
    std::uint64_t soundHash = 0;         // of the samples of the hit at 100: equal sounds, equal hashes
    double steadyPartialSeconds = 0.0;   // the hit at 127, when asked for

    double velocityDropDb() const;       // level of the first 100 ms at 127 minus that at 64
    double velocityDarkening() const;    // spectral centroid at 64 over that at 127
};

enum class PartialCheck
{
    skip,
    measure
};

PadMeasurement measurePad (PresetRenderer& renderer, int pad, PartialCheck partials = PartialCheck::skip);
