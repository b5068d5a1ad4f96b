// Sample import from real files in a temporary folder, the WAV bytes the state
// keeps, and what a restored state plays.

#include "StateTestSupport.h"
#include "tests/processor/HostileAudioFiles.h"
#include "state/StateLimits.h"
#include "tests/engine/RenderHarness.h"
#include "tests/support/SignalPeak.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <gtest/gtest.h>

#include <cmath>

#include <unistd.h>

namespace
{
using namespace statetest;

// Both processors in the restore test are prepared at this rate, so the two renders can be
// compared sample by sample.
constexpr double renderRate = 48000.0;

// Starts from enginetest::cleanSine and sets oscWaveform to 5 and oscPitch to 60. renderHit
// applies these settings to every sound it renders.
SoundParams playsTheSample()
{
    SoundParams p = enginetest::cleanSine();
    p.oscWaveform = 5;
    p.oscPitch = 60.0f;
    return p;
}

// Prepares the sound, then applies playsTheSample. It renders one hit at sample 0 for 4000 samples
// and keeps only the left channel.
std::vector<float> renderHit (Sound& sound)
{
    sound.prepare (renderRate);
    sound.SetParams (playsTheSample());
    return enginetest::render (sound, { enginetest::hitAt (0) }, 4000).left;
}

// Takes the largest absolute per-sample difference over every channel and sample of a. b is read
// at a's sizes, so it must have at least as many channels and samples. If a is empty, the result
// is 0.
float largestDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    float largest = 0.0f;

    for (int c = 0; c < a.getNumChannels(); ++c)
        for (int i = 0; i < a.getNumSamples(); ++i)
            largest = std::max (largest, std::abs (a.getSample (c, i) - b.getSample (c, i)));

    return largest;
}

// Holds what a stored WAV header says. All fields stay zero when the bytes are not a readable WAV.
struct StoredWav
{
    int channels = 0, bits = 0;
    double rate = 0.0;
    juce::int64 frames = 0;
};

// Reads the block with JUCE's WAV reader. The reader is given ownership of the stream (the true
// argument), and the stream reads from wav in place. A block the reader rejects gives an all-zero
// StoredWav, which then fails every field check.
StoredWav describe (const juce::MemoryBlock& wav)
{
    std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (new juce::MemoryInputStream (wav, false), true));

    if (reader == nullptr)
        return {};

    return { (int) reader->numChannels, (int) reader->bitsPerSample, reader->sampleRate, reader->lengthInSamples };
}

// A .wav extension picks the WAV writer; any other extension picks AIFF. The bits, channels and
// rate are those the file is written with.
struct ImportCase
{
    const char* extension;
    int bits, channels;
    double rate;
};

