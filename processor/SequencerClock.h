#pragma once

#include <atomic>
#include <cstdint>

// Timing of the step sequencer: 24 ticks a quarter note, a bar of four quarter
// notes whatever the host's time signature.
namespace sequencertiming
{
constexpr int ticksPerQuarterNote = 24;
constexpr int ticksPerBar = 96;
constexpr int ticksPerSixteenth = 6;
constexpr int sixteenthsPerBar = 16;
constexpr double tickLengthInQuarterNotes = 1.0 / ticksPerQuarterNote;

constexpr double minimumHostBpm = 20.0, maximumHostBpm = 400.0;
constexpr float minimumBpm = 40.0f, maximumBpm = 240.0f;
} // namespace sequencertiming

// Where the sequencer clock stands. The audio thread owns every field but
// restartRequested, which a start of the transport raises from any thread and
// the clock consumes at its next run.
struct SequencerClockState
{
    // Free-running position, used where no host position and tempo are reported.
    int tickCounter = 0;              // tick in the bar, 0..95
    double samplesToNextTick = 0.0;

    std::uint16_t pendingNoteOffs = 0;   // bit r: row r's last note still has to end

    // Host-locked position.
    bool hostSynced = false;
    double lastHostPpq = 0.0;          // host position at the start of the previous block
    int lastHostBlockLength = 0;       // samples in the previous block
    double nextTickPpq = 0.0;
    std::int64_t hostTickIndex = 0;    // ticks since host position 0

    std::atomic<bool> restartRequested { false };

    // Forgets the host position, so that the next host-locked block resyncs.
    void resetHostSync() noexcept
    {
        hostSynced = false;
        lastHostPpq = 0.0;
        lastHostBlockLength = 0;
        nextTickPpq = 0.0;
        hostTickIndex = 0;
    }
};
