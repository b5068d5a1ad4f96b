// Loading and saving presets with the manager's own callbacks: what each
// operation does to the current name, the last-preset file, the modified flags
// and the files; the saved file formats; sound presets between sounds.

#include "tests/processor/StateTestSupport.h"
#include "PresetTestSupport.h"
#include "presets/FactoryPresets.h"
#include "presets/PresetFiles.h"
#include "state/SamplesElement.h"
#include "tests/support/ReadOnlyFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
using namespace presettest;
using namespace statetest;

// The flag strings compare against flagsOf: the first character stands for the kit and each of the
// next twelve for one sound, so "KSS-SSSSSSSSS" is the kit and every sound but sound 2 marked as
// modified.
const juce::String allSet ("KSSSSSSSSSSSS");
const juce::String allClear ("-------------");

// A kit file whose only difference from the defaults is s01_oscPitch = 40.
void writeUserKit (ManagerFixture& f, const juce::String& relativePath)
{
    // The change goes into a copy of the state, so the file differs from the defaults while the
    // live parameters keep them; loading the kit later is what brings 40 into s01_oscPitch.
    auto state = f.host.parameters.copyState();
    state.getChildWithProperty ("id", "s01_oscPitch").setProperty ("value", 40.0, nullptr);
    PresetFiles::write (*PresetFiles::kitXml (state), presetsRoot().getChildFile (relativePath));
}

// An unknown parameter id sits between two known ones; LoadedValuesReachTheParameters shows that
// both oscPitch 41 and noiseDecay 0.25 still arrive, so the unknown entry does not end the load.
void writeSnappy()
{
    writePresetFile ("Sounds/Snappy.xml", "<ThwomperSound type=\"sound\" name=\"Snappy\">"
                                          "<PARAM id=\"oscPitch\" value=\"41\"/>"
                                          "<PARAM id=\"noSuchParameter\" value=\"1\"/>"
                                          "<PARAM id=\"noiseDecay\" value=\"0.25\"/>"
                                          "</ThwomperSound>");
}

// One operation that succeeds, with what the manager should hold after it, checked against a
// folder and manager prepared by prepareFolder.
struct OperationRow
{
    const char* operation;
    std::function<bool (PresetManager&)> run;   // returns what the operation returns: whether it did anything
    // name is the expected currentPresetName, lastPreset the expected text of the last-preset
    // file, flags the expected flagsOf string and calls the fixture's recorded callbacks joined by
    // ", ".
    juce::String name, lastPreset, flags, calls;
    juce::String fileWritten;   // relative to the presets folder; empty when none
};

// A factory kit load sets the name to its key but leaves the last-preset file at "Kits/Before",
// while a user kit load writes its key there. A kit file given a sound index still loads as a kit.
// "load sound with no sound" expects no calls and no file, so its run must return false. A
// backslashed name keeps its backslash in the name, yet is saved as Kits/Drums/Deep.xml.
std::vector<OperationRow> operationRows()
{
    // Captured by value in the first lambda, which is copied into a row and outlives this
    // function's locals.
    const juce::String rezodo = "Kits/Factory/Default/Rezodo";

    return {
        { "load factory kit", [=] (PresetManager& m) { return m.loadPreset (rezodo, -1).loaded(); }, rezodo, "Kits/Before", allClear, "kit loaded, metadata", "" },
        { "load user kit", [] (PresetManager& m) { return m.loadPreset ("Kits/My Kit", -1).loaded(); }, "Kits/My Kit", "Kits/My Kit", allClear, "kit loaded, metadata", "" },
        { "load user kit with a sound index", [] (PresetManager& m) { return m.loadPreset ("Kits/My Kit", 5).loaded(); }, "Kits/My Kit", "Kits/My Kit", allClear, "kit loaded, metadata", "" },
        { "load sound into 2", [] (PresetManager& m) { return m.loadPreset ("Sounds/Snappy", 2).loaded(); }, "Before", "Kits/Before", "KSS-SSSSSSSSS", "sample 2", "" },
        { "load factory sound into 0", [] (PresetManager& m) { return m.loadPreset ("Sounds/Factory/Hihats/Hat Closed 01", 0).loaded(); }, "Before", "Kits/Before", "K-SSSSSSSSSSS", "sample 0", "" },
        { "load sound with no sound", [] (PresetManager& m) { return m.loadPreset ("Sounds/Snappy", -1).loaded(); }, "Before", "Kits/Before", allSet, "", "" },
        { "save kit", [] (PresetManager& m) { return m.saveKit ("New Kit").saved(); }, "New Kit", "Kits/New Kit", allClear, "before save", "Kits/New Kit.xml" },
        { "save kit by key", [] (PresetManager& m) { return m.saveKit ("Kits/New Kit").saved(); }, "Kits/New Kit", "Kits/New Kit", allClear, "before save", "Kits/New Kit.xml" },
        { "save kit in a sub-folder", [] (PresetManager& m) { return m.saveKit ("Drums\\Deep").saved(); }, "Drums\\Deep", "Kits/Drums/Deep", allClear, "before save", "Kits/Drums/Deep.xml" },
        { "save sound 3", [] (PresetManager& m) { return m.saveSound (3, "Tight").saved(); }, "Before", "Kits/Before", "KSSS-SSSSSSSS", "", "Sounds/Tight.xml" },
        { "save sound 3 by key in a sub-folder", [] (PresetManager& m) { return m.saveSound (3, "Sounds/Snares/Tight").saved(); }, "Before", "Kits/Before", "KSSS-SSSSSSSS", "", "Sounds/Snares/Tight.xml" },
    };
}

