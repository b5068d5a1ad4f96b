/*
 * Converts between the host's event lists and the framework's MIDI buffer and parameters. Input is
 * walked once in list order; only core-space events are kept, each is read as its type only when
 * its header's size allows, and then it is either added to the MidiBuffer at a clamped offset or
 * applied to ClapParameters at once. Output events are built on the stack, one per MIDI message or
 * queued change, and pushed to the host's list, with no check of whether the host took them.
 */
#include "targets/clap/ClapEventTranslation.h"
#include "targets/clap/ClapParameters.h"

#include <algorithm>
#include <limits>

namespace
{
// Keeps an offset inside the block: time 300 in a 256-frame block becomes 255, and with zero
// frames every event lands on 0.
int clampedOffset (std::uint32_t time, std::uint32_t numFrames)
{
    return (int) juce::jmin (time, numFrames > 0 ? numFrames - 1 : 0u);
}

// Event channels 0..15 become the framework's 1..16; anything outside is clamped first, so -1
// gives channel 1 and 20 gives 16.
int midiChannel (std::int16_t clapChannel)
{
    return juce::jlimit (0, 15, (int) clapChannel) + 1;
}

void addNote (const clapabi::NoteEvent& note, int offset, juce::MidiBuffer& midi)
{
    // MIDI keys are 7-bit, so a key outside 0..127 yields no message.
    if (note.key < 0 || note.key > 127)
        return;

    const auto velocity = (float) juce::jlimit (0.0, 1.0, note.velocity);
    const auto channel = midiChannel (note.channel);

    // Only note-on and note-off reach here from the switch, so every other type is taken as
    // note-off.
    if (note.header.type == clapabi::eventNoteOn)
        midi.addEvent (juce::MidiMessage::noteOn (channel, note.key, velocity), offset);
    else
        midi.addEvent (juce::MidiMessage::noteOff (channel, note.key, velocity), offset);
}

void addMidi (const clapabi::MidiEvent& event, int offset, juce::MidiBuffer& midi)
{
    const auto status = event.data[0];
    const auto length = juce::MidiMessage::getMessageLengthFromFirstByte (status);

    // The first byte must be a status byte (high bit set) and must not begin a sysex message,
    // which comes as its own event type. A data byte first (running status) or a length over three
    // drops the event.
    if ((status & 0x80) != 0 && status != 0xf0 && length <= 3)
        midi.addEvent (event.data, length, offset);
}

void addSysex (const clapabi::MidiSysexEvent& event, int offset, juce::MidiBuffer& midi)
{
    // The buffer takes an int size, so null, empty or larger sysex is skipped rather than
    // truncated.
    if (event.buffer != nullptr && event.size > 0 && event.size <= (std::uint32_t) std::numeric_limits<int>::max())
        midi.addEvent (event.buffer, (int) event.size, offset);
}

// An event is read as the type its header names only when it is at least that big.
template <typename Event>
const Event* eventAs (const clapabi::EventHeader& header)
{
    // A header smaller than the struct gives null, so a short event is never read past its end.
    return header.size >= sizeof (Event) ? reinterpret_cast<const Event*> (&header) : nullptr;
}

void applyParameterEvent (const clapabi::EventHeader& header, const ClapParameters& parameters)
{
    if (const auto* event = eventAs<clapabi::ParamValueEvent> (header))
        parameters.applyHostValue (*event);
}

template <typename Handle>
void forEachCoreEvent (const clapabi::InputEvents& in, Handle&& handle)
{
    // Both size and get are host function pointers called with the list itself.
    const auto count = in.size (&in);

    for (std::uint32_t i = 0; i < count; ++i)
        if (const auto* header = in.get (&in, i); header != nullptr && header->spaceId == clapabi::coreEventSpace)
            handle (*header);
}

void push (const clapabi::OutputEvents& out, const clapabi::EventHeader& header)
{
    // The result of tryPush is ignored: an event the host refuses is lost.
    out.tryPush (&out, &header);
}
} // namespace

