#include "usage.h"

#include <sstream>

#include "character_check.h"
#include "program_version.h"

namespace verolune::cli {

std::string usageText()
{
    std::ostringstream text;
    text << "Uso: " << kProgramName
         << " [--metodo MÉTODO] [--detalhes] [--] CLASSE:XP[:BÔNUS] [CLASSE:XP[:BÔNUS] [CLASSE:XP[:BÔNUS]]]\n"
         << "     " << kProgramName << " --csv [--separador=SEP] [--metodo MÉTODO] [--detalhes] < grupo.csv\n"
         << "Converte um personagem de uma, duas ou três classes da 2ª para a 3ª edição.\n"
         << "O bônus vale 0 quando omitido. Classes: " << classNameList() << "\n"
         << "(em maiúsculas ou minúsculas, com ou sem acentos).\n"
         << "  --csv            converte um grupo: lê nome,classe,xp,bônus[,classe,xp,bônus...] da entrada\n"
         << "                   e escreve nome,nível,experiência; a primeira linha tem de ser o cabeçalho\n"
         << "  --separador=SEP  o separador do CSV: , ou ; ou tab (sem a opção, o do cabeçalho)\n"
         << "  --metodo MÉTODO  como cada classe é convertida: exato (o padrão) guarda a posição do XP\n"
         << "                   dentro do nível; rapido põe o XP no meio do nível da 3ª edição igual\n"
         << "                   ao da 2ª; minimo, no mínimo desse nível\n"
         << "  --detalhes       mostra a conta de cada classe: nível na 2ª edição, XP sem o bônus,\n"
         << "                   fração do nível e XP na 3ª edição (com --csv, em colunas a mais)\n"
         << "  -h, --help       mostra esta ajuda\n"
         << "  -V, --version    mostra a versão\n"
         << "  --               o que vem depois não é opção\n"
         << "Exemplo: " << kProgramName << " Guerreiro:5000 Mago:5000:10\n";
    return text.str();
}

std::string versionText()
{
    return std::string(kProgramName) + " " + std::string(kProgramVersion);
}

} // namespace verolune::cli