// Operations that fail: nothing changes, not the state, the files, the flags,
// the name or the last-preset file.
std::vector<std::pair<const char*, std::function<bool (PresetManager&)>>> failingOperations()
{
    // Each of these fails against a file laid out by prepareFolder: Garbage is cut-off XML,
    // Foreign has a root other than Parameters, and Blocked.xml is a folder.
    return {
        { "load a missing user file", [] (PresetManager& m) { return m.loadPreset ("Kits/Nothing", -1).loaded(); } },
        { "load a missing factory entry", [] (PresetManager& m) { return m.loadPreset ("Kits/Factory/Default/Nothing", -1).loaded(); } },
        { "load a file that is not XML", [] (PresetManager& m) { return m.loadPreset ("Kits/Garbage", -1).loaded(); } },
        { "load a foreign XML file", [] (PresetManager& m) { return m.loadPreset ("Kits/Foreign", -1).loaded(); } },
        { "save a kit under a factory key", [] (PresetManager& m) { return m.saveKit ("Kits/Factory/Default/Rezodo").saved(); } },
        { "save a kit outside the Kits folder", [] (PresetManager& m) { return m.saveKit ("../Escape").saved(); } },
        { "save a kit where a folder is in the way", [] (PresetManager& m) { return m.saveKit ("Blocked").saved(); } },
        { "save sound 12", [] (PresetManager& m) { return m.saveSound (12, "Snappy").saved(); } },
        { "save no sound over a sound preset", [] (PresetManager& m) { return m.saveSound (-1, "Snappy").saved(); } },
        { "save a sound where a folder is in the way", [] (PresetManager& m) { return m.saveSound (3, "Sounds/Blocked").saved(); } },
    };
}

// While it lives, every file the process writes stops growing at maxBytes, as
// on a disk that fills up: a write that crosses the limit is cut short without
// an error, the writes after it fail.
struct DiskFullAt
{
    // The hard limit is kept as it was, so only the soft limit drops and no privilege is needed.
    // SIGXFSZ is ignored before the limit drops, so a write past the limit fails with an error
    // instead of ending the test process.
    explicit DiskFullAt (rlim_t maxBytes)
    {
        getrlimit (RLIMIT_FSIZE, &before);
        previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        const rlimit limit { maxBytes, before.rlim_max };
        setrlimit (RLIMIT_FSIZE, &limit);
    }

    // The limit is lifted before the previous handler comes back, so there is no moment with the
    // default handler and the low limit together.
    ~DiskFullAt()
    {
        setrlimit (RLIMIT_FSIZE, &before);
        std::signal (SIGXFSZ, previousHandler);
    }

    rlimit before {};
    void (*previousHandler) (int) = nullptr;
};

