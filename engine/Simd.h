#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

// Eight-lane values are passed only inside functions that inline them all.
#if defined(__GNUC__) && ! defined(__clang__)
 #pragma GCC diagnostic ignored "-Wpsabi"
#endif

#define THWOMPER_INLINE inline __attribute__ ((always_inline))

// The engine's hot functions are compiled twice, and the processor picks one
// when the program loads: for AVX2, whose three-operand instructions need no
// register copies and whose vectors hold eight floats, and for the x86-64
// baseline. Both compute the same IEEE operations (the engine is built
// without contraction into fused multiply-adds), so their output is identical.
// ThreadSanitizer's build keeps the baseline only: the loader runs the pick
// before that sanitizer's run-time is up, and its instrumented code crashes.
#if defined(__has_feature)
 #if __has_feature(thread_sanitizer)
  #define THWOMPER_THREAD_SANITIZER 1
 #endif
#endif
// Clang (the fuzzing build) wants the pick on each function's first
// declaration; those builds keep the baseline too.
#if defined(__SANITIZE_THREAD__) || defined(THWOMPER_THREAD_SANITIZER) || defined(__clang__)
 #define THWOMPER_DISPATCHED
#else
 #define THWOMPER_DISPATCHED __attribute__ ((target_clones ("avx2", "default")))
#endif

// Four floats in one SSE2 register. Every operation works lane by lane with
// exactly the IEEE operation the scalar code uses, so a lane computes bit for
// bit what the scalar formula computes: vector and scalar paths of the engine
// may meet anywhere in a block.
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

// The lanes whose flag is set.
inline Mask4 lanesWhere (bool a, bool b, bool c, bool d) noexcept
{
    return { _mm_castsi128_ps (_mm_setr_epi32 (a ? -1 : 0, b ? -1 : 0, c ? -1 : 0, d ? -1 : 0)) };
}

// mask ? a : b, per lane.
inline Float4 select (Mask4 mask, Float4 a, Float4 b) noexcept
{
    return { _mm_or_ps (_mm_and_ps (mask.v, a.v), _mm_andnot_ps (mask.v, b.v)) };
}

// Stores the lanes of x where mask holds; the other lanes of p keep their values.
inline void storeWhere (Mask4 mask, Float4 x, float* p) noexcept
{
    select (mask, x, Float4::load (p)).store (p);
}

// std::min (a, b) and std::max (a, b): which operand a tie or a NaN returns
// follows the standard functions.
inline Float4 min (Float4 a, Float4 b) noexcept { return { _mm_min_ps (b.v, a.v) }; }
inline Float4 max (Float4 a, Float4 b) noexcept { return { _mm_max_ps (b.v, a.v) }; }

