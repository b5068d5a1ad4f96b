/*
 * Writes a folder of audio files for sample-loading tests: WAVs in several formats, an MP3 made by
 * the lame encoder, a WAV whose header claims far more data than it holds, an empty file, text
 * named as a WAV, and a text file. It records the channels and frames each good file should decode
 * to, and isHeld compares a loaded sample against that record. The chooser helpers wait for the
 * framework's file chooser to become the modal component and find its file browser and buttons by
 * walking the component tree. They type a path, click through the dialog's window and wait until
 * the dialog has been deleted.
 */
#include "tests/editor/SampleFiles.h"
#include "tests/editor/GuiHarness.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cstring>
#include <functional>

namespace samplefiles
{
namespace
{
using statetest::testTone;
using statetest::writeAudioFile;

// 8820 frames at 44.1 kHz is 0.2 s of tone; isHeld expects this count for the MP3, plus its slack.
constexpr int mp3Frames = 8820;

// A WAV file whose data chunk says it holds almost 4 GB.
void writeWavClaimingFourGigabytes (const juce::File& file)
{
    // The search starts past the 12-byte RIFF header and stops while 8 bytes still fit, so both
    // the tag and its 4-byte length lie inside the buffer. Only the first "data" tag is changed;
    // if none is found, the file is written unchanged.
    auto bytes = statetest::wavBytes (testTone (1, 1000, 44100.0), 44100.0, 16);
    auto* data = static_cast<juce::uint8*> (bytes.getData());
    const auto size = bytes.getSize();

    for (size_t i = 12; i + 8 <= size; ++i)
    {
        if (std::memcmp (data + i, "data", 4) == 0)
        {
            const juce::uint8 claimedLength[] = { 0xf0, 0xff, 0xff, 0xff };
            std::memcpy (data + i + 4, claimedLength, sizeof (claimedLength));
            break;
        }
    }

    // The sample bytes stay as they were, so the length now claimed is far beyond the end of the
    // file.
    file.replaceWithData (bytes.getData(), size);
}

// The MP3 encoding of a tone, made by the lame encoder (a test dependency).
bool writeMp3 (const juce::File& file, const juce::File& scratchWav)
{
    // The tone goes to a scratch WAV first because lame encodes from a file. A false result means
    // lame could not be started, or it failed or wrote nothing within 30 s; the scratch file is
    // deleted either way.
    juce::WavAudioFormat wav;
    writeAudioFile (scratchWav, wav, testTone (1, mp3Frames, 44100.0), 44100.0, 16);
    juce::ChildProcess lame;

    if (! lame.start (juce::StringArray { "lame", "--quiet", "-b", "96", scratchWav.getFullPathName(), file.getFullPathName() }))
        return false;

    lame.waitForProcessToFinish (30000);
    scratchWav.deleteFile();
    return lame.getExitCode() == 0 && file.existsAsFile();
}

// The descendants of a component of a type, depth first.
template <typename Type>
void findAll (juce::Component& parent, std::vector<Type*>& found)
{
    // Matching children are searched too, so nested matches are found, each parent before its
    // descendants.
    for (auto* child : parent.getChildren())
    {
        if (auto* typed = dynamic_cast<Type*> (child))
            found.push_back (typed);

        findAll (*child, found);
    }
}

// Returns the first button in depth-first order whose text matches exactly, or nullptr.
juce::TextButton* buttonWithText (juce::Component& dialog, const juce::String& text)
{
    std::vector<juce::TextButton*> buttons;
    findAll (dialog, buttons);

    for (auto* button : buttons)
        if (button->getButtonText() == text)
            return button;

    return nullptr;
}
} // namespace

Folder::Folder (const juce::File& folder)
{
    juce::WavAudioFormat wav;
    writeAudioFile (folder.getChildFile (mono16), wav, testTone (1, 1000, 44100.0), 44100.0, 16);
    writeAudioFile (folder.getChildFile (stereo24), wav, testTone (2, 1500, 48000.0), 48000.0, 24);
    writeAudioFile (folder.getChildFile (upperCase), wav, testTone (1, 2500, 44100.0), 44100.0, 16);
    writeAudioFile (folder.getChildFile (second), wav, testTone (2, 3500, 44100.0), 44100.0, 16);
    writeWavClaimingFourGigabytes (folder.getChildFile (huge));
    folder.getChildFile (empty).create();
    folder.getChildFile (notAudio).replaceWithText ("these are no samples");
    folder.getChildFile (text).replaceWithText ("a drum kit's notes");
    const bool haveMp3 = writeMp3 (folder.getChildFile (mp3), folder.getChildFile ("mp3-source.wav"));
    jassert (haveMp3);
    // jassert checks only in debug builds, so ignoreUnused keeps release builds free of the
    // unused-variable warning.
    juce::ignoreUnused (haveMp3);

    // The huge, empty, broken and text files have no entry, so isHeld is false for them.
    expected = { { mono16, { 1, 1000 } }, { stereo24, { 2, 1500 } }, { upperCase, { 1, 2500 } }, { second, { 2, 3500 } },
                 { mp3, { 1, mp3Frames } } };
}

bool Folder::isHeld (const juce::String& name, statetest::HeldSample held) const
{
    const auto found = expected.find (name);

    if (found == expected.end())
        return false;

    // An MP3 decodes with the encoder's padding: a frame or two more.
    const int slack = name.endsWith (".mp3") ? 2 * 1152 + 1105 : 0;
    return held.channels == found->second.channels && held.frames >= found->second.frames
           && held.frames <= found->second.frames + slack;
}

juce::Component* chooserInFront()
{
    // Waits up to 3 s; any other modal component, or none, gives nullptr.
    gui::pumpUntil ([] { return dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent()) != nullptr; },
                    3000);
    return dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent());
}

juce::FileBrowserComponent* browserIn (juce::Component& chooser)
{
    std::vector<juce::FileBrowserComponent*> browsers;
    findAll (chooser, browsers);
    // Zero browsers or more than one gives nullptr, so an unexpected dialog layout is never
    // answered.
    return browsers.size() == 1 ? browsers.front() : nullptr;
}

bool answerChooser (juce::Component& chooser, const juce::File& file, const juce::String& buttonText)
{
    std::vector<juce::FileBrowserComponent*> browsers;
    findAll (chooser, browsers);
    auto* button = buttonWithText (chooser, buttonText);

    // Returns before typing anything, so a dialog missing its browser or button is left untouched.
    if (browsers.size() != 1 || button == nullptr)
        return false;

    browsers.front()->setFileName (file.getFullPathName());

    // The dialog enables "Open" once it has seen the name.
    if (buttonText == "Open" && file.existsAsFile() && ! gui::pumpUntil ([button] { return button->isEnabled(); }, 3000))
        return false;

    // The SafePointer becomes null when the dialog is deleted, which is what the final wait
    // watches for. The button's centre is converted into chooser coordinates for the click.
    const juce::Component::SafePointer<juce::Component> window (&chooser);
    gui::clickInWindow (chooser, chooser.getLocalPoint (button, button->getLocalBounds().getCentre()).toFloat());
    // Hidden at once, it goes once the answer was delivered.
    return gui::pumpUntil ([&window] { return window == nullptr; }, 3000);
}
} // namespace samplefiles
