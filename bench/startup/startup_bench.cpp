// Times the program from process start to its main window's first paint, and its peak memory,
// next to a minimal Qt Widgets program showing one empty window of the same size, and that window
// again with one line of text. They run in turn on one CPU, so drift in the machine's speed
// touches all alike.
//
// Usage: verolune-bench-startup [ROUNDS]   (QT_QPA_PLATFORM defaults to offscreen)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Run {
    double milliseconds;
    long peakKilobytes;
};

// Starts the program, with one argument or none, waits for its "painted" line, and reaps it.
bool runOnce(const std::string& program, const char* argument, Run& run)
{
    int output[2];
    if (pipe(output) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        return false;
    }
    std::string received;
    char buffer[64];
    ssize_t count = 0;
    while (received.find("painted") == std::string::npos && (count = read(output[0], buffer, sizeof buffer)) > 0) {
        received.append(buffer, static_cast<std::size_t>(count));
    }
    const auto painted = std::chrono::steady_clock::now();
    close(output[0]);

    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.milliseconds = std::chrono::duration<double, std::milli>(painted - start).count();
    run.peakKilobytes = usage.ru_maxrss;
    return received.find("painted") != std::string::npos && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The middle half of the rounds' ratios: how far one round can be trusted on a busy machine.
std::pair<double, double> quartiles(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 4], values[(values.size() * 3) / 4]};
}

// The program's runs next to one baseline's, round by round.
struct Comparison {
    std::vector<double> programTimes, baselineTimes, timeRatios, memoryRatios;
    std::vector<long> programMemory, baselineMemory;

    void add(const Run& ours, const Run& theirs)
    {
        programTimes.push_back(ours.milliseconds);
        baselineTimes.push_back(theirs.milliseconds);
        programMemory.push_back(ours.peakKilobytes);
        baselineMemory.push_back(theirs.peakKilobytes);
        timeRatios.push_back(ours.milliseconds / theirs.milliseconds);
        memoryRatios.push_back(static_cast<double>(ours.peakKilobytes) / static_cast<double>(theirs.peakKilobytes));
    }

    void print(const char* baselineName) const
    {
        const auto [timeLow, timeHigh] = quartiles(timeRatios);
        const auto [memoryLow, memoryHigh] = quartiles(memoryRatios);
        std::printf("  start to first paint: verolune %.1f ms, %s %.1f ms, ratio %.2f [%.2f-%.2f]\n",
            median(programTimes), baselineName, median(baselineTimes), median(timeRatios), timeLow, timeHigh);
        std::printf("  peak memory:          verolune %ld KiB, %s %ld KiB, ratio %.2f [%.2f-%.2f]\n",
            median(programMemory), baselineName, median(baselineMemory), median(memoryRatios), memoryLow, memoryHigh);
    }
};

// Keeps this process and the programs it starts on the CPU it runs on now. A virtual machine's CPUs
// can differ in speed by a fifth, and the scheduler, left alone, can settle into placing one
// program on the fast CPU and the other on the slow one round after round, skewing the ratio.
int pinToCurrentCpu()
{
    const int cpu = sched_getcpu();
    if (cpu < 0) {
        return -1;
    }
    cpu_set_t only{};
    CPU_ZERO(&only);
    CPU_SET(cpu, &only);
    return sched_setaffinity(0, sizeof only, &only) == 0 ? cpu : -1;
}

} // namespace

int main(int argc, char* argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string directory = [&] {
        const std::string self = argv[0];
        const auto slash = self.rfind('/');
        return slash == std::string::npos ? std::string(".") : self.substr(0, slash);
    }();
    const std::string program = directory + "/verolune-startup-probe";
    const std::string baseline = directory + "/verolune-startup-baseline";

    const int cpu = pinToCurrentCpu();
    Comparison empty, text;
    Run warmUp{};
    runOnce(program, nullptr, warmUp);
    runOnce(baseline, nullptr, warmUp);
    for (int round = 0; round < rounds; ++round) {
        Run ours{}, emptyWindow{}, textWindow{};
        if (!runOnce(program, nullptr, ours) || !runOnce(baseline, nullptr, emptyWindow)
            || !runOnce(baseline, "--text", textWindow)) {
            std::fprintf(stderr, "a run did not reach its first paint\n");
            return 1;
        }
        empty.add(ours, emptyWindow);
        text.add(ours, textWindow);
    }
    std::printf("%d rounds, platform %s, CPU %s, medians (ratios' middle half in brackets)\n", rounds,
        std::getenv("QT_QPA_PLATFORM"), cpu < 0 ? "any" : std::to_string(cpu).c_str());
    empty.print("baseline");
    // For reference: what is left once the baseline also starts the font system before it paints.
    std::printf("against a baseline with one line of text:\n");
    text.print("text baseline");
    return 0;
}
