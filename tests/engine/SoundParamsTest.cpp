/*
 * Checks how SoundParams::approximatelyEquals compares two records. Scalar floats match within a
 * small tolerance, and array elements only when exactly equal. Integer and flag fields must match
 * exactly. NaN never matches, not even itself. A change to any single field, including metalSpread
 * and cymbalWash, makes two otherwise default records unequal.
 */
#include "engine/SoundParams.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
TEST (SoundParams, ScalarsCompareWithinTheTolerance)
{
    SoundParams a, b;
    // 9e-6 passes and 2e-5 fails, so the scalar tolerance lies between those two steps.
    b.oscPitch = a.oscPitch + 0.000009f;
    EXPECT_TRUE (a.approximatelyEquals (b));

    b.oscPitch = a.oscPitch + 0.00002f;
    EXPECT_FALSE (a.approximatelyEquals (b));
}

TEST (SoundParams, ArraysHaveNoTolerance)
{
    SoundParams a, b;
    // This array step of 1e-6 is smaller than the scalar step that passed above, yet it still
    // breaks equality.
    b.metalCombFrequency[5] = 1.0f + 0.000001f;
    a.metalCombFrequency[5] = 1.0f;
    EXPECT_FALSE (a.approximatelyEquals (b));
}

TEST (SoundParams, IntegersAndFlagsMustBeEqual)
{
    SoundParams a;
    auto differ = [&a] (auto change)
    {
        SoundParams b = a;
        change (b);
        return ! a.approximatelyEquals (b);
    };

    EXPECT_TRUE (differ ([] (SoundParams& p) { p.oscWaveform = 3; }));
    EXPECT_TRUE (differ ([] (SoundParams& p) { p.outputBus = 2; }));
    EXPECT_TRUE (differ ([] (SoundParams& p) { p.chokeGroup = 1; }));
    EXPECT_TRUE (differ ([] (SoundParams& p) { p.metalDispBypass = false; }));
    EXPECT_TRUE (differ ([] (SoundParams& p) { p.metalCombBypass = false; }));
}

TEST (SoundParams, NaNMakesRecordsUnequalEvenWhenBothHoldIt)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();

    SoundParams a, b;
    // NaN is unequal to itself, so two records that share a NaN still compare unequal, for scalars
    // and array elements alike.
    a.eqQ = b.eqQ = nan;
    EXPECT_FALSE (a.approximatelyEquals (b));

    SoundParams c, d;
    c.metalBankPan[1] = d.metalBankPan[1] = nan;
    EXPECT_FALSE (c.approximatelyEquals (d));
}

TEST (SoundParams, FieldsWithoutAnEffectStillCount)
{
    SoundParams a, b;
    // Each record pair differs from the defaults in this one field only, so the result turns on
    // that field alone.
    b.metalSpread = 0.9f;
    EXPECT_FALSE (a.approximatelyEquals (b));

    SoundParams c, d;
    d.cymbalWash = 0.1f;
    EXPECT_FALSE (c.approximatelyEquals (d));
}
} // namespace
