// Samples loaded into the bound sound: files dragged over and dropped on the
// panel's window through its peer, as the window system delivers them, and
// files chosen in the "Load" chooser by clicking through its dialog. Only a
// file the sound took switches its oscillator to "Sample"; every file refused
// is named in a message that says why, and the sound stays as it was.

#include "tests/editor/OpenDialogs.h"
#include "tests/editor/SampleFiles.h"
#include "tests/editor/SoundActionsFixture.h"
#include "tests/processor/HostileAudioFiles.h"
#include "tests/processor/StateTestSupport.h"
#include "presets/PresetFiles.h"

#include <algorithm>
#include <map>
#include <vector>

namespace
{
using soundactions::panelWidth;
using soundpanel::centreOf;
using statetest::heldSample;

constexpr float triangle = 1.0f, sample = 5.0f;

class SampleLoad : public soundactions::ActionsTest
{
protected:
    void SetUp() override
    {
        ActionsTest::SetUp();
        files = std::make_unique<samplefiles::Folder> (scratch.folder);
        // The layout places the drop area; painting may move it.
        gui::snapshot (*panel);
        ASSERT_FALSE (panel->layout.waveformDropArea.isEmpty());
    }

    // Binds the sound with a waveform of its own and no sample.
    void bind (int sound)
    {
        set (sound, "oscWaveform", triangle);
        panel->setSound (sound);
    }

    // Waits until the sound's import has ended; then the message about the
    // files it refused is in front, if there are any: the text of that
    // message, answered, or an empty text.
    juce::String importEnded (int sound)
    {
        EXPECT_TRUE (gui::pumpUntil ([&] { return ! panel->sampleLoader.isLoading (sound); }, 20000));
        gui::pumpMessages (20);
        return answeredMessage();
    }

    // The message the panel shows on its own (at a timer tick), answered: its text.
    juce::String messageInFront()
    {
        EXPECT_TRUE (gui::pumpUntil ([] { return dialogs::inFront() != nullptr; }, 2000));
        return answeredMessage();
    }

    // The text of the sample message in front, answered, or an empty text.
    static juce::String answeredMessage()
    {
        auto* message = dialogs::inFront();

        if (message == nullptr)
            return {};

        EXPECT_EQ (message->getName(), "Sample Not Loaded");
        const auto text = dialogs::message (*message);
        EXPECT_TRUE (dialogs::answer (*message, "OK"));
        return text;
    }

    juce::ComponentPeer::DragInfo drag (const std::vector<juce::String>& names, juce::Point<int> position) const
    {
        juce::StringArray paths;

        for (const auto& name : names)
            paths.add (scratch.folder.getChildFile (name).getFullPathName());

        return { paths, {}, position };
    }

