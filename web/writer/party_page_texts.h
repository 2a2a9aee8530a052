// The party page's texts (web/page/grupo.html and what its code writes), marked for the catalogue
// and written in each language's page by verolune::design::translated.
#pragma once

#include <array>
#include <string_view>

#include "translation.h"

namespace verolune::web::party {

using design::N_;

// The page's head.
inline constexpr std::string_view kTitle = N_("Converter um grupo — Verolune");
inline constexpr std::string_view kDescription
    = N_("Converte um grupo inteiro de personagens da 2ª para a 3ª edição, colado de uma planilha ou lido de um "
         "arquivo CSV");
inline constexpr std::string_view kHeading = N_("Converter um grupo");
inline constexpr std::string_view kBack = N_("Voltar ao conversor");
inline constexpr std::string_view kHelp = N_("Ajuda");
// %1 is the party's header, %2 the class's columns again; both are shown as code.
inline constexpr std::string_view kIntroduction
    = N_("Cole as linhas de uma planilha, com o cabeçalho %1 (e %2 de novo para a segunda e a terceira classe), "
         "ou escolha um arquivo CSV ou TSV. Nada sai do seu computador: o grupo é convertido aqui mesmo.");
// The header's columns as the reader takes them in this language.
inline constexpr std::string_view kHeaderColumns = N_("nome, classe, xp, bônus");
inline constexpr std::string_view kClassColumns = N_("classe, xp, bônus");
inline constexpr std::string_view kPastedLabel = N_("Linhas da planilha, com o cabeçalho");
inline constexpr std::string_view kFileLabel = N_("Ou escolha um arquivo CSV ou TSV (ou solte-o aqui)");
inline constexpr std::string_view kMethod = N_("Método");
inline constexpr std::string_view kExactMethod = N_("Exato: proporcional à experiência");
inline constexpr std::string_view kQuickMethod = N_("Rápido: no meio do nível");
inline constexpr std::string_view kMinimumMethod = N_("Mínimo: no início do nível");
inline constexpr std::string_view kConvert = N_("Converter");
inline constexpr std::string_view kProgress = N_("Progresso da conversão");
inline constexpr std::string_view kResult = N_("Resultado");
inline constexpr std::string_view kDownload = N_("Baixar o resultado");
// The result table's columns.
inline constexpr std::string_view kName = N_("Nome");
inline constexpr std::string_view kLevel = N_("Nível");
inline constexpr std::string_view kExperience = N_("Experiência");
inline constexpr std::string_view kNotes = N_("Observação");
// The result's pages, for a large party.
inline constexpr std::string_view kPages = N_("Páginas do resultado");
inline constexpr std::string_view kPrevious = N_("Anteriores");
inline constexpr std::string_view kNext = N_("Próximas");

// The download's file name, from the input's: grupo.csv gives grupo-convertido.csv; a pasted party
// is named kPastedName. The page starts with a pasted party's name.
inline constexpr std::string_view kConvertedName = N_("%1-convertido");
inline constexpr std::string_view kPastedName = N_("grupo");

// A text the page's code writes, by the name it uses (web/page/grupo/texts.js).
struct ScriptText {
    std::string_view name;
    std::string_view text;
};

inline constexpr std::array kScriptTexts{
    ScriptText{"converting", N_("Convertendo o grupo…")},
    // %1 rows converted, %2 rows in error.
    ScriptText{"summary", N_("%1 linhas convertidas, %2 com erro.")},
    ScriptText{"summaryOne", N_("%1 linha convertida, %2 com erro.")},
    // The rows shown of a large party: %1 to %2 of %3.
    ScriptText{"range", N_("Linhas %1 a %2 de %3")},
    ScriptText{"nothingToConvert", N_("Cole as linhas da planilha ou escolha um arquivo.")},
    ScriptText{"unreadable", N_("O arquivo não pôde ser lido.")},
    // %1: why, as the reader says it.
    ScriptText{"failed", N_("A conversão parou: %1")},
    ScriptText{"convertedName", kConvertedName},
    ScriptText{"pastedName", kPastedName},
};

} // namespace verolune::web::party