// Each case goes into its own sound index. By the end, the state should hold one stored sample per
// case.
TEST (SampleImport, FilesLoadIntoTheSoundAndTheStateKeeps16BitWav)
{
    // Covers 16 and 24 bits, mono and stereo, 44.1 and 48 kHz, and the WAV, .aif and .aiff
    // containers.
    const ImportCase cases[] = {
        { ".wav", 16, 1, 44100.0 }, { ".wav", 16, 2, 48000.0 }, { ".wav", 24, 1, 48000.0 },
        { ".wav", 24, 2, 44100.0 }, { ".wav", 24, 2, 48000.0 }, { ".aif", 16, 2, 44100.0 },
        { ".aiff", 24, 1, 48000.0 },
    };

    ScratchFolder scratch;
    ThwomperV2AudioProcessor processor;
    int soundIndex = 0;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.extension) + " " + juce::String (c.bits) + " bit, " + juce::String (c.channels)
                      + " channels, " + juce::String (c.rate));
        // Each case gets a different frame count (3000, 3001, …). A frame check therefore cannot
        // pass by matching an earlier import.
        const int frames = 3000 + soundIndex;
        const auto tone = testTone (c.channels, frames, c.rate);
        juce::WavAudioFormat wav;
        juce::AiffAudioFormat aiff;
        // The cast gives both arms of the conditional the same reference type. The format objects
        // live until the end of the loop body, past the write.
        juce::AudioFormat& format = juce::String (c.extension) == ".wav" ? (juce::AudioFormat&) wav : aiff;
        const auto file = writeAudioFile (scratch.folder.getChildFile ("tone" + juce::String (soundIndex) + c.extension),
                                          format, tone, c.rate, c.bits);

        processor.loadSampleFile (soundIndex, file);

        // The sound plays the file at the file's own precision.
        const auto playing = processor.sounds[(size_t) soundIndex].getLatestSample();
        ASSERT_NE (playing, nullptr);
        ASSERT_EQ (playing->getNumChannels(), c.channels);
        ASSERT_EQ (playing->getNumSamples(), frames);
        // The tolerance is 2^(1 − bits), one step of a signed value in [−1, 1) at the file's
        // depth: about 3.05e-5 at 16 bits and 1.19e-7 at 24 bits. A sound that held only the
        // state's 16-bit copy would fail the 24-bit cases.
        EXPECT_LE (largestDifference (*playing, tone), std::ldexp (1.0f, 1 - c.bits));

        // Whatever the file's depth or container, the state keeps a 16-bit WAV with the file's
        // channel count, rate and frame count.
        const auto stored = storedSamples (*stateXmlOf (processor));
        ASSERT_EQ (stored.count (soundIndex), 1u);
        const auto described = describe (stored.at (soundIndex));
        EXPECT_EQ (described.bits, 16);
        EXPECT_EQ (described.channels, c.channels);
        EXPECT_EQ (described.rate, c.rate);
        EXPECT_EQ (described.frames, frames);
        ++soundIndex;
    }

    // There is one stored entry per imported sound: imports to different indices never replace
    // each other.
    EXPECT_EQ (storedSamples (*stateXmlOf (processor)).size(), (size_t) soundIndex);
}

// A compressed file may claim no more samples than maxSamplesPerCompressedByte
// for each of its bytes; real files, even of a click and ten seconds of
// silence on eight channels, hold fewer than half that.
TEST (SampleImport, CompressedFilesLoad)
{
    ScratchFolder scratch;
    ThwomperV2AudioProcessor processor;
    juce::FlacAudioFormat flac;
    juce::OggVorbisAudioFormat ogg;
    // Ten seconds at 44100 Hz (441000 frames) of silence, except 0.5 on the first sample of each
    // channel. Audio like this compresses to very few bytes per sample.
    const auto clickThenSilence = [] (int channels)
    {
        juce::AudioBuffer<float> audio (channels, 441000);
        audio.clear();

        for (int c = 0; c < channels; ++c)
            audio.setSample (c, 0, 0.5f);

        return audio;
    };
    // Each case holds its format by reference to flac or ogg above, so those must outlive cases.
    const struct
    {
        const char* name;
        juce::AudioFormat& format;
        juce::AudioBuffer<float> audio;
    } cases[] = {
        { "tone.flac", flac, testTone (2, 3000, 44100.0) },
        { "click.flac", flac, clickThenSilence (1) },
        { "click, 8 channels.flac", flac, clickThenSilence (8) },
        { "tone.ogg", ogg, testTone (2, 3000, 44100.0) },
        { "click.ogg", ogg, clickThenSilence (1) },
        { "click, 8 channels.ogg", ogg, clickThenSilence (8) },
    };

    for (int i = 0; i < (int) std::size (cases); ++i)
    {
        SCOPED_TRACE (cases[i].name);
        const auto& audio = cases[i].audio;
        const auto file = writeAudioFile (scratch.folder.getChildFile (cases[i].name), cases[i].format, audio, 44100.0, 16);
        // Checks the test's own files first. Bytes × maxSamplesPerCompressedByte must exceed twice
        // the samples the file holds. For eight channels that is 2 × 8 × 441000 = 7056000 samples,
        // so each file stays under half the limit.
        ASSERT_GT (file.getSize() * maxSamplesPerCompressedByte, 2 * (juce::int64) audio.getNumSamples() * audio.getNumChannels());

        // Each case imports into sound i, so no case replaces another's sample.
        EXPECT_EQ (processor.loadSampleFile (i, file), SampleImport::loaded);
        EXPECT_EQ (heldSample (processor.sounds[(size_t) i]).channels, audio.getNumChannels());
        EXPECT_EQ (heldSample (processor.sounds[(size_t) i]).frames, audio.getNumSamples());
    }
}

