// The party page's reader, through Embind: the same convertParty as verolune-convert --csv, over
// the bytes of a file or a paste, so the download is that program's output byte for byte. The page
// also shows each row beside its messages, which the command line writes apart ("linha N: ..."):
// the input is read again for the line each row starts on, and the output for the row's fields.
#include <algorithm>
#include <cstddef>
#include <istream>
#include <map>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "csv_reader.h"
#include "exit_status.h"
#include "method_names.h"
#include "party_csv.h"
#include "text_decoder.h"
#include "translation.h"

namespace {

using verolune::cli::CsvReader;
using verolune::cli::CsvRecord;

// The input's bytes in blocks, telling the page how far the reading has come between two.
class ProgressBuffer final : public std::streambuf {
public:
    ProgressBuffer(const std::string& bytes, emscripten::val progress)
        : bytes_(bytes)
        , progress_(std::move(progress))
    {
    }

protected:
    int_type underflow() override
    {
        if (given_ >= bytes_.size()) {
            return traits_type::eof();
        }
        if (given_ > 0 && !progress_.isUndefined()) {
            progress_(static_cast<double>(given_) / static_cast<double>(bytes_.size()));
        }
        const std::size_t size = std::min(kBlock, bytes_.size() - given_);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): std::streambuf reads through char*, never writes.
        char* start = const_cast<char*>(bytes_.data()) + given_;
        setg(start, start, start + size);
        given_ += size;
        return traits_type::to_int_type(*start);
    }

private:
    static constexpr std::size_t kBlock = 64 * 1024;
    const std::string& bytes_;
    emscripten::val progress_;
    std::size_t given_ = 0;
};

// A text as a JSON string, for the rows' list (one JSON.parse is far quicker than an object per
// row through Embind).
void appendJson(std::string& json, std::string_view text)
{
    json += '"';
    for (const char character : text) {
        switch (character) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        default:
            if (static_cast<unsigned char>(character) < 0x20) {
                constexpr std::string_view kHex = "0123456789abcdef";
                json += "\\u00";
                json += kHex[static_cast<unsigned char>(character) >> 4];
                json += kHex[static_cast<unsigned char>(character) & 0xF];
            } else {
                json += character;
            }
        }
    }
    json += '"';
}

// The line each data row starts on, as convertParty reads them: after the header, split by the
// separator it found.
std::vector<int> rowLines(const std::string& input, char separator)
{
    std::istringstream bytes(input);
    verolune::cli::TextDecoder decoder(bytes);
    std::istream text(&decoder);
    CsvReader reader(text);
    std::string header;
    int headerLine = 0;
    std::vector<int> lines;
    if (!reader.nextLine(header, headerLine)) {
        return lines;
    }
    reader.setSeparator(separator);
    CsvRecord record;
    while (reader.next(record)) {
        lines.push_back(record.firstLine);
    }
    return lines;
}

// How a message names its line, "linha %1: " or its translation, as convertParty writes it.
std::string_view linePattern()
{
    return verolune::design::translated("linha %1: ");
}

// The messages "linha N: text" (in the program's language) by N, several for a row in the order given.
std::multimap<int, std::string> messagesByLine(const std::string& messages)
{
    std::multimap<int, std::string> byLine;
    std::istringstream in(messages);
    std::string line;
    const std::string_view prefix = linePattern().substr(0, linePattern().find("%1"));
    while (std::getline(in, line)) {
        const std::size_t colon = line.find(": ");
        if (line.starts_with(prefix) && colon != std::string::npos && colon > prefix.size()) {
            byLine.emplace(std::stoi(line.substr(prefix.size(), colon - prefix.size())), line.substr(colon + 2));
        }
    }
    return byLine;
}

// The output's bytes live here until the page has copied them.
std::string lastOutput;

// bytes: the file's or the paste's bytes; method: exato, rapido or minimo; progress(fraction) is
// called as the reading goes. Returns { csv: the output's bytes (a view: copy it), rows: JSON of
// [name, level, xp, notes] per row, messages: all the messages as the command line writes them,
// general: those of no row (the header's, the encoding's), failed: as the exit status says }.
emscripten::val convertParty(const std::string& bytes, const std::string& method, emscripten::val progress)
{
    verolune::cli::PartyOptions options;
    options.method = verolune::cli::methodOfName(method).value_or(verolune::ConversionMethod::exact);
    ProgressBuffer buffer(bytes, progress);
    std::istream in(&buffer);
    std::ostringstream out;
    std::ostringstream err;
    const int status = verolune::cli::convertParty(in, out, err, options);
    lastOutput = std::move(out).str();
    const std::string messages = std::move(err).str();

    std::multimap<int, std::string> byLine = messagesByLine(messages);
    std::string rows = "[";
    if (lastOutput.size() > 4) {
        // The output's header is nome (or name), then the separator the input's header used.
        const char separator = lastOutput[4];
        const std::vector<int> lines = rowLines(bytes, separator);
        std::istringstream written(lastOutput);
        CsvReader reader(written, separator);
        CsvRecord record;
        reader.next(record); // the header
        for (std::size_t row = 0; reader.next(record); ++row) {
            record.fields.resize(3);
            rows += row == 0 ? "[" : ",[";
            for (const std::string& field : record.fields) {
                appendJson(rows, field);
                rows += ',';
            }
            std::string notes;
            if (row < lines.size()) {
                const auto [first, last] = byLine.equal_range(lines[row]);
                for (auto message = first; message != last; ++message) {
                    notes += notes.empty() ? "" : " ";
                    notes += message->second;
                }
                byLine.erase(first, last);
            }
            appendJson(rows, notes);
            rows += ']';
        }
    }
    rows += ']';
    std::string general;
    for (const auto& [line, message] : byLine) {
        general += verolune::design::formatted(linePattern(), {std::to_string(line)}) + message + '\n';
    }

    emscripten::val result = emscripten::val::object();
    result.set("csv",
        emscripten::val(emscripten::typed_memory_view(
            lastOutput.size(), reinterpret_cast<const unsigned char*>(lastOutput.data()))));
    result.set("rows", rows);
    result.set("messages", messages);
    result.set("general", general);
    result.set("failed", status != verolune::cli::kExitSuccess);
    return result;
}

// The notes' language, by the page's language tag (en, pt-BR), as the program chooses from a
// list of locales.
void setLanguage(const std::string& tag)
{
    const std::string_view locales[] = {tag};
    verolune::design::setLanguage(verolune::design::languageFromLocales(locales));
}

} // namespace

EMSCRIPTEN_BINDINGS(verolune_party)
{
    emscripten::function("convertParty", &convertParty);
    emscripten::function("setLanguage", &setLanguage);
}
