#include "party_csv.h"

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
#include "working_text.h"

namespace verolune::cli {

namespace {

constexpr std::size_t kFieldsPerClass = 3;
constexpr std::size_t kMaxClasses = kRowCount;
constexpr std::array<std::string_view, kFieldsPerClass> kClassColumns{"classe", "xp", "bonus"};

std::string_view separatorName(char separator)
{
    switch (separator) {
    case ',':
        return "vírgula";
    case ';':
        return "ponto e vírgula";
    default:
        return "tabulação";
    }
}

bool isHeader(const CsvRecord& record)
{
    const std::vector<std::string>& fields = record.fields;
    const std::size_t classFields = fields.size() - 1;
    if (record.problem || classFields == 0 || classFields % kFieldsPerClass != 0
        || classFields / kFieldsPerClass > kMaxClasses || foldedText(trimBlanks(fields[0])) != "nome") {
        return false;
    }
    for (std::size_t field = 1; field < fields.size(); ++field) {
        if (foldedText(trimBlanks(fields[field])) != kClassColumns[(field - 1) % kFieldsPerClass]) {
            return false;
        }
    }
    return true;
}

// The first of the separators with which line reads as the header; nullopt when none does.
std::optional<char> headerSeparator(const std::string& line, std::string_view separators)
{
    for (const char separator : separators) {
        std::istringstream in(line);
        CsvReader reader(in, separator);
        CsvRecord record;
        if (reader.next(record) && isHeader(record)) {
            return separator;
        }
    }
    return std::nullopt;
}

std::string headerProblem(std::string_view separators)
{
    std::string names;
    for (std::size_t index = 0; index < separators.size(); ++index) {
        names += index == 0 ? "" : index + 1 == separators.size() ? " ou " : ", ";
        names += separatorName(separators[index]);
    }
    return "a primeira linha deveria ser o cabeçalho nome,classe,xp,bônus (com classe,xp,bônus de novo para a "
           "segunda e a terceira classe), separado por "
        + names + ".";
}

// One party row at a time, with the storage of the last row reused for the next.
class PartyConverter final {
public:
    PartyConverter(CsvWriter& out, std::ostream& err, bool details, ConversionMethod method)
        : out_(out)
        , err_(err)
        , details_(details)
        , method_(method)
    {
    }

    void writeHeader()
    {
        out_.field("nome").field("nível").field("experiência");
        if (details_) {
            for (std::size_t group = 1; group <= kMaxClasses; ++group) {
                const std::string suffix = "_" + std::to_string(group);
                out_.field("nível2" + suffix).field("xpsembônus" + suffix).field("fração" + suffix);
                out_.field("xp3" + suffix);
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
            return CharacterOutcome::failure(
                "a linha deveria ter 4, 7 ou 10 campos (o nome e, de cada classe, classe, xp e bônus), mas tem "
                + std::to_string(record.fields.size()) + ".");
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
                out_.field(IntToStr(detail.working->effective)).field(fractionText(detail.working->fraction));
            } else {
                out_.field("").field("");
            }
            out_.field(IntToStr(detail.xp3));
        }
    }

    void report(const CsvRecord& record, std::string_view message)
    {
        message_ = "linha ";
        message_ += std::to_string(record.firstLine);
        message_ += ": ";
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
        err << "linha " << decoder.problem()->line << ": " << decoder.problem()->message << '\n';
        return kExitFailure;
    };
    std::string header;
    int headerLine = 1;
    if (!reader.nextLine(header, headerLine)) {
        if (decoder.problem()) {
            return reportEncoding();
        }
        err << "linha 1: a entrada está vazia; " << headerProblem(separators) << '\n';
        return kExitFailure;
    }
    const std::optional<char> separator = headerSeparator(header, separators);
    if (!separator) {
        err << "linha " << headerLine << ": " << headerProblem(separators) << '\n';
        return kExitFailure;
    }
    reader.setSeparator(*separator);

    if (options.byteOrderMark) {
        out << "\xEF\xBB\xBF";
    }
    CsvWriter writer(out, *separator);
    PartyConverter party(writer, err, options.details, options.method);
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
