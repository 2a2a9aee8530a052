// The Convert command over decoded characters. Whatever the texts, a command ends normally (with
// its results, or the one notice) or throws one ConversionError and nothing else; the totals are
// zero after it; results are 32-bit decimals and levels 0 to 20; level-20 messages come only from
// level-20 rows; and running it again gives the same outcome.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "character_input.h"
#include "converter.h"
#include "fuzz_check.h"
#include "integer_text.h"
#include "xp_tables.h"

namespace verolune::fuzz {
namespace {

// What one command showed and wrote, in order.
struct Outcome {
    std::vector<std::string> levels;
    std::vector<std::string> xps;
    int notices = 0;
    std::vector<int> level20Rows; // the row whose class was read last when each message came
    std::optional<std::string> error;

    bool operator==(const Outcome&) const = default;
};

class TracingView final : public ConverterView {
public:
    explicit TracingView(const CharacterInput& character)
        : character_(character)
    {
    }

    int characterType() const override { return character_.type; }
    std::string classText(ClassRow row) const override
    {
        lastClassRow_ = row;
        return character_.rows.at(row).className;
    }
    std::string xpText(ClassRow row) const override { return character_.rows.at(row).xp; }
    std::string bonusText(ClassRow row) const override { return character_.rows.at(row).bonus; }
    void setResultLevel(const std::string& text) override { outcome.levels.push_back(text); }
    void setResultXp(const std::string& text) override { outcome.xps.push_back(text); }
    void showNotice() override { ++outcome.notices; }
    void showLevel20Message(std::string_view text) override
    {
        FUZZ_CHECK(text == kLevel20Message);
        outcome.level20Rows.push_back(lastClassRow_);
    }

    Outcome outcome;

private:
    const CharacterInput& character_;
    mutable int lastClassRow_ = -1;
};

// The canonical decimal of a 32-bit value, judged without the engine's writer.
bool isInt32Decimal(const std::string& text)
{
    const std::string_view digits = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
    if (digits.empty() || digits.size() > 10
        || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })
        || (digits.size() > 1 && digits.front() == '0') || text == "-0") {
        return false;
    }
    const std::int64_t value = std::stoll(text);
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

bool isLevel(const std::string& text)
{
    return isInt32Decimal(text) && std::stoi(text) >= 0 && std::stoi(text) <= 20;
}

// A row takes the level-20 outcome when its text names no class, or its XP reaches the highest
// entry of the class's table.
bool isLevel20Row(const RowTexts& row)
{
    const XpTable* table = tableOfClass(row.className);
    if (table == nullptr) {
        return true;
    }
    try {
        return StrToInt(row.xp) >= std::ranges::max(*table);
    } catch (const ConversionError&) {
        return false;
    }
}

bool anyNeededFieldEmpty(const CharacterInput& character, int rows)
{
    return std::any_of(character.rows.begin(), character.rows.begin() + rows,
        [](const RowTexts& row) { return row.className.empty() || row.xp.empty() || row.bonus.empty(); });
}

Outcome runCommand(Converter& converter, TracingView& view)
{
    view.outcome = {};
    try {
        converter.convert();
    } catch (const ConversionError& error) {
        view.outcome.error = error.message();
    }
    FUZZ_CHECK(converter.state().XPTotal == 0);
    FUZZ_CHECK(converter.state().NivelTotal == 0);
    return view.outcome;
}

void checkOutcome(const CharacterInput& character, const Outcome& outcome)
{
    if (character.type < 0 || character.type >= kRowCount) {
        FUZZ_CHECK(outcome == Outcome{});
        return;
    }
    const int rows = character.type + 1;
    if (anyNeededFieldEmpty(character, rows)) {
        Outcome noticeOnly;
        noticeOnly.notices = 1;
        FUZZ_CHECK(outcome == noticeOnly);
        return;
    }
    FUZZ_CHECK(outcome.notices == 0);
    FUZZ_CHECK(std::ranges::all_of(outcome.levels, isLevel));
    FUZZ_CHECK(std::ranges::all_of(outcome.xps, isInt32Decimal));
    // One message per row at most, in row order.
    FUZZ_CHECK(std::ranges::adjacent_find(outcome.level20Rows, std::greater_equal<>{}) == outcome.level20Rows.end());
    for (const int row : outcome.level20Rows) {
        FUZZ_CHECK(row >= 0 && row < rows);
        FUZZ_CHECK(isLevel20Row(character.rows.at(row)));
    }

    if (outcome.error) {
        FUZZ_CHECK(!outcome.error->empty());
        // Only the level-20 rows before the failure have written anything.
        FUZZ_CHECK(outcome.levels.size() == outcome.level20Rows.size());
        FUZZ_CHECK(outcome.xps.size() == outcome.level20Rows.size());
        return;
    }
    std::vector<int> expectedLevel20Rows;
    for (int row = 0; row < rows; ++row) {
        if (isLevel20Row(character.rows.at(row))) {
            expectedLevel20Rows.push_back(row);
        }
    }
    FUZZ_CHECK(outcome.level20Rows == expectedLevel20Rows);
    FUZZ_CHECK(!outcome.levels.empty() && !outcome.xps.empty());
    if (rows > 1) {
        // The level of several classes is the third-edition level of their summed XP.
        const std::int32_t xp = StrToInt(outcome.xps.back());
        const auto reached = std::ranges::count_if(TabXP3rd, [xp](std::int32_t minimum) { return minimum <= xp; });
        FUZZ_CHECK(outcome.levels.back() == IntToStr(static_cast<std::int32_t>(reached)));
    }
}

} // namespace
} // namespace verolune::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace verolune::fuzz;
    const CharacterInput character = decodeCharacter(data, size);
    TracingView view(character);
    verolune::Converter converter(view);

    const Outcome first = runCommand(converter, view);
    checkOutcome(character, first);
    // The next command on the same converter starts clean.
    FUZZ_CHECK(runCommand(converter, view) == first);
    return 0;
}
