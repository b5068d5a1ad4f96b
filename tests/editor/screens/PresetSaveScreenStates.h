#pragma once

#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "tests/editor/GuiHarness.h"

// States of Save and Save As for thwomper_screens: Save As offered for a
// built-in kit, the messages of a save that wrote nothing, and Save As back
// with the refused name.
namespace presetsavescreens
{
using Editor = ThwomperV2AudioProcessorEditor;

// "Save" on the start-up factory kit: Save As with the user's own name.
void saveOfFactoryKit (ThwomperV2AudioProcessor&, Editor&, gui::DesktopWindow&);
// Save As answered with an empty name, "Factory/Default/Rezodo", or a name
// with characters that file names cannot hold.
void emptyName (ThwomperV2AudioProcessor&, Editor&, gui::DesktopWindow&);
void nameInFactoryFolder (ThwomperV2AudioProcessor&, Editor&, gui::DesktopWindow&);
void unusableCharacters (ThwomperV2AudioProcessor&, Editor&, gui::DesktopWindow&);
// Save As of a sound into a Sounds folder that cannot be written.
void readOnlyFolder (ThwomperV2AudioProcessor&, Editor&, gui::DesktopWindow&);
// The message of a refused name read: Save As back with that name.
void saveAsBack (ThwomperV2AudioProcessor&, Editor&, gui::DesktopWindow&);
// The start-up kit's sound 1 saved as "My Boom" by Save As "Individual
// Sound": the header keeps the kit; the pointer rests on Save, whose tooltip
// tells that it saves the sound.
void soundSavedAs (ThwomperV2AudioProcessor&, Editor&, gui::DesktopWindow&);
juce::Component* tooltip (Editor&);
// A user kit refused for its entities, chosen: the message that names its file.
void kitNotLoaded (ThwomperV2AudioProcessor&, Editor&, gui::DesktopWindow&);
} // namespace presetsavescreens
