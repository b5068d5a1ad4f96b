#include "editor/soundcontrols/SampleRefusalText.h"
#include "state/StateLimits.h"

namespace
{
juce::String megabytes (std::int64_t bytes)
{
    return juce::String (bytes >> 20) + " MB";
}

juce::String reason (SampleImport outcome)
{
    switch (outcome)
    {
        case SampleImport::cannotOpen: return "the file could not be opened.";
        case SampleImport::tooBig: return "the file is larger than " + megabytes (maxSampleFileBytes) + ", far more than a drum sample needs.";
        case SampleImport::notAudio: return "it is not an audio file that can be read (WAV, AIFF, FLAC, Ogg Vorbis or MP3).";
        case SampleImport::damaged: return "the file is damaged: it holds less than its header claims, or its audio cannot be decoded.";
        case SampleImport::tooManyChannels: return "it has more than " + juce::String (maxSampleChannels) + " channels.";
        case SampleImport::unsupportedRate:
            return "its sample rate is outside " + juce::String ((int) minSampleRate / 1000) + " to " + juce::String ((int) maxSampleRate / 1000) + " kHz.";
        case SampleImport::tooLong:
            return "it is longer than " + juce::String (maxSampleFrames) + " frames (over " + juce::String (maxSampleFrames / 44100 / 60)
                   + " minutes at 44.1 kHz).";
        case SampleImport::overLimits:
            return "it is too large to keep with the kit, whose samples may take " + megabytes (maxSampleBytesInState) + " together.";
        case SampleImport::noSuchSound: return "no sound is selected.";
        case SampleImport::stopped: return "its import was stopped.";
        case SampleImport::loaded: break;
    }

    return {};
}
} // namespace

juce::String sampleRefusalText (const std::vector<std::pair<juce::File, SampleImport>>& refused)
{
    juce::StringArray lines;

    for (const auto& [file, outcome] : refused)
        lines.add ("\"" + file.getFileName() + "\" was not loaded: " + reason (outcome));

    return lines.joinIntoString ("\n");
}
