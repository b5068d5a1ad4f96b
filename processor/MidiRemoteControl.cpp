#include "processor/ThwomperV2AudioProcessor.h"

// Host MIDI notes that drive the sequencer instead of playing sounds:
// 48-51 select a pattern, 52 starts and stops the transport, 60-71 toggle a
// row's mute and 72-83 a row's solo.
namespace
{
constexpr int firstPatternNote = 48;
constexpr int transportNote = 52;
constexpr int firstRowMuteNote = 60;
constexpr int firstRowSoloNote = 72;
constexpr int lastRowSoloNote = 83;

bool isRemoteControlNote (int note) noexcept
{
    return (note >= firstPatternNote && note <= transportNote) || (note >= firstRowMuteNote && note <= lastRowSoloNote);
}
} // namespace

void ThwomperV2AudioProcessor::handleMidiRemote (juce::MidiBuffer& midi, int numSamples)
{
    remoteFilteredMidi.clear();
    const int lastSample = std::max (0, numSamples - 1);

    for (const auto event : midi)
    {
        const juce::uint8* bytes = event.data;
        const int status = bytes[0];

        // Every event that carries a remote-control note as its first data byte
        // is consumed, whatever its status; only a note-on with a velocity acts.
        // System exclusive data is never taken for a note.
        if (event.numBytes >= 2 && status != 0xf0 && isRemoteControlNote (bytes[1]))
        {
            if ((status & 0xf0) == 0x90 && event.numBytes >= 3 && bytes[2] > 0)
                performRemoteControl (bytes[1]);

            continue;
        }

        remoteFilteredMidi.addEvent (bytes, event.numBytes, juce::jlimit (0, lastSample, event.samplePosition));
    }

    midi.clear();
    midi.ensureSize (midiReserveBytes);
    midi.addEvents (remoteFilteredMidi, 0, -1, 0);
}

void ThwomperV2AudioProcessor::performRemoteControl (int note)
{
    if (note < transportNote)
        selectPattern (note - firstPatternNote, EditThread::audio);
    else if (note == transportNote)
        setPlaying (! playing.load());
    else if (note < firstRowSoloNote)
        toggleRowMute (note - firstRowMuteNote, EditThread::audio);
    else
        toggleRowSolo (note - firstRowSoloNote, EditThread::audio);
}
