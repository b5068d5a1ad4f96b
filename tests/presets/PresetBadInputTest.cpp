// Preset names and preset files that come from outside: typed names that would
// leave the presets folders, files that are not presets or are built to harm
// the parser, and values that are not numbers. Nothing is written, nothing
// changes, nothing crashes.

#include "tests/processor/HostileAudioFiles.h"
#include "tests/processor/HostileTexts.h"
#include "tests/processor/StateTestSupport.h"
#include "PresetTestSupport.h"
#include "presets/PresetFiles.h"
#include "state/DebugLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
using namespace presettest;
using namespace statetest;

const juce::String outsideName = "thwomper-escape-" + juce::String (getpid());

juce::File home()
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory);
}

// Everything in the home folder but the debug log, which records the refusals.
std::map<juce::String, juce::String> filesInHome()
{
    auto files = filesBelow (home());
    files.erase (".config/Thwomper V2/thwomper_debug.log");
    return files;
}

void expectNothingChanged (ManagerFixture& f, const juce::String& stateBefore, const std::map<juce::String, juce::String>& filesBefore)
{
    EXPECT_EQ (stateText (f.host.parameters), stateBefore);
    EXPECT_EQ (filesInHome(), filesBefore);
    EXPECT_EQ (f.manager.currentPresetName, "Before");
    EXPECT_EQ (flagsOf (f.manager), "KSSSSSSSSSSSS");
    EXPECT_TRUE (f.calls.empty());
}

juce::String deeplyNested (int depth)
{
    std::string text ("<Parameters>");

    for (int i = 0; i < depth; ++i)
        text += "<a>";

    return text;
}

// Sample data that gives no sample, and why: bytes that are no WAV, a WAV
// refused, and the crafted files (those that are no WAV, and the WAVs that
// are refused).
struct NoSample
{
    juce::String name;
    juce::MemoryBlock data;
    SampleImport why;
};

std::vector<NoSample> samplesThatAreNoSamples()
{
    const auto wav = wavBytes (testTone (1, 400, 48000.0), 48000.0, 16);
    std::vector<NoSample> cases {
        { "empty", {}, SampleImport::notAudio },
        { "text", juce::MemoryBlock ("not a wave file", 15), SampleImport::notAudio },
        { "truncated", juce::MemoryBlock (wav.getData(), wav.getSize() / 2), SampleImport::damaged },
        { "1 kHz sample rate", wavBytes (testTone (1, 400, 1000.0), 1000.0, 16), SampleImport::unsupportedRate },
    };

    for (auto& crafted : hostile::craftedFilesStoredAsNoSample())
        cases.push_back ({ crafted.name, crafted.bytes, crafted.why });

    return cases;
}

// What plays is what the host saves: the sound has no sample, the state holds
// none for it, and the saved state restores to the same state. The processor
// keeps why for the editor, and the debug log says it.
void expectNoSampleAndARestorableState (ThwomperV2AudioProcessor& p, int soundIndex, SampleImport why, const juce::String& from)
{
    EXPECT_EQ (heldSample (p.sounds[(size_t) soundIndex]).channels, 0);
    EXPECT_TRUE (storedSamples (*stateXmlOf (p))[soundIndex].isEmpty());

    const auto dropped = p.takeDroppedSamples();
    ASSERT_EQ (dropped.size(), 1u);
    EXPECT_EQ (dropped[0].soundIndex, soundIndex);
    EXPECT_EQ (dropped[0].why, why);
    EXPECT_TRUE (debugLogFile().loadFileAsString().contains ("Sample of sound " + juce::String (soundIndex + 1) + " left out of " + from + ": "
                                                             + whySampleWasRefused (why)));

    ThwomperV2AudioProcessor restored;
    restored.renameSound (0, "Before the restore");
    restore (restored, stateBlockOf (p));
    EXPECT_EQ (stateBlockOf (restored), stateBlockOf (p));
}
} // namespace