// At a constant bit rate and in free format (frames of any length, found by
// the distance between them).
TEST (SampleImport, Mp3FilesLoad)
{
    ScratchFolder scratch;
    // One second of stereo 16-bit tone at 44100 Hz, used as lame's input. The temporary
    // WavAudioFormat lives until the end of the full expression, which covers the write.
    const auto source = writeAudioFile (scratch.folder.getChildFile ("tone.wav"), *std::make_unique<juce::WavAudioFormat>(),
                                        testTone (2, 44100, 44100.0), 44100.0, 16);
    // Two lame argument sets: a constant 128 kbit/s, and free format at 320 kbit/s.
    const juce::StringArray encodings[] = { { "-b", "128" }, { "--freeformat", "-b", "320" } };
    ThwomperV2AudioProcessor processor;

    for (const auto& encoding : encodings)
    {
        SCOPED_TRACE (encoding.joinIntoString (" "));
        // A fresh name for each encoding, so the second pass never decodes the first pass's file.
        const auto mp3 = scratch.folder.getNonexistentChildFile ("tone", ".mp3");
        juce::StringArray command { "lame", "--quiet" };
        command.addArray (encoding);
        command.addArray ({ source.getFullPathName(), mp3.getFullPathName() });

        juce::ChildProcess lame;
        // The test fails outright when lame cannot be started, rather than skipping the MP3 cases.
        ASSERT_TRUE (lame.start (command)) << "lame is installed by scripts/install-dependencies.sh";
        // Waits up to 30 seconds. A nonzero exit code then fails the case before any import.
        lame.waitForProcessToFinish (30000);
        ASSERT_EQ (lame.getExitCode(), 0u);

        EXPECT_EQ (processor.loadSampleFile (7, mp3), SampleImport::loaded);

        const auto playing = processor.sounds[7].getLatestSample();
        ASSERT_NE (playing, nullptr);
        EXPECT_EQ (playing->getNumChannels(), 2);
        // Only a lower bound on the length. An MP3 decode can carry encoder padding beyond the
        // 44100 source frames.
        EXPECT_GE (playing->getNumSamples(), 44100);
        // The decoded audio must reach above 0.5 somewhere, so a decode that yields silence fails.
        EXPECT_GT (playing->getMagnitude (0, 0, playing->getNumSamples()), 0.5f);

        const auto described = describe (storedSamples (*stateXmlOf (processor)).at (7));
        EXPECT_EQ (described.bits, 16);
        EXPECT_EQ (described.channels, 2);
        EXPECT_EQ (described.rate, 44100.0);
        // The stored WAV has exactly as many frames as the sound plays, whatever padding the
        // decoder added.
        EXPECT_EQ (described.frames, playing->getNumSamples());
    }
}

