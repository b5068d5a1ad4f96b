#pragma once

#include "DrumMetrics.h"
#include "PresetRenderer.h"

// One pad of the loaded preset hit alone at velocities 100 and 127, each
// rendered until its voice stops (at most 8.5 s), and measured.
struct PadMeasurement
{
    HitMetrics at100, at127;
    double voiceSeconds = 0.0;   // the longer of the two hits
    bool voiceEnded = false;     // both hits stopped by themselves
};

PadMeasurement measurePad (PresetRenderer& renderer, int pad);
