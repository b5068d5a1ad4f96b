// Older preset folders tidied at start-up: factory copies removed, top-level
// kits moved into Kits, "Sounds_" moved into Sounds; a second start changes
// nothing.

#include "PresetTestSupport.h"
#include "presets/FactoryPresets.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{
using namespace presettest;
using Files = std::map<juce::String, juce::String>;

// Every caller passes a key that names an entry, so entryOfKey never gives -1 here.
juce::String factoryText (const juce::String& key)
{
    return FactoryPresets::textOfEntry (FactoryPresets::entryOfKey (key));
}

// Each parent folder is made first. The text is written as raw UTF-8 bytes, so the bytes on disk
// equal the text that filesBelow later compares.
void writeFiles (const Files& files)
{
    for (const auto& [path, text] : files)
    {
        const auto file = presetsRoot().getChildFile (path);
        file.getParentDirectory().createDirectory();
        file.replaceWithData (text.toRawUTF8(), text.getNumBytesAsUTF8());
    }
}

// Builds a preset manager, which tidies the folder as it starts.
Files afterStart()
{
    ParameterHost host;
    std::recursive_mutex stateLock;
    PresetManager manager (host.parameters, stateLock);
    // The listing is taken after the constructor has done its moves and while the manager still
    // exists.
    return filesBelow (presetsRoot());
}
} // namespace

TEST (Migration, OlderFoldersBeforeAndAfter)
{
    // Byte-exact copies of embedded presets, which is what start-up removes as factory copies.
    const auto rezodo = factoryText ("Kits/Factory/Default/Rezodo");
    const auto hatOpen = factoryText ("Sounds/Factory/Hihats/Hat Open 01");
    auto rezodoChanged = rezodo;
    // One character replaced at offset 60 keeps Rezodo's size but breaks the byte match, so
    // Kits/Deep/Rezodo.xml survives.
    rezodoChanged = rezodoChanged.replaceSection (60, 1, "#");

    // In the first row, exact Rezodo copies under Rezodo's own name go wherever they lie, while
    // Kits/Trap 01.xml with Rezodo's text stays. A top-level kit moves into Kits, or merges when
    // Kits holds equal text, and stays when the texts differ. A Sounds_ file loses everything up
    // to its first "__", and a legacy sound equal to its factory preset is removed.
    const struct
    {
        const char* situation;
        // before is written into an empty presets folder; after is the whole expected listing as
        // relative path to text.
        Files before, after;
    } rows[] = {
        { "factory copies anywhere, top-level kits, legacy sounds",
          {
              { "Kits/Rezodo.xml", rezodo },
              { "Kits/Deep/Rezodo.xml", rezodoChanged },
              { "Kits/Trap 01.xml", rezodo },
              { "Default__Rezodo.xml", rezodo },
              { "Old Kit.xml", "<Parameters/>" },
              { "Same.xml", "<Parameters>same</Parameters>" },
              { "Kits/Same.xml", "<Parameters>same</Parameters>" },
              { "Clash.xml", "<Parameters>root</Parameters>" },
              { "Kits/Clash.xml", "<Parameters>kits</Parameters>" },
              { "notes.txt", "not a preset" },
              { "Sounds_/Kicks__Kick 01.xml", "<ThwomperSound>1</ThwomperSound>" },
              { "Sounds_/Kicks/Kicks__Kick 02.xml", "<ThwomperSound>2</ThwomperSound>" },
              { "Sounds_/Plain.xml", "<ThwomperSound>plain</ThwomperSound>" },
              { "Sounds_/A__B__C.xml", "<ThwomperSound>abc</ThwomperSound>" },
              { "Sounds_/Hihats__Hat Open 01.xml", hatOpen },
          },
          {
              { "Kits/Deep/Rezodo.xml", rezodoChanged },
              { "Kits/Trap 01.xml", rezodo },
              { "Kits/Old Kit.xml", "<Parameters/>" },
              { "Kits/Same.xml", "<Parameters>same</Parameters>" },
              { "Clash.xml", "<Parameters>root</Parameters>" },
              { "Kits/Clash.xml", "<Parameters>kits</Parameters>" },
              { "notes.txt", "not a preset" },
              { "Sounds/Kick 01.xml", "<ThwomperSound>1</ThwomperSound>" },
              { "Sounds/Kicks/Kick 02.xml", "<ThwomperSound>2</ThwomperSound>" },
              { "Sounds/Plain.xml", "<ThwomperSound>plain</ThwomperSound>" },
              { "Sounds/B__C.xml", "<ThwomperSound>abc</ThwomperSound>" },
          } },
        { "other files keep the legacy folder",
          {
              { "Sounds_/Snare.xml", "<ThwomperSound/>" },
              { "Sounds_/kept/sample.wav", "RIFF" },
          },
          {
              { "Sounds/Snare.xml", "<ThwomperSound/>" },
              { "Sounds_/kept/sample.wav", "RIFF" },
          } },
        { "a legacy sound whose place is taken stays",
          {
              { "Sounds_/Snares__Snare.xml", "<ThwomperSound>old</ThwomperSound>" },
              { "Sounds/Snare.xml", "<ThwomperSound>new</ThwomperSound>" },
              { "Sounds_/Snares__Same.xml", "<ThwomperSound>same</ThwomperSound>" },
              { "Sounds/Same.xml", "<ThwomperSound>same</ThwomperSound>" },
          },
          {
              { "Sounds_/Snares__Snare.xml", "<ThwomperSound>old</ThwomperSound>" },
              { "Sounds/Snare.xml", "<ThwomperSound>new</ThwomperSound>" },
              { "Sounds/Same.xml", "<ThwomperSound>same</ThwomperSound>" },
          } },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.situation);
        EmptyPresetsFolder emptyFolder;
        writeFiles (row.before);

        EXPECT_EQ (afterStart(), row.after);
        EXPECT_EQ (afterStart(), row.after);   // the second start finds nothing to do

        // Sounds_ must be gone exactly when nothing is left in it; only the second and third rows
        // keep a file there.
        EXPECT_EQ (presetsRoot().getChildFile ("Sounds_").exists(), row.after.count ("Sounds_/kept/sample.wav") + row.after.count ("Sounds_/Snares__Snare.xml") > 0);
    }
}