    statetest::ScratchFolder scratch;
    std::unique_ptr<samplefiles::Folder> files;
};

struct Drop
{
    const char* what;
    std::vector<juce::String> files;
    bool inside;
    // The file the sound takes (its channels and frames), or nullptr.
    const char* imported;
    // The file the message names as refused, or nullptr for no message.
    const char* refused;
};

TEST_F (SampleLoad, ADropOnTheOscillatorAreaImportsTheFirstAudioFile)
{
    using samplefiles::Folder;

    const Drop drops[] = {
        { "16-bit mono", { Folder::mono16 }, true, Folder::mono16, nullptr },
        { "24-bit stereo at 48 kHz", { Folder::stereo24 }, true, Folder::stereo24, nullptr },
        { "upper-case WAV beside a text file", { Folder::text, Folder::upperCase }, true, Folder::upperCase, nullptr },
        { "the same outside the area", { Folder::text, Folder::upperCase }, false, nullptr, nullptr },
        { "two WAVs", { Folder::second, Folder::mono16 }, true, Folder::second, nullptr },
        { "a WAV claiming a 4 GB data chunk", { Folder::huge }, true, nullptr, Folder::huge },
        { "an empty WAV", { Folder::empty }, true, nullptr, Folder::empty },
        { "a refused WAV before a good one", { Folder::huge, Folder::mono16 }, true, Folder::mono16, Folder::huge },
        { "an MP3", { Folder::mp3 }, true, Folder::mp3, nullptr },
        { "a text file alone", { Folder::text }, true, nullptr, nullptr },
    };

    // The area's left and top edges belong to it, its right and bottom ones do not.
    const auto area = panel->layout.waveformDropArea;
    const auto inside = area.getPosition(), outside = area.getBottomRight();
    auto& peer = window->peer();
    int sound = 0;

    for (const auto& drop : drops)
    {
        SCOPED_TRACE (drop.what);
        bind (sound);
        const auto heldBefore = heldSample (processor->sounds[(size_t) sound]);
        const int announcedBefore = stateChanges.announcements;
        const auto info = drag (drop.files, drop.inside ? inside : outside);
        const bool audio = juce::String (drop.what) != "a text file alone";

        peer.handleDragMove (drag (drop.files, outside));
        EXPECT_FALSE (panel->dropHighlight);
        peer.handleDragMove (info);
        EXPECT_EQ (panel->dropHighlight, drop.inside && audio);

        peer.handleDragDrop (info);
        gui::pumpUntil ([this] { return ! panel->dropHighlight; }, 2000);
        const auto message = importEnded (sound);
        EXPECT_FALSE (panel->dropHighlight);

        if (drop.refused != nullptr)
            EXPECT_TRUE (message.startsWith ("\"" + juce::String (drop.refused) + "\" was not loaded: ")) << message;
        else
            EXPECT_EQ (message, "");

        const auto held = heldSample (processor->sounds[(size_t) sound]);

        if (drop.imported != nullptr)
        {
            EXPECT_TRUE (files->isHeld (drop.imported, held)) << held.channels << " channels, " << held.frames << " frames";
            EXPECT_EQ (value (sound, "oscWaveform"), sample);
            EXPECT_EQ (stateChanges.announcements - announcedBefore, 1);
        }
        else
        {
            EXPECT_EQ (held.frames, heldBefore.frames);
            EXPECT_EQ (value (sound, "oscWaveform"), triangle) << "the waveform stays when nothing was taken";
            EXPECT_EQ (stateChanges.announcements, announcedBefore);
        }

        ++sound;
    }
}

TEST_F (SampleLoad, TheHighlightFollowsTheDragAndGoesWithIt)
{
    auto& peer = window->peer();
    const auto area = panel->layout.waveformDropArea;
    const std::vector<juce::String> wav { samplefiles::Folder::mono16 };

    peer.handleDragMove (drag (wav, area.getCentre()));
    EXPECT_TRUE (panel->dropHighlight);
    peer.handleDragMove (drag (wav, { area.getRight(), area.getCentreY() }));
    EXPECT_FALSE (panel->dropHighlight);
    peer.handleDragMove (drag (wav, { area.getRight() - 1, area.getCentreY() }));
    EXPECT_TRUE (panel->dropHighlight);
    peer.handleDragExit (drag (wav, { panelWidth - 1, 1 }));
    EXPECT_FALSE (panel->dropHighlight);
    EXPECT_EQ (heldSample (processor->sounds[0]).frames, -1);
}

//==============================================================================
// The framework's own chooser dialog (no native one is installed where the
// tests run), answered by typing a path and clicking its buttons.
struct Choice
{
    const char* what;
    const char* typed;
    const char* button;
    bool imported;
};

TEST_F (SampleLoad, TheLoadChoosersAnswerImportsAnAudioFile)
{
    if (juce::FileChooser::isPlatformDialogAvailable())
        GTEST_SKIP() << "a native file chooser is installed; this test answers the framework's own";

    using samplefiles::Folder;

    const Choice choices[] = {
        { "a 16-bit WAV", Folder::mono16, "Open", true },
        { "a file that is no audio", Folder::notAudio, "Open", false },
        { "cancelled", Folder::stereo24, "Cancel", false },
    };

    int sound = 0;

    for (const auto& choice : choices)
    {
        SCOPED_TRACE (choice.what);
        bind (sound);
        const int announcedBefore = stateChanges.announcements;

        window->click (centreOf (*panel->loadButton));
        auto* chooser = samplefiles::chooserInFront();
        ASSERT_NE (chooser, nullptr);
        EXPECT_EQ (chooser->getName(), "Select Sample");
        ASSERT_TRUE (samplefiles::answerChooser (*chooser, scratch.folder.getChildFile (choice.typed), choice.button));
        const auto message = importEnded (sound);
        const bool refused = juce::String (choice.button) == "Open" && ! choice.imported;
        EXPECT_EQ (message.startsWith ("\"" + juce::String (choice.typed) + "\" was not loaded: "), refused) << message;

        const auto held = heldSample (processor->sounds[(size_t) sound]);
        EXPECT_EQ (files->isHeld (choice.typed, held), choice.imported);
        EXPECT_EQ (value (sound, "oscWaveform"), choice.imported ? sample : triangle);
        EXPECT_EQ (stateChanges.announcements - announcedBefore, choice.imported ? 1 : 0);
        ++sound;
    }
}

//==============================================================================
// Refused files, dropped on a sound that holds a sample of its own: the
// message names the file and says why; the sound, its waveform choice and
// the state stay as they were, and the host hears of no change.
TEST_F (SampleLoad, ARefusedFileIsNamedWithWhyAndTheSoundStaysAsItWas)
{
    const std::map<SampleImport, const char*> why {
        { SampleImport::notAudio, "it is not an audio file that can be read" },
        { SampleImport::undecodable, "its header cannot be read" },
        { SampleImport::unsupportedEncoding, "its audio is in an encoding that cannot be read" },
        { SampleImport::damaged, "the file is damaged" },
        { SampleImport::tooManyChannels, "it has more than 8 channels" },
        { SampleImport::unsupportedRate, "its sample rate is outside 8 to 384 kHz" },
        { SampleImport::tooLong, "it is longer than 16777216 frames" },
        { SampleImport::overLimits, "it is too large to keep with the kit" },
        { SampleImport::notFinite, "it holds values that are not numbers" },
        { SampleImport::silent, "it holds nothing but silence" },
    };

    auto files = hostile::refusedSampleFiles();

    for (auto& crafted : hostile::craftedSampleFiles())
        if (crafted.outcome != SampleImport::loaded)
            files.push_back ({ crafted.name, crafted.bytes, crafted.outcome });

    const auto area = panel->layout.waveformDropArea;
    ASSERT_EQ (processor->loadSampleFile (0, scratch.folder.getChildFile (samplefiles::Folder::mono16)), SampleImport::loaded);
    bind (0);
    const auto before = statetest::observe (*processor);
    const int announcedBefore = stateChanges.announcements;

    for (const auto& refused : files)
    {
        // The panel takes no FLAC; the processor's tests have it.
        if (! panel->isInterestedInFileDrag (juce::StringArray (refused.name)))
            continue;

        SCOPED_TRACE (refused.name);
        const auto file = hostile::writtenFile (scratch.folder.getChildFile (refused.name), refused.bytes);

        window->peer().handleDragMove (drag ({ refused.name }, area.getCentre()));
        window->peer().handleDragDrop (drag ({ refused.name }, area.getCentre()));
        // The drop reaches the panel from the message loop.
        ASSERT_TRUE (gui::pumpUntil ([this] { return ! panel->dropHighlight; }, 2000));
        const auto message = importEnded (0);

        EXPECT_TRUE (message.startsWith ("\"" + juce::String (refused.name) + "\" was not loaded: " + why.at (refused.why))) << message;
        EXPECT_TRUE (statetest::observe (*processor) == before);
        EXPECT_EQ (value (0, "oscWaveform"), triangle);
        file.deleteFile();
    }

    EXPECT_EQ (stateChanges.announcements, announcedBefore);
}

// The one message for a file that is no audio names exactly what the chooser
// offers (WAV and AIFF) and a drop takes (those and MP3).
TEST_F (SampleLoad, TheMessageForAFileThatIsNoAudioNamesWhatThePanelTakes)
{
    for (const auto* taken : { "a.wav", "a.aif", "a.aiff", "a.mp3", "A.WAV", "A.AIFF", "A.MP3" })
        EXPECT_TRUE (panel->isInterestedInFileDrag (juce::StringArray (taken))) << taken;

    for (const auto* other : { "a.flac", "a.ogg", "a.opus", "a.w64", "a.rf64", "a.aifc", "a.caf", "a.txt", "wav" })
        EXPECT_FALSE (panel->isInterestedInFileDrag (juce::StringArray (other))) << other;

    EXPECT_EQ (whySampleWasRefused (SampleImport::notAudio), "it is not an audio file that can be read (WAV, AIFF or MP3).");

    if (juce::FileChooser::isPlatformDialogAvailable())
        GTEST_SKIP() << "a native file chooser is installed; the framework's own shows what the chooser offers";

    bind (0);
    window->click (centreOf (*panel->loadButton));
    auto* chooser = samplefiles::chooserInFront();
    ASSERT_NE (chooser, nullptr);
    auto* browser = samplefiles::browserIn (*chooser);
    ASSERT_NE (browser, nullptr);

    for (const auto* offered : { "a.wav", "a.aif", "a.aiff" })
        EXPECT_TRUE (browser->isFileSuitable (scratch.folder.getChildFile (offered))) << offered;

    for (const auto* other : { "a.mp3", "a.flac", "a.ogg", "a.txt" })
        EXPECT_FALSE (browser->isFileSuitable (scratch.folder.getChildFile (other))) << other;

    EXPECT_TRUE (samplefiles::answerChooser (*chooser, {}, "Cancel"));
}

// A stored sample that a state restore, a kit or a sound preset held and
// that gives no sample is named in a message, by its sound, with why; the
// rest was loaded.
TEST_F (SampleLoad, AStoredSampleLeftOutIsNamedWithWhy)
{
    const auto crafted = hostile::craftedSampleFiles();
    const auto nan = std::find_if (crafted.begin(), crafted.end(), [] (const auto& file) { return file.outcome == SampleImport::notFinite; })->bytes;
    const juce::String why = "was not loaded: it holds values that are not numbers";
    processor->renameSound (3, "Tom");
    statetest::importTone (*processor, 3, 1, 300, 48000.0);

    // A state whose sound 4 holds the bytes.
    auto state = statetest::stateXmlOf (*processor);
    state->getChildByName ("Samples")->getChildByAttribute ("voiceIndex", "3")->setAttribute ("base64:data", nan.toBase64Encoding());
    statetest::restore (*processor, statetest::blockFromXml (*state));
    EXPECT_TRUE (messageInFront().startsWith ("The sample stored for sound 4 (\"Tom\") " + why));

    // A kit and a sound preset holding them.
    statetest::importTone (*processor, 3, 1, 300, 48000.0);
    ASSERT_TRUE (processor->presetManager.saveKit ("Left out").saved());
    const auto kitFile = processor->presetManager.getKitsFolder().getChildFile ("Left out.xml");
    auto kit = juce::parseXML (kitFile);
    kit->getChildByName ("Samples")->getChildByAttribute ("voiceIndex", "3")->setAttribute ("base64:data", nan.toBase64Encoding());
    PresetFiles::write (*kit, kitFile);
    ASSERT_TRUE (processor->presetManager.loadPreset ("Kits/Left out", -1));
    EXPECT_TRUE (messageInFront().startsWith ("The sample stored for sound 4 (\"Tom\") " + why));

    const auto soundFile = processor->presetManager.getSoundsFolder().getChildFile ("Left out sound.xml");
    soundFile.getParentDirectory().createDirectory();
    soundFile.replaceWithText ("<ThwomperSound type=\"sound\" name=\"Left out\"><PARAM id=\"oscPitch\" value=\"41\"/>"
                               "<Sample voiceIndex=\"0\" base64:data=\"" + nan.toBase64Encoding() + "\"/></ThwomperSound>");
    ASSERT_TRUE (processor->presetManager.loadPreset ("Sounds/Left out sound", 6));
    EXPECT_TRUE (messageInFront().startsWith ("The sample stored for sound 7 (\"" + processor->getSoundName (6) + "\") " + why));
    EXPECT_EQ (value (6, "oscPitch"), 41.0f);
}
} // namespace