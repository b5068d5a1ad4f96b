#pragma once

#include "engine/MetalResonator.h"
#include "engine/SoundParams.h"
#include "engine/SoundVoice.h"
#include "engine/VoiceEnvelope.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <array>
#include <atomic>
#include <memory>

// One drum sound: a playing voice that a hit starts and a tail voice that
// finishes a cut-off hit with a 256-sample linear fade, the snapshot they were
// configured from, a 1024-sample scope ring and the time since the last hit.
//
// Threads: prepare while no audio runs; SetParams, noteOn, moveVoiceToTail,
// isPlaying, render and adoptPendingSample on the audio thread (they never
// allocate, lock or free memory); setSample and the display readers on the
// message thread (setSample also on another thread that never overlaps it).
class Sound
{
public:
    static constexpr int scopeLength = 1024;
    static constexpr int tailLength = 256;

    enum class Envelope { amplitude, noise, pitch };

    // What the editor's playheads need of one envelope of the playing voice.
    struct EnvelopePosition
    {
        VoiceEnvelope::Stage stage = VoiceEnvelope::Stage::idle;
        float level = 0.0f;
        float attackIncrement = 0.0f;
        float decayDecrement = 0.0f;
    };

    Sound();
    ~Sound();

    void prepare (double sampleRate);

    // Reconfigures both voices unless the snapshot approximately equals the applied one.
    void SetParams (const SoundParams& snapshot);

    // Starts a hit (velocity 0..1); a sounding hit moves to the tail and fades.
    // Velocities at or below 0.001 are ignored entirely.
    void noteOn (int noteNumber, float velocity);

    // Choke: a sounding hit moves to the tail and fades; the playing voice is silenced.
    void moveVoiceToTail();

    bool isPlaying() const noexcept;

    // Adds numSamples of the sound into channels 0 and 1 of destination from
    // startSample. A range beyond the buffer, or fewer than two channels, does nothing.
    void render (juce::AudioBuffer<float>& destination, int startSample, int numSamples);

    // Sample hand-off, lock-free in both directions.
    // Message thread: setSample copies the source (channel 0 is played; no
    // channels means no sample) and posts it without waiting for the audio
    // thread. It also frees the sample that the last adoption replaced (which
    // otherwise stays allocated until the next call or the destructor).
    // Audio thread: call adoptPendingSample at the start of every block, before
    // rendering this sound; it installs the most recently posted sample without
    // blocking, allocating or freeing. A running playback continues in the new data.
    void setSample (const juce::AudioBuffer<float>& source, double sourceSampleRate);
    void adoptPendingSample() noexcept;

    // The sample most recently given to setSample (adopted or still pending),
    // or nullptr when none was ever given. Any thread but the audio thread, also
    // while another thread calls setSample: the buffer is shared, never copied,
    // and stays valid for as long as the caller holds it (a display traces it).
    std::shared_ptr<const juce::AudioBuffer<float>> getLatestSample() const noexcept;

    // The recording rate given with that sample, or 0 when none was ever given.
    double getLatestSampleRate() const noexcept;

    // Message thread readers for displays; lock-free, at worst one block stale.
    std::array<float, scopeLength> getScopePicture() const noexcept;   // oldest first
    EnvelopePosition getEnvelopePosition (Envelope which) const noexcept;

    // The display name, published whole as the sample is: any thread may
    // read it while another sets it (a host restores a state on its own
    // thread while the editor paints), and neither waits for the other.
    juce::String getName() const;
    void setName (const juce::String&);

    std::atomic<float> playTime { 0.0f };   // seconds rendered since the last hit while playing
    std::atomic<bool> muted { false };
    std::atomic<bool> soloed { false };

private:
    struct LoadedSample
    {
        std::shared_ptr<const juce::AudioBuffer<float>> audio;
        double sourceRate = 44100.0;
    };

    struct PublishedEnvelope
    {
        std::atomic<int> stage { 0 };
        std::atomic<float> level { 0.0f };
        std::atomic<float> attackIncrement { 0.0f };
        std::atomic<float> decayDecrement { 0.0f };
    };

    static void swapVoices (SoundVoice& a, SoundVoice& b) noexcept;

    void startTailFromPlayingVoice() noexcept;
    void renderTail (juce::AudioBuffer<float>& destination, int startSample, int numSamples);
    void writeScope (const juce::AudioBuffer<float>& destination, int startSample, int numSamples) noexcept;
    void publishEnvelopes() noexcept;

    std::array<std::atomic<float>, scopeLength> scopeRing {};
    std::atomic<int> scopeWriteIndex { 0 };

    SoundVoice playingVoice;
    SoundVoice tailVoice;
    bool tailFading = false;
    int tailRemaining = 0;

    double sampleRate = 44100.0;
    SoundParams params;
    bool paramsValid = false;

    juce::AudioBuffer<float> tailScratch;

    std::array<PublishedEnvelope, 3> publishedEnvelopes;

    // Sample ownership: the message thread allocates and frees every
    // LoadedSample; the audio thread only moves pointers between the slots.
    LoadedSample* currentSample = nullptr;                  // audio thread
    std::atomic<LoadedSample*> pendingSample { nullptr };   // message -> audio
    std::atomic<LoadedSample*> retiredSample { nullptr };   // audio -> message, freed there
    // Read and written only through the atomic shared_ptr functions.
    std::shared_ptr<const juce::AudioBuffer<float>> latestSample;
    std::atomic<double> latestSampleRate { 0.0 };
    std::shared_ptr<const juce::String> name;

    JUCE_DECLARE_NON_COPYABLE (Sound)
};
