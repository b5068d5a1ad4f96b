// Code names a parameter by its place in the table: every place holds one
// parameter, and each numbered parameter's place, counted from its first,
// holds the parameter of that number, the banks' interleaved ones included.

#include "state/SoundParameterTable.h"

#include <gtest/gtest.h>

#include <set>

TEST (SoundParameterTable, EveryPlaceHoldsOneParameter)
{
    std::set<juce::String> names;

    for (const auto& row : soundParameterTable())
    {
        EXPECT_TRUE (row.name.isNotEmpty()) << names.size();
        EXPECT_TRUE (names.insert (row.name).second) << row.name;
    }
}

TEST (SoundParameterTable, NumberedParametersAreFoundFromTheirFirst)
{
    struct Case
    {
        SoundParameter first;
        const char* stem;
        int count;
    };

    using P = SoundParameter;
    const Case cases[] = {
        { P::metalCombLevel1, "metalCombLevel", numCombParameters },
        { P::metalCombFrequency1, "metalCombFrequency", numCombParameters },
        { P::metalCombFeedbackTrim1, "metalCombFeedbackTrim", numCombParameters },
        { P::metalBankShift1, "metalBankShift", numBankParameters },
        { P::metalBankHighpassCutoff1, "metalBankHighpassCutoff", numBankParameters },
        { P::metalBankLevel1, "metalBankLevel", numBankParameters },
        { P::metalBankPan1, "metalBankPan", numBankParameters },
    };

    for (const auto& c : cases)
        for (int index = 0; index < c.count; ++index)
        {
            const auto parameter = numberedSoundParameter (c.first, index);
            EXPECT_EQ (soundParameterName (parameter), c.stem + juce::String (index + 1)) << (int) parameter;
            EXPECT_EQ (soundParameterPosition (c.stem + juce::String (index + 1)), (int) parameter);
        }
}
