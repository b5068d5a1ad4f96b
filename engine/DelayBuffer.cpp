/*
 * Keeps a power-of-two ring of samples and reads it at fractional delays. writeRun appends values
 * and counts them. readRun and processAllpassRun both read through readRunWith, which interpolates
 * between the two slots around each delayed position four outputs at a time. A slot at or above
 * the written count reads as zero.
 */
#include "engine/DelayBuffer.h"

#include <juce_core/juce_core.h>

void DelayBuffer::allocate (int minimumSize)
{
    // Rounds up so that index & mask wraps: a minimum of 3000 gives 4096 slots and mask 4095.
    data.assign (static_cast<size_t> (juce::nextPowerOfTwo (std::max (1, minimumSize))), 0.0f);
    mask = static_cast<int> (data.size()) - 1;
    restart();
}

template <typename DelaysAt>
void DelayBuffer::readRunWith (int firstWriteIndex, int firstFilled, float* out, int n, DelaysAt delaysAt) const noexcept
{
    using simd::Float4;
    const __m128i lanes = _mm_setr_epi32 (0, 1, 2, 3);
    const __m128i maskLanes = _mm_set1_epi32 (mask);
    const __m128i one = _mm_set1_epi32 (1);
    const __m128i size4 = _mm_set1_epi32 (size());
    const float* d = data.data();

    for (int k = 0; k < n; k += 4)
    {
        const __m128i offset = _mm_add_epi32 (_mm_set1_epi32 (k), lanes);
        const __m128i write = _mm_and_si128 (_mm_add_epi32 (_mm_set1_epi32 (firstWriteIndex), offset), maskLanes);
        // Adding the size keeps the position positive before truncation. With size 4096, write
        // index 10 and delay 2.5 the position is 4103.5, so slots 7 and 8 are read with fraction
        // 0.5. Delays below 1 are read as 1.
        const Float4 position { _mm_sub_ps (_mm_cvtepi32_ps (_mm_add_epi32 (write, size4)),
                                            simd::max (delaysAt (k), Float4::broadcast (1.0f)).v) };
        const __m128i whole = _mm_cvttps_epi32 (position.v);
        const Float4 fraction { _mm_sub_ps (position.v, _mm_cvtepi32_ps (whole)) };
        const __m128i index = _mm_and_si128 (whole, maskLanes);
        const __m128i nextIndex = _mm_and_si128 (_mm_add_epi32 (index, one), maskLanes);
        const __m128i filled = _mm_add_epi32 (_mm_set1_epi32 (firstFilled), offset);
        const int first = _mm_cvtsi128_si32 (index);

        // Every position counts once the line is full; before, only those written.
        const __m128i olderWritten = _mm_cmplt_epi32 (index, filled);
        const __m128i newerWritten = _mm_cmplt_epi32 (nextIndex, filled);
        Float4 older, newer;

        // Reads one after another, inside the line and written: two plain loads.
        const __m128i inARow = _mm_cmpeq_epi32 (index, _mm_add_epi32 (_mm_set1_epi32 (first), lanes));

        // A movemask of 0xffff means all four lanes passed, and first + 4 <= mask keeps the newer
        // load, which reaches first + 4, inside the line.
        if (first + 4 <= mask && _mm_movemask_epi8 (_mm_and_si128 (inARow, _mm_and_si128 (olderWritten, newerWritten))) == 0xffff)
        {
            older = Float4::load (d + first);
            newer = Float4::load (d + first + 1);
        }
        else
        {
            alignas (16) int olderAt[4], newerAt[4];
            _mm_store_si128 (reinterpret_cast<__m128i*> (olderAt), index);
            _mm_store_si128 (reinterpret_cast<__m128i*> (newerAt), nextIndex);
            // Otherwise each lane is fetched on its own, and an unwritten slot gives 0.
            older = simd::select ({ _mm_castsi128_ps (olderWritten) },
                                  Float4::fromLanes (d[olderAt[0]], d[olderAt[1]], d[olderAt[2]], d[olderAt[3]]), Float4::zero());
            newer = simd::select ({ _mm_castsi128_ps (newerWritten) },
                                  Float4::fromLanes (d[newerAt[0]], d[newerAt[1]], d[newerAt[2]], d[newerAt[3]]), Float4::zero());
        }

        (older + fraction * (newer - older)).store (out + k);
    }
}

THWOMPER_DISPATCHED
void DelayBuffer::readRun (int firstWriteIndex, int firstFilled, const float* delays, float* out, int n) const noexcept
{
    readRunWith (firstWriteIndex, firstFilled, out, n, [delays] (int k) { return simd::Float4::load (delays + k); });
}

void DelayBuffer::writeRun (const float* values, int n) noexcept
{
    // In up to two pieces: to the line's end, and on from its start.
    for (int written = 0; written < n;)
    {
        // E.g. size 4096, write index 4090 and n 10: six values go to the end and four from slot
        // 0, which leaves the write index at 4.
        const int piece = std::min (n - written, size() - writeIndex);
        std::copy (values + written, values + written + piece, data.begin() + writeIndex);
        written += piece;
        writeIndex = (writeIndex + piece) & mask;
    }

    // The count stops at the size; after that every slot counts as written.
    filledCount = std::min (filledCount + n, size());
}

THWOMPER_DISPATCHED
void DelayBuffer::processAllpassRun (const float* in, float* out, int n, float delay, float coefficient) noexcept
{
    // Under half a sample the input passes straight through, and nothing is written to the line.
    if (delay < 0.5f)
    {
        std::copy (in, in + n, out);
        return;
    }

    using simd::Float4;
    const auto delays = Float4::broadcast (delay);
    readRunWith (writeIndex, filledCount, out, n, [delays] (int) { return delays; });

    const Float4 g = Float4::broadcast (coefficient);
    // Holds a whole run's values to store, so n can be at most maxRun.
    float written[maxRun];

    for (int k = 0; k < n; k += 4)
    {
        const Float4 x = Float4::load (in + k);
        // The output y = delayed - g*x and the stored x + g*y together give the allpass (z^-D -
        // g)/(1 - g z^-D).
        const Float4 y = Float4::load (out + k) - g * x;
        y.store (out + k);
        (x + g * y).store (written + k);
    }

    writeRun (written, n);
}
