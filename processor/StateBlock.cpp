#include "state/ParameterElements.h"
#include "state/SamplesElement.h"
#include "state/StateBlockWriter.h"
#include "processor/ThwomperV2AudioProcessor.h"
#include "state/UntrustedXml.h"

#include <new>

namespace
{
// The framework's XML state block ("VC2!", the text's length, the text),
// read as copyXmlToBinary writes it but through the guarded parser.
std::unique_ptr<juce::XmlElement> xmlFromStateBlock (const void* data, int sizeInBytes)
{
    constexpr juce::uint32 marker = 0x21324356;   // "VC2!"

    if (data == nullptr || sizeInBytes <= 8 || juce::ByteOrder::littleEndianInt (data) != marker)
        return {};

    const auto textLength = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));

    if (textLength <= 0)
        return {};

    return parseUntrustedXml (static_cast<const char*> (data) + 8, juce::jmin (sizeInBytes - 8, textLength));
}
} // namespace

void ThwomperV2AudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    twoStateAnnouncer.announce();

    const std::scoped_lock lock (stateMutex);
    auto tree = parameters.copyState();
    writeMidiMapping (tree);
    writeSoundMetadata (tree);
    writeSequencerState (tree);
    presetManager.writeSession (tree);

    writeStateBlock (tree, destData);
}

// Everything that can fail is checked before anything changes: a block that
// is malformed or oversized changes nothing. A stored sample that gives no
// sample is left out, and the editor told; the rest is restored.
void ThwomperV2AudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const std::scoped_lock lock (stateMutex);

    try
    {
        const auto xml = xmlFromStateBlock (data, sizeInBytes);

        if (xml == nullptr || ! xml->hasTagName (parameters.state.getType().toString()))
            return;

        auto tree = valueTreeFromUntrustedXml (*xml);

        if (! tree.isValid())
            return;

        SamplesBySound samples;
        const auto dropped = decodeSamplesElement (tree, samples);

        sanitiseParameterElements (tree, parameters);
        const auto session = PresetManager::takeSession (tree);
        parameters.replaceState (tree);
        giveSoundsTheirSamples (sounds, samples, getPreparedSampleRate());
        noteDroppedSamples (dropped, "a restored state");
        readMidiMapping (tree);
        readSoundMetadata (tree);
        readSequencerState (tree);
        // Last, over whatever the restore's own changes marked.
        presetManager.restoreSession (session);
        twoStateAnnouncer.forgetTakenFractions();
    }
    catch (const std::bad_alloc&)
    {
    }
}
