#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Counts a processor's announcements of state changes without a parameter
// (what makes a host offer to save the project).
struct StateChangeCounter : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        announcements += details.nonParameterStateChanged ? 1 : 0;
    }

    int announcements = 0;
};
