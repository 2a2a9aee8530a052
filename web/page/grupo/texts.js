// Every text the party page's code writes, in one place, in Portuguese, the program's own language.
// The page's other texts are in grupo.html.
export const TEXTS = {
    converting: 'Convertendo o grupo…',
    // %1 rows converted, %2 rows in error.
    summary: '%1 linhas convertidas, %2 com erro.',
    summaryOne: '%1 linha convertida, %2 com erro.',
    // The rows shown of a large party: %1 to %2 of %3.
    range: 'Linhas %1 a %2 de %3',
    nothingToConvert: 'Cole as linhas da planilha ou escolha um arquivo.',
    unreadable: 'O arquivo não pôde ser lido.',
    failed: 'A conversão parou: %1',
    // The download's file name, from the input's: grupo.csv gives grupo-convertido.csv.
    convertedName: '%1-convertido',
    pastedName: 'grupo',
};

// pattern with %1, %2 replaced by values.
export const formatted = (pattern, values) =>
    pattern.replace(/%(\d)/g, (mention, index) => String(values[Number(index) - 1] ?? mention));
