// libFuzzer target: any bytes stored as a sound's sample, restored every way
// a stored sample arrives: in a host's state block (sound 1), in a kit file
// (sound 1) and in a sound preset file (loaded into sound 2). After each, a
// sound plays a sample exactly when the state stores one for it, and every
// value it plays is a number within full scale; anything else aborts.

#include "presets/PresetFiles.h"
#include "tests/processor/HostileTexts.h"
#include "tests/support/FuzzInputFile.h"
#include "tests/support/FuzzedProcessor.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace
{
// The text of a file around its one sample's data, which goes between them.
struct Wrapping
{
    juce::String before, after;

    juce::String around (const juce::MemoryBlock& bytes) const { return before + bytes.toBase64Encoding() + after; }
};

Wrapping wrappingOf (const juce::String& text, const juce::MemoryBlock& marker)
{
    const auto encoded = marker.toBase64Encoding();
    return { text.upToFirstOccurrenceOf (encoded, false, false), text.fromFirstOccurrenceOf (encoded, false, false) };
}

const juce::MemoryBlock marker ("stored sample marker", 20);

juce::ValueTree stateWithMarker (ThwomperV2AudioProcessor& processor, int soundIndex)
{
    auto state = processor.parameters.copyState();
    storeSampleInTree (state, soundIndex, marker);
    return state;
}

// The file's text with its one sample and nothing else beside it: every
// parameter keeps its value, and a run costs a few times less.
juce::String withTheSampleAlone (std::unique_ptr<juce::XmlElement> xml)
{
    for (auto* child = xml->getFirstChildElement(); child != nullptr;)
    {
        auto* next = child->getNextElement();

        if (! child->hasTagName ("Samples") && ! child->hasTagName ("Sample"))
            xml->removeChildElement (child, true);

        child = next;
    }

    return xml->toString (juce::XmlElement::TextFormat().singleLine());
}

void expectSoundMatchesState (ThwomperV2AudioProcessor& processor, int soundIndex)
{
    const auto sample = processor.sounds[(size_t) soundIndex].getLatestSample();
    const bool plays = sample != nullptr && sample->getNumChannels() > 0;

    if (plays != findStoredSample (processor.parameters.state, soundIndex).isValid())
        std::abort();

    for (int c = 0; plays && c < sample->getNumChannels(); ++c)
        for (int i = 0; i < sample->getNumSamples(); ++i)
            if (! (std::abs (sample->getSample (c, i)) <= 1.0f))
                std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    fuzzedProcessor();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    auto& processor = fuzzedProcessor();
    // Named by the process, so that jobs fuzzing side by side never share them.
    static const auto name = "Stored " + juce::String (getpid());
    static const auto stateText = wrappingOf (withTheSampleAlone (stateWithMarker (processor, 1).createXml()), marker);
    static const auto kitText = wrappingOf (withTheSampleAlone (PresetFiles::kitXml (stateWithMarker (processor, 1))), marker);
    static const auto soundText = wrappingOf (withTheSampleAlone (PresetFiles::soundPresetTree (stateWithMarker (processor, 0), 0, "Stored").createXml()),
                                              marker);
    static const auto folders = [&]
    {
        processor.presetManager.getKitsFolder().createDirectory();
        processor.presetManager.getSoundsFolder().createDirectory();
        return true;
    }();
    juce::ignoreUnused (folders);

    const juce::MemoryBlock bytes (data, size);
    const auto block = hostile::stateBlock (stateText.around (bytes).toStdString());
    processor.setStateInformation (block.getData(), (int) block.getSize());
    expectSoundMatchesState (processor, 1);

    const auto kit = kitText.around (bytes).toStdString();
    overwriteFuzzInputFile (processor.presetManager.getKitsFolder().getChildFile (name + ".xml"), kit.data(), kit.size());
    processor.presetManager.loadPreset ("Kits/" + name, -1);
    expectSoundMatchesState (processor, 1);

    const auto sound = soundText.around (bytes).toStdString();
    overwriteFuzzInputFile (processor.presetManager.getSoundsFolder().getChildFile (name + ".xml"), sound.data(), sound.size());
    processor.presetManager.loadPreset ("Sounds/" + name, 2);
    expectSoundMatchesState (processor, 2);
    return 0;
}
