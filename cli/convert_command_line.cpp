/*
 * Reads the whole command line into a CommandLine before acting on it, then dispatch picks one
 * action: help, version, a party from the input, or the classes given as arguments. A mistake in
 * the command line travels as a UsageError to runConvert, which prints it with the usage text and
 * returns kExitUsage. A class text that cannot be parsed or converted is reported without the
 * usage text and gives kExitFailure. Because parsing comes first, an unknown option is reported
 * even beside --help.
 */
#include "convert_command_line.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "character_argument.h"
#include "character_conversion.h"
#include "converter.h"
#include "exit_status.h"
#include "input_error.h"
#include "method_names.h"
#include "party_csv.h"
#include "translation.h"
#include "usage.h"
#include "working_text.h"

namespace verolune::cli {

namespace {

using design::N_;
using design::translated;

constexpr std::size_t kMaxClasses = kRowCount;

// The options' English names, which work too, beside their own.
constexpr std::array<std::string_view, 2> kSeparatorOptions{"--separador=", "--separator="};
constexpr std::array<std::string_view, 2> kMethodOptions{"--metodo", "--method"};
constexpr std::array<std::string_view, 2> kDetailsOptions{"--detalhes", "--details"};

struct CommandLine {
    bool help = false;
    bool version = false;
    bool csv = false;
    bool details = false;
    // Stays empty unless the option is given, so dispatch can refuse it without --csv even when
    // its value is a comma.
    std::optional<char> separator;
    ConversionMethod method = ConversionMethod::exact;
    // These are views into the strings of args, which must outlive the CommandLine.
    std::vector<std::string_view> characterArguments;
};

// Has a type of its own so that the catch in runConvert, which adds the usage text, takes mistakes
// in the command line and not other runtime errors.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A usage error's message: the translation of a pattern marked with N_, with %1 as the value.
UsageError usageError(std::string_view pattern, std::string_view value = {})
{
    return UsageError(design::formatted(translated(pattern), {value}));
}

bool isOneOf(std::string_view arg, std::span<const std::string_view> names)
{
    return std::ranges::find(names, arg) != names.end();
}

// The name of the option arg starts with followed by '=', as in --metodo=rapido; empty when none.
std::string_view optionBeforeEquals(std::string_view arg, std::span<const std::string_view> names)
{
    for (const std::string_view name : names) {
        // The size is tested before the index so that an argument equal to the name is not read
        // past its end. "--metodo=" still matches and leaves an empty value for methodOf to judge.
        if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=') {
            return name;
        }
    }
    return {};
}

char separatorOf(std::string_view value)
{
    if (value == "tab") {
        return '\t';
    }
    // The size test comes first because front() needs a character: "--separador=" leaves an empty
    // value, which ends in the error below. The tab has a word of its own above, handled before
    // this one-character rule.
    if (value.size() != 1 || kPartySeparators.find(value.front()) == std::string_view::npos) {
        throw usageError(N_("separador inválido '%1': use , ou ; ou tab."), value);
    }
    return value.front();
}

ConversionMethod methodOf(std::string_view value)
{
    if (const auto method = methodOfName(value)) {
        return *method;
    }
    throw usageError(N_("método inválido '%1': use exato, rapido ou minimo."), value);
}

// Class names never start with '-', so anything that does is an option, up to a "--". --metodo
// takes its value as the next argument or after '=', as long options do.
CommandLine parseCommandLine(std::span<const std::string> args)
{
    CommandLine commandLine;
    bool options = true;
    for (auto next = args.begin(); next != args.end(); ++next) {
        const std::string& arg = *next;
        // After "--" even an argument that starts with '-' is taken as a class. Before it, a lone
        // "-" counts as an option and ends as an unknown one.
        if (!options || !arg.starts_with('-')) {
            commandLine.characterArguments.push_back(arg);
        } else if (arg == "--") {
            options = false;
        } else if (arg == "-h" || arg == "--help") {
            commandLine.help = true;
        } else if (arg == "-V" || arg == "--version") {
            commandLine.version = true;
        } else if (arg == "--csv") {
            commandLine.csv = true;
        } else if (isOneOf(arg, kDetailsOptions)) {
            commandLine.details = true;
        } else if (isOneOf(arg, kMethodOptions)) {
            // Moves on to the value, so the loop does not meet it again as an argument. Whatever
            // follows is taken as the value, even if it starts with '-'. The end is checked before
            // *next is read, and arg still refers to the option for the message.
            if (++next == args.end()) {
                throw usageError(N_("falta o método depois de %1: use exato, rapido ou minimo."), arg);
            }
            commandLine.method = methodOf(*next);
        } else if (const std::string_view method = optionBeforeEquals(arg, kMethodOptions); !method.empty()) {
            // The extra 1 skips the '=': in "--metodo=rapido" the name has 8 characters, so the
            // value starts at 9. When the option is repeated, the last value stands.
            commandLine.method = methodOf(std::string_view(arg).substr(method.size() + 1));
        } else if (const auto separator = std::ranges::find_if(
                       kSeparatorOptions, [&](std::string_view name) { return arg.starts_with(name); });
                   separator != kSeparatorOptions.end()) {
            // These names already end in '=', so the value starts right after them, with no extra
            // 1: "--separador=;" gives ";".
            commandLine.separator = separatorOf(std::string_view(arg).substr(separator->size()));
        } else {
            throw usageError(N_("opção desconhecida '%1'."), arg);
        }
    }
    return commandLine;
}

void printError(std::ostream& err, std::string_view message)
{
    err << kProgramName << ": " << message << '\n';
}

int convertArguments(std::span<const std::string_view> arguments, bool details, ConversionMethod method,
    std::ostream& out, std::ostream& err)
{
    std::vector<ClassTexts> classes;
    // The arguments are all parsed before anything is converted, so a malformed last one stops the
    // run with nothing written to out.
    try {
        for (const std::string_view argument : arguments) {
            classes.push_back(parseCharacterArgument(argument));
        }
    } catch (const InputError& error) {
        printError(err, error.what());
        return kExitFailure;
    }
    const CharacterOutcome outcome = convertCharacter(classes, method);
    // Tested before any printing, because the outcome's other members are empty when there is an
    // error.
    if (outcome.error) {
        printError(err, *outcome.error);
        return kExitFailure;
    }
    for (const std::string& message : outcome.level20Messages) {
        // Goes to err, so that out carries just the details and the result.
        err << message << '\n';
    }
    if (details) {
        for (const ClassDetail& detail : outcome.details) {
            out << detailLine(detail, method) << '\n';
        }
    }
    out << design::formatted(translated(N_("Nível: %1\nExperiência: %2\n")), {outcome.level, outcome.xp});
    return kExitSuccess;
}

int dispatch(
    const CommandLine& commandLine, std::istream& in, std::ostream& out, std::ostream& err, bool partyByteOrderMark)
{
    // Help and version are answered before the combinations below are checked, so "--help --csv"
    // with a class prints the help instead of an error. Help wins when both are given.
    if (commandLine.help) {
        out << usageText();
        return kExitSuccess;
    }
    if (commandLine.version) {
        out << versionText() << '\n';
        return kExitSuccess;
    }
    const std::size_t count = commandLine.characterArguments.size();
    if (commandLine.csv) {
        // With --csv the characters come from the input, so classes among the arguments are
        // refused rather than dropped silently.
        if (count != 0) {
            throw usageError(N_("--csv não aceita outros argumentos."));
        }
        return convertParty(in, out, err,
            PartyOptions{commandLine.separator, commandLine.details, partyByteOrderMark, commandLine.method});
    }
    if (commandLine.separator) {
        throw usageError(N_("--separador só vale com --csv."));
    }
    // Zero classes are refused here, so convertArguments gets between one and kMaxClasses of them.
    if (count == 0 || count > kMaxClasses) {
        throw usageError(N_("informe de uma a três classes."));
    }
    return convertArguments(commandLine.characterArguments, commandLine.details, commandLine.method, out, err);
}

} // namespace

int runConvert(
    std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err, bool partyByteOrderMark)
{
    try {
        // Parsing and dispatch share the try because both can throw UsageError.
        return dispatch(parseCommandLine(args), in, out, err, partyByteOrderMark);
    } catch (const UsageError& error) {
        printError(err, error.what());
        err << usageText();
        return kExitUsage;
    }
}

} // namespace verolune::cli
