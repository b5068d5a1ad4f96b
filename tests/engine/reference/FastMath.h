#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace referenceengine
{
// Per-sample approximations of the voice. They are part of the sound: pitches,
// envelope curves and filter tunings are defined through these exact formulas,
// so they must not be swapped for the library functions.

namespace fastmath_detail
{
inline float floatFromBits (std::uint32_t bits) noexcept
{
    float value;
    std::memcpy (&value, &bits, sizeof value);
    return value;
}

inline std::uint32_t bitsFromFloat (float value) noexcept
{
    std::uint32_t bits;
    std::memcpy (&bits, &value, sizeof bits);
    return bits;
}

constexpr float twoToThe23 = 8388608.0f;
} // namespace fastmath_detail

// sin(2 pi x) for a phase x in [0, 1), by Bhaskara I's rational formula.
inline float fastSin2Pi (float x) noexcept
{
    const bool secondHalf = x > 0.5f;
    const float a = secondHalf ? x - 0.5f : x;
    const float p = (0.5f - a) * a;
    const float value = 64.0f * p / (5.0f - 16.0f * p);
    return secondHalf ? -value : value;
}

// 2^x by a rational correction of the exponent bits.
inline float fastPow2 (float x) noexcept
{
    const float offset = x < 0.0f ? 1.0f : 0.0f;
    const float clipped = std::max (x, -126.0f);
    const float z = clipped - std::trunc (clipped) + offset;
    const float exponent = clipped + 121.274055f + 27.728024f / (4.8425255f - z) - 1.4901291f * z;
    return fastmath_detail::floatFromBits (static_cast<std::uint32_t> (exponent * fastmath_detail::twoToThe23));
}

// a^b for a > 0 through a rational log2; 0 for a <= 0.
inline float fastPow (float a, float b) noexcept
{
    if (a <= 0.0f)
        return 0.0f;

    const std::uint32_t bits = fastmath_detail::bitsFromFloat (a);
    const float mantissa = fastmath_detail::floatFromBits ((bits & 0x007FFFFFu) | 0x3f000000u);
    const float y = static_cast<float> (bits) * (1.0f / fastmath_detail::twoToThe23);
    const float log2OfA = y - 124.22552f - 1.4980303f * mantissa - 1.72588f / (0.35208872f + mantissa);
    return fastPow2 (b * log2OfA);
}

// 2^x from the exponent bits alone; deliberately cruder than fastPow2
// (fastPow2Coarse(0) is 0.9713478, not 1).
inline float fastPow2Coarse (float x) noexcept
{
    return fastmath_detail::floatFromBits (static_cast<std::uint32_t> ((x + 126.942696f) * fastmath_detail::twoToThe23));
}

constexpr float fastPow2CoarseOfZero = 0.9713478f;

// PolyBLEP correction of a unit step at phase 0, for phase t and increment dt.
inline float polyBlep (float t, float dt) noexcept
{
    if (t < dt)
    {
        const float u = t / dt;
        return 2.0f * u - u * u - 1.0f;
    }

    if (t > 1.0f - dt)
    {
        const float u = (t - 1.0f) / dt;
        return u * u + 2.0f * u + 1.0f;
    }

    return 0.0f;
}

// Envelope curve exponent 2^(-shape/20): 0 is linear, positive bends the decay outward.
inline float curveFromShape (float shape) noexcept
{
    return std::pow (2.0f, -shape / 20.0f);
}

} // namespace referenceengine
