/*
 * Takes one character through checkCharacter and then the engine, with a ConsoleView between the
 * engine and the texts. A shown notice, an InputError and a ConversionError all end up as the
 * error of a CharacterOutcome, so callers test one member instead of catching these.
 */
#include "character_conversion.h"

#include <utility>

#include "character_check.h"
#include "console_view.h"
#include "converter.h"
#include "input_error.h"
#include "integer_text.h"

namespace verolune::cli {

CharacterOutcome CharacterOutcome::failure(std::string message)
{
    CharacterOutcome outcome;
    outcome.error = std::move(message);
    return outcome;
}

CharacterOutcome convertCharacter(std::vector<ClassTexts> classes)
{
    try {
        // Must come before the engine, which does not guard against these mistakes, and before
        // classes is moved into the view.
        checkCharacter(classes);
        ConsoleView view(std::move(classes));
        Converter converter(view);
        converter.convert();
        if (view.noticeShown()) {
            return CharacterOutcome::failure(std::string(kNoticeText));
        }
        return CharacterOutcome{std::nullopt, view.resultLevel(), view.resultXp(), view.level20Messages()};
    } catch (const InputError& error) {
        return CharacterOutcome::failure(error.what());
    } catch (const ConversionError& error) {
        // Level-20 messages shown before a later row failed go unprinted, like the result they announced.
        return CharacterOutcome::failure(errorReportText(error.message()));
    }
}

} // namespace verolune::cli
