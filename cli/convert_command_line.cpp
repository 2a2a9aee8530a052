#include "convert_command_line.h"

#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "character_argument.h"
#include "character_conversion.h"
#include "converter.h"
#include "exit_status.h"
#include "input_error.h"
#include "party_csv.h"
#include "usage.h"

namespace verolune::cli {

namespace {

constexpr std::size_t kMaxClasses = kRowCount;

struct CommandLine {
    bool help = false;
    bool version = false;
    bool csv = false;
    std::vector<std::string_view> characterArguments;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Class names never start with '-', so anything that does is an option.
CommandLine parseCommandLine(std::span<const std::string> args)
{
    CommandLine commandLine;
    for (const std::string& arg : args) {
        if (!arg.starts_with('-')) {
            commandLine.characterArguments.push_back(arg);
        } else if (arg == "--help") {
            commandLine.help = true;
        } else if (arg == "--version") {
            commandLine.version = true;
        } else if (arg == "--csv") {
            commandLine.csv = true;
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

int convertArguments(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err)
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
    const CharacterOutcome outcome = convertCharacter(std::move(classes));
    if (outcome.error) {
        printError(err, *outcome.error);
        return kExitFailure;
    }
    for (const std::string& message : outcome.level20Messages) {
        err << message << '\n';
    }
    out << "Nível: " << outcome.level << '\n' << "Experiência: " << outcome.xp << '\n';
    return kExitSuccess;
}

int dispatch(const CommandLine& commandLine, std::istream& in, std::ostream& out, std::ostream& err)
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
        return convertParty(in, out, err);
    }
    if (count == 0 || count > kMaxClasses) {
        throw UsageError("informe de uma a três classes.");
    }
    return convertArguments(commandLine.characterArguments, out, err);
}

} // namespace

int runConvert(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err)
{
    try {
        return dispatch(parseCommandLine(args), in, out, err);
    } catch (const UsageError& error) {
        printError(err, error.what());
        err << usageText();
        return kExitUsage;
    }
}

} // namespace verolune::cli
