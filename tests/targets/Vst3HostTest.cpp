#include "tests/editor/GuiHarness.h"
#include "state/SoundParameterTable.h"
#include "tests/support/StateRoundTrip.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string_view>
#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
// The kit's unsaved state that a host's VST3 state carries: its XML holds the
// component's stream, which begins with the processor's own state block.
juce::String sessionIn (const juce::MemoryBlock& hostState)
{
    const auto head = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
    const auto* component = head != nullptr ? head->getChildByName ("IComponent") : nullptr;
    juce::MemoryBlock stream;

    if (component == nullptr || ! stream.fromBase64Encoding (component->getAllSubText()))
        return "(no component state)";

    const std::string_view bytes (static_cast<const char*> (stream.getData()), stream.getSize());
    const auto marker = bytes.find ("VC2!");
    const auto xml = marker == std::string_view::npos ? nullptr
                                                      : juce::AudioProcessor::getXmlFromBinary (bytes.data() + marker, (int) (bytes.size() - marker));
    const auto* session = xml != nullptr ? xml->getChildByName ("PresetSession") : nullptr;

    return session != nullptr ? session->getStringAttribute ("preset") + " " + session->getStringAttribute ("kitModified") + " "
                                    + session->getStringAttribute ("soundsModified")
                              : juce::String ("(none)");
}

// Counts the plug-in's dirty marks: what makes a host offer to save the project.
struct DirtyMarks : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override { marks += details.nonParameterStateChanged ? 1 : 0; }

    int marks = 0;
};
} // namespace

// Loads the built VST3 bundle the way a host does, through JUCE's VST3 hosting.
class Vst3Host : public testing::Test
{
protected:
    void SetUp() override
    {
        juce::OwnedArray<juce::PluginDescription> found;
        format.findAllTypesForFile (found, THWOMPER_VST3_BUNDLE);
        ASSERT_EQ (found.size(), 1) << THWOMPER_VST3_BUNDLE;
        description = *found[0];

        juce::String error;
        plugin = format.createInstanceFromDescription (description, 48000.0, 512, error);
        ASSERT_NE (plugin, nullptr) << error;
    }

    gui::Initialiser gui;
    juce::VST3PluginFormat format;
    juce::PluginDescription description;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
};

TEST_F (Vst3Host, DescribesAnInstrumentFromItsMaker)
{
    EXPECT_EQ (description.name, "Thwomper V2");
    EXPECT_EQ (description.manufacturerName, "Quillory Audio");
    EXPECT_TRUE (description.isInstrument);
    EXPECT_EQ (description.version, "1.5.0");
    EXPECT_EQ (plugin->getName(), "Thwomper V2");
}

TEST_F (Vst3Host, HasTwelveStereoOutputsAndNoInputs)
{
    EXPECT_EQ (plugin->getBusCount (true), 0);
    ASSERT_EQ (plugin->getBusCount (false), 12);

    for (int bus = 0; bus < 12; ++bus)
    {
        EXPECT_EQ (plugin->getBus (false, bus)->getName(), "Output " + juce::String (bus + 1));
        EXPECT_EQ (plugin->getBus (false, bus)->getDefaultLayout(), juce::AudioChannelSet::stereo());
    }
}

TEST_F (Vst3Host, PublishesEveryParameterAndMidiBothWays)
{
    // The wrapper adds a bypass switch and, for hosts that send MIDI controllers
    // as parameters, hidden "MIDI CC" parameters.
    int ownParameters = 0;

    for (auto* parameter : plugin->getParameters())
        if (parameter != plugin->getBypassParameter() && ! parameter->getName (100).startsWith ("MIDI CC "))
            ++ownParameters;

    EXPECT_EQ (ownParameters, 1308);
    EXPECT_EQ (plugin->getParameters()[0]->getName (100), "S01 Osc/Noise");
    EXPECT_EQ (plugin->getParameters()[1307]->getName (100), "S12 Vel->Attack");
    EXPECT_TRUE (plugin->acceptsMidi());
    EXPECT_TRUE (plugin->producesMidi());
}

TEST_F (Vst3Host, PlaysANoteFromItsSampleOnTheFirstOutput)
{
    plugin->enableAllBuses();

    // Sound 1 to "Output 1" at full volume, whatever kit the plug-in started with.
    for (auto* parameter : plugin->getParameters())
    {
        if (parameter->getName (100) == "S01 Output")
            parameter->setValueNotifyingHost (0.0f);
        else if (parameter->getName (100) == "S01 Volume")
            parameter->setValueNotifyingHost (1.0f);
    }

    plugin->prepareToPlay (48000.0, 512);

    juce::AudioBuffer<float> buffer (plugin->getTotalNumOutputChannels(), 512);
    ASSERT_EQ (buffer.getNumChannels(), 24);

    for (int block = 0; block < 4; ++block)
    {
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), 0.25f, buffer.getNumSamples());

        juce::MidiBuffer midi;

        if (block == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, 36, (juce::uint8) 100), 64);

        plugin->processBlock (buffer, midi);

        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                ASSERT_TRUE (std::isfinite (buffer.getSample (channel, i)));

        if (block == 0)
        {
            for (int channel : { 0, 1 })
            {
                EXPECT_EQ (buffer.getMagnitude (channel, 0, 64), 0.0f) << "silent before the note";
                EXPECT_GT (buffer.getMagnitude (channel, 64, 64), 1e-4f) << "sounding from the note's sample";
            }
        }
    }

    plugin->releaseResources();
}

