// One class's conversion through the engine's Convert command, next to the same conversion in the
// hardware's long double. Run: build/bench/verolune-bench-engine
#include <array>
#include <string>

#include <benchmark/benchmark.h>

#include "converter.h"
#include "integer_text.h"
#include "long_double_reference.h"
#include "xp_tables.h"

namespace {

struct Sample {
    const char* className;
    std::int32_t xp;
    std::int32_t bonus;
};

// A spread of brackets, bonuses and classes, none at level 20.
constexpr std::array<Sample, 8> kSamples{{
    {"Guerreiro", 12345, 15},
    {"Mago", 2500, 0},
    {"Ladrão", 1249, 0},
    {"Druida", 3000000, 5},
    {"Paladino", 3599999, 0},
    {"Clérigo", 450000, 10},
    {"Bardo", 70000, 3},
    {"Ranger", 140000, 99},
}};

// A front end reduced to what the command reads and writes.
class BenchView final : public verolune::ConverterView {
public:
    std::string className;
    std::string xp;
    std::string bonus;
    std::string level;
    std::string result;

    int characterType() const override { return 0; }
    std::string classText(verolune::ClassRow) const override { return className; }
    std::string xpText(verolune::ClassRow) const override { return xp; }
    std::string bonusText(verolune::ClassRow) const override { return bonus; }
    void setResultLevel(const std::string& text) override { level = text; }
    void setResultXp(const std::string& text) override { result = text; }
    void showNotice() override { }
    void showLevel20Message(std::string_view) override { }
};

void EngineRowConversion(benchmark::State& state)
{
    BenchView view;
    verolune::Converter converter(view);
    std::size_t next = 0;
    for (auto _ : state) {
        const Sample& sample = kSamples[next++ % kSamples.size()];
        view.className = sample.className;
        view.xp = verolune::IntToStr(sample.xp);
        view.bonus = verolune::IntToStr(sample.bonus);
        converter.convert();
        benchmark::DoNotOptimize(view.result);
    }
}
BENCHMARK(EngineRowConversion);

#if defined(__x86_64__)
// The same work around the arithmetic: texts in, class looked up, texts read and written.
void LongDoubleRowConversion(benchmark::State& state)
{
    std::size_t next = 0;
    std::string className;
    std::string xp;
    std::string bonus;
    std::string result;
    std::string level;
    for (auto _ : state) {
        const Sample& sample = kSamples[next++ % kSamples.size()];
        className = sample.className;
        xp = verolune::IntToStr(sample.xp);
        bonus = verolune::IntToStr(sample.bonus);
        const verolune::XpTable& table = *verolune::tableOfClass(className);
        const auto conversion = verolune::reference::convert(table, verolune::StrToInt(xp), verolune::StrToInt(bonus));
        result = verolune::IntToStr(conversion.xp3);
        level = verolune::IntToStr(conversion.level);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(LongDoubleRowConversion);
#endif

} // namespace

BENCHMARK_MAIN();
