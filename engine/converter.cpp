#include "converter.h"

#include <limits>

#include "class_arithmetic.h"
#include "integer_text.h"
#include "translation.h"
#include "xp_tables.h"

namespace verolune {

namespace {

constexpr std::uint8_t kTopLevel = 20;

// A bonus so far out of range that the converted XP no longer fits in 32 bits: with any bonus
// the fields can hold, every value stays far inside.
[[noreturn]] void throwBadBonus(const std::string& bonusText)
{
    throw conversionError(design::N_("'%1' não é um valor de bônus válido"), bonusText);
}

// Negative XP would fall before the start of every table.
[[noreturn]] void throwBadXp(const std::string& xpText)
{
    throw conversionError(design::N_("'%1' não é um valor de experiência válido"), xpText);
}

class TotalsReset final {
public:
    explicit TotalsReset(Converter& converter)
        : converter_(converter)
    {
    }
    ~TotalsReset() { converter_.resetTotals(); }
    TotalsReset(const TotalsReset&) = delete;
    TotalsReset& operator=(const TotalsReset&) = delete;

private:
    Converter& converter_;
};

} // namespace

void Converter::convert()
{
    const TotalsReset reset(*this);
    const int type = view_.characterType();
    if (type < 0 || type >= kRowCount) {
        return;
    }
    const int rows = type + 1;
    if (anyNeededFieldEmpty(rows)) {
        view_.showNotice();
        return;
    }
    for (int row = 0; row < rows; ++row) {
        ConverteXP(static_cast<ClassRow>(row));
    }
    if (rows == 1) {
        // One class keeps its second-edition level; at level 20 the row already wrote its result.
        if (!state_.Nivel20) {
            view_.setResultXp(IntToStr(state_.XPTotal));
            view_.setResultLevel(IntToStr(state_.NivelTotal));
        }
        return;
    }
    view_.setResultXp(IntToStr(state_.XPTotal));
    CalculaNivel3rd();
}

// Classes first, then XP, then bonus, so the notice always concerns the first empty field.
bool Converter::anyNeededFieldEmpty(int rows) const
{
    for (const auto text : {&ConverterView::classText, &ConverterView::xpText, &ConverterView::bonusText}) {
        for (int row = 0; row < rows; ++row) {
            if ((view_.*text)(static_cast<ClassRow>(row)).empty()) {
                return true;
            }
        }
    }
    return false;
}

std::uint8_t Converter::ChecaClasse(ClassRow row)
{
    state_.XPMin = 0;
    state_.XPMax = 0;
    int level = kTopLevel;
    // A text that names no class takes the level-20 outcome without its XP being read.
    if (const XpTable* table = tableOfClass(view_.classText(row))) {
        const std::string xpText = view_.xpText(row);
        const std::int32_t xp = StrToInt(xpText);
        if (xp < 0) {
            throwBadXp(xpText);
        }
        level = firstEntryAbove(*table, xp);
        if (level < kTopLevel) {
            // xp >= 0 = table[0], so the level found is at least 1.
            state_.XPMin = (*table)[level - 1];
            state_.XPMax = (*table)[level];
        }
    }
    state_.Nivel20 = level == kTopLevel;
    return static_cast<std::uint8_t>(level);
}

void Converter::ConverteXP(ClassRow row)
{
    const std::uint8_t level = ChecaClasse(row);
    state_.NivelClasse.at(row) = level;
    state_.CalculoClasse.at(row).reset();
    if (state_.Nivel20) {
        view_.showLevel20Message(design::translated(kLevel20Message));
        view_.setResultLevel(IntToStr(kTopLevel));
        view_.setResultXp(IntToStr(TabXP3rd.back()));
        // Among several classes, one at the top counts as the top of the third-edition table.
        addToTotals(TabXP3rd.back(), kTopLevel);
        return;
    }
    const std::int32_t raw = StrToInt(view_.xpText(row));
    const std::string bonusText = view_.bonusText(row);
    const std::int32_t bonus = StrToInt(bonusText);

    const auto working = method_ == ConversionMethod::exact
        ? convertClass(raw, bonus, level, state_.XPMin, state_.XPMax)
        : convertClassQuickly(raw, bonus, level, state_.XPMin, state_.XPMax, method_ == ConversionMethod::quick);
    if (!working) {
        throwBadBonus(bonusText);
    }
    state_.CalculoClasse.at(row) = working;
    addToTotals(working->xp3, level);
}

void Converter::addToTotals(std::int32_t xp, std::uint8_t level)
{
    const std::int64_t total = std::int64_t{state_.XPTotal} + xp;
    if (total < std::numeric_limits<std::int32_t>::min() || total > std::numeric_limits<std::int32_t>::max()) {
        // Only rows with absurd bonuses get anywhere near this.
        throw conversionError(design::N_("A experiência total passa do maior valor possível"));
    }
    state_.XPTotal = static_cast<std::int32_t>(total);
    state_.NivelTotal = static_cast<std::uint8_t>(state_.NivelTotal + level);
}

void Converter::CalculaNivel3rd()
{
    state_.NivelTotal = static_cast<std::uint8_t>(firstEntryAbove(TabXP3rd, state_.XPTotal));
    view_.setResultLevel(IntToStr(state_.NivelTotal));
}

void Converter::resetTotals()
{
    state_.XPTotal = 0;
    state_.NivelTotal = 0;
}

} // namespace verolune
