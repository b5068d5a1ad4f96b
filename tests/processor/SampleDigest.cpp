// Prints, for each crafted sample file, what importing it and restoring a
// state that stores it leave: the outcome, and a digest of every value the
// sound plays and of the bytes the state stores. The same program run with
// the heap filled differently must print the same: no value comes from
// memory that was never written (HeapContentsTest).

#include "tests/processor/HostileAudioFiles.h"
#include "tests/processor/StateTestSupport.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace
{
std::uint64_t digestOf (const void* data, size_t size, std::uint64_t digest = 14695981039346656037ull)
{
    for (size_t i = 0; i < size; ++i)
        digest = (digest ^ static_cast<const std::uint8_t*> (data)[i]) * 1099511628211ull;

    return digest;
}

juce::String whatItPlaysAndStores (ThwomperV2AudioProcessor& processor, int soundIndex)
{
    std::uint64_t played = 0;

    if (const auto sample = processor.sounds[(size_t) soundIndex].getLatestSample())
        for (int c = 0; c < sample->getNumChannels(); ++c)
            played = digestOf (sample->getReadPointer (c), (size_t) sample->getNumSamples() * sizeof (float), played);

    const auto stored = statetest::storedSamples (*statetest::stateXmlOf (processor))[soundIndex];
    return juce::String::toHexString ((juce::int64) played) + " " + juce::String::toHexString ((juce::int64) digestOf (stored.getData(), stored.getSize()));
}
} // namespace

int main()
{
    const juce::ScopedJuceInitialiser_GUI framework;
    const statetest::ScratchFolder scratch;

    for (const auto& crafted : hostile::craftedSampleFiles())
    {
        ThwomperV2AudioProcessor imported;
        const auto file = hostile::writtenFile (scratch.folder.getChildFile (crafted.name), crafted.bytes);
        const auto outcome = imported.loadSampleFile (1, file);

        ThwomperV2AudioProcessor restored;
        auto state = statetest::stateXmlOf (restored);
        auto* sample = state->createNewChildElement ("Samples")->createNewChildElement ("Sample");
        sample->setAttribute ("voiceIndex", 1);
        sample->setAttribute ("base64:data", crafted.bytes.toBase64Encoding());
        statetest::restore (restored, statetest::blockFromXml (*state));

        std::printf ("%s import %d %s, restore %s\n", crafted.name, (int) outcome, whatItPlaysAndStores (imported, 1).toRawUTF8(),
                     whatItPlaysAndStores (restored, 1).toRawUTF8());
    }

    return 0;
}
