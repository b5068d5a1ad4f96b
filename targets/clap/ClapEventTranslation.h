#pragma once

#include "targets/clap/ClapAbi.h"
#include "targets/clap/ClapParameterChangeQueue.h"

#include <juce_audio_basics/juce_audio_basics.h>

class ClapParameters;

// Audio thread, no allocation once the MIDI buffer has room.

// The host's note and MIDI events, in order, become the block's MIDI at their
// sample offsets (clamped into the block); its parameter events are applied
// as they come, so all of them take effect at the start of the block, as in
// the VST3 build. The block is not split at them: the processor works on
// whole host blocks (its host-synced sequencer would take a part block's
// position for a jump).
// Note-ons and note-offs in the CLAP dialect become channel messages as the
// VST3 build makes them; other note events (choke, expression) and MIDI 2
// carry nothing the processor uses.
void translateInputEvents (const clapabi::InputEvents&, std::uint32_t numFrames, juce::MidiBuffer&,
                           const ClapParameters&);

// Only the parameter events, for a flush outside process.
void applyParameterEvents (const clapabi::InputEvents&, const ClapParameters&);

// The processor's MIDI output, sent on the MIDI output port at its offsets.
void sendMidiOutput (const juce::MidiBuffer&, std::uint32_t numFrames, const clapabi::OutputEvents&);

// Gesture and value events for the parameter changes made on the plug-in's
// side, all at sample 0.
void sendParameterChanges (ClapParameterChangeQueue&, const clapabi::OutputEvents&);
