// thwomper_sequencer_screens <folder>: PNG pictures of the sequencer view in
// named states, drawn by the editor's look-and-feel, one file per state.

#include "editor/ThwomperLookAndFeel.h"
#include "tests/editor/GuiHarness.h"
#include "tests/editor/SequencerScreenStates.h"

#include <iostream>

// Writes one PNG per named state into the folder given as the only argument, taken relative to the
// working directory, and exits with 2 on wrong usage, 1 when any file could not be written, else
// 0. Each state gets a fresh processor and view, sized before its apply function runs, drawn with
// one shared look-and-feel that each view lets go of before it is destroyed.
int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: thwomper_sequencer_screens <folder>\n";
        return 2;
    }

    gui::initialise();
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    ThwomperLookAndFeel lookAndFeel;
    int failures = 0;

    for (const auto& state : sequencerScreenStates())
    {
        ThwomperV2AudioProcessor processor;
        SequencerComponent view (processor);
        view.setLookAndFeel (&lookAndFeel);
        view.setSize (state.width, state.height);
        state.apply (processor, view);

        const auto file = folder.getChildFile (state.name + ".png");
        const bool written = gui::writePng (gui::snapshot (view), file);
        std::cout << (written ? "wrote " : "could not write ") << file.getFullPathName() << "\n";
        failures += written ? 0 : 1;
        view.setLookAndFeel (nullptr);
    }

    return failures == 0 ? 0 : 1;
}
