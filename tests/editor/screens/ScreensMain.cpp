// Writes a PNG picture of the editor in each named state of the table:
//     thwomper_screens <folder>
// Each state gets a fresh editor in a window of its own on the X display.

#include "resources/generator/PrivateHome.h"
#include "tests/editor/GuiHarness.h"
#include "tests/editor/screens/ScreenStates.h"

#include <iostream>
#include <stdexcept>

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "usage: thwomper_screens <folder>\n";
        return 2;
    }

    try
    {
        // The processor and the skin read and write the user's configuration.
        const PrivateHome home;
        const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
        gui::initialise();
        bool missing = false;

        for (const auto& state : screenStates())
        {
            // Every state starts from the built-in skin: one in the layout-edit
            // mode rewrites the skin file, which the next editor would read.
            SkinLayout::getSkinFile().deleteFile();
            // Nor does a menu or dialog of the last state block this one's windows.
            juce::PopupMenu::dismissAllActiveMenus();
            juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
            gui::pumpMessages (50);
            ThwomperV2AudioProcessor processor;
            ThwomperV2AudioProcessorEditor editor (processor);
            editor.setSize (state.width, state.height);
            gui::DesktopWindow window (editor);
            state.prepare (processor, editor, window);
            gui::pumpMessages (200);

            const auto file = folder.getChildFile (juce::String (state.name) + ".png");
            auto* subject = state.subject != nullptr ? state.subject (editor) : &editor;

            // A state that shows nothing is reported, and the others are still taken.
            if (subject == nullptr)
            {
                std::cerr << "thwomper_screens: nothing to picture in " << state.name << "\n";
                missing = true;
                continue;
            }

            if (! gui::writePng (gui::snapshot (*subject), file))
                throw std::runtime_error ("cannot write " + file.getFullPathName().toStdString());

            std::cout << file.getFullPathName() << "\n";
        }

        return missing ? 1 : 0;
    }
    catch (const std::exception& e)
    {
        std::cerr << "thwomper_screens: " << e.what() << "\n";
        return 1;
    }
}