// Sets up what every row and every test here starts from: a user kit, a sound preset, the broken
// and foreign files, folders where Blocked.xml files would go, a last-preset file, the name
// "Before" and every modified flag set. Each test can then see exactly which of these an operation
// changed.
void prepareFolder (ManagerFixture& f)
{
    writeUserKit (f, "Kits/My Kit.xml");
    writeSnappy();
    writePresetFile ("Kits/Garbage.xml", "<Parameters><PARAM id=");
    writePresetFile ("Kits/Foreign.xml", "<Something><PARAM id=\"s01_oscPitch\" value=\"10\"/></Something>");
    // Writing a file inside "Blocked.xml" makes Blocked.xml a folder, so saving "Blocked" meets a
    // folder where its file would go.
    writePresetFile ("Kits/Blocked.xml/in the way", "");
    writePresetFile ("Sounds/Blocked.xml/in the way", "");
    writePresetFile (".last-preset", "Kits/Before");
    f.manager.currentPresetName = "Before";
    setAllFlags (f.manager);
}
} // namespace

// Each row gets its own fixture and folder, so no row sees what an earlier one wrote or changed.
TEST (PresetLoadSave, WhatEachOperationChanges)
{
    for (const auto& row : operationRows())
    {
        SCOPED_TRACE (row.operation);
        ManagerFixture f;
        prepareFolder (f);

        // The expected return is derived from the row: an operation that called back or wrote a
        // file did something, so "load sound with no sound" must return false.
        EXPECT_EQ (row.run (f.manager), row.calls.isNotEmpty() || row.fileWritten.isNotEmpty()) << "whether it did anything";
        EXPECT_EQ (f.manager.currentPresetName, row.name);
        EXPECT_EQ (lastPresetFileText(), row.lastPreset);
        EXPECT_EQ (flagsOf (f.manager), row.flags);
        EXPECT_EQ (juce::StringArray (f.calls.data(), (int) f.calls.size()).joinIntoString (", "), row.calls);
        // The loading flag must be back to false after every operation, whether it loaded, saved
        // or did nothing.
        EXPECT_FALSE (f.manager.loading.load());

        if (row.fileWritten.isNotEmpty())
        {
            EXPECT_TRUE (presetsRoot().getChildFile (row.fileWritten).existsAsFile());
        }
    }
}

// Each operation is compared against the state text and the full file list taken just before it.
TEST (PresetLoadSave, FailedOperationsChangeNothing)
{
    for (const auto& [operation, run] : failingOperations())
    {
        SCOPED_TRACE (operation);
        ManagerFixture f;
        prepareFolder (f);
        const auto stateBefore = stateText (f.host.parameters);
        const auto filesBefore = filesBelow (presetsRoot());

        EXPECT_FALSE (run (f.manager));
        EXPECT_EQ (stateText (f.host.parameters), stateBefore);
        EXPECT_EQ (filesBelow (presetsRoot()), filesBefore);
        EXPECT_EQ (f.manager.currentPresetName, "Before");
        EXPECT_EQ (flagsOf (f.manager), allSet);
        // A save may call "before save" and then still refuse or fail; loads must call nothing.
        EXPECT_TRUE (f.calls.empty() || f.calls == std::vector<juce::String> { "before save" });
        EXPECT_FALSE (f.manager.loading.load());
    }
}

