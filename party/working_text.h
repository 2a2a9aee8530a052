// The working of a conversion as --detalhes shows it, in the words and number forms of the help, in
// the program's language.
#pragma once

#include <string>

#include "character_conversion.h"
#include "translation.h"

namespace verolune::cli {

// The fraction of a level in the fewest digits that still read back as the same double, with the
// language's decimal mark: "0,311625", "-0,055", "1" in Portuguese; "0.311625" in English.
std::string fractionText(double fraction, design::Language language);

// One class on one line: "Guerreiro: nível 4 na 2ª edição; sem o bônus, 10493 XP; fração do nível
// 0,311625; 7246 XP na 3ª edição", or in English "Fighter: level 4 in the 2nd edition; without the
// bonus, 10493 XP; fraction of the level 0.311625; 7246 XP in the 3rd edition". The quick methods
// place the class by its level alone, so their line leaves out the XP without the bonus and names the method:
// "Guerreiro: nível 4 na 2ª edição; método rápido, fração do nível 0,5; 7500 XP na 3ª edição". No line end.
std::string detailLine(const ClassDetail& detail, ConversionMethod method = ConversionMethod::exact);

} // namespace verolune::cli
