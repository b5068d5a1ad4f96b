#pragma once

#include "engine/Simd.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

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

//==============================================================================
// The same formulas for a vector of values at once (simd::Float4 or
// simd::Float8), lane for lane bit-identical to the scalar functions above.
namespace fastmath_detail
{
template <typename V>
using IfVector = decltype (V::broadcast (0.0f));
}

template <typename V, typename = fastmath_detail::IfVector<V>>
THWOMPER_INLINE V fastSin2Pi (V x) noexcept
{
    const auto secondHalf = x > V::broadcast (0.5f);
    const V a = simd::select (secondHalf, x - V::broadcast (0.5f), x);
    const V p = (V::broadcast (0.5f) - a) * a;
    const V value = V::broadcast (64.0f) * p / (V::broadcast (5.0f) - V::broadcast (16.0f) * p);
    return simd::select (secondHalf, simd::negate (value), value);
}

// Arguments from about 134 up overflow the bit pattern, in the scalar
// function too, so the truncation may assume magnitudes below 2^31.
template <typename V, typename = fastmath_detail::IfVector<V>>
THWOMPER_INLINE V fastPow2 (V x) noexcept
{
    const V offset = simd::select (x < V::zero(), V::broadcast (1.0f), V::zero());
    const V clipped = simd::max (x, V::broadcast (-126.0f));
    const V z = clipped - simd::truncWithinInt (clipped) + offset;
    const V exponent = clipped + V::broadcast (121.274055f) + V::broadcast (27.728024f) / (V::broadcast (4.8425255f) - z)
                     - V::broadcast (1.4901291f) * z;
    return simd::floatFromTruncatedBits (exponent * V::broadcast (fastmath_detail::twoToThe23));
}

template <typename V, typename = fastmath_detail::IfVector<V>>
THWOMPER_INLINE V fastPow (V a, V b) noexcept
{
    const V mantissa = simd::withBits (a, 0x007FFFFFu, 0x3f000000u);
    const V y = simd::bitsAsFloat (a) * V::broadcast (1.0f / fastmath_detail::twoToThe23);
    const V log2OfA = y - V::broadcast (124.22552f) - V::broadcast (1.4980303f) * mantissa
                    - V::broadcast (1.72588f) / (V::broadcast (0.35208872f) + mantissa);
    return simd::select (a <= V::zero(), V::zero(), fastPow2 (b * log2OfA));
}

template <typename V, typename = fastmath_detail::IfVector<V>>
THWOMPER_INLINE V fastPow2Coarse (V x) noexcept
{
    return simd::floatFromTruncatedBits ((x + V::broadcast (126.942696f)) * V::broadcast (fastmath_detail::twoToThe23));
}

template <typename V, typename = fastmath_detail::IfVector<V>>
THWOMPER_INLINE V polyBlep (V t, V dt) noexcept
{
    const V one = V::broadcast (1.0f);
    const V two = V::broadcast (2.0f);
    const auto nearRise = t < dt;
    const auto nearFall = t > one - dt;
    const V u = simd::select (nearRise, t, t - one) / dt;
    const V rise = two * u - u * u - one;
    const V fall = u * u + two * u + one;
    return simd::select (nearRise, rise, simd::select (nearFall, fall, V::zero()));
}

// Envelope curve exponent 2^(-shape/20): 0 is linear, positive bends the decay outward.
inline float curveFromShape (float shape) noexcept
{
    return std::pow (2.0f, -shape / 20.0f);
}
