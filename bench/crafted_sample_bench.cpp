#include "tests/processor/HostileAudioFiles.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Each crafted sample file (tests/processor/HostileAudioFiles.h) and honest
// stereo WAVs of a second and of a minute, taken each way a sample arrives: imported,
// in a restored state block, in the kit a processor starts with, in a sound
// preset; and dropped on the sound panel of an open editor. Each run is a
// process of its own (bench/sample_probe), stopped after limitSeconds:
// "ms" is its wall time, "peak MB" the growth of its peak memory during the
// work, "gap ms" (drops) the longest time the message thread was busy from
// the drop until the editor had closed again. The label says what the sound
// holds afterwards, or that the run did not end.
extern char** environ;

namespace
{
constexpr int limitSeconds = 20;

struct ProbeRun
{
    bool ended = false;
    std::string output;
    long long peakKilobytes = 0;   // of the whole process, when it was stopped
};

long long peakKilobytesOf (pid_t pid)
{
    std::ifstream status ("/proc/" + std::to_string (pid) + "/status");

    for (std::string line; std::getline (status, line);)
        if (line.rfind ("VmHWM:", 0) == 0)
            return std::stoll (line.substr (6));

    return 0;
}

ProbeRun runProbe (const char* way, const char* fileName)
{
    int out[2];

    if (pipe2 (out, O_CLOEXEC) != 0)
        return {};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_adddup2 (&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen (&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const char* arguments[] = { THWOMPER_SAMPLE_PROBE, way, fileName, nullptr };
    pid_t pid = 0;
    const auto spawned = posix_spawn (&pid, THWOMPER_SAMPLE_PROBE, &actions, nullptr, const_cast<char**> (arguments), environ);
    posix_spawn_file_actions_destroy (&actions);
    close (out[1]);

    ProbeRun run;

    if (spawned != 0)
    {
        close (out[0]);
        return run;
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (limitSeconds);
    int status = 0;

    while (waitpid (pid, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            run.peakKilobytes = peakKilobytesOf (pid);
            kill (pid, SIGKILL);
            waitpid (pid, &status, 0);
            close (out[0]);
            return run;
        }

        std::this_thread::sleep_for (std::chrono::milliseconds (5));
    }

    char buffer[4096];

    for (ssize_t n; (n = read (out[0], buffer, sizeof (buffer))) > 0;)
        run.output.append (buffer, (size_t) n);

    close (out[0]);
    run.ended = WIFEXITED (status) && WEXITSTATUS (status) == 0;
    return run;
}

void sampleWay (benchmark::State& state, const char* way, const char* fileName)
{
    if (std::string (way) == "drop" && std::getenv ("DISPLAY") == nullptr)
    {
        state.SkipWithError ("needs an X display (run under xvfb-run)");
        return;
    }

    ProbeRun run;

    for (auto _ : state)
        run = runProbe (way, fileName);

    if (! run.ended)
    {
        state.counters["ms"] = limitSeconds * 1000.0;
        state.counters["peak MB"] = (double) run.peakKilobytes / 1024.0;
        state.SetLabel ("did not end in " + std::to_string (limitSeconds) + " s");
        return;
    }

    double milliseconds = 0.0, second = 0.0;
    int consumed = 0;
    std::sscanf (run.output.c_str(), "%lf %lf %n", &milliseconds, &second, &consumed);
    state.counters["ms"] = milliseconds;
    state.counters[std::string (way) == "drop" ? "gap ms" : "peak MB"] = std::string (way) == "drop" ? second : second / (1 << 20);
    auto label = run.output.substr ((size_t) consumed);

    while (! label.empty() && label.back() == '\n')
        label.pop_back();

    state.SetLabel (label);
}

void registerSampleWays()
{
    std::vector<std::string> names { "honest.wav", "honest-60s.wav" };

    for (const auto& crafted : hostile::craftedSampleFiles())
        names.emplace_back (crafted.name);

    for (const auto* way : { "import", "state", "kit", "sound", "drop" })
        for (const auto& name : names)
        {
            // Kept for the life of the program: the benchmark holds the pointers.
            const auto* kept = (new std::string (name))->c_str();
            benchmark::RegisterBenchmark (("craftedSample/" + std::string (way) + "/" + name).c_str(),
                                          [way, kept] (benchmark::State& state) { sampleWay (state, way, kept); })
                ->Iterations (1)
                ->Unit (benchmark::kMillisecond);
        }
}

const bool registered = (registerSampleWays(), true);
} // namespace
