// No sample value comes from memory that was never written: the crafted
// files, imported and restored from a state, play and store the same with the
// heap filled with one byte or another (glibc's MALLOC_PERTURB_, every
// allocation taken from the heap rather than mapped afresh, which reads as
// zeros). A 12-bit WAV once played whatever the heap held.

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

namespace
{
juce::String digestsWithHeapFilledBy (int byte)
{
    juce::ChildProcess digest;
    const juce::StringArray command { "env", "MALLOC_PERTURB_=" + juce::String (byte), "MALLOC_MMAP_THRESHOLD_=33554432",
                                      "ASAN_OPTIONS=malloc_fill_byte=" + juce::String (byte) + ":max_malloc_fill_size=1073741824",
                                      THWOMPER_SAMPLE_DIGEST };

    if (! digest.start (command, juce::ChildProcess::wantStdOut))
        return {};

    const auto output = digest.readAllProcessOutput();
    return digest.waitForProcessToFinish (60000) && digest.getExitCode() == 0 ? output : juce::String();
}

TEST (HeapContents, CraftedSamplesPlayAndStoreTheSameWhateverTheHeapHeld)
{
    const auto filledOnce = digestsWithHeapFilledBy (0xa5);
    const auto filledAgain = digestsWithHeapFilledBy (0x5a);

    ASSERT_TRUE (filledOnce.contains ("12-bit-stereo.wav import 0 ")) << filledOnce;
    EXPECT_EQ (juce::StringArray::fromLines (filledOnce).size(), juce::StringArray::fromLines (filledAgain).size());
    EXPECT_EQ (filledOnce, filledAgain);
}
} // namespace
