// The working of a conversion as --detalhes shows it, in the words and number forms of the help.
#pragma once

#include <string>

#include "character_conversion.h"

namespace verolune::cli {

// The fraction of a level with a decimal comma, in the fewest digits that still read back as the
// same double: "0,311625", "-0,055", "1".
std::string fractionText(double fraction);

// One class on one line: "Guerreiro: nível 4 na 2ª edição; sem o bônus, 10493 XP; fração do nível
// 0,311625; 7246 XP na 3ª edição". The quick methods place the class by its level alone, so their
// line leaves out the XP without the bonus and names the method: "Guerreiro: nível 4 na 2ª edição;
// método rápido, fração do nível 0,5; 7500 XP na 3ª edição". No line end.
std::string detailLine(const ClassDetail& detail, ConversionMethod method = ConversionMethod::exact);

} // namespace verolune::cli
