#pragma once

#include "engine/MetalResonator.h"
#include "engine/PeakingEqBiquad.h"
#include "engine/SoundParams.h"
#include "engine/SquareCluster.h"
#include "engine/StateVariableFilter.h"
#include "engine/VoiceEnvelope.h"
#include "engine/VoiceOscillator.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <cstdint>

// One instance of a drum sound's synthesis chain: oscillator (or sample) and
// noise, amplitude/noise/pitch envelopes, clapper, state-variable filter, metal
// resonator, drive, equaliser, gain and pan. Runs on the audio thread; only
// prepare allocates. Voices are exchanged by moves, which never allocate.
class SoundVoice
{
public:
    // Blocks up to this length render without allocating.
    static constexpr int maxPreparedBlockSize = 4096;

    // The sample plays at its own speed at this pitch (note 60), as the
    // six-square cluster plays relative to it.
    static constexpr float referenceFrequency = SquareCluster::referenceFrequency;

    // A hit at or below this velocity is no hit.
    static constexpr float minimumVelocity = 0.001f;

    void prepare (double sampleRate);

    // Applies the hit-independent parts of a snapshot; a sounding voice also
    // follows the hit-dependent parts with its own velocity and note.
    void setParams (const SoundParams& snapshot, const MetalResonator::Parameters& metal);

    // Recomputes the velocity- and note-dependent values from the snapshot.
    void updateFromParams (const SoundParams& snapshot);

    // Starts a hit; velocities at or below 0.001 are ignored.
    void noteOn (int noteNumber, float noteVelocity, const SoundParams& snapshot);

    // Silences the voice at once: envelopes, clapper, playback and all filter
    // and resonator states back to rest.
    void reset();

    // True while the amplitude or noise envelope runs or the tail still sounds.
    bool isActive() const noexcept;

    // Renders numSamples and adds them into destination channels 0 and 1 (those
    // that exist) from startSample.
    void generate (juce::AudioBuffer<float>& destination, int startSample, int numSamples, const SoundParams& snapshot);

    // Points playback at sample data owned elsewhere (channel 0 of a loaded
    // sample); a null pointer or zero length means no sample. A running
    // playback continues from its position in the new data.
    void useSample (const float* data, int length, double sourceSampleRate) noexcept;

    const VoiceEnvelope& getAmpEnvelope() const noexcept { return ampEnvelope; }
    const VoiceEnvelope& getNoiseEnvelope() const noexcept { return noiseEnvelope; }
    const VoiceEnvelope& getPitchEnvelope() const noexcept { return pitchEnvelope; }

private:
    // Work buffer channels, one value per sample of the block.
    enum WorkChannel
    {
        leftSignal = 0,
        rightSignal = 1,
        cutoffHz = 2,
        leftNoise = 3,          // the phase-modulation signal after the noise-envelope stage
        rightNoise = 4,
        oscillatorHz = 5,
        ampLevel = 6,           // the envelopes' outputs
        noiseLevel = 7,
        pitchLevel = 8,
        scratch = 9,            // two channels of whatever the running stage needs
        numWorkChannels = 11
    };

    static constexpr int sampleWaveform = 5;
    static constexpr int clusterWaveform = 4;

    // juce::Random's generator, inlined: draws every sample cost a call each.
    struct NoiseStream
    {
        std::uint64_t seed = 0;
        float holdPeriod = 1.0f;
        float holdCounter = 0.0f;
        float held = 0.0f;
        float filtered = 0.0f;

        void setSeed (std::int64_t newSeed) noexcept { seed = static_cast<std::uint64_t> (newSeed); }
        THWOMPER_INLINE float next (float lowpassCoefficient) noexcept;
        void clear() noexcept;
    };

    void setEnvelopeRates (const SoundParams& snapshot) noexcept;
    void setNoiseCoefficient (float cutoffHz) noexcept;
    void resetVoiceState() noexcept;

    void fillIdleCutoff (int numSamples) noexcept;
    // The serial recursions of the sources in one loop, so that their
    // latencies overlap: the noise streams and the running envelopes.
    void renderRecursions (int numSamples, bool ampRunning, bool noiseRunning, bool pitchRunning) noexcept;
    void renderPitch (int numSamples, const SoundParams& snapshot, bool pitchRunning) noexcept;
    void renderNoiseEnvelope (int numSamples, const SoundParams& snapshot) noexcept;
    void renderOscillator (int numSamples, const SoundParams& snapshot) noexcept;
    void renderSample (int numSamples) noexcept;
    void renderClapper (int numSamples) noexcept;
    // With withOutput, also the output stage; returns its block peak then.
    // inputIsSilent: no source added to the signal channels.
    float renderFilter (int numSamples, bool cutoffIsConstant, const SoundParams& snapshot, bool withOutput,
                        bool inputIsSilent) noexcept;
    void renderMetal (int numSamples, const SoundParams& snapshot) noexcept;
    void mixMetal (int first, int numSamples, const SoundParams& snapshot) noexcept;
    float renderOutput (int numSamples, const SoundParams& snapshot) noexcept;
    void updateSilenceDetection (float blockPeak, int numSamples) noexcept;

    float* channel (int c) noexcept { return work.getWritePointer (c); }

    float oscVelocityGain = 1.0f;
    float noiseVelocityGain = 1.0f;
    float baseCutoff = 1000.0f;
    float pitchEnvDepth = 0.0f;
    float outputGain = 1.0f;
    float panLeft = 0.707f;
    float panRight = 0.707f;
    float pitchOffset = 0.0f;

    VoiceOscillator mainOscillator;
    SquareCluster cluster;

    double voiceRate = 44100.0;
    double sampleSourceRate = 44100.0;
    const float* sampleData = nullptr;
    int sampleLength = 0;
    double samplePosition = 0.0;
    bool samplePlaying = false;

    MetalResonator resonator;

    NoiseStream noiseLeft;
    NoiseStream noiseRight;
    double noiseRate = 44100.0;
    float noiseCoefficient = 0.1f;

    StateVariableFilter filter;
    PeakingEqBiquad equaliser;

    VoiceEnvelope ampEnvelope;
    VoiceEnvelope noiseEnvelope;
    VoiceEnvelope pitchEnvelope;

    int clapperStage = 0;           // 0 off, 1 first interval, 2 second interval
    float clapperProgress = 0.0f;
    float clapperFirstInterval = 0.1f;
    float clapperSecondInterval = 0.2f;
    float clapperRate = 44100.0f;
    float clapperAmount = 0.0f;

    float velocity = 0.0f;
    int note = 60;
    float oscMixGain = 0.5f;
    float noiseMixGain = 0.5f;
    double sampleRate = 44100.0;
    std::array<float, MetalResonator::numBanks> bankPanLeft {};
    std::array<float, MetalResonator::numBanks> bankPanRight {};

    bool sounding = false;
    int quietSamples = 0;
    int tailSamples = 0;
    int quietLimit = 6615;          // 0.15 s of quiet ends a ringing voice
    int tailLimit = 352800;         // and no voice rings for more than 8 s

    // Vector maps run over whole groups of eight samples, so every channel has
    // room for the block rounded up to eight.
    juce::AudioBuffer<float> work;
};