// A save that writes nothing says why, for a kit and for a sound alike: the
// name it refused and what was wrong with it, or the file it could not write.
TEST (PresetLoadSave, ASaveThatWritesNothingSaysWhy)
{
    using Problem = PresetSaveResult::Problem;

    // detail is compared exactly for name problems and only as a part for notWritten, where it
    // carries a system reason.
    const struct
    {
        juce::String name;
        Problem problem;
        juce::String detail = {};   // the characters found; for a failed write, a part of the reason
        juce::String file = {};     // relative to the kind's folder, for a failed write
        bool readOnly = false;
    } rows[] = {
        { "", Problem::noName },
        { "   ", Problem::noName },
        { "Kits/", Problem::noName },
        { "a//b", Problem::emptyFolderName },
        { "Drums/  /Deep", Problem::emptyFolderName },
        { "trailing\\", Problem::emptyFolderName },
        { "../Escape", Problem::outsidePresetsFolder },
        { "/tmp/Escape", Problem::outsidePresetsFolder },
        { "~/Escape", Problem::outsidePresetsFolder },
        { "a/./b", Problem::outsidePresetsFolder },
        { "Factory/Default/Rezodo", Problem::factoryFolder },
        { "Kits/Factory/Default/Rezodo", Problem::factoryFolder },
        { "My\\Factory\\Kit", Problem::factoryFolder },
        { "What?", Problem::unusableCharacters, "?" },
        { "a:b<c>:", Problem::unusableCharacters, ":<>" },
        { "Line\nBreak", Problem::unusableCharacters, "\n" },
        { juce::String::repeatedString ("x", 201), Problem::nameTooLong },
        { "Blocked", Problem::notWritten, "", "Blocked.xml" },
        { "Locked/Kit", Problem::notWritten, "Permission denied", "Locked/Kit.xml", true },
    };

    // Every name is tried twice: as a kit name and as a sound name for sound 3, with the same
    // problem expected for both.
    for (const auto& row : rows)
    {
        for (const bool kit : { true, false })
        {
            SCOPED_TRACE ((kit ? "kit " : "sound ") + row.name.quoted());
            ManagerFixture f;
            prepareFolder (f);
            // Both the folder and row.file are taken per kind, so "Blocked" is expected at
            // Kits/Blocked.xml for a kit and at Sounds/Blocked.xml for a sound.
            const auto folder = kit ? f.manager.getKitsFolder() : f.manager.getSoundsFolder();
            const auto filesBefore = filesBelow (presetsRoot());

            const auto result = [&]
            {
                // The read-only folder exists only while the save runs and is released when the
                // lambda returns, before the checks and the fixture's cleanup.
                const std::unique_ptr<ReadOnlyFolder> locked (row.readOnly ? new ReadOnlyFolder (folder.getChildFile ("Locked")) : nullptr);
                return kit ? f.manager.saveKit (row.name) : f.manager.saveSound (3, row.name);
            }();

            EXPECT_FALSE (result);
            EXPECT_EQ (result.problem, row.problem);
            EXPECT_EQ (result.name, row.name);
            EXPECT_EQ (filesBelow (presetsRoot()), filesBefore);
            EXPECT_EQ (flagsOf (f.manager), allSet);

            // For "Blocked" row.detail is empty and contains("") always holds, so only a non-empty
            // reason is checked; for "Locked/Kit" the reason must mention the denied permission.
            if (row.problem == Problem::notWritten)
            {
                EXPECT_EQ (result.file, folder.getChildFile (row.file));
                EXPECT_TRUE (result.detail.isNotEmpty());
                EXPECT_TRUE (result.detail.contains (row.detail)) << result.detail;
            }
            else
            {
                // The unusable characters are listed once each, in the order first found:
                // "a:b<c>:" gives ":<>", with the second ':' not repeated.
                EXPECT_EQ (result.detail, row.detail);
            }
        }
    }

    // No prepareFolder here: the sound index is refused before any name or file is looked at.
    // Sounds run from 0 to 11, so both -1 and 12 are rejected.
    ManagerFixture f;
    EXPECT_EQ (f.manager.saveSound (-1, "Snappy").problem, Problem::noSound);
    EXPECT_EQ (f.manager.saveSound (12, "Snappy").problem, Problem::noSound);

    // A save that works also names its file, with the "Sounds/" prefix of the key taken off and
    // the sub-folder kept.
    const auto saved = f.manager.saveSound (3, "Sounds/Snares/Tight");
    EXPECT_TRUE (saved);
    EXPECT_EQ (saved.file, f.manager.getSoundsFolder().getChildFile ("Snares/Tight.xml"));
}

