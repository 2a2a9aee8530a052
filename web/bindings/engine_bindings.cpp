// The engine as JavaScript sees it, through Embind. A character converts through the same
// Convert command as on the desktop; a recording view collects what the command shows, so one
// call from JavaScript runs a whole command and returns its outcome.
#include <string>
#include <string_view>
#include <vector>

#include <emscripten/bind.h>

#include "conversion_error.h"
#include "converter.h"
#include "form_limits.h"
#include "xp_tables.h"

namespace {

using verolune::ClassRow;

// What one Convert command showed. level and xp are the result fields' texts as the command left
// them; error is the error report's text when the command stopped on a conversion error.
struct ConvertOutcome {
    std::string level;
    std::string xp;
    bool notice = false;
    int level20Messages = 0;
    std::string error;
};

// A character given as texts: class, XP and bonus of each row, its row count its type.
class TextsView final : public verolune::ConverterView {
public:
    explicit TextsView(const std::vector<std::string>& texts)
        : texts_(texts)
    {
    }

    int characterType() const override { return static_cast<int>(texts_.size() / 3) - 1; }
    std::string classText(ClassRow row) const override { return text(row, 0); }
    std::string xpText(ClassRow row) const override { return text(row, 1); }
    std::string bonusText(ClassRow row) const override { return text(row, 2); }

    void setResultLevel(const std::string& text) override { outcome.level = text; }
    void setResultXp(const std::string& text) override { outcome.xp = text; }
    void showNotice() override { outcome.notice = true; }
    void showLevel20Message(std::string_view) override { ++outcome.level20Messages; }

    ConvertOutcome outcome;

private:
    std::string text(ClassRow row, std::size_t column) const
    {
        const std::size_t at = std::size_t{row} * 3 + column;
        return at < texts_.size() ? texts_[at] : std::string();
    }

    const std::vector<std::string>& texts_;
};

// texts: class, XP and bonus for each of one to three rows.
ConvertOutcome convertCharacter(const std::vector<std::string>& texts)
{
    TextsView view(texts);
    verolune::Converter converter(view);
    try {
        converter.convert();
    } catch (const verolune::ConversionError& error) {
        view.outcome.error = verolune::errorReportText(error.message());
    }
    return view.outcome;
}

std::vector<std::string> classNames()
{
    return {verolune::kClassNames.begin(), verolune::kClassNames.end()};
}

} // namespace

EMSCRIPTEN_BINDINGS(verolune_engine)
{
    using namespace emscripten;
    register_vector<std::string>("StringList");
    value_object<ConvertOutcome>("ConvertOutcome")
        .field("level", &ConvertOutcome::level)
        .field("xp", &ConvertOutcome::xp)
        .field("notice", &ConvertOutcome::notice)
        .field("level20Messages", &ConvertOutcome::level20Messages)
        .field("error", &ConvertOutcome::error);
    function("convertCharacter", &convertCharacter);
    function("classNames", &classNames);
}
