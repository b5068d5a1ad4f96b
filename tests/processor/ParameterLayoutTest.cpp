/*
 * Checks the parameter list the processor publishes. Each sound contributes 109 parameters in a
 * fixed order, so twelve sounds give 1308, and a host index is 109 times the zero-based sound
 * number plus the offset within a sound. Sample rows are looked up by index and compared on ID,
 * name, version hint, kind, range and default. Other tests check that IDs are unique and of the
 * form s plus two digits and an underscore, the skews of selected ranges, and that written values
 * snap to each parameter's step.
 */
#include "processor/ThwomperV2AudioProcessor.h"
#include "tests/support/ParameterHost.h"

#include <gtest/gtest.h>
#include <set>

namespace
{
// What kindOf reports for a parameter.
enum class Kind { floatParam, intParam, boolParam };

struct ParameterRow
{
    // Index into getParameters(). For example, 4 * 109 + 48 is offset 48 of sound 5,
    // s05_metalCombFrequency7.
    int hostIndex;
    const char* id;
    const char* name;
    Kind kind;
    // An interval of 0 means continuous. Boolean rows expect 0 to 1 with step 1, because rangeOf
    // returns that for any parameter that is neither float nor int. defaultValue is in plain
    // units, so a bypass default of 1 means on.
    float minimum, maximum, interval, defaultValue;
};

// Rows using this name a float declared only by minimum, maximum and default. Rows with an
// explicit step such as 0.01f declared it themselves.
constexpr float plainStep = 0.01f; // the framework's step for a min/max/default float

// The offsets repeat for every sound. s01_metalBankPan1 sits at 71 and s05_metalBankPan1 at 4 *
// 109 + 71, and both have the same range and default.
const ParameterRow expectedRows[] = {
    { 0, "s01_sourceMix", "S01 Osc/Noise", Kind::floatParam, 0, 1, plainStep, 0.5f },
    { 1, "s01_oscPitch", "S01 Pitch", Kind::floatParam, 0, 127, 0, 60 },
    { 2, "s01_oscDecay", "S01 Decay", Kind::floatParam, 0, 10, 0.001f, 0.5f },
    { 11, "s01_metalDispBypass", "S01 Metal Dispersion Bypass", Kind::boolParam, 0, 1, 1, 1 },
    { 13, "s01_metalDispDelay", "S01 Metal Dispersion Delay", Kind::floatParam, 0, 0.02f, 0.00001f, 0.004f },
    { 15, "s01_metalVibratoSpeed", "S01 Metal Vibrato Noise Cutoff", Kind::floatParam, 0.1f, 50, 0.01f, 2 },
    { 21, "s01_metalFeedbackDb", "S01 Metal Feedback", Kind::floatParam, -60, -0.1f, 0.01f, -6 },
    { 22, "s01_metalCombBypass", "S01 Metal Comb Bank Bypass", Kind::boolParam, 0, 1, 1, 1 },
    { 30, "s01_metalCombLevel1", "S01 Metal Comb 1", Kind::floatParam, 0, 1, plainStep, 1 },
    { 41, "s01_metalCombLevel12", "S01 Metal Comb 12", Kind::floatParam, 0, 1, plainStep, 1 },
    { 42, "s01_metalCombFrequency1", "S01 Metal Comb Frequency 1", Kind::floatParam, 10, 18000, 0, 430 },
    { 53, "s01_metalCombFrequency12", "S01 Metal Comb Frequency 12", Kind::floatParam, 10, 18000, 0, 14800 },
    { 54, "s01_metalCombFeedbackTrim1", "S01 Metal Comb Feedback 1", Kind::floatParam, 0, 0.995f, 0, 0.8f },
    { 66, "s01_metalBankShift1", "S01 Metal Bank Shift 1", Kind::floatParam, -1200, 1200, plainStep, 0 },
    { 69, "s01_metalBankHighpassCutoff1", "S01 Metal Bank 1 High-pass Cutoff", Kind::floatParam, 20, 18000, 1, 120 },
    { 70, "s01_metalBankLevel1", "S01 Metal Bank 1 Level", Kind::floatParam, 0, 1, 0.001f, 1 },
    { 71, "s01_metalBankPan1", "S01 Metal Bank 1 Pan", Kind::floatParam, -1, 1, plainStep, -0.5f },
    { 72, "s01_metalBankHighpassCutoff2", "S01 Metal Bank 2 High-pass Cutoff", Kind::floatParam, 20, 18000, 1, 120 },
    { 74, "s01_metalBankPan2", "S01 Metal Bank 2 Pan", Kind::floatParam, -1, 1, plainStep, 0 },
    { 77, "s01_metalBankPan3", "S01 Metal Bank 3 Pan", Kind::floatParam, -1, 1, plainStep, 0.5f },
    { 78, "s01_noiseAttack", "S01 N. Attack", Kind::floatParam, 0, 10, 0.001f, 0 },
    { 81, "s01_noiseFilterCutoff", "S01 N. Color", Kind::floatParam, 20, 20000, 1, 8000 },
    // The framework snaps the 0.707 default to its 0.01 step.
    { 92, "s01_filterRes", "S01 Filter Res", Kind::floatParam, 0.1f, 10, plainStep, 0.71f },
    { 100, "s01_outputBus", "S01 Output", Kind::intParam, 1, 12, 1, 1 },
    { 101, "s01_chokeGroup", "S01 Choke", Kind::intParam, 0, 2, 1, 0 },
    { 107, "s01_velDecay", "S01 Vel->Decay", Kind::floatParam, -1, 1, 0.01f, 0 },
    { 108, "s01_velAttack", "S01 Vel->Attack", Kind::floatParam, -1, 1, 0.01f, 0 },
    { 109, "s02_sourceMix", "S02 Osc/Noise", Kind::floatParam, 0, 1, plainStep, 0.5f },
    { 4 * 109 + 48, "s05_metalCombFrequency7", "S05 Metal Comb Frequency 7", Kind::floatParam, 10, 18000, 0, 2460 },
    { 4 * 109 + 65, "s05_metalCombFeedbackTrim12", "S05 Metal Comb Feedback 12", Kind::floatParam, 0, 0.995f, 0, 0.8f },
    { 4 * 109 + 71, "s05_metalBankPan1", "S05 Metal Bank 1 Pan", Kind::floatParam, -1, 1, plainStep, -0.5f },
    { 4 * 109 + 77, "s05_metalBankPan3", "S05 Metal Bank 3 Pan", Kind::floatParam, -1, 1, plainStep, 0.5f },
    { 11 * 109, "s12_sourceMix", "S12 Osc/Noise", Kind::floatParam, 0, 1, plainStep, 0.5f },
    { 1307, "s12_velAttack", "S12 Vel->Attack", Kind::floatParam, -1, 1, 0.01f, 0 },
};

// Float parameters give their own range, skew included. Int parameters are rebuilt as a float
// range with step 1. Everything else, which is boolean here, maps to 0 to 1 with step 1.
juce::NormalisableRange<float> rangeOf (juce::AudioProcessorParameter* parameter)
{
    if (auto* f = dynamic_cast<juce::AudioParameterFloat*> (parameter))
        return f->range;

    if (auto* i = dynamic_cast<juce::AudioParameterInt*> (parameter))
        return { (float) i->getRange().getStart(), (float) i->getRange().getEnd(), 1.0f };

    return { 0.0f, 1.0f, 1.0f };
}

// The boolean check comes first. After it, only an int cast distinguishes int parameters, and any
// other parameter counts as float.
Kind kindOf (juce::AudioProcessorParameter* parameter)
{
    if (parameter->isBoolean())
        return Kind::boolParam;

    if (dynamic_cast<juce::AudioParameterInt*> (parameter) != nullptr)
        return Kind::intParam;

    return Kind::floatParam;
}
} // namespace