// The containers and depths the fuzzing starts from (the committed seeds,
// each a small file): what becomes of each. Depths below a byte's multiple
// are read from their containers; float at 16 bits, frames wider than 32
// bits a sample, data before the format and more chunks before the audio
// than the decoder reads are refused; frames of MPEG silence are silence.
TEST (SampleImport, SeedFilesLoadOrAreRefusedWithWhy)
{
    // Cases refused or found silent expect 0 channels and 0 frames: sound 2 then holds nothing.
    const struct
    {
        const char* seed;
        SampleImport outcome;
        int channels, frames;
    } cases[] = {
        { "pcm-8.wav", SampleImport::loaded, 1, 160 },
        { "pcm-12-stereo.wav", SampleImport::loaded, 2, 160 },
        { "pcm-20.wav", SampleImport::loaded, 1, 160 },
        { "tone-24-stereo.wav", SampleImport::loaded, 2, 300 },
        { "pcm-32.wav", SampleImport::loaded, 1, 160 },
        { "float-32.wav", SampleImport::loaded, 1, 160 },
        { "float-64.wav", SampleImport::loaded, 2, 160 },
        { "float-16-extensible.wav", SampleImport::undecodable, 0, 0 },
        { "extensible-odd-mask.wav", SampleImport::loaded, 3, 160 },
        { "extensible-24-in-32.wav", SampleImport::loaded, 2, 160 },
        { "list-adtl-cue-smpl.wav", SampleImport::loaded, 1, 160 },
        { "labels-claiming-4-gb.wav", SampleImport::loaded, 1, 160 },
        { "data-before-fmt.wav", SampleImport::undecodable, 0, 0 },
        { "rf64-24-stereo.wav", SampleImport::loaded, 2, 160 },
        { "rf64-open-list.wav", SampleImport::undecodable, 0, 0 },
        { "wave64-16.w64.wav", SampleImport::loaded, 1, 160 },
        { "aiff-8.aiff", SampleImport::loaded, 1, 160 },
        { "aiff-12.aiff", SampleImport::loaded, 1, 160 },
        { "aiff-24-stereo.aiff", SampleImport::loaded, 2, 160 },
        { "aifc-sowt.aifc", SampleImport::loaded, 1, 160 },
        { "aifc-fl32.aifc", SampleImport::loaded, 1, 160 },
        { "aifc-fl64.aifc", SampleImport::loaded, 1, 160 },
        { "aiff-mark-comt-inst.aiff", SampleImport::loaded, 1, 160 },
        { "aiff-comments-claimed.aiff", SampleImport::undecodable, 0, 0 },
        { "aiff-wide-frames.aiff", SampleImport::undecodable, 0, 0 },
        { "flac-8.flac", SampleImport::loaded, 1, 300 },
        { "flac-24-stereo.flac", SampleImport::loaded, 2, 300 },
        { "opus-tone.ogg", SampleImport::loaded, 1, 2400 },
        { "ogg-damaged-setup-header.ogg", SampleImport::undecodable, 0, 0 },
        { "mp3-free-format-tone.mp3", SampleImport::loaded, 1, 3456 },
        { "mp3-id3v2-tone.mp3", SampleImport::loaded, 1, 4608 },
        { "mpeg-layer1.mp3", SampleImport::silent, 0, 0 },
        { "mpeg-layer2.mp3", SampleImport::silent, 0, 0 },
        { "mpeg-free-format-empty-frames.mp3", SampleImport::silent, 0, 0 },
    };

    // THWOMPER_AUDIO_SEEDS names the folder of seed files. It is compared as a path, not read as
    // text.
    const juce::File seeds (THWOMPER_AUDIO_SEEDS);
    ThwomperV2AudioProcessor processor;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.seed);
        // A missing seed fails here, so it is never mistaken for a refused file.
        ASSERT_TRUE (seeds.getChildFile (c.seed).existsAsFile());
        // Empties sound 2 before each seed. The zero channels and frames expected after a refusal
        // then cannot come from the previous seed's sample.
        processor.loadSampleFromWav (2, {});
        EXPECT_EQ (processor.loadSampleFile (2, seeds.getChildFile (c.seed)), c.outcome);
        const auto held = heldSample (processor.sounds[2]);
        EXPECT_EQ (held.channels, c.channels);
        EXPECT_EQ (held.frames, c.frames);
    }
}

