/*
 * Reads the stream a character at a time, peeking at most one ahead. next() skips blank lines and
 * then calls readField until it reports the end of the record; readField hands over to readQuoted
 * when a field opens with a quote. Broken quoting does not stop the reading: the record comes back
 * with the first problem noted in it.
 */
#include "csv_reader.h"

#include <utility>

namespace verolune::cli {

namespace {

constexpr int kEnd = std::char_traits<char>::eof();

// Keeps the first problem, since later ones in the same record may merely follow from it.
void setProblemOnce(CsvRecord& record, std::string message)
{
    if (!record.problem) {
        record.problem = std::move(message);
    }
}

} // namespace

std::optional<CsvRecord> CsvReader::next()
{
    // True means that a record's first character is waiting, and readField adds a field on each
    // call, so a returned record has at least one.
    if (!skipBlankLines()) {
        return std::nullopt;
    }
    CsvRecord record;
    record.firstLine = line_;
    while (readField(record)) { }
    return record;
}

bool CsvReader::skipBlankLines()
{
    for (;;) {
        // Peeks rather than gets, so that the record's first character is left for readField.
        const int character = in_.peek();
        if (character == kEnd) {
            return false;
        }
        if (character != '\n' && character != '\r') {
            return true;
        }
        consumeLineEnd(in_.get());
    }
}

bool CsvReader::readField(CsvRecord& record)
{
    std::string field;
    int character = in_.get();
    if (character == '"') {
        readQuoted(field, record);
        character = in_.get();
        if (character != ',' && character != kEnd && !consumeLineEnd(character)) {
            setProblemOnce(record, "aspas fora do lugar no campo " + std::to_string(record.fields.size() + 1) + ".");
        }
    }
    // Unquoted text, or what follows a closing quote when the quoting is broken: taken as it is.
    while (character != ',' && character != kEnd && !consumeLineEnd(character)) {
        // A quote that does not open the field is ordinary text: a"b is read as it stands, with no
        // problem set, while "ab"c becomes abc and has one.
        field += static_cast<char>(character);
        character = in_.get();
    }
    // Added even when empty: "a," gives "a" and "", because the comma returns true and calls for
    // one more field.
    record.fields.push_back(std::move(field));
    return character == ',';
}

void CsvReader::readQuoted(std::string& field, CsvRecord& record)
{
    for (;;) {
        const int character = in_.get();
        if (character == kEnd) {
            setProblemOnce(
                record, "aspas abertas no campo " + std::to_string(record.fields.size() + 1) + " nunca se fecham.");
            return;
        }
        if (character == '"') {
            // A lone quote closes the field. Of a doubled one, the second is dropped here and the
            // first is added below, so "a""b" gives a"b.
            if (in_.peek() != '"') {
                return;
            }
            in_.get();
        }
        field += static_cast<char>(character);
        // Takes a CRLF as a pair, so that it counts as one line while both characters stay in the
        // field.
        if (character == '\r' && in_.peek() == '\n') {
            field += static_cast<char>(in_.get());
        }
        if (character == '\r' || character == '\n') {
            ++line_;
        }
    }
}

// Consumes the LF of a CRLF too, and counts the line.
bool CsvReader::consumeLineEnd(int character)
{
    if (character != '\n' && character != '\r') {
        return false;
    }
    if (character == '\r' && in_.peek() == '\n') {
        in_.get();
    }
    ++line_;
    return true;
}

} // namespace verolune::cli