TEST (ParameterLayout, PublishesAllParametersOfTwelveSounds)
{
    ThwomperV2AudioProcessor processor;
    // 12 sounds times 109 parameters each.
    EXPECT_EQ (processor.getParameters().size(), 1308);
}

TEST (ParameterLayout, HostIndicesGiveTheExpectedParameters)
{
    ThwomperV2AudioProcessor processor;
    const auto& parameters = processor.getParameters();
    testsupport::ParameterHost layout; // every parameter at its default, unlike the processor after its start-up kit

    for (const auto& row : expectedRows)
    {
        SCOPED_TRACE (row.id);
        // The parameter is fetched by position rather than by ID, so the host-facing order is what
        // is tested.
        auto* parameter = parameters[row.hostIndex];
        auto* withId = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        ASSERT_NE (withId, nullptr);

        EXPECT_EQ (withId->getParameterID(), row.id);
        // A length limit of 100 is long enough that no expected name gets shortened.
        EXPECT_EQ (withId->getName (100), row.name);
        EXPECT_EQ (withId->getVersionHint(), 0);
        EXPECT_EQ (kindOf (parameter), row.kind);

        const auto range = rangeOf (parameter);
        EXPECT_FLOAT_EQ (range.start, row.minimum);
        EXPECT_FLOAT_EQ (range.end, row.maximum);
        EXPECT_FLOAT_EQ (range.interval, row.interval);

        // The raw value is in plain units, matching the table's defaultValue.
        EXPECT_FLOAT_EQ (layout.parameters.getRawParameterValue (row.id)->load(), row.defaultValue);
    }
}

