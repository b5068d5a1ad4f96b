#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace testsupport
{
// A plug-in's parameters and state as a host sees them, by host index and
// in normalised values.
struct HostedParameters
{
    int count = 0;
    std::function<void (int index, float normalised)> set;
    std::function<float (int index)> get;
    std::function<bool (int index)> isTwoState;
    std::function<juce::MemoryBlock()> save;
    std::function<void (const juce::MemoryBlock&)> restore;
    // How far a restored value may be from the one read after the save.
    std::function<float (int index)> tolerance = [] (int) { return 0.1f; };
};

// What a strict plug-in validator's state test does, for 20 seeds: every
// parameter gets a random normalised value, in random order; the state is
// saved and each value read; every parameter gets another random value; the
// state is restored, and each must read what it read after the save, within
// its tolerance (0.1 unless given). A two-state parameter must read 0 or 1 after the save, on the side of
// 0.5 that it was sent, and with readsAtOnce, right after it is set too.
void expectStateRestoresRandomParameterValues (const HostedParameters&, bool readsAtOnce);
} // namespace testsupport