TEST (PresetBadInput, TypedNamesThatWouldLeaveThePresetFolders)
{
    const juce::String names[] = {
        "", "/", "/tmp/" + outsideName, "~", "~/" + outsideName, "~root/" + outsideName, ".", "..", "../" + outsideName,
        "../../../../../" + outsideName, "a/../../" + outsideName, "a\\..\\..\\" + outsideName, "Kits/../" + outsideName,
        "Sounds/..\\" + outsideName, "a//b", "./a", "a/./b", "a/.", "a/~/b", "Kits/", "trailing\\",
        "Factory/Default/Rezodo", "Kits/Factory/Default/Rezodo", "My/Factory/Kit",
    };

    for (const auto& name : names)
    {
        for (const bool kit : { true, false })
        {
            SCOPED_TRACE ((kit ? "kit " : "sound ") + name);
            ManagerFixture f;
            writePresetFile (".last-preset", "Kits/Before");
            f.manager.currentPresetName = "Before";
            setAllFlags (f.manager);
            const auto stateBefore = stateText (f.host.parameters);
            const auto filesBefore = filesInHome();

            if (kit)
                f.manager.saveKit (name);
            else
                f.manager.saveSound (2, name);

            expectNothingChanged (f, stateBefore, filesBefore);
            EXPECT_FALSE (home().getParentDirectory().getChildFile (outsideName + ".xml").exists());
            EXPECT_FALSE (juce::File ("/tmp").getChildFile (outsideName + ".xml").exists());
        }
    }
}

