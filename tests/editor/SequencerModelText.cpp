/*
 * Turns the processor's sequencer state into a sorted set of text facts and reports how two such
 * sets differ. sequencerFacts writes one fact per transport, song and row field, then one per lit
 * step of every pattern with its velocity to two places; unlit steps add nothing, so their
 * velocities never show here. factDifference takes the set difference both ways and lists removed
 * facts with '-' before added ones with '+', each group in the set's sorted order.
 */
#include "tests/editor/SequencerModelText.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace
{
template <typename Array>
std::string digits (const Array& values)
{
    std::string text;

    // Values are joined with no separator, one digit each for booleans: rowMuted with only row 0
    // set gives 100000000000.
    for (const auto& value : values)
        text += std::to_string ((int) value.load());

    return text;
}

std::string lines (const SequencerFacts& facts, char sign)
{
    std::string text;

    // Each fact is prefixed by the sign and joined with single spaces; an empty set gives an empty
    // string.
    for (const auto& fact : facts)
        text += (text.empty() ? "" : " ") + std::string (1, sign) + fact;

    return text;
}
} // namespace

SequencerFacts sequencerFacts (const ThwomperV2AudioProcessor& p)
{
    SequencerFacts facts {
        "playing=" + std::to_string ((int) p.playing.load()),
        "step=" + std::to_string (p.currentStep.load()),
        "song=" + std::to_string ((int) p.songMode.load()),
        "pattern=" + std::to_string (p.currentPattern.load()),
        "queued=" + std::to_string (p.queuedPattern.load()),
        "position=" + std::to_string (p.songPosition.load()),
        "chain=" + digits (p.songChain),
        "mutes=" + digits (p.rowMuted),
        "solos=" + digits (p.rowSoloed),
        "resolutions=" + digits (p.rowResolution),
        "bpm=" + std::to_string (juce::roundToInt (p.bpm.load())),
    };

    for (int pattern = 0; pattern < numPatterns; ++pattern)
    {
        for (int row = 0; row < numSequencerRows; ++row)
        {
            for (int step = 0; step < maxStepsPerBar; ++step)
            {
                if (! p.steps[pattern][row][step].load())
                    continue;

                char fact[64];
                // %.2f rounds the velocity, so 1/24 is written as 0.04.
                std::snprintf (fact, sizeof (fact), "on p%d r%d s%d @%.2f", pattern, row, step,
                               (double) p.stepVelocities[pattern][row][step].load());
                facts.insert (fact);
            }
        }
    }

    return facts;
}

std::string factDifference (const SequencerFacts& before, const SequencerFacts& after)
{
    SequencerFacts gone, added;
    std::set_difference (before.begin(), before.end(), after.begin(), after.end(), std::inserter (gone, gone.end()));
    std::set_difference (after.begin(), after.end(), before.begin(), before.end(), std::inserter (added, added.end()));

    const auto removed = lines (gone, '-');
    const auto put = lines (added, '+');
    // Empty when both sets are equal; otherwise removals first, then additions.
    return removed.empty() ? put : put.empty() ? removed : removed + " " + put;
}
