// The Convert command: reads a character's rows through a ConverterView, converts each class to
// third-edition XP and writes the character's XP and level back. Whoever runs it (the main form's
// model, the command-line converter) is a ConverterView: it hands in the texts and shows what the
// command tells it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "class_working.h"
#include "conversion_method.h"
#include "form_limits.h"
#include "notice_window.h"

namespace verolune {

// What the notice says when a needed field is empty.
using design::kNoticeText;

inline constexpr std::string_view kLevel20Message
    = design::N_("Personagem já alcançou o nível 20.  Nenhum cálculo necessário.");

// What the Convert command needs of its front end.
class ConverterView {
public:
    virtual ~ConverterView() = default;

    // 0 "Simples" (one row), 1 "Dupla" (two), 2 "Multi" (three).
    virtual int characterType() const = 0;
    virtual std::string classText(ClassRow row) const = 0;
    virtual std::string xpText(ClassRow row) const = 0;
    virtual std::string bonusText(ClassRow row) const = 0;

    virtual void setResultLevel(const std::string& text) = 0;
    virtual void setResultXp(const std::string& text) = 0;

    // A needed field is empty: tell the user, modally. Shown once per command.
    virtual void showNotice() = 0;
    // A class has already reached level 20: tell the user, modally.
    virtual void showLevel20Message(std::string_view text) = 0;
};

// The working values of a conversion. XPTotal and NivelTotal are zero whenever no command runs.
struct ConversionState {
    std::int32_t XPMin = 0;
    std::int32_t XPMax = 0;
    bool Nivel20 = false;
    std::array<std::uint8_t, kRowCount> NivelClasse{};
    // The working of each row's last conversion; empty for a row at level 20, which is not converted.
    std::array<std::optional<ClassWorking>, kRowCount> CalculoClasse{};
    std::int32_t XPTotal = 0;
    std::uint8_t NivelTotal = 0;
};

class Converter final {
public:
    explicit Converter(ConverterView& view, ConversionMethod method = ConversionMethod::exact)
        : view_(view)
        , method_(method)
    {
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // The Convert command. Throws ConversionError for a text the conversion cannot use; the
    // totals are back at zero however it ends.
    void convert();

    // The second-edition level of a row (0 to 20), setting XPMin, XPMax and Nivel20.
    std::uint8_t ChecaClasse(ClassRow row);
    // Converts one row and adds it to XPTotal and NivelTotal.
    void ConverteXP(ClassRow row);
    // Sets NivelTotal to the third-edition level of XPTotal and shows it.
    void CalculaNivel3rd();

    void resetTotals();
    const ConversionState& state() const { return state_; }

private:
    bool anyNeededFieldEmpty(int rows) const;
    void addToTotals(std::int32_t xp, std::uint8_t level);

    ConverterView& view_;
    ConversionMethod method_;
    ConversionState state_;
};

} // namespace verolune
