/*
 * Reduces factory kits to comparable numbers and compares them. measureKit loads a kit and
 * measures every pad and its groove. surveyDistinctness compares each pad with the same pad of
 * every other kit. aspectValue turns a kit into one number per aspect, and traitHolds ranks that
 * number against all the kits. Both comparisons read only the hits at velocity 100.
 */
#include "KitSurvey.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace
{
// The pads with a stereo image of their own (see isStereoPad).
const std::vector<int> stereoPads { rimSlot, clapSlot, tomLowSlot, tomMidSlot, tomHighSlot,
                                    hatClosedSlot, hatPedalSlot, hatOpenSlot, crashSlot };

// Mean of one metric of the hits at velocity 100 over the given pads. Every caller here passes
// three, six or nine pads, so the divisor is never zero.
double meanOf (const KitMeasurement& kit, const std::vector<int>& pads, double (*value) (const HitMetrics&))
{
    double sum = 0.0;

    for (const int pad : pads)
        sum += value (kit.pads[(size_t) pad].at100);

    return sum / (double) pads.size();
}
} // namespace

bool isStereoPad (int pad)
{
    return std::find (stereoPads.begin(), stereoPads.end(), pad) != stereoPads.end();
}

PartialCheck partialCheckFor (int pad)
{
    return pad == crashSlot ? PartialCheck::measure : PartialCheck::skip;
}

KitMeasurement measureKit (PresetRenderer& renderer, const juce::String& key)
{
    KitMeasurement kit;
    kit.key = key;
    kit.recipe = kitRecipeOf (key);

    if (kit.recipe == nullptr)
        throw std::invalid_argument ("no factory kit \"" + key.toStdString() + "\"");

    // The index is ignored for a kit. Every pad and the groove below are rendered from this one
    // loaded state.
    renderer.load (key, -1);

    for (int pad = 0; pad < numSounds; ++pad)
        kit.pads[(size_t) pad] = measurePad (renderer, pad, partialCheckFor (pad));

    kit.groove = measureGroove (renderGroove (renderer, *kit.recipe));
    return kit;
}

std::vector<std::array<PadDistinctness, numSounds>> surveyDistinctness (const std::vector<KitMeasurement>& kits)
{
    std::vector<std::array<PadDistinctness, numSounds>> survey (kits.size());

    // Every ordered pair is visited, so each kit's entries see every other kit. The a != b test
    // ends the pad loop at once when a kit meets itself. With a single kit, every entry stays
    // distinct with closestKit -1.
    for (size_t a = 0; a < kits.size(); ++a)
        for (size_t b = 0; b < kits.size(); ++b)
            for (int pad = 0; pad < numSounds && a != b; ++pad)
            {
                const auto difference = compareHits (kits[a].pads[(size_t) pad].at100, kits[b].pads[(size_t) pad].at100);
                auto& entry = survey[a][(size_t) pad];

                // A closestKit below 0 marks the first comparison, which always becomes the
                // closest. A later kit replaces it only when strictly less audible, so ties keep
                // the lower index.
                if (entry.closestKit < 0 || difference.audibility() < entry.closest.audibility())
                {
                    entry.closestKit = (int) b;
                    entry.closest = difference;
                }

                entry.distinct = entry.distinct && difference.isAudible();
            }

    return survey;
}

double aspectValue (KitAspect aspect, const KitMeasurement& kit)
{
    const auto& kickHit = kit.pads[kickSlot].at100;

    switch (aspect)
    {
        case KitAspect::kickPitch: return kickHit.pitchHz;
        case KitAspect::kickLength: return kickHit.lengthSeconds;
        case KitAspect::kickDrive: return kickHit.peak > 0.0f ? kickHit.rmsFirst100ms / kickHit.peak : 0.0;
        case KitAspect::brightness:
            // Geometric mean of the centroids, taken as the exponential of the mean logarithm. A
            // hat at 8 kHz and a snare at 2 kHz give 4 kHz, not 5 kHz. The 1 Hz floor keeps a zero
            // centroid out of the logarithm.
            return std::exp (meanOf (kit, { snareSlot, clapSlot, hatClosedSlot, hatPedalSlot, hatOpenSlot, crashSlot },
                                     [] (const HitMetrics& h) { return std::log (std::max (h.centroidHz, 1.0)); }));
        case KitAspect::closedHatLength: return kit.pads[hatClosedSlot].at100.lengthSeconds;
        case KitAspect::openHatLength: return kit.pads[hatOpenSlot].at100.lengthSeconds;
        case KitAspect::snareLength: return kit.pads[snareSlot].at100.lengthSeconds;
        case KitAspect::clapLength: return kit.pads[clapSlot].at100.lengthSeconds;
        case KitAspect::tomPitch:
            return meanOf (kit, { tomLowSlot, tomMidSlot, tomHighSlot }, [] (const HitMetrics& h) { return h.pitchHz; });
        case KitAspect::width:
            // Clamped at -60 dB, so one pad with almost no side signal cannot pull the mean down
            // without bound.
            return meanOf (kit, stereoPads, [] (const HitMetrics& h) { return std::max (h.sideToMidDb, -60.0); });
    }

    return 0.0;
}

bool traitHolds (const Trait& trait, const KitMeasurement& kit, const std::vector<KitMeasurement>& all)
{
    const double value = aspectValue (trait.aspect, kit);
    int beyond = 0;

    for (const auto& other : all)
    {
        const double otherValue = aspectValue (trait.aspect, other);
        // Only kits strictly further to the claimed side count; the kit itself and equal values
        // never do. With 5 kits, floor (0.4 * 5) = 2, so at most one kit may lie further out.
        beyond += (trait.high ? otherValue > value : otherValue < value) ? 1 : 0;
    }

    // The kit itself is among the share, so at most share * count - 1 lie further out.
    return beyond + 1 <= (int) std::floor (traitShare * (double) all.size());
}
