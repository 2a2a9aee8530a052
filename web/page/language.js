// The language of a visit to the site's root, where the Portuguese page is: the visitor's own choice
// on the language switch when one is remembered, else the browser's languages. An English visitor
// goes to en/ before anything loads. The build puts this script in the root page's head, with the
// switch's storage key in place of its marker; the English page has none of it, so a visit there
// stays English.

// The program's rule for a list of preferred languages, first first: the first that is English or
// Portuguese wins, and Portuguese where none is. The engine holds the rule for the other faces; the
// web's tests keep this copy equal to it.
function veroluneLanguage(locales) {
    for (const locale of locales) {
        const language = String(locale).toLowerCase().split(/[-_.@]/)[0];
        if (language === 'en') {
            return 'en';
        }
        if (language === 'pt') {
            return 'pt-BR';
        }
    }
    return 'pt-BR';
}

(() => {
    let chosen = null;
    try {
        chosen = localStorage.getItem('@LANGUAGE_KEY@');
    } catch {
        // No storage here (a browser's privacy settings): the browser's languages decide.
    }
    const language = chosen ?? veroluneLanguage(navigator.languages ?? [navigator.language]);
    if (language === 'en') {
        location.replace(`en/${location.search}${location.hash}`);
    }
})();
