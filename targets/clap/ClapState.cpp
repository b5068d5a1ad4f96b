/*
 * Saves and loads the processor's state through the host's streams. save writes the block from
 * getStateInformation in as many writes as the host needs. load reads the stream to its end into
 * memory, applies it inside a host-change scope, then asks the host to reread every parameter
 * value. Both clear the instance's dirty mark only after all bytes have moved.
 */
#include "targets/clap/ClapExtensions.h"
#include "targets/clap/ClapPlugin.h"

// The host's state is exactly the processor's own state block, byte for byte.
namespace
{
constexpr std::uint64_t readChunkBytes = 65536;

bool writeAll (const clapabi::OutputStream& stream, const juce::MemoryBlock& block)
{
    auto* data = static_cast<const char*> (block.getData());
    std::uint64_t written = 0;

    // Hosts may take the bytes in smaller pieces than offered.
    while (written < block.getSize())
    {
        const auto n = stream.write (&stream, data + written, block.getSize() - written);

        // A zero or negative count counts as failure, so a stalled stream cannot keep the loop
        // spinning.
        if (n <= 0)
            return false;

        written += (std::uint64_t) n;
    }

    return true;
}

bool readAll (const clapabi::InputStream& stream, juce::MemoryOutputStream& destination)
{
    juce::HeapBlock<char> chunk (readChunkBytes);

    for (;;)
    {
        const auto n = stream.read (&stream, chunk.get(), readChunkBytes);

        // A read of zero bytes marks the end of the stream.
        if (n == 0)
            return true;

        // A count larger than requested would mean bytes beyond the chunk, so it is refused.
        if (n < 0 || (std::uint64_t) n > readChunkBytes)
            return false;

        destination.write (chunk.get(), (size_t) n);
    }
}

bool save (const clapabi::Plugin* plugin, const clapabi::OutputStream* stream)
{
    if (stream == nullptr || stream->write == nullptr)
        return false;

    auto& instance = ClapPlugin::from (plugin);
    juce::MemoryBlock block;
    instance.getProcessor().getStateInformation (block);

    if (! writeAll (*stream, block))
        return false;

    instance.stateSavedOrLoaded();
    return true;
}

bool load (const clapabi::Plugin* plugin, const clapabi::InputStream* stream)
{
    if (stream == nullptr || stream->read == nullptr)
        return false;

    juce::MemoryOutputStream block;

    // setStateInformation takes an int size, so larger states are refused instead of being
    // truncated.
    if (! readAll (*stream, block) || block.getDataSize() > (size_t) std::numeric_limits<int>::max())
        return false;

    auto& instance = ClapPlugin::from (plugin);

    {
        // The host asked for these values: do not send them back as changes.
        const ClapParameters::HostChangeScope fromHost;
        instance.getProcessor().setStateInformation (block.getData(), (int) block.getDataSize());
    }

    // Changes made inside the scope were not sent as events, so the host is told to reread all
    // values.
    instance.getHost().rescanParameters (clapabi::paramRescanValues);
    instance.stateSavedOrLoaded();
    return true;
}
} // namespace

const clapabi::PluginState clapStateExtension { save, load };
