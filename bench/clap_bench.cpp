// What the CLAP layer costs on top of the processor, at 48 kHz in 512-sample
// blocks with a snare hit every 16 blocks: the same blocks through the
// wrapper's process call and straight into processBlock. Also the time a host
// waits for a new instance (create, init and destroy).

#include "targets/clap/ClapPlugin.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr std::uint32_t blockSize = 512;
constexpr int blocksBetweenHits = 16;
// The outputs are split into stereo ports, giving 24 / 2 = 12 ports.
constexpr int numChannels = 24;

// A host that offers nothing beyond the core table.
clapabi::Host silentHost()
{
    // Value-initialised, so every field not set below is zero or null.
    clapabi::Host host {};
    host.clapVersion = clapabi::interfaceVersion;
    host.name = "bench";
    host.version = "1";
    // Returns null for every extension id, so the plugin sees only the core host table.
    host.getExtension = [] (const clapabi::Host*, const char*) -> const void* { return nullptr; };
    // The chained assignment gives all three request callbacks the same captureless no-op lambda.
    host.requestRestart = host.requestProcess = host.requestCallback = [] (const clapabi::Host*) {};
    return host;
}

// One snare note-on at sample 64, or no events.
struct HostEvents
{
    clapabi::NoteEvent note {};
    bool hasNote = false;
    clapabi::InputEvents in {};
    clapabi::OutputEvents out {};

    HostEvents()
    {
        note.header = { sizeof (note), 64, clapabi::coreEventSpace, clapabi::eventNoteOn, 0 };
        note.noteId = -1;
        note.key = 38;
        note.velocity = 1.0;
        // The captureless callbacks reach this object only through context. A HostEvents must
        // therefore stay where it was built, because a copy would still point at the original.
        in.context = this;
        in.size = [] (const clapabi::InputEvents* l) { return static_cast<HostEvents*> (l->context)->hasNote ? 1u : 0u; };
        // The index is ignored, since size never reports more than one event.
        in.get = [] (const clapabi::InputEvents* l, std::uint32_t) -> const clapabi::EventHeader*
        {
            return &static_cast<HostEvents*> (l->context)->note.header;
        };
        // Accepts and discards every event the plugin outputs.
        out.tryPush = [] (const clapabi::OutputEvents*, const clapabi::EventHeader*) { return true; };
    }
};

void throughClapProcess (benchmark::State& state)
{
    const auto host = silentHost();
    // The lifecycle runs create, init, activate (rate, at least 1 and at most blockSize frames)
    // and startProcessing. Teardown after the loop runs in the reverse order.
    const auto* plugin = ClapPlugin::create (host);
    plugin->init (plugin);
    plugin->activate (plugin, sampleRate, 1, blockSize);
    plugin->startProcessing (plugin);

    std::vector<std::vector<float>> channels (numChannels, std::vector<float> (blockSize));
    std::array<float*, numChannels> pointers {};
    std::array<clapabi::AudioBuffer, numChannels / 2> ports {};

    for (int c = 0; c < numChannels; ++c)
        pointers[(std::size_t) c] = channels[(std::size_t) c].data();

    // Port p takes channels 2p and 2p + 1; for example, port 3 gets channels 6 and 7.
    for (std::size_t p = 0; p < ports.size(); ++p)
        ports[p] = { pointers.data() + 2 * p, nullptr, 2, 0, 0 };

    HostEvents events;
    clapabi::Process process {};
    process.framesCount = blockSize;
    process.audioOutputs = ports.data();
    process.audioOutputsCount = (std::uint32_t) ports.size();
    process.inEvents = &events.in;
    process.outEvents = &events.out;
    int block = 0;

    for (auto _ : state)
    {
        // Blocks 0, 16, 32 and so on carry the note. The post-increment moves the count on once
        // per block.
        events.hasNote = block++ % blocksBetweenHits == 0;
        plugin->process (plugin, &process);
    }

    plugin->stopProcessing (plugin);
    plugin->deactivate (plugin);
    plugin->destroy (plugin);
    // Items are samples, so the report gives the number of samples processed per second.
    state.SetItemsProcessed (state.iterations() * blockSize);
}

void straightIntoProcessBlock (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI framework;
    std::unique_ptr<juce::AudioProcessor> processor (createPluginFilter());
    processor->setRateAndBufferSizeDetails (sampleRate, (int) blockSize);
    processor->prepareToPlay (sampleRate, (int) blockSize);

    juce::AudioBuffer<float> buffer (numChannels, (int) blockSize);
    juce::MidiBuffer midi;
    // Reserves space up front, so adding the note inside the timed loop should not need to
    // allocate.
    midi.ensureSize (4096);
    int block = 0;

    for (auto _ : state)
    {
        midi.clear();

        // Same pattern as the CLAP path: a note-on for key 38 at sample 64 in every sixteenth
        // block.
        if (block++ % blocksBetweenHits == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, 38, 1.0f), 64);

        processor->processBlock (buffer, midi);
    }

    state.SetItemsProcessed (state.iterations() * blockSize);
}

// Argument 0: the process's first instance, which also starts the framework;
// 1: another instance while one is open.
void newInstance (benchmark::State& state)
{
    const auto host = silentHost();
    // With argument 1, one instance is created but not initialised, and it stays open across every
    // timed create, init and destroy.
    const auto* alreadyOpen = state.range (0) != 0 ? ClapPlugin::create (host) : nullptr;

    for (auto _ : state)
    {
        const auto* plugin = ClapPlugin::create (host);
        plugin->init (plugin);
        plugin->destroy (plugin);
    }

    if (alreadyOpen != nullptr)
        alreadyOpen->destroy (alreadyOpen);
}
} // namespace

BENCHMARK (throughClapProcess)->Unit (benchmark::kMicrosecond);
BENCHMARK (straightIntoProcessBlock)->Unit (benchmark::kMicrosecond);
// A fixed 20 iterations per argument, reported in milliseconds.
BENCHMARK (newInstance)->Arg (0)->Arg (1)->Unit (benchmark::kMillisecond)->Iterations (20);