TEST (ParameterLayout, IdentifiersAreUniqueAndTwoDigit)
{
    ThwomperV2AudioProcessor processor;
    std::set<juce::String> ids;

    for (auto* parameter : processor.getParameters())
    {
        // insert reports false for a duplicate. For example, "s01_x" passes the shape check: 's',
        // then "01" from substring (1, 3), then '_' at index 3.
        const auto id = dynamic_cast<juce::RangedAudioParameter*> (parameter)->getParameterID();
        EXPECT_TRUE (ids.insert (id).second) << id;
        EXPECT_TRUE (id.startsWithChar ('s') && id.substring (1, 3).containsOnly ("0123456789") && id[3] == '_') << id;
    }

    // "s1_sourceMix" fails the same shape: substring (1, 3) is "1_". So the single-digit form must
    // not resolve.
    EXPECT_EQ (processor.parameters.getParameter ("s1_sourceMix"), nullptr);
    EXPECT_NE (processor.parameters.getParameter ("s01_sourceMix"), nullptr);
}

TEST (ParameterLayout, SkewsOfTheRangedParameters)
{
    ThwomperV2AudioProcessor processor;

    // A skew of 1.0 means a linear range. The cases cover one parameter of each ranged kind.
    const std::pair<const char*, float> skews[] = {
        { "s01_oscDecay", 0.3f },           { "s01_metalCombFrequency3", 0.35f },
        { "s01_metalBankHighpassCutoff2", 0.35f }, { "s01_filterCutoff", 0.3f },
        { "s01_eqFreq", 0.3f },             { "s01_oscPitch", 1.0f },
        { "s01_sourceMix", 1.0f },
    };

    for (const auto& [id, skew] : skews)
    {
        auto* parameter = dynamic_cast<juce::AudioParameterFloat*> (processor.parameters.getParameter (id));
        ASSERT_NE (parameter, nullptr) << id;
        EXPECT_FLOAT_EQ (parameter->range.skew, skew) << id;
        EXPECT_FALSE (parameter->range.symmetricSkew) << id;
    }
}

TEST (ParameterLayout, ValuesSnapToTheParameterStep)
{
    ThwomperV2AudioProcessor processor;

    // Each case gives the written value and the value read back. Pitch has interval 0, so 64.5
    // stays. Step 0.01 turns 0.7071 into 0.71 and 0.123 into 0.12. Step 0.001 turns 0.12345 into
    // 0.123. The int output bus turns 7.4 into 7.
    const std::tuple<const char*, float, float> cases[] = {
        { "s03_oscPitch", 64.5f, 64.5f },     // continuous
        { "s03_filterRes", 0.7071f, 0.71f },  // framework step 0.01
        { "s01_pan", 0.123f, 0.12f },
        { "s01_oscDecay", 0.12345f, 0.123f },
        { "s01_outputBus", 7.4f, 7.0f },
    };

    for (const auto& [id, written, expected] : cases)
    {
        auto* parameter = processor.parameters.getParameter (id);
        // The value goes in the way a host writes it, normalised to 0 to 1, and is read back in
        // plain units.
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (written));
        EXPECT_NEAR (processor.parameters.getRawParameterValue (id)->load(), expected, 1.0e-5f) << id;
    }
}
