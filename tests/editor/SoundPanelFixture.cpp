/*
 * Builds and destroys the shared panel fixture, and gives tests helpers to reach a sound's
 * parameters, play it through the processor with MIDI, and run the panel's timer by hand. SetUp
 * creates the processor before the panel that refers to it, and binds sound 0. TearDown destroys
 * the window, the panel and the processor in the reverse order, so no component outlives what it
 * shows. show must be called before any mouse use, since the window exists only after it.
 */
#include "tests/editor/SoundPanelFixture.h"

namespace soundpanel
{
void PanelTest::SetUp()
{
    gui::initialise();
    processor = std::make_unique<ThwomperV2AudioProcessor>();
    processor->prepareToPlay (48000.0, 512);
    panel = std::make_unique<SoundControlsComponent> (*processor);
    panel->setSize (panelWidth, panelHeight);
    panel->setSound (0);
}

void PanelTest::TearDown()
{
    window.reset();
    panel.reset();
    processor.reset();
}

void PanelTest::show()
{
    window = std::make_unique<gui::DesktopWindow> (*panel);
}

juce::RangedAudioParameter& PanelTest::parameter (int soundIndex, const juce::String& name) const
{
    auto* p = processor->parameters.getParameter (soundParameterId (soundIndex, name));
    jassert (p != nullptr);
    return *p;
}

float PanelTest::value (int soundIndex, const juce::String& name) const
{
    // Reads the plain value held by the parameter, not the normalised one.
    return processor->parameters.getRawParameterValue (soundParameterId (soundIndex, name))->load();
}

void PanelTest::set (int soundIndex, const juce::String& name, float plainValue) const
{
    auto& p = parameter (soundIndex, name);
    // The plain value is converted first, since setValueNotifyingHost takes 0 to 1.
    p.setValueNotifyingHost (p.convertTo0to1 (plainValue));
}

void PanelTest::hit (int soundIndex, int blocks, int blockSize)
{
    juce::AudioBuffer<float> buffer (processor->getTotalNumOutputChannels(), blockSize);

    for (int b = 0; b < blocks; ++b)
    {
        juce::MidiBuffer midi;

        // Only the first block carries the note, at velocity 127 on sample 0; the later blocks let
        // the sound ring.
        if (b == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, firstSoundNote + soundIndex, (juce::uint8) 127), 0);

        processor->processBlock (buffer, midi);
    }
}

void PanelTest::ticks (int count)
{
    // Calls the callback directly, so tests never wait for the real timer.
    for (int i = 0; i < count; ++i)
        panel->timerCallback();
}

juce::Point<float> centreOf (const juce::Component& component)
{
    // Uses bounds in the parent, so it fits only direct children of the panel.
    return component.getBounds().getCentre().toFloat();
}
} // namespace soundpanel
