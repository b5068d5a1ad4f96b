/*
 * Sets up the plug-in instance and answers the host's fixed questions about it. The constructor
 * builds twelve enabled stereo output buses, the parameter state and a preset manager that shares
 * the state lock. It then gives the sequencer, note map and sound names their defaults, hands the
 * preset manager callbacks into this processor, caches each sound parameter's value pointer, and
 * loads the startup preset last, after all of these are in place. prepareToPlay stores the sample
 * rate and sizes the buffers the audio thread uses; isBusesLayoutSupported limits hosts to 3 to 12
 * stereo buses.
 */
#include "processor/ThwomperV2AudioProcessor.h"
#include "state/DebugLog.h"

namespace
{
// Indexed by sound, and sized by numSounds, so it must hold exactly one name per sound.
const char* const defaultSoundNames[numSounds] = { "Kick", "Rim", "Snare", "Clap", "Snare 2", "Tom Low",
                                                   "Hat Closed", "Tom Mid", "Hat Pedal", "Tom High", "Hat Open", "Crash" };
} // namespace

juce::AudioProcessor::BusesProperties ThwomperV2AudioProcessor::twelveStereoOutputs()
{
    BusesProperties buses;

    // Buses are named from 1, giving "Output 1" to "Output 12"; the true makes each one active by
    // default.
    for (int bus = 1; bus <= numOutputBuses; ++bus)
        buses = buses.withOutput ("Output " + juce::String (bus), juce::AudioChannelSet::stereo(), true);

    return buses;
}

ThwomperV2AudioProcessor::ThwomperV2AudioProcessor()
    : juce::AudioProcessor (twelveStereoOutputs()),
      parameters (*this, nullptr, "Parameters", createParameterLayout()),
      presetManager (parameters, stateMutex)
{
    setSequencerDefaults();

    for (int i = 0; i < numSounds; ++i)
    {
        // The identity map: MIDI note 36 + i plays sound i, so note 38 plays sound 2.
        noteMap[(size_t) i] = i;
        sounds[(size_t) i].setName (defaultSoundNames[i]);
    }

    // Each callback forwards to a processor method; all five are set before the startup preset
    // loads at the end of the constructor.
    presetManager.onLoadSample = [this] (int soundIndex, const juce::MemoryBlock& wav) { loadSampleFromWav (soundIndex, wav); };
    presetManager.onKitLoaded = [this] (const juce::ValueTree& kit) { applyKitExtras (kit); };
    presetManager.onBeforeKitSave = [this] (juce::ValueTree& kit) { writeKitExtras (kit); };
    presetManager.onKitMetadataLoaded = [this] (const juce::ValueTree& kit) { readKitSoundMetadata (kit); };
    // A single dropped sample is wrapped in a one-entry list, so it is logged and kept like one
    // left out by a restore.
    presetManager.onSampleDropped = [this] (int soundIndex, SampleImport why) { noteDroppedSamples ({ { soundIndex, why } }, "a sound preset"); };

    // Looks each parameter up by its ID once, here, so that snapshotSoundParams only reads through
    // stored pointers.
    fillSoundParamPointers();

    presetManager.loadPreset (presetManager.startupPresetKey(), -1);
}

ThwomperV2AudioProcessor::~ThwomperV2AudioProcessor() = default;

void ThwomperV2AudioProcessor::setSequencerDefaults()
{
    for (auto& pattern : steps)
        for (auto& row : pattern)
            for (auto& step : row)
                step = false;

    for (auto& pattern : stepVelocities)
        for (auto& row : pattern)
            for (auto& velocity : row)
                velocity = 1.0f;

    for (int row = 0; row < numSequencerRows; ++row)
    {
        rowMuted[(size_t) row] = false;
        rowSoloed[(size_t) row] = false;
        // Resolution index 2 is 16 steps per bar.
        rowResolution[(size_t) row] = 2;
    }

    for (auto& slot : songChain)
        slot = 0;
}

void ThwomperV2AudioProcessor::fillSoundParamPointers()
{
    const auto& table = soundParameterTable();

    for (int sound = 0; sound < numSounds; ++sound)
        for (int position = 0; position < numParametersPerSound; ++position)
            soundParamPointers[(size_t) sound][(size_t) position]
                = parameters.getRawParameterValue (soundParameterId (sound, table[(size_t) position].name));
}

void ThwomperV2AudioProcessor::snapshotSoundParams (int soundIndex) noexcept
{
    const auto& table = soundParameterTable();
    const auto& pointers = soundParamPointers[(size_t) soundIndex];
    auto& snapshot = soundParams[(size_t) soundIndex];

    // The table's slot chooses which SoundParams field takes the value at this position.
    for (size_t position = 0; position < (size_t) numParametersPerSound; ++position)
        storeInSoundParams (snapshot, table[position].slot, pointers[position]->load());
}

const juce::String ThwomperV2AudioProcessor::getName() const
{
    return "Thwomper V2";
}

void ThwomperV2AudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    sequencerClock.resetHostSync();
    // Reserved here, off the audio thread, so that filtering remote-control MIDI does not allocate
    // in processBlock.
    remoteFilteredMidi.ensureSize (midiReserveBytes);

    preparedSampleRate = sampleRate;
    // Two channels at the host's stated block size.
    renderScratch.setSize (2, samplesPerBlock);

    for (auto& sound : sounds)
        sound.prepare (sampleRate);
}

void ThwomperV2AudioProcessor::releaseResources() {}

double ThwomperV2AudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool ThwomperV2AudioProcessor::acceptsMidi() const { return true; }
bool ThwomperV2AudioProcessor::producesMidi() const { return true; }
bool ThwomperV2AudioProcessor::isMidiEffect() const { return false; }
bool ThwomperV2AudioProcessor::hasEditor() const { return editorFactory != nullptr; }

juce::AudioProcessorEditor* ThwomperV2AudioProcessor::createEditor()
{
    return editorFactory != nullptr ? editorFactory (*this) : nullptr;
}

// Kits are the preset library's business, not host programs.
int ThwomperV2AudioProcessor::getNumPrograms() { return 1; }
int ThwomperV2AudioProcessor::getCurrentProgram() { return 0; }
void ThwomperV2AudioProcessor::setCurrentProgram (int) {}
const juce::String ThwomperV2AudioProcessor::getProgramName (int) { return {}; }
void ThwomperV2AudioProcessor::changeProgramName (int, const juce::String&) {}

bool ThwomperV2AudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto stereo = juce::AudioChannelSet::stereo();
    const int numBuses = layouts.outputBuses.size();

    // Two buses are refused and twelve accepted; beyond the count, every bus, the main one
    // included, must be stereo.
    if (numBuses < 3 || numBuses > numOutputBuses)
    {
        DebugLog ("REJECT: Bus count out of range (3-12): " + juce::String (numBuses));
        return false;
    }

    if (layouts.getMainOutputChannelSet() != stereo)
    {
        DebugLog ("REJECT: Main output not stereo");
        return false;
    }

    for (int bus = 0; bus < numBuses; ++bus)
    {
        if (layouts.getChannelSet (false, bus) != stereo)
        {
            DebugLog ("REJECT: Output bus " + juce::String (bus) + " not stereo");
            return false;
        }
    }

    DebugLog ("ACCEPT: Layout with " + juce::String (numBuses) + " buses");
    return true;
}
