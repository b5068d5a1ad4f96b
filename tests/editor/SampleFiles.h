#pragma once

#include "tests/processor/StateTestSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>

// Audio files, good and bad, generated into a folder for loading into a
// sound, and the framework's file chooser dialog as a user answers it.
namespace samplefiles
{
class Folder
{
public:
    static constexpr const char* mono16 = "tone16.wav";       // 16-bit mono, 44.1 kHz
    static constexpr const char* stereo24 = "tone24.wav";     // 24-bit stereo, 48 kHz
    static constexpr const char* upperCase = "LOUD.WAV";
    static constexpr const char* second = "second.wav";       // stereo, longer
    static constexpr const char* mp3 = "tone.mp3";
    static constexpr const char* huge = "huge.wav";           // a data chunk claiming 4 GB
    static constexpr const char* empty = "empty.wav";         // no bytes
    static constexpr const char* notAudio = "broken.wav";     // text
    static constexpr const char* text = "notes.txt";

    explicit Folder (const juce::File& folder);

    // Whether a sound holding this sample took the named file.
    bool isHeld (const juce::String& name, statetest::HeldSample held) const;

private:
    std::map<juce::String, statetest::HeldSample> expected;
};

// The framework's file chooser dialog in front, or nullptr.
juce::Component* chooserInFront();

// The file browser of the chooser dialog, or nullptr.
juce::FileBrowserComponent* browserIn (juce::Component& chooser);

// Types the file's path into the chooser, clicks the button ("Open" or
// "Cancel") and waits until the answer was delivered and the dialog has
// gone; false when it does not.
bool answerChooser (juce::Component& chooser, const juce::File& file, const juce::String& buttonText);
} // namespace samplefiles