void translateInputEvents (const clapabi::InputEvents& in, std::uint32_t numFrames, juce::MidiBuffer& midi,
                           const ClapParameters& parameters)
{
    forEachCoreEvent (in, [&] (const clapabi::EventHeader& header)
    {
        // Worked out for every event, though only note, MIDI and sysex events use it.
        const auto offset = clampedOffset (header.time, numFrames);

        switch (header.type)
        {
            case clapabi::eventNoteOn:
            case clapabi::eventNoteOff:
                if (const auto* note = eventAs<clapabi::NoteEvent> (header))
                    addNote (*note, offset, midi);
                break;

            case clapabi::eventMidi:
                if (const auto* event = eventAs<clapabi::MidiEvent> (header))
                    addMidi (*event, offset, midi);
                break;

            case clapabi::eventMidiSysex:
                if (const auto* event = eventAs<clapabi::MidiSysexEvent> (header))
                    addSysex (*event, offset, midi);
                break;

            // Applied now rather than at its offset, so the value is already set when the whole
            // block is processed.
            case clapabi::eventParamValue:
                applyParameterEvent (header, parameters);
                break;

            default:
                break;
        }
    });
}

// Same walk as translateInputEvents, but note and MIDI events are ignored.
void applyParameterEvents (const clapabi::InputEvents& in, const ClapParameters& parameters)
{
    forEachCoreEvent (in, [&] (const clapabi::EventHeader& header)
    {
        if (header.type == clapabi::eventParamValue)
            applyParameterEvent (header, parameters);
    });
}

void sendMidiOutput (const juce::MidiBuffer& midi, std::uint32_t numFrames, const clapabi::OutputEvents& out)
{
    for (const auto metadata : midi)
    {
        // Negative sample positions become 0 and ones past the block become its last frame.
        const auto time = (std::uint32_t) clampedOffset ((std::uint32_t) juce::jmax (0, metadata.samplePosition), numFrames);

        if (metadata.numBytes <= 0)
            continue;

        // The sysex event points into the MidiBuffer's own storage rather than a copy of it.
        if (metadata.data[0] == 0xf0)
        {
            clapabi::MidiSysexEvent event {};
            event.header = { sizeof (event), time, clapabi::coreEventSpace, clapabi::eventMidiSysex, 0 };
            event.buffer = metadata.data;
            event.size = (std::uint32_t) metadata.numBytes;
            push (out, event.header);
        }
        else if (metadata.numBytes <= 3)
        {
            clapabi::MidiEvent event {};
            event.header = { sizeof (event), time, clapabi::coreEventSpace, clapabi::eventMidi, 0 };
            std::copy (metadata.data, metadata.data + metadata.numBytes, event.data);
            push (out, event.header);
        }
    }
}

void sendParameterChanges (ClapParameterChangeQueue& changes, const clapabi::OutputEvents& out)
{
    // Sends every change queued so far, in push order, all at time 0.
    changes.drain ([&] (const ClapParameterChangeQueue::Change& change)
    {
        if (change.type == clapabi::eventParamValue)
        {
            clapabi::ParamValueEvent event {};
            event.header = { sizeof (event), 0, clapabi::coreEventSpace, clapabi::eventParamValue, 0 };
            event.paramId = change.id;
            // In CLAP, -1 in each of these fields makes the value apply to the parameter as a
            // whole, not to one note, port, channel or key.
            event.noteId = -1;
            event.portIndex = -1;
            event.channel = -1;
            event.key = -1;
            event.value = change.value;
            push (out, event.header);
        }
        else
        {
            clapabi::ParamGestureEvent event {};
            // Any change that is not a value is sent as a gesture event carrying its own type.
            event.header = { sizeof (event), 0, clapabi::coreEventSpace, (std::uint16_t) change.type, 0 };
            event.paramId = change.id;
            push (out, event.header);
        }
    });
}
