#pragma once

#include <emmintrin.h>

#include <cstdint>

// Four floats (or two doubles) in one SSE2 register. Every operation works
// lane by lane with exactly the IEEE operation the scalar code uses, so a
// lane computes bit for bit what the scalar formula computes: vector and
// scalar paths of the engine may meet anywhere in a block.
namespace simd
{
struct Float4
{
    __m128 v;

    static Float4 load (const float* p) noexcept { return { _mm_loadu_ps (p) }; }
    static Float4 broadcast (float x) noexcept { return { _mm_set1_ps (x) }; }
    static Float4 zero() noexcept { return { _mm_setzero_ps() }; }
    static Float4 fromLanes (float a, float b, float c, float d) noexcept { return { _mm_setr_ps (a, b, c, d) }; }

    void store (float* p) const noexcept { _mm_storeu_ps (p, v); }
    float lane0() const noexcept { return _mm_cvtss_f32 (v); }
};

// Lanes 0 and 1 of x into *first and *second.
inline void storeLowLanes (Float4 x, float* first, float* second) noexcept
{
    _mm_store_ss (first, x.v);
    _mm_store_ss (second, _mm_shuffle_ps (x.v, x.v, _MM_SHUFFLE (1, 1, 1, 1)));
}

inline Float4 operator+ (Float4 a, Float4 b) noexcept { return { _mm_add_ps (a.v, b.v) }; }
inline Float4 operator- (Float4 a, Float4 b) noexcept { return { _mm_sub_ps (a.v, b.v) }; }
inline Float4 operator* (Float4 a, Float4 b) noexcept { return { _mm_mul_ps (a.v, b.v) }; }
inline Float4 operator/ (Float4 a, Float4 b) noexcept { return { _mm_div_ps (a.v, b.v) }; }

// A lane mask: all bits set where a comparison holds.
struct Mask4
{
    __m128 v;
};

inline Mask4 operator< (Float4 a, Float4 b) noexcept { return { _mm_cmplt_ps (a.v, b.v) }; }
inline Mask4 operator<= (Float4 a, Float4 b) noexcept { return { _mm_cmple_ps (a.v, b.v) }; }
inline Mask4 operator> (Float4 a, Float4 b) noexcept { return { _mm_cmpgt_ps (a.v, b.v) }; }
inline Mask4 operator>= (Float4 a, Float4 b) noexcept { return { _mm_cmpge_ps (a.v, b.v) }; }
inline Mask4 operator&& (Mask4 a, Mask4 b) noexcept { return { _mm_and_ps (a.v, b.v) }; }
inline Mask4 operator|| (Mask4 a, Mask4 b) noexcept { return { _mm_or_ps (a.v, b.v) }; }

inline bool anyLane (Mask4 mask) noexcept { return _mm_movemask_ps (mask.v) != 0; }

// Lanes whose index, counting from first, is below limit.
inline Mask4 lanesBelow (int first, int limit) noexcept
{
    const __m128i index = _mm_add_epi32 (_mm_set1_epi32 (first), _mm_setr_epi32 (0, 1, 2, 3));
    return { _mm_castsi128_ps (_mm_cmplt_epi32 (index, _mm_set1_epi32 (limit))) };
}

// mask ? a : b, per lane.
inline Float4 select (Mask4 mask, Float4 a, Float4 b) noexcept
{
    return { _mm_or_ps (_mm_and_ps (mask.v, a.v), _mm_andnot_ps (mask.v, b.v)) };
}

// std::min (a, b) and std::max (a, b): which operand a tie or a NaN returns
// follows the standard functions.
inline Float4 min (Float4 a, Float4 b) noexcept { return { _mm_min_ps (b.v, a.v) }; }
inline Float4 max (Float4 a, Float4 b) noexcept { return { _mm_max_ps (b.v, a.v) }; }

// std::clamp (x, low, high).
inline Float4 clamp (Float4 x, Float4 low, Float4 high) noexcept
{
    return select (x < low, low, select (high < x, high, x));
}

inline Float4 abs (Float4 x) noexcept
{
    return { _mm_and_ps (x.v, _mm_castsi128_ps (_mm_set1_epi32 (0x7fffffff))) };
}

inline Float4 negate (Float4 x) noexcept
{
    return { _mm_xor_ps (x.v, _mm_set1_ps (-0.0f)) };
}

// std::trunc without SSE4.1: magnitudes of 2^23 and more are whole already.
inline Float4 trunc (Float4 x) noexcept
{
    const Float4 whole { _mm_cvtepi32_ps (_mm_cvttps_epi32 (x.v)) };
    return select (abs (x) < Float4::broadcast (8388608.0f), whole, x);
}

// The float whose bits are the integer that x truncates to (for 0 <= x < 2^31).
inline Float4 floatFromTruncatedBits (Float4 x) noexcept
{
    return { _mm_castsi128_ps (_mm_cvttps_epi32 (x.v)) };
}

// The bits of each lane read as an integer, converted to float (for
// non-negative lanes, whose bits are below 2^31).
inline Float4 bitsAsFloat (Float4 x) noexcept
{
    return { _mm_cvtepi32_ps (_mm_castps_si128 (x.v)) };
}

inline Float4 withBits (Float4 x, std::uint32_t andMask, std::uint32_t orMask) noexcept
{
    const __m128i bits = _mm_castps_si128 (x.v);
    return { _mm_castsi128_ps (_mm_or_si128 (_mm_and_si128 (bits, _mm_set1_epi32 ((int) andMask)),
                                             _mm_set1_epi32 ((int) orMask))) };
}

//==============================================================================
struct Double2
{
    __m128d v;

    static Double2 load (const double* p) noexcept { return { _mm_loadu_pd (p) }; }
    static Double2 broadcast (double x) noexcept { return { _mm_set1_pd (x) }; }

    void store (double* p) const noexcept { _mm_storeu_pd (p, v); }
};

inline Double2 operator+ (Double2 a, Double2 b) noexcept { return { _mm_add_pd (a.v, b.v) }; }
inline Double2 operator- (Double2 a, Double2 b) noexcept { return { _mm_sub_pd (a.v, b.v) }; }
inline Double2 operator* (Double2 a, Double2 b) noexcept { return { _mm_mul_pd (a.v, b.v) }; }
inline Double2 operator/ (Double2 a, Double2 b) noexcept { return { _mm_div_pd (a.v, b.v) }; }

// x, less 1 where x >= 1: a phase accumulator's wrap.
inline Double2 wrapAtOne (Double2 x) noexcept
{
    const __m128d one = _mm_set1_pd (1.0);
    return { _mm_sub_pd (x.v, _mm_and_pd (_mm_cmpge_pd (x.v, one), one)) };
}

// The two lanes of a, then the two of b, as floats.
inline Float4 toFloats (Double2 a, Double2 b) noexcept
{
    return { _mm_movelh_ps (_mm_cvtpd_ps (a.v), _mm_cvtpd_ps (b.v)) };
}

// Lanes 0 and 1, or 2 and 3, of x as doubles.
inline Double2 lowToDoubles (Float4 x) noexcept { return { _mm_cvtps_pd (x.v) }; }
inline Double2 highToDoubles (Float4 x) noexcept { return { _mm_cvtps_pd (_mm_movehl_ps (x.v, x.v)) }; }
} // namespace simd