// A load that applies nothing says why and names the file it could not take;
// nothing changes, whatever the reason.
TEST (PresetLoadSave, ALoadThatAppliesNothingSaysWhy)
{
    using Problem = PresetLoadResult::Problem;

    const struct
    {
        const char* what;
        juce::String key;
        int soundIndex;
        Problem problem;
        juce::String file;   // relative to the presets folder; empty for none
    } rows[] = {
        { "a user kit that is gone", "Kits/Gone", -1, Problem::notFound, "Kits/Gone.xml" },
        { "a user sound that is gone", "Sounds/Drums/Gone", 3, Problem::notFound, "Sounds/Drums/Gone.xml" },
        { "a key that would leave the presets folder", "Kits/../Escape", -1, Problem::notFound, "" },
        { "a built-in preset that does not exist", "Kits/Factory/Default/Nothing", -1, Problem::notFound, "" },
        { "a file larger than any preset", "Kits/Huge", -1, Problem::tooLarge, "Kits/Huge.xml" },
        { "a file that cannot be read", "Kits/Locked", -1, Problem::unreadable, "Kits/Locked.xml" },
        { "a file that declares entities", "Kits/Entities", -1, Problem::declarations, "Kits/Entities.xml" },
        { "a file that declares a document type", "Sounds/Doctype", 2, Problem::declarations, "Sounds/Doctype.xml" },
        { "a file that is not XML", "Kits/Garbage", -1, Problem::notPresetText, "Kits/Garbage.xml" },
        { "a file nested beyond any preset", "Kits/Deep", -1, Problem::notPresetText, "Kits/Deep.xml" },
        { "a foreign XML file", "Kits/Foreign", -1, Problem::notAPreset, "Kits/Foreign.xml" },
        { "a sound preset with no sound", "Sounds/Snappy", -1, Problem::noSound, "Sounds/Snappy.xml" },
        { "a sound preset into sound 12", "Sounds/Snappy", 12, Problem::noSound, "Sounds/Snappy.xml" },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.what);
        ManagerFixture f;
        prepareFolder (f);
        // These files exist only for this test, so they are written after prepareFolder for each
        // row.
        writePresetFile ("Kits/Entities.xml", "<!DOCTYPE x [<!ENTITY a \"aa\">]><Parameters x=\"&a;\"/>");
        writePresetFile ("Sounds/Doctype.xml", "<!doctype ThwomperSound SYSTEM \"/etc/passwd\"><ThwomperSound/>");
        writePresetFile ("Kits/Deep.xml", "<Parameters>" + juce::String::repeatedString ("<a>", 100) + juce::String::repeatedString ("</a>", 100)
                                              + "</Parameters>");
        writePresetFile ("Kits/Locked.xml", "<Parameters/>");
        // The list is taken before Huge.xml exists, so the file is deleted again before the two
        // lists are compared.
        const auto filesBefore = filesBelow (presetsRoot());
        // A sparse file, taking no room on disk; too large to compare.
        ASSERT_EQ (truncate (writePresetFile ("Kits/Huge.xml", "<Parameters/>").getFullPathName().toRawUTF8(), 256 * 1024 * 1024 + 1), 0);
        const auto stateBefore = stateText (f.host.parameters);

        const auto result = [&]
        {
            // The file is unreadable only during the load, so the fixture can still clean it up
            // afterwards.
            const UnreadableFile locked (presetsRoot().getChildFile ("Kits/Locked.xml"));
            return f.manager.loadPreset (row.key, row.soundIndex);
        }();

        EXPECT_FALSE (result);
        EXPECT_EQ (result.problem, row.problem);
        EXPECT_EQ (result.key, row.key);
        // A key that leaves the presets folder, or a missing built-in entry, names no file, which
        // is a default juce::File.
        EXPECT_EQ (result.file, row.file.isEmpty() ? juce::File() : presetsRoot().getChildFile (row.file));
        EXPECT_EQ (stateText (f.host.parameters), stateBefore);
        presetsRoot().getChildFile ("Kits/Huge.xml").deleteFile();
        EXPECT_EQ (filesBelow (presetsRoot()), filesBefore);
        EXPECT_EQ (f.manager.currentPresetName, "Before");
        EXPECT_EQ (flagsOf (f.manager), allSet);
        // Unlike a failed save, a failed load makes no callback at all.
        EXPECT_TRUE (f.calls.empty());
    }

    // A load that works names the file it read.
    ManagerFixture f;
    prepareFolder (f);
    const auto loaded = f.manager.loadPreset ("Kits/My Kit", -1);
    EXPECT_TRUE (loaded);
    EXPECT_EQ (loaded.file, presetsRoot().getChildFile ("Kits/My Kit.xml"));
}

