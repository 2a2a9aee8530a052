#include "convert_command_line.h"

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
#include "usage.h"
#include "working_text.h"

namespace verolune::cli {

namespace {

constexpr std::size_t kMaxClasses = kRowCount;

constexpr std::string_view kSeparatorOption = "--separador=";
constexpr std::string_view kMethodOption = "--metodo";

struct CommandLine {
    bool help = false;
    bool version = false;
    bool csv = false;
    bool details = false;
    std::optional<char> separator;
    ConversionMethod method = ConversionMethod::exact;
    std::vector<std::string_view> characterArguments;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

char separatorOf(std::string_view value)
{
    if (value == "tab") {
        return '\t';
    }
    if (value.size() != 1 || kPartySeparators.find(value.front()) == std::string_view::npos) {
        throw UsageError("separador inválido '" + std::string(value) + "': use , ou ; ou tab.");
    }
    return value.front();
}

ConversionMethod methodOf(std::string_view value)
{
    if (const auto method = methodOfName(value)) {
        return *method;
    }
    throw UsageError("método inválido '" + std::string(value) + "': use exato, rapido ou minimo.");
}

// Class names never start with '-', so anything that does is an option, up to a "--". --metodo
// takes its value as the next argument or after '=', as long options do.
CommandLine parseCommandLine(std::span<const std::string> args)
{
    CommandLine commandLine;
    bool options = true;
    for (auto next = args.begin(); next != args.end(); ++next) {
        const std::string& arg = *next;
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
        } else if (arg == "--detalhes") {
            commandLine.details = true;
        } else if (arg == kMethodOption) {
            if (++next == args.end()) {
                throw UsageError("falta o método depois de --metodo: use exato, rapido ou minimo.");
            }
            commandLine.method = methodOf(*next);
        } else if (arg.starts_with(kMethodOption) && arg[kMethodOption.size()] == '=') {
            commandLine.method = methodOf(std::string_view(arg).substr(kMethodOption.size() + 1));
        } else if (arg.starts_with(kSeparatorOption)) {
            commandLine.separator = separatorOf(std::string_view(arg).substr(kSeparatorOption.size()));
        } else {
            throw UsageError("opção desconhecida '" + arg + "'.");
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
    try {
        for (const std::string_view argument : arguments) {
            classes.push_back(parseCharacterArgument(argument));
        }
    } catch (const InputError& error) {
        printError(err, error.what());
        return kExitFailure;
    }
    const CharacterOutcome outcome = convertCharacter(classes, method);
    if (outcome.error) {
        printError(err, *outcome.error);
        return kExitFailure;
    }
    for (const std::string& message : outcome.level20Messages) {
        err << message << '\n';
    }
    if (details) {
        for (const ClassDetail& detail : outcome.details) {
            out << detailLine(detail, method) << '\n';
        }
    }
    out << "Nível: " << outcome.level << '\n' << "Experiência: " << outcome.xp << '\n';
    return kExitSuccess;
}

int dispatch(
    const CommandLine& commandLine, std::istream& in, std::ostream& out, std::ostream& err, bool partyByteOrderMark)
{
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
        if (count != 0) {
            throw UsageError("--csv não aceita outros argumentos.");
        }
        return convertParty(in, out, err,
            PartyOptions{commandLine.separator, commandLine.details, partyByteOrderMark, commandLine.method});
    }
    if (commandLine.separator) {
        throw UsageError("--separador só vale com --csv.");
    }
    if (count == 0 || count > kMaxClasses) {
        throw UsageError("informe de uma a três classes.");
    }
    return convertArguments(commandLine.characterArguments, commandLine.details, commandLine.method, out, err);
}

} // namespace

int runConvert(
    std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err, bool partyByteOrderMark)
{
    try {
        return dispatch(parseCommandLine(args), in, out, err, partyByteOrderMark);
    } catch (const UsageError& error) {
        printError(err, error.what());
        err << usageText();
        return kExitUsage;
    }
}

} // namespace verolune::cli
