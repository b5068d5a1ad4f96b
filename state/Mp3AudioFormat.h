#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

// MP3 files read through libmpg123, a decoder kept and fuzzed for hostile
// files, in place of the framework's own. Reading only: a reader gives 32-bit
// float audio at the file's rate and channel count, its length found by
// scanning every frame (no header is trusted for it); frames that change the
// format end the audio there.
class Mp3AudioFormat : public juce::AudioFormat
{
public:
    Mp3AudioFormat();

    juce::Array<int> getPossibleSampleRates() override;
    juce::Array<int> getPossibleBitDepths() override;
    bool canDoStereo() override;
    bool canDoMono() override;
    bool isCompressed() override;

    juce::AudioFormatReader* createReaderFor (juce::InputStream* sourceStream, bool deleteStreamIfOpeningFails) override;
    juce::AudioFormatWriter* createWriterFor (juce::OutputStream*, double, unsigned int, int, const juce::StringPairArray&, int) override;
    using juce::AudioFormat::createWriterFor;
};