// std::clamp (x, low, high) for low <= high, NaN included.
inline Float4 clamp (Float4 x, Float4 low, Float4 high) noexcept
{
    return min (max (x, low), high);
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

// std::trunc for |x| < 2^31, where the integer conversion is exact.
inline Float4 truncWithinInt (Float4 x) noexcept
{
    return { _mm_cvtepi32_ps (_mm_cvttps_epi32 (x.v)) };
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
// Eight floats and four doubles, written with the compilers' vector
// extensions: one register each where a function is compiled for AVX, two
// otherwise, so that one source serves both sides of a run-time dispatch. The
// functions below are always inlined into the function that uses them, which
// decides the instruction set.
struct Float8
{
    using Lanes = float __attribute__ ((vector_size (32)));
    Lanes v;

    THWOMPER_INLINE static Float8 load (const float* p) noexcept
    {
        Float8 x;
        std::memcpy (&x.v, p, sizeof x.v);
        return x;
    }

    THWOMPER_INLINE static Float8 broadcast (float x) noexcept { return { Lanes {} + x }; }
    THWOMPER_INLINE static Float8 zero() noexcept { return { Lanes {} }; }
    THWOMPER_INLINE void store (float* p) const noexcept { std::memcpy (p, &v, sizeof v); }
};

struct Mask8
{
    using Lanes = std::int32_t __attribute__ ((vector_size (32)));
    Lanes v;
};

THWOMPER_INLINE Float8 operator+ (Float8 a, Float8 b) noexcept { return { a.v + b.v }; }
THWOMPER_INLINE Float8 operator- (Float8 a, Float8 b) noexcept { return { a.v - b.v }; }
THWOMPER_INLINE Float8 operator* (Float8 a, Float8 b) noexcept { return { a.v * b.v }; }
THWOMPER_INLINE Float8 operator/ (Float8 a, Float8 b) noexcept { return { a.v / b.v }; }
THWOMPER_INLINE Mask8 operator< (Float8 a, Float8 b) noexcept { return { a.v < b.v }; }
THWOMPER_INLINE Mask8 operator<= (Float8 a, Float8 b) noexcept { return { a.v <= b.v }; }
THWOMPER_INLINE Mask8 operator> (Float8 a, Float8 b) noexcept { return { a.v > b.v }; }
THWOMPER_INLINE Mask8 operator>= (Float8 a, Float8 b) noexcept { return { a.v >= b.v }; }
THWOMPER_INLINE Mask8 operator&& (Mask8 a, Mask8 b) noexcept { return { a.v & b.v }; }
THWOMPER_INLINE Mask8 operator|| (Mask8 a, Mask8 b) noexcept { return { a.v | b.v }; }

THWOMPER_INLINE Float8 select (Mask8 mask, Float8 a, Float8 b) noexcept
{
    return { (Float8::Lanes) ((mask.v & (Mask8::Lanes) a.v) | (~mask.v & (Mask8::Lanes) b.v)) };
}

// Lanes whose index, counting from first, is below limit.
THWOMPER_INLINE Mask8 lanesBelow8 (int first, int limit) noexcept
{
    const Mask8::Lanes index = Mask8::Lanes { 0, 1, 2, 3, 4, 5, 6, 7 } + first;
    return { index < limit };
}

THWOMPER_INLINE bool anyLane (Mask8 mask) noexcept
{
    bool any = false;

    for (int lane = 0; lane < 8; ++lane)
        any = any || mask.v[lane] != 0;

    return any;
}

THWOMPER_INLINE Float8 min (Float8 a, Float8 b) noexcept { return select (b < a, b, a); }
THWOMPER_INLINE Float8 max (Float8 a, Float8 b) noexcept { return select (a < b, b, a); }
THWOMPER_INLINE Float8 clamp (Float8 x, Float8 low, Float8 high) noexcept { return min (max (x, low), high); }
THWOMPER_INLINE Float8 negate (Float8 x) noexcept { return { -x.v }; }

THWOMPER_INLINE Float8 abs (Float8 x) noexcept
{
    return { (Float8::Lanes) ((Mask8::Lanes) x.v & 0x7fffffff) };
}

THWOMPER_INLINE Float8 trunc (Float8 x) noexcept
{
    const Float8 whole { __builtin_convertvector (__builtin_convertvector (x.v, Mask8::Lanes), Float8::Lanes) };
    return select (abs (x) < Float8::broadcast (8388608.0f), whole, x);
}


THWOMPER_INLINE Float8 truncWithinInt (Float8 x) noexcept
{
    return { __builtin_convertvector (__builtin_convertvector (x.v, Mask8::Lanes), Float8::Lanes) };
}

THWOMPER_INLINE Float8 floatFromTruncatedBits (Float8 x) noexcept
{
    return { (Float8::Lanes) __builtin_convertvector (x.v, Mask8::Lanes) };
}

THWOMPER_INLINE Float8 bitsAsFloat (Float8 x) noexcept
{
    return { __builtin_convertvector ((Mask8::Lanes) x.v, Float8::Lanes) };
}

THWOMPER_INLINE Float8 withBits (Float8 x, std::uint32_t andMask, std::uint32_t orMask) noexcept
{
    return { (Float8::Lanes) (((Mask8::Lanes) x.v & (std::int32_t) andMask) | (std::int32_t) orMask) };
}

struct Double4
{
    using Lanes = double __attribute__ ((vector_size (32)));
    Lanes v;

    THWOMPER_INLINE static Double4 broadcast (double x) noexcept { return { Lanes {} + x }; }
};

THWOMPER_INLINE Double4 operator+ (Double4 a, Double4 b) noexcept { return { a.v + b.v }; }
THWOMPER_INLINE Double4 operator/ (Double4 a, Double4 b) noexcept { return { a.v / b.v }; }

THWOMPER_INLINE Double4 wrapAtOne (Double4 x) noexcept
{
    using Wide = std::int64_t __attribute__ ((vector_size (32)));
    const Double4::Lanes one = Double4::Lanes {} + 1.0;
    return { x.v - (Double4::Lanes) ((Wide) (x.v >= one) & (Wide) one) };
}

// Lanes 0-3 or 4-7 of x as doubles, and the lanes of a then b as floats.
THWOMPER_INLINE Double4 lowToDoubles (Float8 x) noexcept
{
    return { __builtin_convertvector (__builtin_shufflevector (x.v, x.v, 0, 1, 2, 3), Double4::Lanes) };
}

THWOMPER_INLINE Double4 highToDoubles (Float8 x) noexcept
{
    return { __builtin_convertvector (__builtin_shufflevector (x.v, x.v, 4, 5, 6, 7), Double4::Lanes) };
}

THWOMPER_INLINE Float8 toFloats (Double4 a, Double4 b) noexcept
{
    using Half = float __attribute__ ((vector_size (16)));
    const Half low = __builtin_convertvector (a.v, Half), high = __builtin_convertvector (b.v, Half);
    return { __builtin_shufflevector (low, high, 0, 1, 2, 3, 4, 5, 6, 7) };
}

// A Float4 in lanes 0-3 and another in lanes 4-7 of one Float8, and back.
THWOMPER_INLINE Float8 join (Float4 low, Float4 high) noexcept
{
    using Half = float __attribute__ ((vector_size (16)));
    return { __builtin_shufflevector ((Half) low.v, (Half) high.v, 0, 1, 2, 3, 4, 5, 6, 7) };
}

THWOMPER_INLINE Float4 lowHalf (Float8 x) noexcept { return { (__m128) __builtin_shufflevector (x.v, x.v, 0, 1, 2, 3) }; }
THWOMPER_INLINE Float4 highHalf (Float8 x) noexcept { return { (__m128) __builtin_shufflevector (x.v, x.v, 4, 5, 6, 7) }; }

//==============================================================================
// The largest lane of a Float4 or Float8.
template <typename V>
THWOMPER_INLINE float highestLane (V x) noexcept
{
    float lanes[sizeof (V) / sizeof (float)];
    x.store (lanes);
    return *std::max_element (std::begin (lanes), std::end (lanes));
}
} // namespace simd
