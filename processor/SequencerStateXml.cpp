#include "processor/StateTreeText.h"
#include "processor/ThwomperV2AudioProcessor.h"

#include <cmath>

namespace
{
const juce::Identifier sequencerType ("Sequencer"), patternType ("Pattern"), rowType ("Row"),
    indexProperty ("index"), bpmProperty ("bpm"), mutesProperty ("mutes"), solosProperty ("solos"),
    songModeProperty ("songMode"), songChainProperty ("songChain"), stepsProperty ("steps"),
    velocitiesProperty ("velocities"), resolutionProperty ("resolution");

constexpr float defaultBpm = 120.0f;
constexpr float defaultVelocity = 1.0f;

template <typename Flags>
juce::String flagText (const Flags& flags)
{
    juce::String text;

    for (const auto& flag : flags)
        text << (flag.load() ? "1" : "0");

    return text;
}

bool flagAt (const juce::String& text, int position)
{
    return position < text.length() && text[position] == '1';
}

// Every piece, empty ones too; a trailing comma ends the last piece.
juce::StringArray commaPieces (const juce::var& value)
{
    return juce::StringArray::fromTokens (value.toString(), ",", "");
}

// The first child with the given "index", whatever its tag.
juce::ValueTree childWithIndex (const juce::ValueTree& parent, int index)
{
    for (const auto& child : parent)
        if (integerValue (child[indexProperty]) == index)
            return child;

    return {};
}
} // namespace

void ThwomperV2AudioProcessor::writeSequencerState (juce::ValueTree& tree)
{
    const std::scoped_lock lock (stateMutex);
    juce::ValueTree sequencer (sequencerType);
    sequencer.setProperty (bpmProperty, (double) bpm.load(), nullptr);

    for (int p = 0; p < numPatterns; ++p)
    {
        juce::ValueTree pattern (patternType);
        pattern.setProperty (indexProperty, p, nullptr);

        for (int r = 0; r < numSequencerRows; ++r)
        {
            juce::String velocities;

            for (const auto& velocity : stepVelocities[p][r])
                velocities << juce::String (velocity.load(), 3) << ",";

            juce::ValueTree row (rowType);
            row.setProperty (indexProperty, r, nullptr);
            row.setProperty (stepsProperty, flagText (steps[p][r]), nullptr);
            row.setProperty (velocitiesProperty, velocities, nullptr);
            row.setProperty (resolutionProperty, rowResolution[(size_t) r].load(), nullptr);
            pattern.appendChild (row, nullptr);
        }

        sequencer.appendChild (pattern, nullptr);
    }

    juce::String chain;

    for (const auto& slot : songChain)
        chain << slot.load() << ",";

    sequencer.setProperty (mutesProperty, flagText (rowMuted), nullptr);
    sequencer.setProperty (solosProperty, flagText (rowSoloed), nullptr);
    sequencer.setProperty (songModeProperty, songMode.load() ? 1 : 0, nullptr);
    sequencer.setProperty (songChainProperty, chain, nullptr);
    replaceChild (tree, sequencer);
}

// Non-finite numbers fall back to their defaults: "nan" would stop the clock
// and be written back by every later save.
void ThwomperV2AudioProcessor::readSequencerState (const juce::ValueTree& tree)
{
    const std::scoped_lock lock (stateMutex);
    const auto sequencer = tree.getChildWithName (sequencerType);

    if (! sequencer.isValid())
        return;

    const auto tempo = sequencer.hasProperty (bpmProperty) ? (float) numericValue (sequencer[bpmProperty]) : defaultBpm;
    bpm = juce::jlimit (sequencertiming::minimumBpm, sequencertiming::maximumBpm, std::isfinite (tempo) ? tempo : defaultBpm);
    songMode = truthValue (sequencer[songModeProperty]);

    const auto chain = commaPieces (sequencer[songChainProperty]);

    for (int slot = 0; slot < numSongSlots; ++slot)
        songChain[(size_t) slot] = slot < chain.size() ? juce::jlimit (0, numPatterns - 1, chain[slot].getIntValue()) : 0;

    for (auto& pattern : steps)
        for (auto& row : pattern)
            for (auto& step : row)
                step = false;

    for (int p = 0; p < numPatterns; ++p)
    {
        const auto pattern = childWithIndex (sequencer, p);

        if (! pattern.isValid())
            continue;

        for (int r = 0; r < numSequencerRows; ++r)
        {
            const auto row = childWithIndex (pattern, r);
            const auto stepText = row[stepsProperty].toString();
            const auto velocities = commaPieces (row[velocitiesProperty]);

            for (int s = 0; s < maxStepsPerBar; ++s)
            {
                const auto velocity = s < velocities.size() ? velocities[s].getFloatValue() : defaultVelocity;
                steps[p][r][s] = flagAt (stepText, s);
                stepVelocities[p][r][s] = juce::jlimit (0.01f, 1.0f, std::isfinite (velocity) ? velocity : defaultVelocity);
            }

            if (p == 0 && row.hasProperty (resolutionProperty))
                rowResolution[(size_t) r] = juce::jlimit (0, 5, integerValue (row[resolutionProperty]));
        }
    }

    const auto mutes = sequencer[mutesProperty].toString();
    const auto solos = sequencer[solosProperty].toString();

    for (int r = 0; r < numSequencerRows; ++r)
    {
        rowMuted[(size_t) r] = flagAt (mutes, r);
        rowSoloed[(size_t) r] = flagAt (solos, r);
    }

    playing = false;
}
