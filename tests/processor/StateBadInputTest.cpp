// State blocks that are malformed, forged or hostile: no crash, no allocation
// that the block's bytes do not justify, and nothing changes.

#include "HostileTexts.h"
#include "tests/processor/HostileAudioFiles.h"
#include "tests/support/PeakMemory.h"
#include "StateTestSupport.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

namespace
{
using namespace statetest;

const juce::MemoryBlock& toneWav()
{
    static const auto wav = wavBytes (testTone (2, 400, 44100.0), 44100.0, 16);
    return wav;
}

size_t chunkOffset (const juce::MemoryBlock& wav, const char* id)
{
    for (size_t i = 12; i + 4 <= wav.getSize(); ++i)
        if (std::memcmp (static_cast<const char*> (wav.getData()) + i, id, 4) == 0)
            return i;

    throw std::runtime_error ("chunk not found");
}

juce::MemoryBlock withLittleEndian (juce::MemoryBlock wav, size_t offset, juce::uint32 value, int bytes)
{
    for (int b = 0; b < bytes; ++b)
        static_cast<juce::uint8*> (wav.getData())[offset + (size_t) b] = (juce::uint8) (value >> (8 * b));

    return wav;
}

juce::MemoryBlock withChunkBeforeData (const char* id, juce::uint32 claimedLength)
{
    const auto& wav = toneWav();
    const auto data = chunkOffset (wav, "data");
    juce::MemoryBlock forged (wav.getData(), data);
    forged.append (id, 4);
    forged.append ("\0\0\0\0", 4);
    forged = withLittleEndian (forged, data + 4, claimedLength, 4);
    forged.append (static_cast<const char*> (wav.getData()) + data, wav.getSize() - data);
    return forged;
}

// A processor with a sample, a renamed sound, a running transport: something
// for a bad block to spoil.
void giveItAState (ThwomperV2AudioProcessor& processor)
{
    importTone (processor, 1, 2, 400, 44100.0);
    processor.renameSound (2, "Before");
    processor.noteMap[3] = 8;
    processor.setStep (0, 0, 0, true, 0.5f);
    processor.playing = true;
}

using BlockMaker = std::function<juce::MemoryBlock (const juce::MemoryBlock& validBlock, juce::XmlElement& state)>;

juce::MemoryBlock withSampleData (juce::XmlElement& state, const juce::String& base64)
{
    auto* sample = state.getChildByName ("Samples")->getChildByName ("Sample");
    sample->setAttribute ("base64:data", base64);
    return blockFromXml (state);
}


juce::String nested (int depth)
{
    return juce::String::repeatedString ("<a>", depth) + juce::String::repeatedString ("</a>", depth);
}

juce::MemoryBlock withBodyText (const juce::MemoryBlock& valid, const juce::String& extra)
{
    auto text = juce::String::fromUTF8 (static_cast<const char*> (valid.getData()) + 8, (int) valid.getSize() - 9);
    return blockFromText (text.replace ("</Parameters>", extra + "</Parameters>"));
}

struct BadBlock
{
    const char* name;
    BlockMaker make;
};

TEST (StateBadInput, RejectedBlocksChangeNothing)
{
    const BadBlock cases[] = {
        { "bad marker", [] (auto valid, auto&) { static_cast<char*> (valid.getData())[3] = '?'; return valid; } },
        { "length field 0", [] (auto valid, auto&) { return withLittleEndian (valid, 4, 0, 4); } },
        { "negative length field", [] (auto valid, auto&) { return withLittleEndian (valid, 4, 0x80000000u, 4); } },
        { "header only", [] (auto valid, auto&) { return juce::MemoryBlock (valid.getData(), 8); } },
        { "truncated", [] (auto valid, auto&) { return juce::MemoryBlock (valid.getData(), valid.getSize() / 2); } },
        { "truncated mid-sample", [] (auto valid, auto&) {
              const auto text = juce::String::fromUTF8 (static_cast<const char*> (valid.getData()) + 8, (int) valid.getSize() - 9);
              return juce::MemoryBlock (valid.getData(), (size_t) (8 + text.indexOf ("base64:data") + 40)); } },
        { "broken UTF-8", [] (auto valid, auto&) {
              const auto text = juce::String::fromUTF8 (static_cast<const char*> (valid.getData()) + 8, (int) valid.getSize() - 9);
              static_cast<juce::uint8*> (valid.getData())[8 + text.indexOf ("velocities=") + 20] = 0xac;
              return valid; } },
        { "not XML", [] (auto, auto&) { return blockFromText ("Parameters"); } },
        { "another root tag", [] (auto, auto& state) { state.setTagName ("Kit"); return blockFromXml (state); } },
        { "negative base64 count", [] (auto, auto& state) { return withSampleData (state, "-1.AAAA"); } },
        { "huge base64 count", [] (auto, auto& state) { return withSampleData (state, "2000000000.AAAA"); } },
        { "base64 count beyond its text", [] (auto, auto& state) {
              const auto text = toneWav().toBase64Encoding();
              return withSampleData (state, juce::String (toneWav().getSize() + 100) + text.fromFirstOccurrenceOf (".", true, false)); } },
        { "base64 count with a sign", [] (auto, auto& state) {
              return withSampleData (state, "+" + toneWav().toBase64Encoding()); } },
        { "huge base64 count elsewhere", [] (auto valid, auto&) {
              return withBodyText (valid, "<Extra base64:blob=\"2000000000.A\"/>"); } },
        { "entity declarations", [] (auto valid, auto&) {
              auto text = juce::String::fromUTF8 (static_cast<const char*> (valid.getData()) + 8, (int) valid.getSize() - 9);
              const juce::String doctype ("<!DOCTYPE Parameters [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                                          "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>");
              return blockFromText (text.replaceFirstOccurrenceOf ("<Parameters", doctype + "<Parameters")
                                        .replace ("name=\"Before\"", "name=\"&d;\"")); } },
        { "lower-case doctype", [] (auto valid, auto&) { return withBodyText (valid, "<!doctype x>"); } },
        { "entity declaration alone", [] (auto valid, auto&) { return withBodyText (valid, "<!ENTITY x \"y\">"); } },
        { "deep nesting", [] (auto valid, auto&) { return withBodyText (valid, nested (100000)); } },
        { "nesting just too deep", [] (auto valid, auto&) { return withBodyText (valid, nested (32)); } },
        { "a flood of elements", [] (auto valid, auto&) { return withBodyText (valid, juce::String::repeatedString ("<a/>", 70000)); } },
        { "unterminated tag", [] (auto valid, auto&) { return withBodyText (valid, "<Extra a=\"1\""); } },
        { "quoted markup hiding depth", [] (auto valid, auto&) {
              return withBodyText (valid, juce::String::repeatedString ("<a b=\"/>\">", 100000)); } },
        { "the block that hung the framework's parser", [] (auto, auto&) { return hostile::hangingStateBlock(); } },
        { "an exponent that overflows the framework's number reader", [] (auto valid, auto&) {
              return withBodyText (valid, "<PARAM id=\"s01_oscPitch\" value=\"6661e9996600000004457\"/>"); } },
        { "an integer whose negation overflows the framework's reader", [] (auto valid, auto&) {
              return withBodyText (valid, "<Extra index=\"-2147483648\"/>"); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ThwomperV2AudioProcessor processor;
        giveItAState (processor);
        const auto before = observe (processor);
        auto state = stateXmlOf (processor);
        const auto bad = c.make (before.block, *state);

        restore (processor, bad);
        EXPECT_TRUE (observe (processor) == before);
    }
}

// Stored sample data that gives no sample, and why: forged WAVs, bytes that
// are no WAV, and the crafted files (only a WAV is stored as a sample).
struct NoSample
{
    juce::String name;
    juce::MemoryBlock wav;
    SampleImport why;
};

std::vector<NoSample> storedSamplesThatAreNoSamples()
{
    const auto fmt = chunkOffset (toneWav(), "fmt ");
    const auto data = chunkOffset (toneWav(), "data");
    std::vector<NoSample> cases {
        { "WAV data claiming 4 GB", withLittleEndian (toneWav(), data + 4, 0xfffffff0u, 4), SampleImport::damaged },
        { "WAV with 65535 channels", withLittleEndian (toneWav(), fmt + 10, 65535, 2), SampleImport::undecodable },
        { "WAV with 9 channels", withLittleEndian (toneWav(), fmt + 10, 9, 2), SampleImport::tooManyChannels },
        { "WAV at 1 Hz", withLittleEndian (toneWav(), fmt + 12, 1, 4), SampleImport::unsupportedRate },
        { "WAV metadata chunk claiming 4 GB", withChunkBeforeData ("smpl", 0xfffffff0u), SampleImport::undecodable },
        { "WAV cut short", juce::MemoryBlock (toneWav().getData(), toneWav().getSize() / 2), SampleImport::damaged },
        { "sample that is not WAV", juce::MemoryBlock ("garbage bytes here", 18), SampleImport::notAudio },
        { "empty sample", {}, SampleImport::notAudio },
    };

    for (auto& crafted : hostile::craftedFilesStoredAsNoSample())
        cases.push_back ({ crafted.name, crafted.bytes, crafted.why });

    return cases;
}

// A block whose sample gives no sample restores all the rest; the sound is
// left without a sample, the state stores none for it, and the processor
// keeps why for the editor. In little time and memory beside the block's size.
TEST (StateBadInput, ABlockWhoseSampleIsNoSampleRestoresTheRest)
{
    ThwomperV2AudioProcessor source;
    giveItAState (source);
    importTone (source, 4, 1, 300, 48000.0);
    source.renameSound (2, "Restored");

    for (const auto& [name, wav, why] : storedSamplesThatAreNoSamples())
    {
        SCOPED_TRACE (name);
        auto state = stateXmlOf (source);
        state->getChildByName ("Samples")->getChildByAttribute ("voiceIndex", "1")->setAttribute ("base64:data", wav.toBase64Encoding());
        const auto block = blockFromXml (*state);

        ThwomperV2AudioProcessor processor;
        importTone (processor, 1, 1, 200, 44100.0);
        double seconds = 0.0;
        const auto grown = peakmemory::growthOf ([&] { seconds = hostile::cpuSecondsOf ([&] { restore (processor, block); }); });

        // A block's text beyond the hostile texts' length costs what the
        // guarded XML reader's own tests bound (the WAV of empty chunks
        // makes a block of 13 MB); here the sample's decoding is bounded.
        if (block.getSize() <= hostile::testBytes)
        {
            EXPECT_LT (seconds, hostile::testSeconds);
            EXPECT_LT (grown, 4 * (long long) block.getSize() + (32 << 20));
        }

        EXPECT_EQ (processor.getSoundName (2), "Restored");
        EXPECT_EQ (processor.noteMap[3].load(), 8);
        EXPECT_EQ (heldSample (processor.sounds[4]).frames, 300);
        EXPECT_EQ (heldSample (processor.sounds[1]).channels, 0);

        const auto stored = storedSamples (*stateXmlOf (processor));
        EXPECT_TRUE (stored.count (1) == 0 || stored.at (1).isEmpty());
        EXPECT_EQ (stored.at (4), storedSamples (*stateXmlOf (source)).at (4));

        const auto dropped = processor.takeDroppedSamples();
        ASSERT_EQ (dropped.size(), 1u);
        EXPECT_EQ (dropped[0].soundIndex, 1);
        EXPECT_EQ (dropped[0].why, why);
        EXPECT_TRUE (processor.takeDroppedSamples().empty()) << "taken once";
    }
}

// Each family of hostile texts, grown to a megabyte, is restored or refused
// well within the bound.
TEST (StateBadInput, HostileTextsAreRestoredInTimeThatGrowsWithTheirLength)
{
    ThwomperV2AudioProcessor processor;

    for (const auto& family : hostile::families())
    {
        SCOPED_TRACE (family.name);
        const auto block = hostile::stateBlock (hostile::document (family, hostile::testBytes));
        EXPECT_LT (hostile::cpuSecondsOf ([&] { restore (processor, block); }), hostile::testSeconds);
    }
}

// Each piece of a list is read by a bounded reader: the sound first piece
// is taken, the hostile one falls back or is clamped, and reading stays
// within the bound (the sanitizer builds report any overflow).
TEST (StateBadInput, NumberListsWithOverflowingPiecesAreReadPieceByPiece)
{
    for (const auto& list : hostile::overflowingNumberLists())
    {
        SCOPED_TRACE (juce::String (list.attribute) + " " + juce::String (list.text.substr (0, 40)));
        ThwomperV2AudioProcessor processor;
        auto state = stateXmlOf (processor);
        auto* sequencer = state->getChildByName ("Sequencer");
        ASSERT_NE (sequencer, nullptr);
        auto* target = juce::String (list.attribute) == "songChain" ? sequencer : sequencer->getFirstChildElement()->getFirstChildElement();
        target->setAttribute (list.attribute, juce::String (list.text));
        const auto block = blockFromXml (*state);

        EXPECT_LT (hostile::cpuSecondsOf ([&] { restore (processor, block); }), hostile::testSeconds);

        expectSoundFirstPieceAndNothingOutOfRange (processor, list);
    }
}

TEST (StateBadInput, NestingWithinTheLimitIsRead)
{
    ThwomperV2AudioProcessor processor;
    const auto valid = stateBlockOf (processor);
    processor.renameSound (0, "Changed");

    // The root and 31 more levels: 32 deep.
    restore (processor, withBodyText (valid, nested (31)));
    EXPECT_NE (processor.getSoundName (0), "Changed");
}

TEST (StateBadInput, NonFiniteParameterValuesTakeTheDefault)
{
    for (const char* value : { "nan", "inf", "-inf", "1e99" })
    {
        SCOPED_TRACE (value);
        ThwomperV2AudioProcessor processor;
        auto* pitch = processor.parameters.getParameter ("s02_oscPitch");
        pitch->setValueNotifyingHost (0.9f);

        auto state = stateXmlOf (processor);

        for (auto* param : state->getChildWithTagNameIterator ("PARAM"))
            if (param->getStringAttribute ("id") == "s02_oscPitch")
                param->setAttribute ("value", value);

        restore (processor, blockFromXml (*state));

        EXPECT_FLOAT_EQ (pitch->getValue(), pitch->getDefaultValue());
        const auto* live = processor.parameters.getRawParameterValue ("s02_oscPitch");
        EXPECT_TRUE (std::isfinite (live->load()));
        EXPECT_TRUE (std::isfinite ((float) processor.parameters.state.getChildWithProperty ("id", "s02_oscPitch")["value"]));
    }
}

// The framework would bind a parameter to the last child of the root with its
// "id", whatever that child's tag: the value came from the wrong element, and
// when that element was one a save rewrites, the next save lost the binding.
// Only "PARAM" elements count; the parameter keeps its own element's value
// through every later save and restore.
TEST (StateBadInput, ParameterIdsOnOtherElementsAreIgnored)
{
    for (const char* tag : { "Other", "MidiMapping", "Sequencer", "SoundMetadata" })
    for (const char* value : { "", "0.1", "nan" })
    {
        SCOPED_TRACE (juce::String (tag) + " value \"" + value + "\"");
        ThwomperV2AudioProcessor processor;
        auto* pitch = processor.parameters.getParameter ("s02_oscPitch");
        pitch->setValueNotifyingHost (0.9f);

        auto state = stateXmlOf (processor);
        auto* element = state->getChildByName (tag);

        if (element == nullptr)
            element = state->createNewChildElement (tag);

        element->setAttribute ("id", "s02_oscPitch");

        if (*value != 0)
            element->setAttribute ("value", value);

        processor.parameters.getParameter ("s02_oscPitch")->setValueNotifyingHost (0.2f);
        restore (processor, blockFromXml (*state));
        EXPECT_FLOAT_EQ (pitch->getValue(), 0.9f);

        const auto saved = stateBlockOf (processor);
        ThwomperV2AudioProcessor restored;
        restore (restored, saved);
        EXPECT_FLOAT_EQ (restored.parameters.getParameter ("s02_oscPitch")->getValue(), 0.9f);
        EXPECT_EQ (stateBlockOf (restored), saved);
    }
}

// A FLAC file of a short tone whose header claims 2^24 - 1 frames: the reader
// would give that many, silence after the tone.
juce::MemoryBlock flacClaimingAllFrames (const juce::File& folder)
{
    juce::FlacAudioFormat flac;
    juce::MemoryBlock bytes;
    writeAudioFile (folder.getChildFile ("tone.flac"), flac, testTone (1, 400, 44100.0), 44100.0, 16).loadFileAsData (bytes);

    // The 36-bit frame count of the stream info block starts 4 bits into its 14th byte.
    auto* info = static_cast<juce::uint8*> (bytes.getData()) + 8;
    info[13] &= 0xf0;
    info[14] = 0x00;
    info[15] = info[16] = info[17] = 0xff;
    return bytes;
}

// A file found by fuzzing.
juce::MemoryBlock fuzzFinding (const char* name)
{
    juce::MemoryBlock bytes;
    juce::File (THWOMPER_FUZZ_FINDINGS).getChildFile (name).loadFileAsData (bytes);
    return bytes;
}

// Blocks found by fuzzing whose element names spell a character in an
// overlong form: the framework's strings wrote such a name one byte shorter
// than they read it, so every save and restore cut another character off.
// And a block whose MIDI mapping element names a parameter by its "id": the
// parameter was bound to that element, which the next save rewrote.
TEST (StateBadInput, FuzzFoundBlocksSaveTheSameBytesOnceRestored)
{
    for (const char* name : { "state-overlong-utf8-name.bin", "state-overlong-utf8-and-stray-lead.bin",
                              "state-parameter-id-on-midi-mapping.bin" })
    {
        SCOPED_TRACE (name);
        const auto block = fuzzFinding (name);
        ASSERT_GT (block.getSize(), 300u);

        ThwomperV2AudioProcessor processor;
        restore (processor, block);
        const auto saved = stateBlockOf (processor);
        restore (processor, saved);
        EXPECT_EQ (stateBlockOf (processor), saved);
    }
}

TEST (StateBadInput, ForgedFilesImportNothing)
{
    ScratchFolder scratch;
    const auto fmt = chunkOffset (toneWav(), "fmt ");
    const auto data = chunkOffset (toneWav(), "data");
    const std::pair<const char*, juce::MemoryBlock> files[] = {
        { "huge.wav", withLittleEndian (toneWav(), data + 4, 0xfffffff0u, 4) },
        { "channels.wav", withLittleEndian (toneWav(), fmt + 10, 65535, 2) },
        { "chunk.wav", withChunkBeforeData ("cue ", 0xfffffff0u) },
        { "empty.wav", {} },
        { "claims.flac", flacClaimingAllFrames (scratch.folder) },
        // An MP3 frame whose intensity-stereo bands make the framework's
        // decoder write past its buffer (within the decoder object).
        { "overrun.mp3", fuzzFinding ("mp3-intensity-stereo-overrun.mp3") },
        // An extensible format chunk claiming 25,608 channels: the framework's
        // reader names them past its last channel name (undefined behaviour).
        { "extensible.wav", fuzzFinding ("wav-extensible-channel-count.wav") },
        // Marker chunks claiming 65,523 markers in 18 bytes, 64,768 in none:
        // the framework's reader read them all, past the chunk's end (seconds
        // under the sanitizers).
        { "markers.aiff", fuzzFinding ("aiff-marker-count.aiff") },
        { "markers-in-empty-chunk.aiff", fuzzFinding ("aiff-marker-count-in-empty-chunk.aiff") },
    };
    ASSERT_GT (files[5].second.getSize(), 1000u);
    ASSERT_GT (files[6].second.getSize(), 500u);

    ThwomperV2AudioProcessor processor;
    giveItAState (processor);
    const auto before = observe (processor);

    for (const auto& [name, bytes] : files)
    {
        SCOPED_TRACE (name);
        const auto file = scratch.folder.getChildFile (name);
        file.replaceWithData (bytes.getData(), bytes.getSize());
        EXPECT_LT (hostile::cpuSecondsOf ([&] { EXPECT_NE (processor.loadSampleFile (1, file), SampleImport::loaded); }), hostile::testSeconds);
        processor.loadSampleFromWav (1, bytes.isEmpty() ? juce::MemoryBlock ("x", 1) : bytes);
        EXPECT_TRUE (observe (processor) == before);
    }
}

// A WAV of 1,200,000 empty chunks (9.6 MB) took seconds of system calls to
// check, two for each chunk; a 64 KB FLAC claiming 8 channels of 16,777,215
// frames was decoded (783 MB) before it was found too big for the state. Both
// now cost little time and memory beside their size: the decoder gives up on
// the WAV's chunks (it reads at most some 16,000 before the audio; the WAV is
// one of the crafted files), the FLAC is refused unread. So are the other
// crafted files, read or refused.
TEST (StateBadInput, ImportCostsStayInProportionToTheFile)
{
    struct File
    {
        juce::String name;
        juce::MemoryBlock bytes;
        SampleImport outcome;
    };
    std::vector<File> files { { "claims 8 channels.flac", hostile::flacClaimingFrames (8, 16777215, 64 * 1024), SampleImport::overLimits } };
    ASSERT_LT (files[0].bytes.getSize(), 70000u);

    for (auto& crafted : hostile::craftedSampleFiles())
        files.push_back ({ crafted.name, crafted.bytes, crafted.outcome });

    ScratchFolder scratch;
    ThwomperV2AudioProcessor processor;

    for (const auto& [name, bytes, outcome] : files)
    {
        SCOPED_TRACE (name);
        const auto file = scratch.folder.getChildFile (name);
        file.replaceWithData (bytes.getData(), bytes.getSize());
        SampleImport result {};
        double seconds = 0.0;
        const auto grown = peakmemory::growthOf ([&] { seconds = hostile::cpuSecondsOf ([&] { result = processor.loadSampleFile (1, file); }); });

        EXPECT_EQ (result, outcome);
        EXPECT_LT (seconds, hostile::testSeconds);
        EXPECT_LT (grown, 4 * (long long) bytes.getSize() + (32 << 20));
    }
}
} // namespace
