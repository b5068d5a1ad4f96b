/*
 * Builds the measurements that the render tests share. The pad rows list every pad of every kit
 * key, with roles taken from kitRoles, followed by a fixed set of sound presets. measureAll groups
 * adjacent rows with the same key into jobs and runs them on two to four threads, each with its
 * own PresetRenderer, writing results into one Measured under a mutex. padRows and measured are
 * function-local statics, so everything is rendered once, on first use, and measurementOf looks up
 * one row's result by key and pad.
 */
#include "FactoryRenders.h"
#include "presets/FactoryPresets.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace factorytest
{
// Each sound preset is measured on this kit and again on otherBaseKit, so the two results can be
// compared.
const char* const baseKit = "Kits/Factory/Default/Rezodo";
const char* const otherBaseKit = "Kits/Factory/Default/Industrial Kit 01";

namespace
{
// The role of each pad index in every kit: pads 2 and 4 are snares, and pads 5, 7 and 9 are toms.
const Role kitRoles[numSounds] = { Role::kick, Role::rim, Role::snare, Role::clap, Role::snare, Role::tom,
                                   Role::hatClosed, Role::tom, Role::hatPedal, Role::tom, Role::hatOpen, Role::cymbal };

struct SoundPresetRow
{
    const char* key;
    int pad;
    Role role;
};

const SoundPresetRow soundPresetRows[] = {
    { "Sounds/Factory/Cymbals/Synth Crash 01", 11, Role::cymbal },
    { "Sounds/Factory/Cymbals/Synth Hat 01", 6, Role::hatClosed },
    { "Sounds/Factory/Cymbals/Synth Ride 01", 11, Role::cymbal },
    { "Sounds/Factory/Hihats/Hat Closed 01", 6, Role::hatClosed },
    { "Sounds/Factory/Hihats/Hat Open 01", 10, Role::hatOpen },
    { "Sounds/Factory/Hihats/Hat Pedal 01", 8, Role::hatPedal },
    { "Sounds/Factory/Kicks/Kick 01", 0, Role::kick },
    { "Sounds/Factory/Kicks/Kick 02", 0, Role::kick },
    { "Sounds/Factory/Kicks/Kick 03", 0, Role::kick },
    { "Sounds/Factory/Rimshots/Rim 01", 1, Role::rim },
    { "Sounds/Factory/Rimshots/Rim 02", 1, Role::rim },
    { "Sounds/Factory/Rimshots/Rim 03", 1, Role::rim },
    { "Sounds/Factory/Snares/Snare 01", 2, Role::snare },
    { "Sounds/Factory/Snares/Snare 02", 4, Role::snare },
};

// Each kit's rows are adjacent, followed by the sound rows. measureAll's grouping relies on rows
// of one key being adjacent.
std::vector<PadRow> makePadRows()
{
    std::vector<PadRow> rows;

    for (const auto& key : FactoryPresets::allKeys())
        if (key.startsWith ("Kits/"))
            for (int pad = 0; pad < numSounds; ++pad)
                rows.push_back ({ key, pad, kitRoles[pad], true });

    for (const auto& sound : soundPresetRows)
        rows.push_back ({ sound.key, sound.pad, sound.role, false });

    return rows;
}

// One preset's pads, on the renderer of the thread that measures it.
struct Job
{
    juce::String key;
    std::vector<int> pads;
    bool isKit;
};

void runKitJob (PresetRenderer& renderer, const Job& job, Measured& into, size_t kitIndex, std::mutex& lock)
{
    // The slow measuring runs outside the lock; only the writes into the shared maps are
    // serialised.
    auto kit = measureKit (renderer, job.key);
    const std::lock_guard<std::mutex> guard (lock);

    for (int pad = 0; pad < numSounds; ++pad)
        into.pads[{ job.key, pad }] = kit.pads[(size_t) pad];

    into.kits[kitIndex] = std::move (kit);
}

void runSoundJob (PresetRenderer& renderer, const Job& job, Measured& into, std::mutex& lock)
{
    const int pad = job.pads.front();
    // The kit is loaded (index -1) before the sound preset, so the sound replaces one pad of a
    // known kit.
    renderer.load (baseKit, -1);
    renderer.load (job.key, pad);
    // Both loads use the same pad and the same partial check, so the two measurements compare like
    // for like.
    auto onBase = measurePad (renderer, pad, partialCheckFor (pad));

    renderer.load (otherBaseKit, -1);
    renderer.load (job.key, pad);
    auto onOtherKit = measurePad (renderer, pad, partialCheckFor (pad));

    const std::lock_guard<std::mutex> guard (lock);
    into.pads[{ job.key, pad }] = std::move (onBase);
    into.soundsOnOtherKit[job.key] = std::move (onOtherKit);
}

Measured measureAll()
{
    std::vector<Job> jobs;

    for (const auto& row : padRows())
    {
        if (jobs.empty() || jobs.back().key != row.key)
            jobs.push_back ({ row.key, {}, row.isKit });

        jobs.back().pads.push_back (row.pad);
    }

    // Processors are built here, one per thread: building one starts the
    // framework's timers and touches the preset folders.
    const int threads = (int) std::clamp (std::thread::hardware_concurrency(), 2u, 4u);
    std::vector<std::unique_ptr<PresetRenderer>> renderers;

    for (int i = 0; i < threads; ++i)
        renderers.push_back (std::make_unique<PresetRenderer>());

    Measured result;
    std::vector<size_t> kitIndex (jobs.size(), 0);

    // kits is sized before any thread starts, so the writes to kits[kitIndex] never reallocate it.
    for (size_t i = 0; i < jobs.size(); ++i)
        if (jobs[i].isKit)
        {
            kitIndex[i] = result.kits.size();
            result.kits.emplace_back();
        }

    std::mutex lock;
    std::atomic<size_t> next { 0 };
    std::vector<std::thread> workers;

    for (auto& renderer : renderers)
        workers.emplace_back ([&, r = renderer.get()]
        {
            // The atomic increment hands each job index to exactly one thread; a thread stops once
            // the index passes the end.
            for (size_t job; (job = next++) < jobs.size();)
            {
                if (jobs[job].isKit)
                    runKitJob (*r, jobs[job], result, kitIndex[job], lock);
                else
                    runSoundJob (*r, jobs[job], result, lock);
            }
        });

    for (auto& worker : workers)
        worker.join();

    return result;
}
} // namespace

void PrintTo (const PadRow& row, std::ostream* out)
{
    *out << row.key << ", pad " << row.pad + 1;
}

const std::vector<PadRow>& padRows()
{
    // A function-local static is built once, even when first reached from several threads.
    static const auto rows = makePadRows();
    return rows;
}

const Measured& measured()
{
    static const auto all = measureAll();
    return all;
}

const PadMeasurement& measurementOf (const PadRow& row)
{
    // at throws std::out_of_range when the row was never measured.
    return measured().pads.at ({ row.key, row.pad });
}
} // namespace factorytest
