// The help's first page in a language, by its tag as the engine's languageTag gives it: each other
// language's pages lie in a folder of its tag beside the Portuguese ones (help/en/), Portuguese, the
// program's own language, for any tag without one.
export function helpPageFor(languageTag) {
    return languageTag === 'en' ? 'help/en/inicio.html' : 'help/inicio.html';
}