// The crafted files that made the readers before libsndfile loop for ever,
// cost seconds and gigabytes, or pass heap garbage, numbers that are not
// numbers or silence as sound: each is refused with why, or read exactly.
TEST (SampleImport, CraftedFilesAreRefusedWithWhyOrReadExactly)
{
    ScratchFolder scratch;
    ThwomperV2AudioProcessor processor;
    // Gives sound 1 a sample first, so each refusal has a sound and a state to leave unchanged.
    importTone (processor, 1, 1, 1000, 44100.0);

    for (const auto& crafted : hostile::craftedSampleFiles())
    {
        SCOPED_TRACE (crafted.name);
        // Taken afresh for each file, because a crafted file that loads changes what the next one
        // is compared with.
        const auto before = observe (processor);
        const auto file = hostile::writtenFile (scratch.folder.getChildFile (crafted.name), crafted.bytes);
        ASSERT_EQ (processor.loadSampleFile (1, file), crafted.outcome);

        if (crafted.outcome != SampleImport::loaded)
        {
            EXPECT_TRUE (observe (processor) == before);
            continue;
        }

        const auto playing = processor.sounds[1].getLatestSample();
        ASSERT_EQ (playing->getNumChannels(), crafted.audio.getNumChannels());
        ASSERT_EQ (playing->getNumSamples(), crafted.audio.getNumSamples());
        // Crafted files that load must match their expected audio exactly, with a difference of
        // zero.
        EXPECT_EQ (largestDifference (*playing, crafted.audio), 0.0f);
    }
}

// Every value a sound takes is a number within full scale: a float file's
// louder values are taken at full scale, as its 16-bit copy in the state
// holds them.
TEST (SampleImport, ValuesBeyondFullScaleAreTakenAtFullScale)
{
    ScratchFolder scratch;
    // 100 samples of 3·sin(0.2·i); most of them are beyond ±1.
    juce::AudioBuffer<float> loud (1, 100);

    for (int i = 0; i < loud.getNumSamples(); ++i)
        loud.setSample (0, i, 3.0f * std::sin (0.2f * (float) i));

    // Written at 32 bits and loaded into sound 0.
    const auto file = writeAudioFile (scratch.folder.getChildFile ("loud.wav"), *std::make_unique<juce::WavAudioFormat>(), loud, 44100.0, 32);
    ThwomperV2AudioProcessor processor;
    ASSERT_EQ (processor.loadSampleFile (0, file), SampleImport::loaded);

    const auto playing = processor.sounds[0].getLatestSample();
    // The loudest value the sound holds is exactly full scale, not 3.
    EXPECT_EQ (playing->getMagnitude (0, 0, 100), 1.0f);

    // Each value is the file's value clamped to [−1, 1]. For example, at i = 10, 3·sin(2) ≈ 2.73
    // becomes 1.0, while at i = 1, 3·sin(0.2) ≈ 0.596 stays as it is.
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ (playing->getSample (0, i), juce::jlimit (-1.0f, 1.0f, loud.getSample (0, i))) << i;
}

TEST (SampleImport, ARestoredStatePlaysWhatTheImportPlayed)
{
    ScratchFolder scratch;
    // A 24-bit stereo source, so the state's 16-bit copy differs from what the import plays.
    const auto file = writeAudioFile (scratch.folder.getChildFile ("stereo24.wav"), *std::make_unique<juce::WavAudioFormat>(),
                                      testTone (2, 6000, 48000.0), 48000.0, 24);
    ThwomperV2AudioProcessor original;
    original.loadSampleFile (3, file);
    const auto imported = renderHit (original.sounds[3]);

    ThwomperV2AudioProcessor restored;
    // The restored processor gets only the original's saved state block, so its sound 3 plays the
    // stored 16-bit WAV.
    restore (restored, stateBlockOf (original));
    const auto played = renderHit (restored.sounds[3]);

    ASSERT_EQ (played.size(), imported.size());
    // The peak of the restored render; it must exceed 0.1 so the comparison is not between two
    // near-silent renders.
    const float peak = testsupport::peakIn (played, 0, (long) played.size());
    float largest = 0.0f;

    for (size_t i = 0; i < played.size(); ++i)
        largest = std::max (largest, std::abs (played[i] - imported[i]));

    // The restored sample is the 16-bit version of the imported one: half a
    // quantisation step at most per sample, a little more through the filter.
    EXPECT_GT (peak, 0.1f);
    // 4/32768 is eight times the half step of 1/65536 that 16-bit rounding allows per sample,
    // leaving room for the filter.
    EXPECT_LT (largest, 4.0f / 32768.0f);
    // A nonzero difference shows the restored sound plays the re-quantised copy, not the 24-bit
    // import itself.
    EXPECT_GT (largest, 0.0f);
}

