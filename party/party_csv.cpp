#include "party_csv.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <string_view>

#include "character_conversion.h"
#include "converter.h"
#include "csv_reader.h"
#include "csv_writer.h"
#include "exit_status.h"
#include "integer_text.h"
#include "loose_text.h"
#include "text_decoder.h"
#include "translation.h"
#include "working_text.h"

namespace verolune::cli {

namespace {

using design::Language;
using design::N_;
using design::translated;

constexpr std::size_t kFieldsPerClass = 3;
constexpr std::size_t kMaxClasses = kRowCount;

// The columns' names are the file's, not the user's: a party's header may be Portuguese or English
// on any machine, and the output's columns are in the header's language, so that a script that
// reads them finds the same names whatever the locale it runs under. They are folded as
// foldedText() gives them; "bonus" is both languages' name.
struct ColumnNames {
    Language language;
    std::string_view name;
    std::array<std::string_view, kFieldsPerClass> classColumns;
    // The output's.
    std::string_view level;
    std::string_view xp;
    // The --detalhes columns', before their "_N".
    std::array<std::string_view, 4> details;
};

constexpr std::array<ColumnNames, 2> kColumnNames{{
    {Language::Portuguese, "nome", {"classe", "xp", "bonus"}, "nível", "experiência",
        {"nível2", "xpsembônus", "fração", "xp3"}},
    {Language::English, "name", {"class", "xp", "bonus"}, "level", "experience",
        {"level2", "xpwithoutbonus", "fraction", "xp3"}},
}};

// The separators' names, marked for the catalogue, and the one for all three.
std::string_view separatorName(char separator)
{
    switch (separator) {
    case ',':
        return N_("vírgula");
    case ';':
        return N_("ponto e vírgula");
    default:
        return N_("tabulação");
    }
}
constexpr std::string_view kAnySeparator = N_("vírgula, ponto e vírgula ou tabulação");

// The names of the header's columns, Portuguese or English; nullptr when record is no header.
const ColumnNames* headerColumns(const CsvRecord& record)
{
    const std::vector<std::string>& fields = record.fields;
    const std::size_t classFields = fields.size() - 1;
    if (record.problem || classFields == 0 || classFields % kFieldsPerClass != 0
        || classFields / kFieldsPerClass > kMaxClasses) {
        return nullptr;
    }
    const std::string first = foldedText(trimBlanks(fields[0]));
    // Not std::ranges: the WebAssembly toolchain's library lacks it.
    const auto columns = std::find_if(
        kColumnNames.begin(), kColumnNames.end(), [&](const ColumnNames& names) { return names.name == first; });
    if (columns == kColumnNames.end()) {
        return nullptr;
    }
    for (std::size_t field = 1; field < fields.size(); ++field) {
        if (foldedText(trimBlanks(fields[field])) != columns->classColumns[(field - 1) % kFieldsPerClass]) {
            return nullptr;
        }
    }
    return &*columns;
}

struct PartyHeader {
    char separator;
    const ColumnNames* columns;
};

// The first of the separators with which line reads as the header; nullopt when none does.
std::optional<PartyHeader> readHeader(const std::string& line, std::string_view separators)
{
    for (const char separator : separators) {
        std::istringstream in(line);
        CsvReader reader(in, separator);
        CsvRecord record;
        if (!reader.next(record)) {
            continue;
        }
        if (const ColumnNames* columns = headerColumns(record)) {
            return PartyHeader{separator, columns};
        }
    }
    return std::nullopt;
}

std::string headerProblem(std::string_view separators)
{
    return design::formatted(translated(N_("a primeira linha deveria ser o cabeçalho nome,classe,xp,bônus (com "
                                           "classe,xp,bônus de novo para a segunda e a terceira classe), separado "
                                           "por %1.")),
        {translated(separators.size() == 1 ? separatorName(separators.front()) : kAnySeparator)});
}

// "linha N: " before a message about that line of the party.
std::string linePrefix(int line)
{
    return design::formatted(translated(N_("linha %1: ")), {std::to_string(line)});
}

// One party row at a time, with the storage of the last row reused for the next.
class PartyConverter final {
public:
    PartyConverter(CsvWriter& out, std::ostream& err, bool details, ConversionMethod method, const ColumnNames& columns)
        : out_(out)
        , err_(err)
        , details_(details)
        , method_(method)
        , columns_(columns)
    {
    }

    void writeHeader()
    {
        out_.field(columns_.name).field(columns_.level).field(columns_.xp);
        if (details_) {
            for (std::size_t group = 1; group <= kMaxClasses; ++group) {
                const std::string suffix = "_" + std::to_string(group);
                for (const std::string_view detail : columns_.details) {
                    out_.field(std::string(detail) + suffix);
                }
            }
        }
        out_.endRecord();
    }