// A file that cannot be written in full leaves the old one whole, and a save
// that did not happen is not taken for one. The sizes put the limit inside the
// last piece the file is written in.
TEST (PresetLoadSave, AFullDiskLeavesTheOldFilesWhole)
{
    // isSave tells whether the operation writes a preset file; otherwise the file at risk is the
    // last-preset file a user kit load writes.
    const struct
    {
        const char* operation;
        std::function<void (PresetManager&)> run;
        const char* fileWritten;
        bool isSave;
    } rows[] = {
        { "save a kit over a kit", [] (PresetManager& m) { m.saveKit ("My Kit"); }, "Kits/My Kit.xml", true },
        { "save a sound over a sound", [] (PresetManager& m) { m.saveSound (2, "Snappy"); }, "Sounds/Snappy.xml", true },
        { "load a user kit", [] (PresetManager& m) { m.loadPreset ("Kits/My Kit", -1); }, ".last-preset", false },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.operation);
        ManagerFixture f;
        prepareFolder (f);
        // The two saves make sure both files exist and are written from this same state; the name,
        // last-preset file and flags they changed are then put back as prepareFolder had them.
        f.manager.saveKit ("My Kit");
        f.manager.saveSound (2, "Snappy");
        writePresetFile (".last-preset", "Kits/Before");
        f.manager.currentPresetName = "Before";
        setAllFlags (f.manager);
        const auto filesBefore = filesBelow (presetsRoot());

        // Just short of what the file takes: "Kits/My Kit" for the last preset.
        const auto bytesNeeded = row.isSave ? presetsRoot().getChildFile (row.fileWritten).getSize() : 11;

        {
            // With 3 bytes fewer than needed, e.g. 11 - 3 = 8 for "Kits/My Kit", the write is cut
            // short. The limit is lifted at the closing brace, before the file lists are compared.
            const DiskFullAt full ((rlim_t) bytesNeeded - 3);
            row.run (f.manager);
        }

        // The file list compares contents as well, so a cut-off write that replaced the old file
        // would show here.
        EXPECT_EQ (filesBelow (presetsRoot()), filesBefore);

        // A load still applies the kit, so only a save must leave the name and the flags as they
        // were.
        if (row.isSave)
        {
            EXPECT_EQ (f.manager.currentPresetName, "Before");
            EXPECT_EQ (flagsOf (f.manager), allSet);
        }
    }
}

TEST (PresetLoadSave, LoadedValuesReachTheParameters)
{
    ManagerFixture f;
    prepareFolder (f);
    // s03 is sound 2, as the prefixes count from 1; loading into index 2 therefore affects these
    // s03 parameters.
    setPlainValue (f.host.parameters, "s03_oscPitch", 70.0f);
    setPlainValue (f.host.parameters, "s03_oscDecay", 2.0f);

    f.manager.loadPreset ("Sounds/Snappy", 2);

    EXPECT_EQ (plainValue (f.host.parameters, "s03_oscPitch"), 41.0f);
    EXPECT_FLOAT_EQ (plainValue (f.host.parameters, "s03_noiseDecay"), 0.25f);
    EXPECT_FLOAT_EQ (plainValue (f.host.parameters, "s03_oscDecay"), 2.0f);   // not named by the preset

    // A kit fully determines its sounds: what it does not list takes its default.
    f.manager.loadPreset ("Kits/My Kit", -1);

    // 1308 is the number of PARAM children of a kit file, as SavedKitFileShape counts them too.
    EXPECT_EQ (f.kitChildrenSeen, 1308);   // the callbacks get the kit's tree
    EXPECT_EQ (plainValue (f.host.parameters, "s01_oscPitch"), 40.0f);
    // Sound 2 is back at its defaults, 60 and 0.5, because My Kit lists only the defaults for it.
    EXPECT_EQ (plainValue (f.host.parameters, "s03_oscPitch"), 60.0f);
    EXPECT_FLOAT_EQ (plainValue (f.host.parameters, "s03_oscDecay"), 0.5f);
}

TEST (PresetLoadSave, UserFilesAreFoundInKitsSoundsAndTheRootInThisOrder)
{
    ManagerFixture f;
    writePresetFile ("Old.xml", "<Parameters><PARAM id=\"s01_oscPitch\" value=\"30\"/></Parameters>");

    // No Kits/Old.xml exists yet, so the file at the root of the presets folder is the one found.
    f.manager.loadPreset ("Kits/Old", -1);
    EXPECT_EQ (plainValue (f.host.parameters, "s01_oscPitch"), 30.0f);

    // A sound key finds a kit of the same name first, and the content decides.
    writePresetFile ("Sounds/Old.xml", "<Parameters><PARAM id=\"s01_oscPitch\" value=\"31\"/></Parameters>");
    // Sounds/Old.xml wins over the root file here; once Kits/Old.xml exists it wins over both. Its
    // Parameters root makes it a kit, so the sound index 4 is ignored and the name becomes the
    // key.
    f.manager.loadPreset ("Sounds/Old", 4);
    EXPECT_EQ (plainValue (f.host.parameters, "s01_oscPitch"), 31.0f);
    EXPECT_EQ (f.manager.currentPresetName, "Sounds/Old");

    writePresetFile ("Kits/Old.xml", "<Parameters><PARAM id=\"s01_oscPitch\" value=\"32\"/></Parameters>");
    f.manager.loadPreset ("Sounds/Old", 4);
    EXPECT_EQ (plainValue (f.host.parameters, "s01_oscPitch"), 32.0f);

    // A tree marked as a sound is one, whatever its root is called.
    writePresetFile ("Sounds/Typed.xml", "<Whatever type=\"sound\"><PARAM id=\"oscPitch\" value=\"50\"/></Whatever>");
    // Into sound 4, so the value reaches the s05 parameter.
    f.manager.loadPreset ("Sounds/Typed", 4);
    EXPECT_EQ (plainValue (f.host.parameters, "s05_oscPitch"), 50.0f);
}

