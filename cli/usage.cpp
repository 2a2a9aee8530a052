/*
 * Builds the help text and the version line as strings and leaves the printing to the caller. The
 * help exists once, as Portuguese source text marked for translation, with numbered places that
 * are filled in at each call.
 */
#include "usage.h"

#include "character_check.h"
#include "program_version.h"
#include "translation.h"

namespace verolune::cli {

std::string usageText()
{
    // The option names are the same in every language, so a script runs anywhere.
    constexpr std::string_view kUsage = design::N_(
        "Uso: %1 [--metodo MÉTODO] [--detalhes] [--] CLASSE:XP[:BÔNUS] [CLASSE:XP[:BÔNUS] [CLASSE:XP[:BÔNUS]]]\n"
        "     %1 --csv [--separador=SEP] [--metodo MÉTODO] [--detalhes] < grupo.csv\n"
        "Converte um personagem de uma, duas ou três classes da 2ª para a 3ª edição.\n"
        "O bônus vale 0 quando omitido. Classes: %2\n"
        "(em maiúsculas ou minúsculas, com ou sem acentos, ou com os nomes em inglês).\n"
        "  --csv            converte um grupo: lê nome,classe,xp,bônus[,classe,xp,bônus...] da entrada\n"
        "                   e escreve nome,nível,experiência; a primeira linha tem de ser o cabeçalho\n"
        "                   (ou name,class,xp,bonus, e então a saída traz name,level,experience)\n"
        "  --separador=SEP  o separador do CSV: , ou ; ou tab (sem a opção, o do cabeçalho)\n"
        "  --metodo MÉTODO  como cada classe é convertida: exato (o padrão) guarda a posição do XP\n"
        "                   dentro do nível; rapido põe o XP no meio do nível da 3ª edição igual\n"
        "                   ao da 2ª; minimo, no mínimo desse nível\n"
        "  --detalhes       mostra a conta de cada classe: nível na 2ª edição, XP sem o bônus,\n"
        "                   fração do nível e XP na 3ª edição (com --csv, em colunas a mais)\n"
        "  -h, --help       mostra esta ajuda\n"
        "  -V, --version    mostra a versão\n"
        "  --               o que vem depois não é opção\n"
        "Os nomes em inglês também valem: --separator, --method (exact, quick, minimum), --details.\n"
        "Exemplo: %1 Guerreiro:5000 Mago:5000:10\n");
    // Translation comes before filling: the lookup receives the text as marked, with %1 and %2
    // still in it, so the key does not vary with the class list. %1 becomes the program name in
    // three places, %2 the class names in one.
    return design::formatted(design::translated(kUsage), {kProgramName, classNameList()});
}

std::string versionText()
{
    // Both constants become std::string first, because + does not join two string_views.
    return std::string(kProgramName) + " " + std::string(kProgramVersion);
}

} // namespace verolune::cli
