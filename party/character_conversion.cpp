/*
 * Takes one character through tidying, checks and the engine, and turns the result, a refusal, the
 * notice or a ConversionError into one CharacterOutcome. All steps share the caller's texts: they
 * are tidied in place, read through the view, then referred to by the details.
 */
#include "character_conversion.h"

#include <utility>

#include "character_check.h"
#include "console_view.h"
#include "converter.h"
#include "input_error.h"
#include "integer_text.h"
#include "translation.h"
#include "xp_tables.h"

namespace verolune::cli {

CharacterOutcome CharacterOutcome::failure(std::string message)
{
    CharacterOutcome outcome;
    outcome.error = std::move(message);
    return outcome;
}

CharacterOutcome convertCharacter(std::span<ClassTexts> classes, ConversionMethod method)
{
    try {
        // Tidying comes first because the check compares names exactly: a class typed once in
        // Portuguese and once in English is caught as a repeat only when both have the same form.
        tidyCharacter(classes);
        checkCharacter(classes);
        ConsoleView view(classes);
        Converter converter(view, method);
        converter.convert();
        // The notice is no exception, so it must be tested before the results are read.
        if (view.noticeShown()) {
            return CharacterOutcome::failure(std::string(design::translated(kNoticeText)));
        }
        CharacterOutcome outcome{std::nullopt, std::move(view.resultLevel()), std::move(view.resultXp()),
            std::move(view.level20Messages()), {}};
        const ConversionState& state = converter.state();
        for (std::size_t row = 0; row < classes.size(); ++row) {
            const std::optional<ClassWorking>& working = state.CalculoClasse.at(row);
            // A class at level 20 counts as the top of the third-edition table.
            outcome.details.push_back(ClassDetail{
                classes[row].className, state.NivelClasse.at(row), working, working ? working->xp3 : TabXP3rd.back()});
        }
        return outcome;
    } catch (const InputError& error) {
        return CharacterOutcome::failure(error.what());
    } catch (const ConversionError& error) {
        // Level-20 messages shown before a later row failed go unprinted, like the result they announced.
        return CharacterOutcome::failure(errorReportText(error.message()));
    }
}

} // namespace verolune::cli
