/*
 * Checks a plug-in's save and restore through HostedParameters callbacks alone. For each seed it
 * sets random values in shuffled order, saves, and reads every value back. It then scrambles the
 * values with a second random pass, restores, and compares each against its post-save reading
 * within that parameter's tolerance. Each seed drives its own mt19937, so a failing seed repeats
 * exactly.
 */
#include "tests/support/StateRoundTrip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace testsupport
{
namespace
{
// Random values for every parameter, set in a random order; returns the
// values by index.
std::vector<float> setRandomValues (const HostedParameters& hosted, std::mt19937& random)
{
    // Indices 0 to count - 1 are shuffled, so parameters are set in a different order for each
    // seed.
    std::vector<int> order ((size_t) hosted.count);
    std::iota (order.begin(), order.end(), 0);
    std::shuffle (order.begin(), order.end(), random);

    std::uniform_real_distribution<float> normalised (0.0f, 1.0f);
    std::vector<float> sent ((size_t) hosted.count);

    for (const int index : order)
    {
        // One draw per parameter in shuffled order, so which value a parameter gets depends on the
        // order as well as the seed.
        sent[(size_t) index] = normalised (random);
        hosted.set (index, sent[(size_t) index]);
    }

    return sent;
}

void expectTwoStateValuesOnTheirSide (const HostedParameters& hosted, const std::vector<float>& sent, const char* when)
{
    // A two-state parameter must read 1 when sent 0.5 or more and 0 otherwise. For example, 0.5
    // reads 1 and 0.49 reads 0.
    for (int index = 0; index < hosted.count; ++index)
        if (hosted.isTwoState (index))
            EXPECT_EQ (hosted.get (index), sent[(size_t) index] >= 0.5f ? 1.0f : 0.0f)
                << when << ": parameter " << index << " sent " << sent[(size_t) index];
}
} // namespace

void expectStateRestoresRandomParameterValues (const HostedParameters& hosted, bool readsAtOnce)
{
    // Stops the test when there are no parameters, since the loops below would then check nothing.
    ASSERT_GT (hosted.count, 0);

    for (unsigned seed = 1; seed <= 20; ++seed)
    {
        SCOPED_TRACE ("seed " + std::to_string (seed));
        std::mt19937 random (seed);

        const auto sent = setRandomValues (hosted, random);

        if (readsAtOnce)
            expectTwoStateValuesOnTheirSide (hosted, sent, "right after the set");

        // The reference is what each parameter reads after the save, not what was sent, because a
        // stored value may differ from the one sent.
        const auto saved = hosted.save();
        expectTwoStateValuesOnTheirSide (hosted, sent, "after the save");

        std::vector<float> read ((size_t) hosted.count);

        for (int index = 0; index < hosted.count; ++index)
            read[(size_t) index] = hosted.get (index);

        // The same generator keeps running, so this second pass differs from the first. Its return
        // value is not needed.
        setRandomValues (hosted, random);
        hosted.restore (saved);

        int wrong = 0;

        for (int index = 0; index < hosted.count; ++index)
        {
            const auto restored = hosted.get (index);

            // Every miss is counted, but only the first five are reported one by one. The
            // EXPECT_EQ below then reports the total.
            if (std::abs (restored - read[(size_t) index]) > hosted.tolerance (index) && ++wrong <= 5)
                ADD_FAILURE() << "parameter " << index << " read " << read[(size_t) index] << " after the save, "
                              << restored << " after the restore";
        }

        EXPECT_EQ (wrong, 0);
    }
}
} // namespace testsupport