TEST (PresetLoadSave, SavedKitFileShape)
{
    ManagerFixture f;
    // Properties on the state become attributes of the root, written before "type".
    f.host.parameters.state.setProperty ("editorWidth", 1036, nullptr);
    f.host.parameters.state.setProperty ("editorHeight", 600, nullptr);

    f.manager.saveKit ("Shape");

    const auto text = presetsRoot().getChildFile ("Kits/Shape.xml").loadFileAsString();
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"
                                  "<Parameters editorWidth=\"1036\" editorHeight=\"600\" type=\"kit\">\r\n"
                                  "  <PARAM id=\"s01_chokeGroup\" value=\"0.0\"/>\r\n"));
    EXPECT_TRUE (text.endsWith ("  <SoundMetadata/>\r\n</Parameters>\r\n"));
    EXPECT_TRUE (hasOnlyCrLfLineEnds (text));

    const auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    // One child for each parameter, plus SoundMetadata.
    EXPECT_EQ (xml->getNumChildElements(), 1308 + 1);

    // A "type" the state already holds keeps its place.
    f.host.parameters.state.setProperty ("type", "kit", nullptr);
    f.manager.loadPreset ("Kits/Shape", -1);
    f.manager.saveKit ("Shape");

    EXPECT_TRUE (presetsRoot().getChildFile ("Kits/Shape.xml").loadFileAsString()
                     .contains ("<Parameters editorWidth=\"1036\" editorHeight=\"600\" type=\"kit\">\r\n"));
}

TEST (PresetLoadSave, SavedSoundFileShape)
{
    ManagerFixture f;
    // Only the bytes are stored, so twelve bytes that merely start like a WAV file are enough
    // here.
    const juce::MemoryBlock wav ("RIFF....WAVE", 12);
    juce::ValueTree samples ("Samples"), sample ("Sample");
    sample.setProperty ("voiceIndex", 3, nullptr);
    sample.setProperty ("data", wav, nullptr);
    samples.appendChild (sample, nullptr);
    f.host.parameters.state.appendChild (samples, nullptr);

    f.manager.saveSound (3, "Sounds/Shape");

    const auto text = presetsRoot().getChildFile ("Sounds/Shape.xml").loadFileAsString();
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"
                                  "<ThwomperSound type=\"sound\" name=\"Sounds/Shape\">\r\n"
                                  "  <PARAM id=\"chokeGroup\" value=\"0.0\"/>\r\n"));
    // The sample keeps its voiceIndex of 3, and the data goes out as the byte count, a dot, and
    // then the part of toBase64Encoding after its own dot.
    EXPECT_TRUE (text.endsWith ("  <Sample voiceIndex=\"3\" base64:data=\"" + juce::String ((int) wav.getSize()) + "."
                                + wav.toBase64Encoding().fromFirstOccurrenceOf (".", false, false) + "\"/>\r\n"
                                + "</ThwomperSound>\r\n"));
    EXPECT_TRUE (hasOnlyCrLfLineEnds (text));

    const auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    // 109 parameters per sound, plus the one Sample.
    EXPECT_EQ (xml->getNumChildElements(), 109 + 1);

    // The state's own order, the sound prefix taken off.
    juce::StringArray stateOrder, fileOrder;

    // s04 is sound 3, and substring(4) takes off the "s04_" prefix.
    for (const auto& child : f.host.parameters.state)
        if (child["id"].toString().startsWith ("s04_"))
            stateOrder.add (child["id"].toString().substring (4));

    for (const auto* child : xml->getChildWithTagNameIterator ("PARAM"))
        fileOrder.add (child->getStringAttribute ("id"));

    EXPECT_EQ (fileOrder, stateOrder);
}