TEST (SampleImport, ImportingTwiceKeepsOneEntryWithTheSecondFile)
{
    ScratchFolder scratch;
    juce::WavAudioFormat wav;
    const auto first = writeAudioFile (scratch.folder.getChildFile ("first.wav"), wav, testTone (1, 1000, 44100.0), 44100.0, 16);
    // The second file differs from the first in channels, frames and rate, so any field left over
    // from the first import would show.
    const auto second = writeAudioFile (scratch.folder.getChildFile ("second.wav"), wav, testTone (2, 2000, 48000.0), 48000.0, 16);

    ThwomperV2AudioProcessor processor;
    processor.loadSampleFile (3, first);
    processor.loadSampleFile (3, second);

    const auto state = stateXmlOf (processor);
    // Two imports into sound 3 leave a single child under Samples.
    ASSERT_EQ (state->getChildByName ("Samples")->getNumChildElements(), 1);
    // Both the stored WAV and the held sample carry the second file's 2000 frames.
    EXPECT_EQ (describe (storedSamples (*state).at (3)).frames, 2000);
    EXPECT_EQ (heldSample (processor.sounds[3]).frames, 2000);
}

TEST (SampleImport, NothingChangesForABadIndexOrAFileThatIsNotAudio)
{
    ScratchFolder scratch;
    const auto audio = writeAudioFile (scratch.folder.getChildFile ("tone.wav"), *std::make_unique<juce::WavAudioFormat>(),
                                       testTone (1, 1000, 44100.0), 44100.0, 16);
    // A text file with a .wav name: it must be refused as notAudio, not as a file that cannot be
    // opened.
    const auto text = scratch.folder.getChildFile ("notes.wav");
    text.replaceWithText ("these are not samples");

    ThwomperV2AudioProcessor processor;
    EXPECT_EQ (processor.loadSampleFile (1, audio), SampleImport::loaded);
    // The snapshot is taken after a good import, so every refusal below must leave this sample in
    // place.
    const auto before = observe (processor);

    // Index 12 and index −1 are both refused before the file is read.
    EXPECT_EQ (processor.loadSampleFile (12, audio), SampleImport::noSuchSound);
    EXPECT_EQ (processor.loadSampleFile (-1, audio), SampleImport::noSuchSound);
    EXPECT_EQ (processor.loadSampleFile (1, text), SampleImport::notAudio);
    // Both a missing file and a folder count as cannotOpen.
    EXPECT_EQ (processor.loadSampleFile (1, scratch.folder.getChildFile ("missing.wav")), SampleImport::cannotOpen);
    EXPECT_EQ (processor.loadSampleFile (1, scratch.folder), SampleImport::cannotOpen);

    EXPECT_TRUE (observe (processor) == before);
}

// Each refusal says why, and the sound and the state stay as they were.
TEST (SampleImport, RefusedFilesSayWhy)
{
    ScratchFolder scratch;
    ThwomperV2AudioProcessor processor;
    importTone (processor, 1, 1, 1000, 44100.0);
    const auto before = observe (processor);

    for (const auto& refused : hostile::refusedSampleFiles())
    {
        SCOPED_TRACE (refused.name);
        const auto file = hostile::writtenFile (scratch.folder.getChildFile (refused.name), refused.bytes);
        EXPECT_EQ (processor.loadSampleFile (1, file), refused.why);
        EXPECT_TRUE (observe (processor) == before);
    }

    // Larger than any drum sample needs: refused unread (a sparse file).
    const auto huge = scratch.folder.getChildFile ("huge.wav");
    // Writes the first 1000 bytes of a 0.1-second stereo WAV, so the file starts as audio.
    ASSERT_TRUE (huge.replaceWithData (hostile::stereoWav (0.1).getData(), 1000));
    // POSIX truncate extends the file to one byte over maxSampleFileBytes without writing the new
    // bytes. The size alone must cause the refusal.
    ASSERT_EQ (truncate (huge.getFullPathName().toRawUTF8(), maxSampleFileBytes + 1), 0);
    EXPECT_EQ (processor.loadSampleFile (1, huge), SampleImport::tooBig);
    EXPECT_TRUE (observe (processor) == before);
}

