// The sound panel's lifetime against what outlives it or runs beside it: a
// menu left open when the editor closes, and rebinding while a host automates
// parameters on its own thread and the audio thread renders. Meant to run
// under the sanitizers.

#include "tests/editor/SoundPanelFixture.h"
#include "tests/support/AudioThreadPlayer.h"

#include <atomic>
#include <thread>

namespace
{
using soundpanel::centreOf;

class Lifetime : public soundpanel::PanelTest
{
};

TEST_F (Lifetime, ClosingTheEditorWithTheOutputMenuOpenLeavesTheChoiceUnused)
{
    show();
    set (0, "outputBus", 2.0f);
    panel->setSound (1);
    panel->setSound (0);

    window->click (centreOf (*panel->outputSelector));
    ASSERT_TRUE (gui::pumpUntil ([] { return juce::Component::getCurrentlyModalComponent() != nullptr; }));
    juce::Component::SafePointer<juce::Component> menu (juce::Component::getCurrentlyModalComponent());

    window.reset();
    panel.reset();

    // Choose an item if the menu is still up: its answer finds no selector.
    if (menu != nullptr && menu->getPeer() != nullptr)
    {
        for (int i = 0; i < 9; ++i)
            menu->getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::downKey));

        menu->getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey));
    }

    ASSERT_TRUE (gui::pumpUntil ([] { return juce::Component::getCurrentlyModalComponent() == nullptr; }));
    gui::pumpMessages (50);
    EXPECT_EQ (value (0, "outputBus"), 2.0f);
}

TEST_F (Lifetime, RebindingWhileTheHostAutomatesAndTheAudioThreadRenders)
{
    std::atomic<bool> stop { false };

    // The host's automation thread: a few parameters of any sound each
    // millisecond, as a host writes its automation lanes block by block.
    std::thread automation ([&]
    {
        juce::Random random (7);
        auto& all = processor->getParameters();

        while (! stop.load())
        {
            for (int i = 0; i < 8; ++i)
            {
                auto* p = all[random.nextInt (all.size())];
                p->beginChangeGesture();
                p->setValueNotifyingHost (random.nextFloat());
                p->endChangeGesture();
            }

            std::this_thread::sleep_for (std::chrono::milliseconds (1));
        }
    });

    testsupport::AudioThreadPlayer audio (*processor, 256, [] (int block, juce::MidiBuffer& midi)
    {
        if (block % 4 == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, firstSoundNote + (block / 4) % numSounds, (juce::uint8) 110), 0);
    });

    for (int round = 0; round < 20; ++round)
    {
        panel->setSound ((round * 5) % numSounds);
        panel->timerCallback();
        gui::pumpMessages (2);   // the attachments' updates from the automation thread
    }

    stop = true;
    automation.join();
    audio.stop();
    EXPECT_EQ (audio.nonFiniteSamples(), 0);

    // Settled: the bound sound's controls show its parameters.
    gui::pumpMessages (50);
    const int sound = panel->currentSound;

    for (const char* name : { "oscDecay", "filterCutoff", "velCut", "metalCombFrequency5" })
        EXPECT_NEAR (panel->findSlider (name)->getValue(), value (sound, name), 1.0e-3 * std::abs (value (sound, name)) + 1.0e-4) << name;
}
} // namespace
