/*
 * Checks the engine's fast approximations of sin(2πx), 2^x, pow, the polyBLEP edge correction and
 * the shape-to-curve mapping. They are exact at a few chosen points and follow the standard
 * library within fixed tolerances over sweeps of their inputs.
 */
#include "engine/FastMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double twoPi = 6.283185307179586;

TEST (FastSin2Pi, IsExactAtTheQuarterPoints)
{
    EXPECT_EQ (fastSin2Pi (0.0f), 0.0f);
    EXPECT_EQ (fastSin2Pi (0.25f), 1.0f);
    EXPECT_EQ (fastSin2Pi (0.5f), 0.0f);
    EXPECT_EQ (fastSin2Pi (0.75f), -1.0f);
    // Between the quarter points the value is not exact: 0.125 gives 12/17 ≈ 0.70588 instead of
    // sin(π/4) ≈ 0.70711, which is inside the 0.002 bound checked next.
    EXPECT_FLOAT_EQ (fastSin2Pi (0.125f), 12.0f / 17.0f);
}

TEST (FastSin2Pi, StaysWithinTwoThousandthsOfTheSine)
{
    for (int i = 0; i < 1000; ++i)
    {
        const float x = static_cast<float> (i) / 1000.0f;
        EXPECT_NEAR (fastSin2Pi (x), std::sin (twoPi * x), 0.002) << "x = " << x;
    }
}

TEST (FastPow2, FollowsTwoToTheXWithinTheRelativeTolerance)
{
    // The 0.0137 step lands mostly between integers, so the check covers the interpolated part of
    // each octave.
    for (float x = -30.0f; x <= 30.0f; x += 0.0137f)
        EXPECT_NEAR (fastPow2 (x) / std::exp2 (static_cast<double> (x)), 1.0, 1e-4) << "x = " << x;

    EXPECT_NEAR (fastPow2 (0.0f), 1.0f, 1e-5f);
    // Even whole and half exponents are slightly off: 2^0.5 comes out 1.414221 against 1.414214,
    // and 2^-1 comes out 0.500010.
    EXPECT_NEAR (fastPow2 (0.5f), 1.414221f, 1e-5f);
    EXPECT_NEAR (fastPow2 (-1.0f), 0.500010f, 1e-5f);
}

TEST (FastPow2, ClampsVeryNegativeExponents)
{
    // Exponents below -126, the smallest normal float exponent, give the same result as -126, so
    // the result stays positive instead of reaching zero or a denormal.
    EXPECT_EQ (fastPow2 (-200.0f), fastPow2 (-126.0f));
    EXPECT_GT (fastPow2 (-126.0f), 0.0f);
}

TEST (FastPow, FollowsPowWithinTheRelativeTolerance)
{
    for (float a = 0.001f; a < 10.0f; a *= 1.37f)
        for (float b = -3.0f; b <= 3.0f; b += 0.25f)
            EXPECT_NEAR (fastPow (a, b) / std::pow (static_cast<double> (a), static_cast<double> (b)), 1.0, 5e-4)
                << "a = " << a << ", b = " << b;
}

TEST (FastPow, IsZeroForNonPositiveBases)
{
    // Any exponent gives 0 for a zero or negative base, even 0, where std::pow(0, 0) would give 1.
    for (float b : { -2.0f, 0.0f, 0.5f, 3.0f })
    {
        EXPECT_EQ (fastPow (0.0f, b), 0.0f);
        EXPECT_EQ (fastPow (-0.5f, b), 0.0f);
    }
}

TEST (FastPow2Coarse, IsTheCrudeExponentBitApproximation)
{
    // The coarse version is off by a constant factor: 0.9713478 at 0 and exactly twice that at 1,
    // so the error stays within 6.5 percent over -8 to 8.
    EXPECT_FLOAT_EQ (fastPow2Coarse (0.0f), 0.9713478f);
    EXPECT_FLOAT_EQ (fastPow2Coarse (1.0f), 1.9426956f);
    EXPECT_EQ (fastPow2Coarse (0.0f), fastPow2CoarseOfZero);

    for (float x = -8.0f; x <= 8.0f; x += 0.1f)
        EXPECT_NEAR (fastPow2Coarse (x) / std::exp2 (static_cast<double> (x)), 1.0, 0.065) << "x = " << x;
}

TEST (PolyBlep, CorrectsOnlyTheSamplesNextToTheEdge)
{
    const float dt = 0.01f;
    // At t = 0 the correction is -1 and just before t = 1 it is +1; from dt to 1 - dt it is
    // exactly zero.
    EXPECT_EQ (polyBlep (0.0f, dt), -1.0f);
    EXPECT_NEAR (polyBlep (0.999999f, dt), 1.0f, 1e-3f);

    for (float t = dt; t <= 1.0f - dt; t += 0.01f)
        EXPECT_EQ (polyBlep (t, dt), 0.0f) << "t = " << t;
}

TEST (CurveFromShape, IsTwoToTheMinusShapeOverTwenty)
{
    // 2^(-shape/20): 100 gives 2^-5 = 1/32, -100 gives 32, and 20 gives 0.5.
    EXPECT_EQ (curveFromShape (0.0f), 1.0f);
    EXPECT_FLOAT_EQ (curveFromShape (100.0f), 1.0f / 32.0f);
    EXPECT_FLOAT_EQ (curveFromShape (-100.0f), 32.0f);
    EXPECT_FLOAT_EQ (curveFromShape (20.0f), 0.5f);
}
} // namespace