// Through the host's own view of each parameter, which holds what it last
// set until the plug-in tells it otherwise (or a restore makes it read them
// all again).
TEST_F (Vst3Host, EveryParameterComesBackFromRandomValuesInRandomOrder)
{
    std::vector<juce::AudioProcessorParameter*> own;

    for (auto* parameter : plugin->getParameters())
        if (parameter != plugin->getBypassParameter() && ! parameter->getName (100).startsWith ("MIDI CC "))
            own.push_back (parameter);

    testsupport::HostedParameters hosted;
    hosted.count = (int) own.size();
    hosted.set = [&] (int i, float v) { own[(size_t) i]->setValue (v); };
    hosted.get = [&] (int i) { return own[(size_t) i]->getValue(); };
    hosted.isTwoState = [&] (int i) { return own[(size_t) i]->getNumSteps() == 2; };
    // The plug-in runs its own message thread while it has no editor: what it
    // tells the host arrives from there, a moment after the save.
    hosted.save = [&]
    {
        juce::MemoryBlock block;
        plugin->getStateInformation (block);
        gui::pumpUntil ([&]
        {
            for (auto* parameter : own)
                if (parameter->getNumSteps() == 2 && parameter->getValue() != 0.0f && parameter->getValue() != 1.0f)
                    return false;

            return true;
        }, 10000);
        return block;
    };
    hosted.restore = [&] (const juce::MemoryBlock& block) { plugin->setStateInformation (block.getData(), (int) block.getSize()); };
    // The wrapper publishes whole-number parameters (output, choke group) as
    // continuous and keeps the fraction a host sends in its own copy until a
    // restore; the plug-in plays and saves the nearest whole number, which
    // comes back within half a step.
    hosted.tolerance = [&] (int i)
    {
        const auto& descriptor = soundParameterTable()[(size_t) (i % numParametersPerSound)];

        if (descriptor.kind != SoundParameterKind::integer)
            return 0.1f;

        return std::max (0.1f, 0.5f / (descriptor.maximum - descriptor.minimum));
    };

    testsupport::expectStateRestoresRandomParameterValues (hosted, false);
}

// A project saved with unsaved kit edits, and opened again: the reopened
// plug-in still counts the kit (and the edited sound) as modified, and marks
// nothing dirty for it.
TEST_F (Vst3Host, AProjectWithUnsavedKitEditsReopensWithThemUnsaved)
{
    juce::MemoryBlock saved;
    plugin->getStateInformation (saved);
    const auto kit = sessionIn (saved).upToFirstOccurrenceOf (" ", false, false);
    EXPECT_EQ (sessionIn (saved), kit + " 0 000000000000");

    // Sound 5's first parameter moved by the host, as an edit of the kit.
    for (auto* parameter : plugin->getParameters())
    {
        if (parameter->getName (100).startsWith ("S05 "))
        {
            parameter->setValueNotifyingHost (parameter->getValue() < 0.5f ? 0.8f : 0.2f);
            break;
        }
    }

    plugin->getStateInformation (saved);
    EXPECT_EQ (sessionIn (saved), kit + " 1 000010000000");

    juce::String error;
    const auto reopened = format.createInstanceFromDescription (description, 48000.0, 512, error);
    ASSERT_NE (reopened, nullptr) << error;
    DirtyMarks dirty;
    reopened->addListener (&dirty);
    reopened->setStateInformation (saved.getData(), (int) saved.getSize());
    gui::pumpMessages (500);   // what the plug-in tells arrives from its own message thread
    reopened->removeListener (&dirty);
    EXPECT_EQ (dirty.marks, 0) << "a restore is no change to save";

    juce::MemoryBlock again;
    reopened->getStateInformation (again);
    EXPECT_EQ (sessionIn (again), kit + " 1 000010000000");
}

// The host's editor window holds the plug-in's own view, which the plug-in's
// copy of the framework builds and runs on the host's loop.
TEST_F (Vst3Host, OpensItsEditorAtTheCanvasRatioAndClosesIt)
{
    ASSERT_TRUE (plugin->hasEditor());

    for (int opening = 0; opening < 2; ++opening)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        gui::DesktopWindow window (*editor);
        gui::pumpMessages (200);

        EXPECT_GT (editor->getWidth(), 0);
        EXPECT_NEAR ((double) editor->getWidth() / editor->getHeight(), 1624.0 / 1040.0, 0.01);
        // As a host does: the view goes before the window that holds it.
        editor.reset();
    }
}
