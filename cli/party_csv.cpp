/*
 * Converts a party row by row, writing each result before the next row is read, so the party is
 * never held in memory as a whole. A row passes from CsvReader through convertRow to a
 * CharacterOutcome, whose messages go to err with the line number and whose result goes to out. A
 * failed row does not stop the loop.
 */
#include "party_csv.h"

#include <string>
#include <utility>
#include <vector>

#include "character_conversion.h"
#include "converter.h"
#include "csv_reader.h"
#include "csv_writer.h"
#include "exit_status.h"

namespace verolune::cli {

namespace {

constexpr std::size_t kFieldsPerClass = 3;
constexpr std::size_t kMaxClasses = kRowCount;

CharacterOutcome convertRow(const CsvRecord& record)
{
    // Comes before the field count, which means little when the quoting is broken.
    if (record.problem) {
        return CharacterOutcome::failure(*record.problem);
    }
    // Cannot wrap below zero, since CsvReader gives a record at least one field. Seven fields
    // leave 6, which is two classes.
    const std::size_t classFields = record.fields.size() - 1;
    if (classFields == 0 || classFields % kFieldsPerClass != 0 || classFields / kFieldsPerClass > kMaxClasses) {
        return CharacterOutcome::failure(
            "a linha deveria ter 4, 7 ou 10 campos (o nome e, de cada classe, classe, xp e bônus), mas tem "
            + std::to_string(record.fields.size()) + ".");
    }
    std::vector<ClassTexts> classes;
    // Skips the name at 0, so groups start at 1, 4 and 7; the check above ensures that first + 2
    // exists.
    for (std::size_t first = 1; first < record.fields.size(); first += kFieldsPerClass) {
        classes.push_back(ClassTexts{record.fields[first], record.fields[first + 1], record.fields[first + 2]});
    }
    return convertCharacter(std::move(classes));
}

} // namespace

int convertParty(std::istream& in, std::ostream& out, std::ostream& err)
{
    writeCsvRecord(out, {"nome", "nível", "experiência"});
    CsvReader reader(in);
    // An empty input ends here and again in the loop, leaving just the output's header and a
    // success status.
    reader.next(); // the header, whatever it says
    int status = kExitSuccess;
    while (const auto record = reader.next()) {
        const CharacterOutcome outcome = convertRow(*record);
        const std::string where = "linha " + std::to_string(record->firstLine) + ": ";
        for (const std::string& message : outcome.level20Messages) {
            err << where << message << '\n';
        }
        if (outcome.error) {
            err << where << *outcome.error << '\n';
            // Never set back, so one failed row decides the status of the whole run.
            status = kExitFailure;
        }
        writeCsvRecord(out, {record->fields.front(), outcome.level, outcome.xp});
    }
    return status;
}

} // namespace verolune::cli
