/*
 * Pulls bytes through one block buffer and splits them into CSV records. next() skips blank lines,
 * notes the line number and calls readField() until a field ends the record; readField() leaves
 * the part inside quotes to readQuoted() and the rest to readPlain(). They share the buffer
 * position and line_, which moves on only where a line end is consumed. nextLine() reads from the
 * same position without splitting, so a header can be read first, the separator set, and next()
 * carry on from there.
 */
#include "csv_reader.h"

#include <string_view>
#include <utility>

#include "translation.h"

namespace verolune::cli {

namespace {

constexpr std::size_t kBlockSize = 1 << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A record keeps its first problem, since broken quoting in one field can shift how the later ones
// are split.
void setProblemOnce(CsvRecord& record, std::string message)
{
    if (!record.problem) {
        record.problem = std::move(message);
    }
}

} // namespace

CsvReader::CsvReader(std::istream& in, char separator)
    : in_(in)
    , buffer_(kBlockSize)
{
    setSeparator(separator);
    // A block is only short at the end of the input, so a mark at the start is always whole in the first.
    if (refill() && std::string_view(buffer_.data(), end_).starts_with(kByteOrderMark)) {
        position_ = kByteOrderMark.size();
    }
}

void CsvReader::setSeparator(char separator)
{
    // The old separator is cleared before the rest is set: after a change from ',' to ';' a comma
    // is plain text again, and setting the same separator twice still leaves it a stop.
    stops_[static_cast<unsigned char>(separator_)] = false;
    separator_ = separator;
    stops_[static_cast<unsigned char>(separator)] = true;
    stops_['\n'] = true;
    stops_['\r'] = true;
}

bool CsvReader::refill()
{
    // The block is overwritten, so all of it must be consumed before this call. At the end of the
    // input end_ becomes 0, and get() and peek() keep giving kEnd.
    position_ = 0;
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    end_ = static_cast<std::size_t>(in_.gcount());
    return end_ > 0;
}

std::optional<CsvRecord> CsvReader::next()
{
    CsvRecord record;
    if (!next(record)) {
        return std::nullopt;
    }
    return record;
}

bool CsvReader::next(CsvRecord& record)
{
    record.fields.clear();
    record.problem.reset();
    if (!skipBlankLines()) {
        return false;
    }
    record.firstLine = line_;
    while (readField(record)) { }
    return true;
}

bool CsvReader::nextLine(std::string& text, int& lineNumber)
{
    text.clear();
    if (!skipBlankLines()) {
        return false;
    }
    lineNumber = line_;
    for (int character = get(); character != kEnd && !consumeLineEnd(character); character = get()) {
        text += static_cast<char>(character);
    }
    return true;
}

bool CsvReader::skipBlankLines()
{
    for (;;) {
        const int character = peek();
        if (character == kEnd) {
            return false;
        }
        if (character != '\n' && character != '\r') {
            return true;
        }
        consumeLineEnd(get());
    }
}

bool CsvReader::readField(CsvRecord& record)
{
    // Added before anything is read, so "a," at the end of the input gives two fields, the second
    // empty, and fields.size() is this field's number in the messages.
    std::string& field = record.fields.emplace_back();
    int character = peek();
    if (character == '"') {
        get();
        readQuoted(field, record);
        character = peek();
        // Text after a closing quote is a problem but is not lost: "a"b reads as ab.
        if (character != separator_ && character != kEnd && character != '\n' && character != '\r') {
            setProblemOnce(record,
                design::formatted(design::translated(design::N_("aspas fora do lugar no campo %1.")),
                    {std::to_string(record.fields.size())}));
        }
    }
    // Unquoted text, or what follows a closing quote when the quoting is broken: taken as it is.
    character = readPlain(field);
    return character != kEnd && !consumeLineEnd(character);
}

int CsvReader::readPlain(std::string& field)
{
    for (;;) {
        if (position_ == end_ && !refill()) {
            return kEnd;
        }
        const char* const start = buffer_.data() + position_;
        const char* stop = start;
        const char* const last = buffer_.data() + end_;
        while (stop != last && !stops_[static_cast<unsigned char>(*stop)]) {
            ++stop;
        }
        field.append(start, stop);
        position_ += static_cast<std::size_t>(stop - start);
        // With no stop found the block has run out, and the field goes on in the next one.
        if (stop != last) {
            return get();
        }
    }
}

void CsvReader::readQuoted(std::string& field, CsvRecord& record)
{
    for (;;) {
        const int character = get();
        if (character == kEnd) {
            setProblemOnce(record,
                design::formatted(design::translated(design::N_("aspas abertas no campo %1 nunca se fecham.")),
                    {std::to_string(record.fields.size())}));
            return;
        }
        if (character == '"') {
            if (peek() != '"') {
                return;
            }
            get();
        }
        field += static_cast<char>(character);
        if (character == '\r' && peek() == '\n') {
            field += static_cast<char>(get());
        }
        // The LF of a CRLF was taken above, so the pair counts as one line.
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
    if (character == '\r' && peek() == '\n') {
        get();
    }
    ++line_;
    return true;
}

} // namespace verolune::cli
