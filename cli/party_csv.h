// --csv: a whole party at once. Each row keeps its place in the output, converted or not, so the
// result lines up with the input.
#pragma once

#include <istream>
#include <ostream>

namespace verolune::cli {

// Reads a header row (skipped) and rows nome,classe,xp,bônus with one to three class groups from
// in; writes nome,nível,experiência to out, with empty level and XP for a row that failed, and the
// row's errors and level-20 messages to err as "linha N: ...". Returns the exit status: failure
// when any row failed.
int convertParty(std::istream& in, std::ostream& out, std::ostream& err);

} // namespace verolune::cli
