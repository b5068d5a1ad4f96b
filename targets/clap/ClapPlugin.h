#pragma once

#include "targets/clap/ClapAbi.h"
#include "targets/clap/ClapEventLoop.h"
#include "targets/clap/ClapHostProxy.h"
#include "targets/clap/ClapOutputBuffers.h"
#include "targets/clap/ClapParameterChangeQueue.h"
#include "targets/clap/ClapParameters.h"
#include "targets/clap/ClapPlayHead.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <atomic>
#include <memory>

class ClapGui;

// One instance of the plug-in: the processor that createPluginFilter makes,
// driven through the CLAP function table. The host calls the processor
// without the framework's callback lock.
class ClapPlugin : private juce::AudioProcessorListener
{
public:
    // The instance lives until the host calls destroy on the returned table.
    static const clapabi::Plugin* create (const clapabi::Host&);
    static ClapPlugin& from (const clapabi::Plugin*);

    juce::AudioProcessor& getProcessor() noexcept { return *processor; }
    const ClapParameters& getParameters() const noexcept { return *parameters; }
    ClapParameterChangeQueue& getOutgoingChanges() noexcept { return outgoingChanges; }
    const ClapHostProxy& getHost() const noexcept { return host; }

    // Tells the host that the state needs saving: at once on the host's main
    // thread, through its main-thread callback from any other thread, so that
    // an edit in the editor reaches a host that never calls back. Once per
    // save: until the host saves or loads the state again, it knows already.
    void markStateDirty();
    // Main thread: the host has just saved or loaded the state.
    void stateSavedOrLoaded() noexcept { hostKnowsStateDirty = false; }

    // The gui extension's state: the open editor, if any.
    std::unique_ptr<ClapGui> gui;

private:
    explicit ClapPlugin (const clapabi::Host&);
    ~ClapPlugin() override;

    bool init();
    bool activate (double sampleRate, std::uint32_t maxFrames);
    void deactivate();
    void reset();
    clapabi::ProcessStatus process (const clapabi::Process&);
    const void* getExtension (const char* id) const;
    void onMainThread();

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float newValue) override;
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override;
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override;
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override;
    void sendToHost (clapabi::EventType, int parameterIndex, float normalisedValue);

    static const clapabi::Plugin functionTable;

    // First in, last out: the framework outlives everything below.
    ClapJuceRuntime runtime;
    ClapHostProxy host;
    clapabi::Plugin plugin;
    std::unique_ptr<juce::AudioProcessor> processor;
    std::unique_ptr<ClapParameters> parameters;
    ClapParameterChangeQueue outgoingChanges;
    ClapPlayHead playHead;
    ClapOutputBuffers outputs;
    juce::MidiBuffer midi;
    double sampleRate = 0.0;
    std::uint32_t maxFrames = 0;
    bool active = false;

    // Host notifications that have to wait for the main thread.
    std::atomic<std::uint32_t> pendingRescan { 0 };
    std::atomic<bool> pendingStateDirty { false };

    // The host's main thread: the one that called init.
    juce::Thread::ThreadID mainThread = nullptr;
    bool isMainThread() const noexcept { return juce::Thread::getCurrentThreadId() == mainThread; }
    // Main thread only.
    bool hostKnowsStateDirty = false;
};
