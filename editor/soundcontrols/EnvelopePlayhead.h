#pragma once

#include "engine/Sound.h"

// Where a playing envelope stands on its display's time axis (0..1, attack
// and decay in proportion to their times): 0 while idle or without length.
float envelopePlayheadPosition (const Sound::EnvelopePosition& envelope) noexcept;
