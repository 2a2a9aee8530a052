// Every text the party page's code writes, in the page's language. The page's build writes them
// from the catalogue into <main>'s data-textos (web/writer/party_page_texts.h), as it writes the
// page's other texts.
export const TEXTS = JSON.parse(document.querySelector('main').dataset.textos);

// pattern with %1, %2 replaced by values.
export const formatted = (pattern, values) =>
    pattern.replace(/%(\d)/g, (mention, index) => String(values[Number(index) - 1] ?? mention));
