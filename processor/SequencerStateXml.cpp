/*
 * Saves and loads the sequencer as a "Sequencer" child of the state tree. Tempo, mode, song chain,
 * mutes and solos are its properties. Each pattern is a Pattern child holding one Row child per
 * row, with the step flags as a 0/1 string, the velocities as comma-terminated fixed numbers, and
 * the resolution. Reading is lenient: missing or short text falls back to defaults, numbers are
 * clamped, and children are found by their index property rather than their position. Both
 * directions run under stateMutex.
 */
#include "processor/StateTreeText.h"
#include "processor/ThwomperV2AudioProcessor.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace
{
const juce::Identifier sequencerType ("Sequencer"), patternType ("Pattern"), rowType ("Row"),
    bpmProperty ("bpm"), mutesProperty ("mutes"), solosProperty ("solos"),
    songModeProperty ("songMode"), songChainProperty ("songChain"), stepsProperty ("steps"),
    velocitiesProperty ("velocities"), resolutionProperty ("resolution");

constexpr float defaultBpm = 120.0f;
constexpr float defaultVelocity = 1.0f;

template <typename Flags>
juce::String flagText (const Flags& flags)
{
    std::string text;

    // One character per flag, in container order: rows muted, unmuted and muted give "101".
    for (const auto& flag : flags)
        text += flag.load() ? '1' : '0';

    return juce::String (text);
}

// Whether each of the first N characters is a "1", reading the text once.
template <size_t N>
std::array<bool, N> flagsOf (const juce::String& text)
{
    // Zero-filled, so flags past the end of the text read as off.
    std::array<bool, N> flags {};
    auto character = text.getCharPointer();

    for (size_t i = 0; i < N && ! character.isEmpty(); ++i)
        flags[i] = character.getAndAdvance() == '1';

    return flags;
}

// Velocities as the text juce::String (velocity, 3) gives, one comma after
// each, without a string per value: a save writes 2,304 of them.
template <typename Velocities>
juce::String velocityText (const Velocities& velocities)
{
    std::string text;

    for (const auto& velocity : velocities)
    {
        std::array<char, 64> digits;
        // Three fixed decimals: a velocity of 0.5 is written as "0.500,".
        text.append (digits.data(), std::to_chars (digits.data(), digits.data() + digits.size(),
                                                   (double) velocity.load(), std::chars_format::fixed, 3).ptr);
        text += ',';
    }

    return juce::String (text);
}

// The first N comma-separated pieces of the text, each read from its start
// by `read` (a number stops at the comma, so each is read in place); a
// trailing comma ends one more, empty, piece; missing pieces are "fallback".
template <size_t N, typename Number, typename Reader>
std::array<Number, N> piecesOf (const juce::var& value, Number fallback, Reader read)
{
    std::array<Number, N> numbers;
    numbers.fill (fallback);

    // Example: with N 4, "2" reads only the first value and the rest keep the fallback. "1,3,,"
    // calls read on "1", "3", "" and "", so empty pieces get whatever read makes of empty text,
    // not the fallback.
    const auto text = value.toString().toStdString();

    // Empty text keeps every fallback without calling read.
    if (text.empty())
        return numbers;

    std::string_view rest (text);

    for (size_t i = 0; i < N; ++i)
    {
        const auto comma = rest.find (',');
        numbers[i] = read (rest.substr (0, comma));

        if (comma == std::string_view::npos)
            break;

        rest.remove_prefix (comma + 1);
    }

    return numbers;
}

// The first child with the given "index", whatever its tag.
juce::ValueTree childWithIndex (const juce::ValueTree& parent, int index)
{
    // A linear search on each lookup; a missing index returns an invalid tree.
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

    // Every pattern and row is written, each with all maxStepsPerBar steps whatever the row's
    // resolution.
    for (int p = 0; p < numPatterns; ++p)
    {
        juce::ValueTree pattern (patternType);
        pattern.setProperty (indexProperty, p, nullptr);

        for (int r = 0; r < numSequencerRows; ++r)
        {
            juce::ValueTree row (rowType);
            row.setProperty (indexProperty, r, nullptr);
            row.setProperty (stepsProperty, flagText (steps[p][r]), nullptr);
            row.setProperty (velocitiesProperty, velocityText (stepVelocities[p][r]), nullptr);
            // The resolution belongs to the row, not the pattern, yet it is repeated in every
            // pattern; readSequencerState takes it from pattern 0 only.
            row.setProperty (resolutionProperty, rowResolution[(size_t) r].load(), nullptr);
            pattern.appendChild (row, nullptr);
        }

        sequencer.appendChild (pattern, nullptr);
    }

    juce::String chain;

    // Each slot is followed by a comma: slots 0, 2 and 1 give "0,2,1,".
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

    // With no Sequencer child nothing changes, and the playing state is left alone too.
    if (! sequencer.isValid())
        return;

    // A missing bpm gives 120, and a non-finite one also falls back to 120 before clamping; 500
    // becomes 240.
    const auto tempo = sequencer.hasProperty (bpmProperty) ? (float) numericValue (sequencer[bpmProperty]) : defaultBpm;
    bpm = juce::jlimit (sequencertiming::minimumBpm, sequencertiming::maximumBpm, std::isfinite (tempo) ? tempo : defaultBpm);
    songMode = truthValue (sequencer[songModeProperty]);

    // Missing slots become pattern 0, and every slot is clamped into 0..numPatterns-1.
    const auto chain = piecesOf<numSongSlots> (sequencer[songChainProperty], 0, leadingInteger);

    for (size_t slot = 0; slot < numSongSlots; ++slot)
        songChain[slot] = juce::jlimit (0, numPatterns - 1, chain[slot]);

    // Every step is cleared first, so a pattern missing from the tree loads empty, although it
    // keeps its old velocities.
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
            // A missing row reads empty properties, so its flags are all off and its velocities
            // are all 1.
            const auto stepFlags = flagsOf<maxStepsPerBar> (row[stepsProperty].toString());
            const auto velocities = piecesOf<maxStepsPerBar> (row[velocitiesProperty], defaultVelocity, [] (std::string_view piece)
                                                              { return (float) leadingNumber (piece); });

            for (size_t s = 0; s < maxStepsPerBar; ++s)
            {
                const auto velocity = velocities[s];
                steps[p][r][s] = stepFlags[s];
                stepVelocities[p][r][s] = juce::jlimit (0.01f, 1.0f, std::isfinite (velocity) ? velocity : defaultVelocity);
            }

            // The resolution comes from pattern 0's rows only and is clamped to the six table
            // indexes; a row without the property keeps its current resolution.
            if (p == 0 && row.hasProperty (resolutionProperty))
                rowResolution[(size_t) r] = juce::jlimit (0, 5, integerValue (row[resolutionProperty]));
        }
    }

    // Missing text leaves every row unmuted and unsoloed.
    const auto mutes = flagsOf<numSequencerRows> (sequencer[mutesProperty].toString());
    const auto solos = flagsOf<numSequencerRows> (sequencer[solosProperty].toString());

    for (size_t r = 0; r < numSequencerRows; ++r)
    {
        rowMuted[r] = mutes[r];
        rowSoloed[r] = solos[r];
    }

    // A successful load leaves the transport stopped; playing is set directly, so no restart is
    // requested.
    playing = false;
}