// When a top-level kit cannot move because Kits holds a different file of that name, both files
// map to "Kits/Old Kit".
TEST (Migration, ATopLevelKitThatStaysIsListedTwice)
{
    EmptyPresetsFolder emptyFolder;
    writeFiles ({ { "Old Kit.xml", "<Parameters>root</Parameters>" }, { "Kits/Old Kit.xml", "<Parameters>kits</Parameters>" } });

    ParameterHost host;
    std::recursive_mutex stateLock;
    PresetManager manager (host.parameters, stateLock);

    const auto keys = manager.listPresetKeys();
    const int first = keys.indexOf ("Kits/Old Kit");
    ASSERT_GE (first, 0);
    // Assumes the two equal keys sit next to each other in the list.
    EXPECT_EQ (keys[first + 1], "Kits/Old Kit");
}

TEST (Migration, SymbolicLinkCyclesEndTheSearch)
{
    EmptyPresetsFolder emptyFolder;
    writeFiles ({ { "Kits/Drums/Deep.xml", "<Parameters/>" }, { "Sounds_/Hat.xml", "<ThwomperSound/>" } });
    // Kits/Drums/loop points back at Kits and Sounds_/loop at Sounds_, so a walk that follows
    // links would never end.
    ASSERT_TRUE (presetsRoot().getChildFile ("Kits").createSymbolicLink (presetsRoot().getChildFile ("Kits/Drums/loop"), true));
    ASSERT_TRUE (presetsRoot().getChildFile ("Sounds_").createSymbolicLink (presetsRoot().getChildFile ("Sounds_/loop"), true));

    ParameterHost host;
    std::recursive_mutex stateLock;
    PresetManager manager (host.parameters, stateLock);

    // Even with the cycle, the legacy sound still moves and the kit below Kits/Drums is still
    // listed.
    EXPECT_TRUE (presetsRoot().getChildFile ("Sounds/Hat.xml").existsAsFile());
    EXPECT_TRUE (manager.listPresetKeys().contains ("Kits/Drums/Deep"));
}

// User kits may be large (samples); start-up reads only a file that has the
// name and the size of a factory preset, which all others cannot be a copy of.
// A named pipe tells whether it was opened: its writer waits for a reader.
TEST (Migration, OnlyFilesThatCouldBeFactoryCopiesAreRead)
{
    EmptyPresetsFolder emptyFolder;
    writeFiles ({ { "Kits/Mine.xml", "<Parameters/>" } });
    // A pipe's reported size differs from this, so both names fail the size test: one has no
    // factory name and one has Rezodo's.
    const auto rezodoSize = factoryText ("Kits/Factory/Default/Rezodo").getNumBytesAsUTF8();

    for (const auto* name : { "Kits/Big Kit.xml", "Kits/Rezodo.xml" })
    {
        SCOPED_TRACE (name);
        const auto pipe = presetsRoot().getChildFile (name);
        // mkfifo makes a named pipe that only the owner can read and write.
        ASSERT_EQ (mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
        ASSERT_NE ((size_t) pipe.getSize(), rezodoSize);

        std::atomic<bool> testIsReading { false }, openedByStart { false };
        std::thread writer ([&]
        {
            // Opening for writing blocks until someone opens the pipe for reading: either the
            // start-up or the test's own read end below.
            const int fd = open (pipe.getFullPathName().toRawUTF8(), O_WRONLY);
            // If testIsReading is still false, the reader that released this open can only have
            // been the manager's start-up.
            openedByStart = ! testIsReading;
            close (fd);
        });

        {
            ParameterHost host;
            std::recursive_mutex stateLock;
            // The manager is built and destroyed inside this block, so its start-up is over before
            // the test opens the read end.
            PresetManager manager (host.parameters, stateLock);
        }

        // The read end stays open until the writer has opened its end: a
        // writer scheduled late would otherwise wait for a reader for ever.
        testIsReading = true;
        // With O_NONBLOCK this open returns at once without a writer, and it releases the writer
        // thread if start-up never opened the pipe.
        const int readEnd = open (pipe.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK);
        writer.join();
        close (readEnd);

        EXPECT_FALSE (openedByStart.load());
        // Removing the pipe leaves only Kits/Mine.xml for the next name's start-up.
        pipe.deleteFile();
    }
}
