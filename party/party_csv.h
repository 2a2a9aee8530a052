// --csv: a whole party at once. Each row keeps its place in the output, converted or not, so the
// result lines up with the input and goes back to the spreadsheet it came from.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "conversion_method.h"

namespace verolune::cli {

// The separators a party may use; a header line tells which one.
inline constexpr std::string_view kPartySeparators = ",;\t";

struct PartyOptions {
    // Forces the separator instead of recognising it from the header.
    std::optional<char> separator;
    // Adds each class's second-edition level, XP without the bonus, fraction and third-edition XP.
    bool details = false;
    // Starts the output with UTF-8's byte-order mark, by which Excel tells UTF-8 from the
    // machine's own encoding (Windows-1252 on a Brazilian Windows) when it opens the file.
    bool byteOrderMark = false;
    // How each row's classes are converted.
    ConversionMethod method = ConversionMethod::exact;
};

// Reads the party in UTF-8, UTF-16 with its byte-order mark or Windows-1252 (text_decoder.h); a
// file in none of them is refused on the line where that shows, after the rows before it. Reads the
// header nome,classe,xp,bônus or name,class,xp,bonus (the trio repeated or not, in any case and with
// or without accents) and rows with a name and one to three class groups from in; writes
// nome,nível,experiência (name,level,experience after an English header, and the fractions of
// --detalhes with the header's language's decimal mark) to out with the input's separator, with
// empty level and XP for a row that failed, and the row's errors and level-20 messages to err as
// "linha N: ..." in the program's language. A first line that is no header is an error, and then
// nothing is written to out. Returns the exit status: failure when the header or any row failed.
int convertParty(std::istream& in, std::ostream& out, std::ostream& err, const PartyOptions& options = {});

} // namespace verolune::cli
