// A party of many rows through the whole `verolune-convert --csv` process, next to the engine alone
// over the same conversions; the ratio of the two is what the command line costs on top of the
// rules. Each size is generated with a fixed seed, one to three classes a row; the last party has
// 15 % of its rows at level 20, each with a line on standard error. Run:
//   build/bench/verolune-bench-party
// On a shared machine the wall-clock times wander with the load; the processor times (the
// command's from the kernel, as child_cpu_ms) are steadier, so both ratios are printed. Peak memory:
//   build/bench/verolune-bench-party --write-party 1000000 party.csv [PERCENT_AT_LEVEL_20]
//   /usr/bin/time -v build/cli/verolune-convert --csv < party.csv > /dev/null
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "converter.h"
#include "temporary_file.h"
#include "xp_tables.h"

extern char** environ;

namespace {

constexpr unsigned kSeed = 20261216;
constexpr int kSmallParty = 100'000;
constexpr int kLargeParty = 1'000'000;
constexpr int kManyAtLevel20 = 15; // percent of the rows

struct Row {
    std::array<std::string, 3> classNames;
    std::array<std::string, 3> xps;
    std::array<std::string, 3> bonuses;
    int classes = 0;
};

struct Party {
    std::vector<Row> rows;
    TemporaryFile csv = temporaryFile();
};

// Mostly plain parties: XP below every level-20 threshold, small bonuses, one class in a thousand
// at level 20 and the first class of percentAtLevel20 % of the rows, one class name in ten typed in
// lower case.
std::unique_ptr<Party> generateParty(int size, int percentAtLevel20)
{
    auto party = std::make_unique<Party>();
    std::mt19937 random(kSeed);
    std::array<int, verolune::kClassNames.size()> order;
    std::iota(order.begin(), order.end(), 0);
    std::string csv = "nome,classe,xp,bônus\n";
    party->rows.resize(static_cast<std::size_t>(size));
    for (int index = 0; index < size; ++index) {
        Row& row = party->rows[static_cast<std::size_t>(index)];
        row.classes = std::uniform_int_distribution(1, 3)(random);
        std::shuffle(order.begin(), order.end(), random);
        // Drawn only when asked for, so the plain parties stay the ones measured before.
        const bool rowAtLevel20 = percentAtLevel20 > 0 && static_cast<int>(random() % 100) < percentAtLevel20;
        csv += "Personagem " + std::to_string(index + 1);
        for (int group = 0; group < row.classes; ++group) {
            row.classNames[group] = verolune::kClassNames[order[group]];
            const bool top = random() % 1000 == 0 || (group == 0 && rowAtLevel20);
            row.xps[group] = std::to_string(top ? 4'000'000 : random() % 1'500'000);
            row.bonuses[group] = std::to_string(random() % 2 == 0 ? 0 : random() % 16);
            std::string typedName = row.classNames[group];
            if (random() % 10 == 0 && typedName.find("\xC3") == std::string::npos) {
                for (char& letter : typedName) {
                    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
                }
            }
            csv += "," + typedName + "," + row.xps[group] + "," + row.bonuses[group];
        }
        csv += '\n';
    }
    if (std::fwrite(csv.data(), 1, csv.size(), party->csv.get()) != csv.size() || std::fflush(party->csv.get()) != 0) {
        throw std::runtime_error("cannot write the party");
    }
    return party;
}

const Party& partyOf(int size, int percentAtLevel20)
{
    static std::map<std::pair<int, int>, std::unique_ptr<Party>> parties;
    auto& party = parties[{size, percentAtLevel20}];
    if (!party) {
        party = generateParty(size, percentAtLevel20);
    }
    return *party;
}

// The engine reading one generated row, as the command line's own view does.
class RowView final : public verolune::ConverterView {
public:
    const Row* row = nullptr;
    std::string level;
    std::string xp;

