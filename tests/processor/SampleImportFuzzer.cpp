// libFuzzer target: any file dropped on a sound as a sample. The first byte
// picks the extension, which picks the reader (WAV, AIFF, FLAC, Ogg Vorbis,
// MP3 through libmpg123); the rest is the file. Each import replaces the
// sound's sample.

#include "processor/ThwomperV2AudioProcessor.h"
#include "tests/support/FuzzInputFile.h"

#include <cstdint>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    static ThwomperV2AudioProcessor processor;
    static const auto name = "sample-" + juce::String (getpid());
    static const char* const extensions[] = { ".wav", ".aiff", ".flac", ".ogg", ".mp3" };

    if (size == 0)
        return 0;

    // In the home folder of the run, named by the process, so that jobs
    // fuzzing side by side never share the file.
    const auto file = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (name + extensions[data[0] % 5]);
    overwriteFuzzInputFile (file, data + 1, size - 1);
    processor.loadSampleFile (0, file);
    return 0;
}
