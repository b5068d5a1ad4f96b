/*
 * Gets a magnitude response by feeding a unit impulse, one sample at a time, through a freshly
 * cleared filter or equaliser and transforming the output. Both calls return the same member
 * vector, which the next call overwrites.
 */
#include "editor/soundcontrols/ResponseCalculator.h"

#include <algorithm>

ResponseCalculator::ResponseCalculator()
    : impulse ((size_t) (2 * fftSize), 0.0f), magnitudes ((size_t) numBins, 0.0f)
{
    filter.prepare (rate);
    equaliser.prepare (rate);
}

template <typename Step>
const std::vector<float>& ResponseCalculator::responseOf (Step&& step)
{
    // The transform works in place on twice its size: the upper half must be
    // zero again before every run.
    std::fill (impulse.begin(), impulse.end(), 0.0f);

    for (int i = 0; i < fftSize; ++i)
        impulse[(size_t) i] = step (i == 0 ? 1.0f : 0.0f);

    // The magnitudes land at the buffer's start; the first 513 are kept, bin k lying at k times
    // 46.875 Hz (48000 / 1024).
    fft.performFrequencyOnlyForwardTransform (impulse.data());
    std::copy_n (impulse.begin(), numBins, magnitudes.begin());
    return magnitudes;
}

const std::vector<float>& ResponseCalculator::filterResponse (float cutoffHz, float resonance, float type)
{
    // Clearing the state first keeps the previous call's ringing out of this response.
    filter.clearState();
    filter.setCutoff (cutoffHz, resonance);

    return responseOf ([this, type] (float x)
    {
        float right = 0.0f;
        filter.process (&x, &right, 1, type);
        return x;
    });
}

const std::vector<float>& ResponseCalculator::equaliserResponse (float centreHz, float gainDb, float q)
{
    equaliser.clearState();
    equaliser.setCoefficients (centreHz, gainDb, q);
    return responseOf ([this] (float x)
    {
        float right = 0.0f;
        equaliser.process (&x, &right, 1);
        return x;
    });
}
