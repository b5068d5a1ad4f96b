// Editors opened and closed again and again, each in a window of its own,
// while a host's audio thread plays the processor with host notes (which the
// pads hear on that thread) and the sequencer runs.

#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "tests/editor/GuiHarness.h"
#include "tests/support/AudioThreadPlayer.h"

namespace
{
TEST (EditorLifetime, OpensAndClosesWhileTheAudioThreadPlaysHostNotes)
{
    gui::Initialiser gui;
    ThwomperV2AudioProcessor processor;
    constexpr int blockSize = 256;
    processor.prepareToPlay (48000.0, blockSize);

    for (int row = 0; row < numSequencerRows; ++row)
        processor.setStep (0, row, row, true, 1.0f);

    processor.setPlaying (true);

    testsupport::AudioThreadPlayer player (processor, blockSize, [] (int block, juce::MidiBuffer& midi)
    {
        const auto note = 36 + block % 12;
        midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
        midi.addEvent (juce::MidiMessage::noteOff (1, note), blockSize / 2);
    });

    int editorsThatSawANote = 0;

    for (int i = 0; i < 50; ++i)
    {
        auto editor = std::make_unique<ThwomperV2AudioProcessorEditor> (processor);
        gui::DesktopWindow window (*editor);
        const auto& pads = editor->mainPanel.pads.pads;
        const auto sawANote = gui::pumpUntil ([&]
        {
            return std::any_of (pads.begin(), pads.end(), [] (const auto& pad) { return pad.flash > 0.0f; });
        }, 2000);
        editorsThatSawANote += sawANote ? 1 : 0;

        if (i % 2 == 0)
            window.click (editor->getLocalPoint (&editor->mainPanel.pads, juce::Point<int> (pads[3].x + 10, pads[3].y + 30)).toFloat());
    }

    player.stop();
    processor.releaseResources();

    EXPECT_EQ (editorsThatSawANote, 50);
    EXPECT_GT (player.blocksPlayed(), 50);
    EXPECT_EQ (player.nonFiniteSamples(), 0);
}
} // namespace
