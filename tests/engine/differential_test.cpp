// The engine's software extended type against the hardware's own 80-bit long double, over a large
// random sample of conversions: effective XP, fraction and result must agree bit for bit. Built
// where long double is another format, it holds no test, and ctest fails it for want of its count.
#include <gtest/gtest.h>

#if defined(__x86_64__) || defined(__i386__)

#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include "class_arithmetic.h"
#include "converter.h"
#include "integer_text.h"
#include "long_double_reference.h"
#include "recording_view.h"
#include "xp_tables.h"

namespace verolune {
namespace {

// The level-20 threshold of a class: where its table stops being climbed.
std::int32_t topOf(const XpTable& table)
{
    std::int32_t top = 0;
    for (const std::int32_t minimum : table) {
        if (minimum < top) {
            break;
        }
        top = minimum;
    }
    return top;
}

// The million conversions come in halves, each drawn from a seed of its own, so that ctest runs
// them side by side: under an emulator (the 32-bit build on a 64-bit-only kernel) the whole takes
// most of a minute.
constexpr int kHalves = 2;
class Differential : public ::testing::TestWithParam<int> { };

TEST_P(Differential, EngineMatchesHardwareExtendedPrecision)
{
    constexpr int kConversions = 1'000'000 / kHalves; // compared ones, level-20 draws not counted
    std::mt19937 random(20261216 + GetParam());
    std::uniform_int_distribution<int> pickClass(0, static_cast<int>(kClassNames.size()) - 1);
    std::uniform_int_distribution<std::int32_t> pickBonus(-9, 99);

    testing::RecordingView view;
    Converter converter(view);
    int compared = 0;
    int levelTwenty = 0;
    while (compared < kConversions) {
        const std::string_view className = kClassNames[pickClass(random)];
        const XpTable& table = *tableOfClass(className);
        const std::int32_t top = topOf(table);
        const std::int32_t raw = std::uniform_int_distribution<std::int32_t>(0, top + top / 10)(random);
        const std::int32_t bonus = pickBonus(random);

        view.rows[0] = {std::string(className), IntToStr(raw), IntToStr(bonus)};
        converter.convert();
        const reference::Conversion expected = reference::convert(table, raw, bonus);
        ASSERT_EQ(converter.state().NivelClasse[0], expected.level) << className << " " << raw;
        if (expected.level == 20) {
            ASSERT_EQ(view.resultXp, "190000") << className << " " << raw;
            ++levelTwenty;
            continue;
        }
        const auto effective = effectiveXp(raw, bonus);
        ASSERT_TRUE(effective);
        ASSERT_EQ(*effective, expected.effective) << className << " " << raw << " " << bonus;
        const auto fraction = bracketFraction(*effective, converter.state().XPMin, converter.state().XPMax);
        ASSERT_TRUE(fraction);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*fraction), std::bit_cast<std::uint64_t>(expected.fraction))
            << className << " " << raw << " " << bonus;
        ASSERT_EQ(view.resultXp, IntToStr(expected.xp3)) << className << " " << raw << " " << bonus;
        ++compared;
    }
    EXPECT_GT(levelTwenty, 0);
    // ctest requires this line (tests/engine/CMakeLists.txt): it says that every comparison passed.
    if (HasFailure()) {
        return;
    }
    std::printf("Differential: %d random conversions compared with the hardware's long double "
                "(%d more at level 20), half %d of %d\n",
        compared, levelTwenty, GetParam() + 1, kHalves);
}

INSTANTIATE_TEST_SUITE_P(Halves, Differential, ::testing::Range(0, kHalves));

} // namespace
} // namespace verolune

#endif