    // Returns false when the row failed. Only the record's name is left as it was.
    bool convertRow(CsvRecord& record)
    {
        const CharacterOutcome outcome = convert(record);
        for (const std::string& message : outcome.level20Messages) {
            report(record, message);
        }
        if (outcome.error) {
            report(record, *outcome.error);
        }
        out_.field(record.fields.front()).field(outcome.level).field(outcome.xp);
        if (details_) {
            writeDetails(outcome);
        }
        out_.endRecord();
        return !outcome.error;
    }

private:
    CharacterOutcome convert(CsvRecord& record)
    {
        if (record.problem) {
            return CharacterOutcome::failure(*record.problem);
        }
        const std::size_t classFields = record.fields.size() - 1;
        if (classFields == 0 || classFields % kFieldsPerClass != 0 || classFields / kFieldsPerClass > kMaxClasses) {
            return CharacterOutcome::failure(design::formatted(
                translated(N_("a linha deveria ter 4, 7 ou 10 campos (o nome e, de cada classe, classe, xp e bônus), "
                              "mas tem %1.")),
                {std::to_string(record.fields.size())}));
        }
        const std::size_t count = classFields / kFieldsPerClass;
        for (std::size_t group = 0; group < count; ++group) {
            const std::size_t first = 1 + group * kFieldsPerClass;
            // Swapped rather than copied: the record is refilled for the next row anyway.
            classes_[group].className.swap(record.fields[first]);
            classes_[group].xp.swap(record.fields[first + 1]);
            classes_[group].bonus.swap(record.fields[first + 2]);
        }
        return convertCharacter(std::span(classes_.data(), count), method_);
    }

    void writeDetails(const CharacterOutcome& outcome)
    {
        for (std::size_t group = 0; group < kMaxClasses; ++group) {
            if (group >= outcome.details.size()) {
                out_.field("").field("").field("").field("");
                continue;
            }
            const ClassDetail& detail = outcome.details[group];
            out_.field(IntToStr(detail.level));
            if (detail.working) {
                out_.field(IntToStr(detail.working->effective))
                    .field(fractionText(detail.working->fraction, columns_.language));
            } else {
                out_.field("").field("");
            }
            out_.field(IntToStr(detail.xp3));
        }
    }

    void report(const CsvRecord& record, std::string_view message)
    {
        message_ = linePrefix(record.firstLine);
        // A name quoted across lines must not break the one line each message takes.
        for (const char character : message) {
            message_ += character == '\n' || character == '\r' ? ' ' : character;
        }
        message_ += '\n';
        err_.write(message_.data(), static_cast<std::streamsize>(message_.size()));
    }

    CsvWriter& out_;
    std::ostream& err_;
    bool details_;
    ConversionMethod method_;
    // The header's, which the output's columns and its fractions' decimal mark follow.
    const ColumnNames& columns_;
    std::array<ClassTexts, kMaxClasses> classes_;
    std::string message_;
};

} // namespace

int convertParty(std::istream& in, std::ostream& out, std::ostream& err, const PartyOptions& options)
{
    const std::string_view separators = options.separator ? std::string_view(&*options.separator, 1) : kPartySeparators;
    TextDecoder decoder(in);
    std::istream text(&decoder);
    CsvReader reader(text);
    const auto reportEncoding = [&] {
        err << linePrefix(decoder.problem()->line) << decoder.problem()->message << '\n';
        return kExitFailure;
    };
    std::string header;
    int headerLine = 1;
    if (!reader.nextLine(header, headerLine)) {
        if (decoder.problem()) {
            return reportEncoding();
        }
        err << linePrefix(1)
            << design::formatted(translated(N_("a entrada está vazia; %1")), {headerProblem(separators)}) << '\n';
        return kExitFailure;
    }
    const std::optional<PartyHeader> partyHeader = readHeader(header, separators);
    if (!partyHeader) {
        err << linePrefix(headerLine) << headerProblem(separators) << '\n';
        return kExitFailure;
    }
    reader.setSeparator(partyHeader->separator);

    if (options.byteOrderMark) {
        out << "\xEF\xBB\xBF";
    }
    CsvWriter writer(out, partyHeader->separator);
    PartyConverter party(writer, err, options.details, options.method, *partyHeader->columns);
    party.writeHeader();
    int status = kExitSuccess;
    CsvRecord record;
    while (reader.next(record)) {
        if (!party.convertRow(record)) {
            status = kExitFailure;
        }
    }
    // The rows before the line that holds the bytes were read whole, and are kept.
    return decoder.problem() ? reportEncoding() : status;
}

} // namespace verolune::cli