TEST (PresetBadInput, FilesThatAreNotPresetsLoadNothing)
{
    const juce::String texts[] = {
        "",
        "garbage",
        "<Parameters",
        "<Parameters><PARAM id=\"s01_oscPitch\" value=\"10\"/>",
        juce::String::fromUTF8 ("\xef\xbf\xbe\x01\x02 binary"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
        "<Something><PARAM id=\"s01_oscPitch\" value=\"10\"/></Something>",
        "<!DOCTYPE Parameters [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
        "<Parameters><PARAM id=\"s01_oscPitch\" value=\"10\" note=\"&d;&d;&d;&d;&d;&d;\"/></Parameters>",
        "<!DOCTYPE x [<!ENTITY self \"&self;\">]><Parameters x=\"&self;\"/>",
        "<!DOCTYPE x SYSTEM \"/etc/passwd\"><Parameters x=\"&xx;\"/>",
        deeplyNested (200000),
        "<Parameters>" + juce::String::repeatedString ("<PARAM/>", 70000) + "</Parameters>",
        "<ThwomperSound><PARAM id=\"oscPitch\" value=\"10\"/><Sample voiceIndex=\"0\" base64:data=\"2000000000.AAAA\"/></ThwomperSound>",
        "<ThwomperSound><PARAM id=\"oscPitch\" value=\"10\"/><Sample voiceIndex=\"0\" base64:data=\"-5.AAAA\"/></ThwomperSound>",
        "<Parameters><Samples><Sample voiceIndex=\"0\" base64:data=\"99999999999.A\"/></Samples></Parameters>",
        hostile::hangingStateText(),
    };

    for (const auto& text : texts)
    {
        for (const int soundIndex : { -1, 3 })
        {
            SCOPED_TRACE (text.substring (0, 60) + " into " + juce::String (soundIndex));
            ManagerFixture f;
            writePresetFile ("Kits/Hostile.xml", text);
            writePresetFile (".last-preset", "Kits/Before");
            f.manager.currentPresetName = "Before";
            setAllFlags (f.manager);
            const auto stateBefore = stateText (f.host.parameters);
            const auto filesBefore = filesInHome();

            f.manager.loadPreset ("Kits/Hostile", soundIndex);

            expectNothingChanged (f, stateBefore, filesBefore);
            EXPECT_FALSE (f.manager.loading.load());
        }
    }
}

// Each family of hostile texts, grown to a megabyte, is loaded or refused well
// within the bound.
TEST (PresetBadInput, HostileKitFilesAreReadInTimeThatGrowsWithTheirLength)
{
    ManagerFixture f;

    for (const auto& family : hostile::families())
    {
        SCOPED_TRACE (family.name);
        writePresetFile ("Kits/Hostile.xml", hostile::document (family, hostile::testBytes));
        EXPECT_LT (hostile::cpuSecondsOf ([&] { f.manager.loadPreset ("Kits/Hostile", -1); }), hostile::testSeconds);
    }
}

// A kit (which a user's last-preset file loads again at every start) with a
// sequencer list whose later piece the framework's readers overflow on: read
// piece by piece, within the bound, the sound piece kept.
TEST (PresetBadInput, KitNumberListsWithOverflowingPiecesAreReadPieceByPiece)
{
    ThwomperV2AudioProcessor processor;

    for (const auto& list : hostile::overflowingNumberLists())
    {
        SCOPED_TRACE (juce::String (list.attribute) + " " + juce::String (list.text.substr (0, 40)));
        const auto listText = juce::String (list.text);
        const auto row = juce::String (list.attribute) == "velocities" ? " velocities=\"" + listText + "\"" : juce::String();
        const auto chain = juce::String (list.attribute) == "songChain" ? " songChain=\"" + listText + "\"" : juce::String();
        processor.presetManager.getKitsFolder().getChildFile ("Hostile.xml").replaceWithText (
            "<Parameters><PARAM id=\"s01_oscPitch\" value=\"30\"/><Sequencer bpm=\"100\"" + chain + ">"
            "<Pattern index=\"0\"><Row index=\"0\" steps=\"1\"" + row + "/></Pattern></Sequencer></Parameters>");

        EXPECT_LT (hostile::cpuSecondsOf ([&] { EXPECT_TRUE (processor.presetManager.loadPreset ("Kits/Hostile", -1)); }),
                   hostile::testSeconds);

        expectSoundFirstPieceAndNothingOutOfRange (processor, list);
    }
}

// The file holds a kit up front and then nothing but zero bytes (a sparse
// file, so it takes no room on disk): larger than any preset file we write.
TEST (PresetBadInput, AFileLargerThanAnyPresetIsNotRead)
{
    ManagerFixture f;
    const auto file = writePresetFile ("Kits/Huge.xml", "<Parameters><PARAM id=\"s01_oscPitch\" value=\"30\"/></Parameters>");
    ASSERT_EQ (truncate (file.getFullPathName().toRawUTF8(), 256 * 1024 * 1024 + 1), 0);
    f.manager.currentPresetName = "Before";
    setAllFlags (f.manager);
    const auto stateBefore = stateText (f.host.parameters);

    f.manager.loadPreset ("Kits/Huge", -1);

    EXPECT_EQ (stateText (f.host.parameters), stateBefore);
    EXPECT_EQ (f.manager.currentPresetName, "Before");
    EXPECT_EQ (flagsOf (f.manager), "KSSSSSSSSSSSS");
    EXPECT_TRUE (f.calls.empty());
}

TEST (PresetBadInput, ValuesThatAreNotNumbersNeverReachAParameter)
{
    ASSERT_FALSE (std::isfinite ((float) juce::var (juce::String ("1e999"))));

    for (const juce::String value : { "nan", "inf", "-inf", "1e999", "-1e999", "NaN" })
    {
        SCOPED_TRACE (value);
        ManagerFixture f;
        writePresetFile ("Kits/Odd.xml", "<Parameters><PARAM id=\"s01_oscPitch\" value=\"" + value + "\"/>"
                                         "<PARAM id=\"s01_oscDecay\" value=\"2\"/></Parameters>");
        writePresetFile ("Sounds/Odd Sound.xml", "<ThwomperSound><PARAM id=\"oscPitch\" value=\"" + value + "\"/>"
                                           "<PARAM id=\"oscDecay\" value=\"3\"/></ThwomperSound>");

        // Only "PARAM" elements name parameters: the other element is ignored.
        writePresetFile ("Kits/Odd Element.xml", "<Parameters><PARAM id=\"s01_oscDecay\" value=\"2\"/>"
                                                 "<Odd id=\"s01_oscPitch\" value=\"" + value + "\"/></Parameters>");

        for (const auto& kit : { "Kits/Odd", "Kits/Odd Element" })
        {
            setPlainValue (f.host.parameters, "s01_oscPitch", 45.0f);
            f.manager.loadPreset (kit, -1);

            EXPECT_EQ (plainValue (f.host.parameters, "s01_oscPitch"), 60.0f) << kit;   // the default
            EXPECT_FLOAT_EQ (plainValue (f.host.parameters, "s01_oscDecay"), 2.0f);
        }

        setPlainValue (f.host.parameters, "s02_oscPitch", 45.0f);
        f.manager.loadPreset ("Sounds/Odd Sound", 1);

        EXPECT_EQ (plainValue (f.host.parameters, "s02_oscPitch"), 45.0f);   // kept
        EXPECT_FLOAT_EQ (plainValue (f.host.parameters, "s02_oscDecay"), 3.0f);

        for (auto* parameter : f.host.getParameters())
            ASSERT_TRUE (std::isfinite (parameter->getValue()));
    }
}

// The framework would take the value of the last child of the root with the
// parameter's "id", whatever its tag; a kit takes it from its "PARAM" element.
TEST (PresetBadInput, AParameterIdOnAnotherElementTakesNothing)
{
    ManagerFixture f;
    writePresetFile ("Kits/Shadowed.xml", "<Parameters><PARAM id=\"s01_oscPitch\" value=\"50\"/>"
                                          "<MidiMapping id=\"s01_oscPitch\" value=\"70\"/></Parameters>");
    f.manager.loadPreset ("Kits/Shadowed", -1);

    EXPECT_FLOAT_EQ (plainValue (f.host.parameters, "s01_oscPitch"), 50.0f);
    EXPECT_FALSE (f.host.parameters.state.getChildWithName ("MidiMapping").hasProperty ("id"));
}

TEST (PresetBadInput, SoundIndicesOutsideTheKit)
{
    ManagerFixture f;
    writePresetFile ("Sounds/Snappy.xml", "<ThwomperSound><PARAM id=\"oscPitch\" value=\"41\"/>"
                                          "<Sample voiceIndex=\"0\" base64:data=\"4.AAAAAA\"/></ThwomperSound>");
    const auto stateBefore = stateText (f.host.parameters);

    for (const int soundIndex : { -5, 12, 13, 1000 })
    {
        f.manager.loadPreset ("Sounds/Snappy", soundIndex);
        f.manager.copySound (0);
        f.manager.pasteSound (soundIndex);
        f.manager.evolveSound (soundIndex, 0.5f);
    }

    EXPECT_EQ (stateText (f.host.parameters), stateBefore);
    EXPECT_TRUE (f.calls.empty());
}

TEST (PresetBadInput, ASoundPresetWhoseSampleIsNotAWavLeavesTheSoundWithout)
{
    for (const auto& [name, data, why] : samplesThatAreNoSamples())
    {
        SCOPED_TRACE (name);
        EmptyPresetsFolder emptyFolder;
        ThwomperV2AudioProcessor p;
        importTone (p, 2, 1, 300, 48000.0);
        writePresetFile ("Sounds/Broken.xml", "<ThwomperSound type=\"sound\" name=\"Broken\"><PARAM id=\"oscPitch\" value=\"41\"/>"
                                              "<Sample voiceIndex=\"0\" base64:data=\"" + data.toBase64Encoding() + "\"/></ThwomperSound>");

        p.presetManager.loadPreset ("Sounds/Broken", 2);

        EXPECT_EQ (plainValue (p.parameters, "s03_oscPitch"), 41.0f);   // the rest of the preset applies
        expectNoSampleAndARestorableState (p, 2, why, "a sound preset");
    }
}

TEST (PresetBadInput, AKitWhoseSampleIsNotAWavLeavesTheSoundWithout)
{
    for (const auto& [name, data, why] : samplesThatAreNoSamples())
    {
        SCOPED_TRACE (name);
        EmptyPresetsFolder emptyFolder;
        ThwomperV2AudioProcessor p;
        importTone (p, 1, 1, 300, 48000.0);
        importTone (p, 5, 1, 300, 48000.0);
        p.presetManager.saveKit ("Broken");

        const auto file = presetsRoot().getChildFile ("Kits/Broken.xml");
        auto kit = juce::parseXML (file);
        kit->getChildByName ("Samples")->getChildByAttribute ("voiceIndex", "5")->setAttribute ("base64:data", data.toBase64Encoding());
        PresetFiles::write (*kit, file);

        p.presetManager.loadPreset ("Kits/Broken", -1);

        EXPECT_EQ (heldSample (p.sounds[1]).frames, 300);
        expectNoSampleAndARestorableState (p, 5, why, "a kit");

        // The kit is the last preset now: the next processor starts with it.
        ThwomperV2AudioProcessor started;
        EXPECT_EQ (started.presetManager.currentPresetName, "Kits/Broken");
        EXPECT_EQ (heldSample (started.sounds[1]).frames, 300);
        EXPECT_LE (heldSample (started.sounds[5]).channels, 0) << "no sample";
        EXPECT_EQ (started.takeDroppedSamples().size(), 1u);
    }
}
