#include "usage.h"

#include <sstream>

#include "character_check.h"
#include "program_version.h"

namespace verolune::cli {

std::string usageText()
{
    std::ostringstream text;
    text << "Uso: " << kProgramName << " CLASSE:XP[:BÔNUS] [CLASSE:XP[:BÔNUS] [CLASSE:XP[:BÔNUS]]]\n"
         << "     " << kProgramName << " --csv < grupo.csv\n"
         << "Converte um personagem de uma, duas ou três classes da 2ª para a 3ª edição.\n"
         << "O bônus vale 0 quando omitido. Classes: " << classNameList() << ".\n"
         << "  --csv      converte um grupo: lê nome,classe,xp,bônus[,classe,xp,bônus...] da entrada\n"
         << "             (a primeira linha é o cabeçalho) e escreve nome,nível,experiência\n"
         << "  --help     mostra esta ajuda\n"
         << "  --version  mostra a versão\n"
         << "Exemplo: " << kProgramName << " Guerreiro:5000 Mago:5000:10\n";
    return text.str();
}

std::string versionText()
{
    return std::string(kProgramName) + " " + std::string(kProgramVersion);
}

} // namespace verolune::cli
