#include "engine/SquareCluster.h"
#include "engine/VoiceOscillator.h"

namespace
{
using namespace simd;

// The partial frequencies at the reference pitch; the spare lanes repeat the first two.
constexpr float ratios[8] = { 800.0f, 540.0f, 522.7f, 369.6f, 304.4f, 205.3f, 800.0f, 540.0f };
constexpr float highestRatio = 800.0f;

template <bool edgesApart>
THWOMPER_INLINE void renderLanes (double* phases, double sampleRate, const float* base, const float* phaseModulation,
                                  float* out, int n) noexcept
{
    const Float8 r = Float8::load (ratios);
    const Double4 rate = Double4::broadcast (sampleRate);
    Double4 low, high;
    std::memcpy (&low.v, phases, sizeof low.v);
    std::memcpy (&high.v, phases + 4, sizeof high.v);

    // The increments change only with the pitch: a steady pitch divides once.
    float previousBase = 0.0f;
    Double4 incrementLow = Double4::broadcast (0.0), incrementHigh = Double4::broadcast (0.0);
    Float8 increments = Float8::zero();

    for (int i = 0; i < n; ++i)
    {
        if (i == 0 || base[i] != previousBase)
        {
            previousBase = base[i];
            const Float8 frequency = Float8::broadcast (base[i]) * r;
            incrementLow = lowToDoubles (frequency) / rate;
            incrementHigh = highToDoubles (frequency) / rate;
            increments = toFloats (incrementLow, incrementHigh);
        }

        low = wrapAtOne (low + incrementLow);
        high = wrapAtOne (high + incrementHigh);

        const Float8 h = oscillator_detail::wrappedPhase (toFloats (low, high) + Float8::broadcast (phaseModulation[i]));
        float values[8];
        oscillator_detail::squareAt<edgesApart> (h, increments).store (values);

        float sum = 0.0f;

        for (int j = 0; j < 6; ++j)
            sum += values[j];

        out[i] = sum;
    }

    std::memcpy (phases, &low.v, sizeof low.v);
    std::memcpy (phases + 4, &high.v, sizeof high.v);
}

// Eight lanes fill one register where the processor has AVX2, two otherwise.
THWOMPER_DISPATCHED
void renderSums (double* phases, double sampleRate, const float* frequencyHz, const float* phaseModulation, float* out,
                 int n) noexcept
{
    // The base pitch of every sample first, and the highest.
    Float8 highestBase = Float8::zero();

    for (int i = 0; i < n; i += 8)
    {
        const Float8 base = Float8::load (frequencyHz + i) / Float8::broadcast (SquareCluster::referenceFrequency);
        base.store (out + i);
        highestBase = simd::max (highestBase, simd::select (lanesBelow8 (i, n), base, Float8::zero()));
    }

    // The largest increment of any square: rounding keeps the order of the values.
    const float highest = highestLane (highestBase);
    const auto fastest = static_cast<float> (static_cast<double> (highest * highestRatio) / sampleRate);

    if (fastest < 0.25f)
        renderLanes<true> (phases, sampleRate, out, phaseModulation, out, n);
    else
        renderLanes<false> (phases, sampleRate, out, phaseModulation, out, n);

    for (int i = 0; i < n; i += 8)
        (Float8::load (out + i) / Float8::broadcast (6.0f)).store (out + i);
}
} // namespace

void SquareCluster::render (const float* frequencyHz, const float* phaseModulation, float* out, int n) noexcept
{
    renderSums (phases.data(), sampleRate, frequencyHz, phaseModulation, out, n);
}
