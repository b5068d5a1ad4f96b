// The factory kits as a whole, played through the real processor: each kit's
// groove at its tempo, the balance and tuning of its pads, how its pads differ
// from the same pads of the other kits, and whether its character line is
// borne out by its measurements next to the other kits'.

#include "FactoryRenders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
using namespace factorytest;

class FactoryKit : public ::testing::TestWithParam<size_t>
{
protected:
    const KitMeasurement& kit() const { return measured().kits[GetParam()]; }
    const PadMeasurement& pad (int index) const { return kit().pads[(size_t) index]; }
};

// The audition groove neither clips nor sounds limp: it peaks at or below
// -1 dBFS and its integrated loudness lies between -16 and -10 LUFS.
TEST_P (FactoryKit, GrooveHasHeadroomAndLoudness)
{
    EXPECT_LE (toDecibels (kit().groove.peak), -1.0f);
    EXPECT_GE (kit().groove.loudnessLufs, -16.0);
    EXPECT_LE (kit().groove.loudnessLufs, -10.0);
}

// No sound is buried: the first 100 ms of each lie within 18 dB of the kit's
// median, the kick is not among the three quietest and the rim is no louder
// than the kick.
TEST_P (FactoryKit, IsBalanced)
{
    std::vector<float> levels;

    for (int i = 0; i < numSounds; ++i)
        levels.push_back (toDecibels (pad (i).at100.rmsFirst100ms));

    auto sorted = levels;
    std::sort (sorted.begin(), sorted.end());
    const float median = 0.5f * (sorted[numSounds / 2 - 1] + sorted[numSounds / 2]);

    for (int i = 0; i < numSounds; ++i)
        EXPECT_NEAR (levels[(size_t) i], median, 18.0f) << "sound " << i + 1;

    EXPECT_GT (levels[0], sorted[2]) << "the kick is among the three quietest sounds";
    EXPECT_LE (levels[1], levels[0]) << "the rim is louder than the kick";
}

TEST_P (FactoryKit, TomsRiseAndTheOpenHatOutlastsTheClosedOne)
{
    EXPECT_LT (pad (5).at100.pitchHz, pad (7).at100.pitchHz) << "Tom Low below Tom Mid";
    EXPECT_LT (pad (7).at100.pitchHz, pad (9).at100.pitchHz) << "Tom Mid below Tom High";
    EXPECT_GE (pad (10).at100.lengthSeconds, 1.5 * pad (6).at100.lengthSeconds);
}

// At least 9 of the 12 pads sound audibly different from the same pad of every
// other kit (spectral envelope, length and pitch; see SoundDifference).
TEST_P (FactoryKit, HasPadsOfItsOwn)
{
    static const auto survey = surveyDistinctness (measured().kits);
    int distinct = 0;

    for (int p = 0; p < numSounds; ++p)
    {
        const auto& entry = survey[GetParam()][(size_t) p];
        distinct += entry.distinct ? 1 : 0;

        if (! entry.distinct)
            std::cout << "  pad " << p + 1 << " sounds like that of "
                      << measured().kits[(size_t) entry.closestKit].key << " (" << entry.closest.audibility() << ")\n";
    }

    EXPECT_GE (distinct, 9);
}

// Words of the character line that claim something measurable: each must be
// part of a trait of the kit, so that the claim is checked.
const char* const claimWords[] = { "dark", "bright", "long", "short", "tight", "deep", "low", "high", "distorted",
                                   "driven", "saturated", "clean", "wide", "narrow", "loose", "sub" };

// Each trait of the character line holds next to the other kits, and every
// measurable word of the line belongs to a trait.
TEST_P (FactoryKit, IsWhatItsCharacterLineSays)
{
    const auto& recipe = *kit().recipe;
    const juce::String line (recipe.character);

    for (const auto& trait : recipe.traits)
    {
        EXPECT_TRUE (line.contains (trait.phrase)) << "\"" << trait.phrase << "\" is not in the line";
        EXPECT_TRUE (traitHolds (trait, kit(), measured().kits))
            << "\"" << trait.phrase << "\": " << aspectValue (trait.aspect, kit());
    }

    juce::StringArray words;
    words.addTokens (line.toLowerCase(), " ,.:;'-", "");

    for (const auto& word : words)
        for (const char* claim : claimWords)
        {
            const auto measuredByATrait = std::any_of (recipe.traits.begin(), recipe.traits.end(),
                                                       [claim] (const Trait& t) { return juce::String (t.phrase).contains (claim); });

            if (word.startsWith (claim))
            {
                EXPECT_TRUE (measuredByATrait) << "\"" << word << "\" is claimed but not measured";
            }
        }
}

std::string kitName (const ::testing::TestParamInfo<size_t>& info)
{
    return measured().kits[info.param].key.fromLastOccurrenceOf ("/", false, false)
        .retainCharacters ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789").toStdString();
}

std::vector<size_t> kitIndices()
{
    std::vector<size_t> indices (measured().kits.size());

    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = i;

    return indices;
}

INSTANTIATE_TEST_SUITE_P (Factory, FactoryKit, ::testing::ValuesIn (kitIndices()), kitName);

// Within each pad, no two kits share the very same sound.
TEST (FactoryKits, NoTwoKitsShareASound)
{
    for (int pad = 0; pad < numSounds; ++pad)
    {
        std::set<std::uint64_t> hashes;

        for (const auto& kit : measured().kits)
            EXPECT_TRUE (hashes.insert (kit.pads[(size_t) pad].soundHash).second)
                << kit.key << ", pad " << pad + 1 << " is sample-identical to another kit's";
    }
}
} // namespace