    int characterType() const override { return row->classes - 1; }
    std::string classText(verolune::ClassRow index) const override { return row->classNames[index]; }
    std::string xpText(verolune::ClassRow index) const override { return row->xps[index]; }
    std::string bonusText(verolune::ClassRow index) const override { return row->bonuses[index]; }
    void setResultLevel(const std::string& text) override { level = text; }
    void setResultXp(const std::string& text) override { xp = text; }
    void showNotice() override { }
    void showLevel20Message(std::string_view) override { }
};

void EngineAlone(benchmark::State& state)
{
    const Party& party = partyOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    RowView view;
    verolune::Converter converter(view);
    for (auto _ : state) {
        for (const Row& row : party.rows) {
            view.row = &row;
            converter.convert();
            benchmark::DoNotOptimize(view.xp);
        }
    }
}
// Rows, and percent of them at level 20.
BENCHMARK(EngineAlone)
    ->Args({kSmallParty, 0})
    ->Args({kLargeParty, 0})
    ->Args({kLargeParty, kManyAtLevel20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Standard input from the party's file, output and errors to scratch files as a shell would send them.
void WholeCommand(benchmark::State& state)
{
    const Party& party = partyOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const TemporaryFile out = temporaryFile();
    const TemporaryFile err = temporaryFile();
    const int in = fileno(party.csv.get());
    char program[] = VEROLUNE_CONVERT_PROGRAM;
    char option[] = "--csv";
    char* argv[] = {program, option, nullptr};
    double cpuSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (lseek(in, 0, SEEK_SET) != 0 || ftruncate(fileno(out.get()), 0) != 0 || ftruncate(fileno(err.get()), 0) != 0
            || lseek(fileno(out.get()), 0, SEEK_SET) != 0 || lseek(fileno(err.get()), 0, SEEK_SET) != 0) {
            state.SkipWithError("cannot rewind the files");
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in, 0);
        posix_spawn_file_actions_adddup2(&actions, fileno(out.get()), 1);
        posix_spawn_file_actions_adddup2(&actions, fileno(err.get()), 2);
        state.ResumeTiming();

        pid_t child = 0;
        const int spawnError = posix_spawn(&child, program, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        rusage usage{};
        if (spawnError != 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)
            || WEXITSTATUS(status) != 0) {
            state.SkipWithError("verolune-convert failed");
            return;
        }
        // Memory cannot be told here: a spawned child inherits this process's peak, rows and all.
        for (const timeval& time : {usage.ru_utime, usage.ru_stime}) {
            cpuSeconds += static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
        }
    }
    state.counters["child_cpu_ms"] = benchmark::Counter(
        cpuSeconds * 1000 / static_cast<double>(state.iterations()), benchmark::Counter::kDefaults);
}
BENCHMARK(WholeCommand)
    ->Args({kSmallParty, 0})
    ->Args({kLargeParty, 0})
    ->Args({kLargeParty, kManyAtLevel20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// The console report, then each size's command time over its engine time.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            Times& times = times_[run.run_name.args];
            if (run.run_name.function_name == "EngineAlone") {
                times.engineWall = run.GetAdjustedRealTime();
                times.engineCpu = run.GetAdjustedCPUTime();
            } else if (const auto cpu = run.counters.find("child_cpu_ms"); cpu != run.counters.end()) {
                times.commandWall = run.GetAdjustedRealTime();
                times.commandCpu = cpu->second.value;
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [rows, times] : times_) {
            if (times.engineWall > 0 && times.engineCpu > 0) {
                std::printf("%s (rows/%% at level 20): whole command %.0f ms, engine alone %.0f ms, ratio %.2f;"
                            " processor time %.0f ms and %.0f ms, ratio %.2f\n",
                    rows.c_str(), times.commandWall, times.engineWall, times.commandWall / times.engineWall,
                    times.commandCpu, times.engineCpu, times.commandCpu / times.engineCpu);
            }
        }
    }

private:
    // In milliseconds, as both benchmarks report.
    struct Times {
        double engineWall = 0;
        double engineCpu = 0;
        double commandWall = 0;
        double commandCpu = 0;
    };
    std::map<std::string, Times> times_;
};

} // namespace

int main(int argc, char** argv)
{
    // --write-party ROWS FILE [PERCENT] writes the party of that size, for timing the command by hand.
    if ((argc == 4 || argc == 5) && std::string_view(argv[1]) == "--write-party") {
        const Party& party = partyOf(std::stoi(argv[2]), argc == 5 ? std::stoi(argv[4]) : 0);
        const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(argv[3], "wb"), &std::fclose);
        std::rewind(party.csv.get());
        char buffer[1 << 16];
        while (file) {
            const std::size_t count = std::fread(buffer, 1, sizeof buffer, party.csv.get());
            if (count == 0 || std::fwrite(buffer, 1, count, file.get()) != count) {
                break;
            }
        }
        return file && std::fflush(file.get()) == 0 && std::feof(party.csv.get()) ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