TEST (PresetLoadSave, SoundPresetIntoAnotherSound)
{
    ManagerFixture f;
    auto& parameters = f.host.parameters;
    const auto wav = wavBytes (testTone (1, 300, 44100.0), 44100.0, 16);

    // Each value is moved across the middle of its range, so every one of the six surely differs
    // from what it was.
    for (const auto& name : { "oscPitch", "oscDecay", "noiseFilterCutoff", "metalCombFrequency7", "chokeGroup", "metalDispBypass" })
    {
        auto* source = parameters.getParameter ("s04_" + juce::String (name));
        source->setValueNotifyingHost (source->getValue() < 0.5f ? 0.75f : 0.25f);
    }

    juce::ValueTree samples ("Samples"), sample ("Sample");
    sample.setProperty ("voiceIndex", 3, nullptr);
    sample.setProperty ("data", wav, nullptr);
    samples.appendChild (sample, nullptr);
    parameters.state.appendChild (samples, nullptr);

    f.manager.saveSound (3, "Snappy");
    f.manager.loadPreset ("Sounds/Snappy", 7);

    int differences = 0;

    for (int position = 0; position < 109; ++position)
    {
        // Parameter positions are taken as grouped by sound, 109 to a sound, so 3 * 109 + position
        // is sound 3's parameter at that position.
        auto* source = dynamic_cast<juce::RangedAudioParameter*> (f.host.getParameters()[3 * 109 + position]);
        auto* target = dynamic_cast<juce::RangedAudioParameter*> (f.host.getParameters()[7 * 109 + position]);
        EXPECT_EQ (plainValue (parameters, target->paramID), plainValue (parameters, source->paramID)) << source->paramID;
        // Sound 4 (s05) was never touched, so it serves as the unchanged reference: only the six
        // changed parameters differ from it.
        differences += plainValue (parameters, source->paramID) != plainValue (parameters, "s05" + source->paramID.substring (3)) ? 1 : 0;
    }

    EXPECT_EQ (differences, 6);   // the changed ones really travelled

    const auto stored = findStoredSample (parameters.state, 7);
    ASSERT_TRUE (stored.isValid());
    EXPECT_EQ (*stored["data"].getBinaryData(), wav);
    EXPECT_EQ (f.samplesGiven[7], wav);
    // A sound that has just received a preset no longer counts as modified.
    EXPECT_FALSE (f.manager.soundModified[7].load());
}

TEST (PresetLoadSave, FactoryKickBringsItsSampleAndAHatRemovesIt)
{
    ManagerFixture f;

    f.manager.loadPreset ("Sounds/Factory/Kicks/Kick 01", 0);

    const auto stored = findStoredSample (f.host.parameters.state, 0);
    ASSERT_TRUE (stored.isValid());
    ASSERT_NE (stored["data"].getBinaryData(), nullptr);
    EXPECT_EQ (*stored["data"].getBinaryData(), f.samplesGiven[0]);
    EXPECT_TRUE (f.samplesGiven[0].toString().startsWith ("RIFF"));
    EXPECT_EQ (plainValue (f.host.parameters, "s01_oscWaveform"), 5.0f);

    f.manager.loadPreset ("Sounds/Factory/Hihats/Hat Closed 01", 0);

    // The hat has no sample, so the stored entry loses its data and the sample given to sound 0 is
    // empty.
    EXPECT_FALSE (findStoredSample (f.host.parameters.state, 0).hasProperty ("data"));
    EXPECT_TRUE (f.samplesGiven[0].isEmpty());
    // Each of the two loads calls back for sound 0's sample, the removal included.
    EXPECT_EQ (f.calls, (std::vector<juce::String> { "sample 0", "sample 0" }));
}

// Values on their parameters' steps: once the parameter values are written
// back into the state, nothing reads as changed but, after a sound load, the
// kit that now holds another sound.
TEST (PresetLoadSave, EveryFactoryPresetLoadsWithoutMarkingChanges)
{
    ManagerFixture f;

    // Every factory key is loaded into sound 11; the file content decides whether it is applied as
    // a kit or as a sound.
    for (const auto& key : FactoryPresets::allKeys())
    {
        SCOPED_TRACE (key);
        f.manager.loadPreset (key, 11);
        f.host.parameters.copyState();

        // A kit leaves every flag clear; a sound preset leaves only the kit marked, since the kit
        // now holds another sound.
        EXPECT_EQ (flagsOf (f.manager), key.startsWith ("Kits/") ? juce::String (allClear) : juce::String ("K------------"));
        f.manager.loadPreset (key, 11);
    }
}
