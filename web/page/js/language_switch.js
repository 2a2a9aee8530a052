// The language switch, which the build writes outside the window: a click on a language remembers
// it, and the root page follows that choice on later visits (language.js), whatever the browser's
// languages say. The page gives the storage's key.
export function rememberLanguageChoice() {
    const languages = document.querySelector('nav[data-chave]');
    for (const link of languages?.querySelectorAll('a[hreflang]') ?? []) {
        link.addEventListener('click', () => {
            try {
                localStorage.setItem(languages.dataset.chave, link.hreflang);
            } catch {
                // No storage here: the browser's languages keep deciding.
            }
        });
    }
}