// Decoding runs in blocks and stops between them when asked.
TEST (SampleImport, PreparingAFileStopsWhenAsked)
{
    ScratchFolder scratch;
    // Ten seconds of stereo audio, enough for decoding to take several blocks.
    const auto bytes = hostile::stereoWav (10.0);
    const auto file = scratch.folder.getChildFile ("ten seconds.wav");
    file.replaceWithData (bytes.getData(), bytes.getSize());

    int asked = 0;
    // prepareSampleFile is static and takes a stop query. This one counts its calls and returns
    // true from the third call on.
    const auto stopped = ThwomperV2AudioProcessor::prepareSampleFile (file, [&] { return ++asked > 2; });
    EXPECT_EQ (stopped.outcome, SampleImport::stopped);
    EXPECT_FALSE (stopped.decoded.has_value());
    // Three queries and no result: decoding asks between blocks and stops at the first true,
    // without asking again.
    EXPECT_EQ (asked, 3);

    const auto whole = ThwomperV2AudioProcessor::prepareSampleFile (file, [] { return false; });
    ASSERT_EQ (whole.outcome, SampleImport::loaded);
    // Ten seconds at 48000 Hz gives 480000 frames, read in full when stopping is never asked for.
    EXPECT_EQ (whole.decoded->audio.getNumSamples(), 480000);
}

TEST (SampleImport, RestoredStatesKeepOnlyTheirOwnSamples)
{
    ScratchFolder scratch;
    const auto file = writeAudioFile (scratch.folder.getChildFile ("tone.wav"), *std::make_unique<juce::WavAudioFormat>(),
                                      testTone (1, 1000, 44100.0), 44100.0, 16);
    ThwomperV2AudioProcessor withoutSamples;
    // A state saved before any import, so its Samples part stores nothing.
    const auto emptyBlock = stateBlockOf (withoutSamples);

    ThwomperV2AudioProcessor processor;
    processor.loadSampleFile (5, file);
    // Restoring the empty state onto a processor whose sound 5 has a sample must clear that sample
    // too.
    restore (processor, emptyBlock);

    // Nothing plays that the next save would not store.
    EXPECT_EQ (heldSample (processor.sounds[5]).channels, 0);
    EXPECT_TRUE (storedSamples (*stateXmlOf (processor)).empty());
}

TEST (SampleImport, SampleEntriesThatAreNotSamples)
{
    ThwomperV2AudioProcessor processor;
    // Starts from a fresh processor's state and adds hand-made entries under a new Samples
    // element.
    auto state = stateXmlOf (processor);
    auto* samples = state->createNewChildElement ("Samples");
    const auto wav = wavBytes (testTone (1, 700, 44100.0), 44100.0, 16);

    // voiceIndex 15 is outside the sounds, with valid base64 WAV data.
    auto* outside = samples->createNewChildElement ("Sample");
    outside->setAttribute ("voiceIndex", 15);
    outside->setAttribute ("base64:data", wav.toBase64Encoding());
    // An entry for sound 2 whose data is plain text, not base64 under the base64:data attribute.
    auto* asText = samples->createNewChildElement ("Sample");
    asText->setAttribute ("voiceIndex", 2);
    asText->setAttribute ("data", "plain text");
    // An element not named Sample and without a voiceIndex, but with valid WAV data.
    auto* noIndex = samples->createNewChildElement ("Other");
    noIndex->setAttribute ("base64:data", wav.toBase64Encoding());

    restore (processor, blockFromXml (*state));

    EXPECT_EQ (heldSample (processor.sounds[0]).frames, 700);

    // Every sound other than 0 must have no sample or an empty one. The out-of-range entry and the
    // text entry must load nothing.
    for (int i = 1; i < numSounds; ++i)
    {
        const auto sample = processor.sounds[(size_t) i].getLatestSample();
        EXPECT_TRUE (sample == nullptr || sample->getNumChannels() == 0) << i;
    }
}
} // namespace
