// Writes the site's pages when the site is built, one for each of its languages, Portuguese at the
// root and English in en/: the template (web/page/index.html) with the style sheets it links inside
// it, and in its markers the windows written from their designs in the page's language, with the
// frames the template gives for them, the language switch and the addresses of each language; and
// each language's party page, manifest and offline page from their templates. Built for node and run
// by it, on the machine's own files.
//
// Usage: verolune-page-writer PAGE_FOLDER STAGED_FOLDER SITE_URL PICTURE...
// PAGE_FOLDER holds the templates (index.html, grupo.html, manifest.webmanifest, offline.html), the
// style sheets and language.js; SITE_URL is the address the site is hosted at, ending in "/",
// which the languages' alternates name; each PICTURE is
// NAME:LANGUAGE=WEBP_1X,WEBP_2X,FALLBACK_1X,FALLBACK_2X, the files of a picture as a language's page
// shows it, as the site's build names them: LANGUAGE is pt-BR for every picture, and en too for one
// painted for English.
#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "page_texts.h"
#include "party_page_texts.h"
#include "translation.h"
#include "window_markup.h"

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

void replaceOnce(std::string& page, std::string_view marker, std::string_view replacement)
{
    const std::size_t at = page.find(marker);
    if (at == std::string::npos || page.find(marker, at + 1) != std::string::npos) {
        throw std::runtime_error("the template needs " + std::string(marker) + " exactly once");
    }
    page.replace(at, marker.size(), replacement);
}

void replaceEvery(std::string& page, std::string_view marker, std::string_view replacement)
{
    std::size_t at = page.find(marker);
    if (at == std::string::npos) {
        throw std::runtime_error("the template needs " + std::string(marker));
    }
    for (; at != std::string::npos; at = page.find(marker, at + replacement.size())) {
        page.replace(at, marker.size(), replacement);
    }
}

// The content of the template's <template class="NAME"> element, which leaves the page with its
// line.
std::string takeTemplate(std::string& page, std::string_view name)
{
    const std::string start = "<template class=\"" + std::string(name) + "\">";
    const std::string end = "</template>\n";
    const std::size_t from = page.find(start);
    const std::size_t to = from == std::string::npos ? from : page.find(end, from);
    if (to == std::string::npos) {
        throw std::runtime_error("the template has no " + start + " line");
    }
    std::string content = page.substr(from + start.size(), to - from - start.size());
    page.erase(from, to + end.size() - from);
    return content;
}

// The value of an attribute in a tag's text; empty for none.
std::string attributeOf(std::string_view tag, std::string_view name)
{
    const std::string start = " " + std::string(name) + "=\"";
    const std::size_t from = tag.find(start);
    if (from == std::string_view::npos) {
        return {};
    }
    const std::size_t to = tag.find('"', from + start.size());
    return std::string(tag.substr(from + start.size(), to - from - start.size()));
}

// The ids a style sheet's selectors name (#name), in order; the at-rules' preludes, declarations
// (colours such as #fff) and comments are not selectors.
std::vector<std::string> selectorIds(std::string_view sheet)
{
    std::vector<std::string> ids;
    std::string prelude;
    for (std::size_t at = 0; at < sheet.size(); ++at) {
        if (sheet.compare(at, 2, "/*") == 0) {
            const std::size_t end = sheet.find("*/", at + 2);
            at = end == std::string_view::npos ? sheet.size() : end + 1;
            continue;
        }
        const char character = sheet[at];
        if (character == ';' || character == '}') {
            prelude.clear();
        } else if (character == '{') {
            const std::size_t start = prelude.find_first_not_of(" \t\r\n");
            if (start != std::string::npos && prelude[start] != '@') {
                for (std::size_t hash = prelude.find('#'); hash != std::string::npos;
                     hash = prelude.find('#', hash + 1)) {
                    std::size_t end = hash + 1;
                    while (end < prelude.size()
                        && (std::isalnum(static_cast<unsigned char>(prelude[end])) || prelude[end] == '_'
                            || prelude[end] == '-')) {
                        ++end;
                    }
                    ids.push_back(prelude.substr(hash + 1, end - hash - 1));
                }
            }
            prelude.clear();
        } else {
            prelude += character;
        }
    }
    return ids;
}

// The values of every id="..." in the page.
std::set<std::string, std::less<>> pageIds(std::string_view page)
{
    std::set<std::string, std::less<>> ids;
    constexpr std::string_view start = " id=\"";
    for (std::size_t at = page.find(start); at != std::string_view::npos; at = page.find(start, at + 1)) {
        const std::size_t from = at + start.size();
        ids.emplace(page.substr(from, page.find('"', from) - from));
    }
    return ids;
}

// Each <link rel="stylesheet"> of the template becomes a <style> with the sheet's text (read
// beside the template) and the link's media: the window's first rendering then waits for no
// request of its own. Returns the ids each sheet's selectors name, by sheet.
std::vector<std::pair<std::string, std::vector<std::string>>> inlineStyleSheets(
    std::string& page, const std::filesystem::path& folder)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> named;
    const std::string_view start = "<link rel=\"stylesheet\"";
    for (std::size_t at = page.find(start); at != std::string::npos; at = page.find(start, at)) {
        const std::size_t end = page.find('>', at);
        if (end == std::string::npos) {
            throw std::runtime_error("the template's last style sheet link has no end");
        }
        const std::string tag = page.substr(at, end + 1 - at);
        const std::string media = attributeOf(tag, "media");
        const std::string href = attributeOf(tag, "href");
        const std::string sheet = readFile((folder / href).string());
        named.emplace_back(href, selectorIds(sheet));
        const std::string style
            = "<style" + (media.empty() ? "" : " media=\"" + media + "\"") + ">\n" + sheet + "</style>";
        page.replace(at, tag.size(), style);
        at += style.size();
    }
    return named;
}

// The sheets style components by their names, which are the page's ids: a component renamed in its
// design would silently lose its style.
void checkSheetIds(const std::vector<std::pair<std::string, std::vector<std::string>>>& sheets, std::string_view page)
{
    const auto ids = pageIds(page);
    for (const auto& [sheet, named] : sheets) {
        for (const std::string& id : named) {
            if (!ids.contains(id)) {
                throw std::runtime_error(sheet + " styles #" + id + ", which no element of the page has");
            }
        }
    }
}

// NAME:LANGUAGE=WEBP_1X,WEBP_2X,FALLBACK_1X,FALLBACK_2X
verolune::web::SitePictures sitePictures(char** arguments, char** end)
{
    verolune::web::SitePictures pictures;
    for (; arguments != end; ++arguments) {
        const std::string_view argument(*arguments);
        const std::size_t equals = argument.find('=');
        std::vector<std::string> files;
        for (std::size_t from = equals + 1; equals != std::string_view::npos && from <= argument.size();) {
            const std::size_t comma = std::min(argument.find(',', from), argument.size());
            files.emplace_back(argument.substr(from, comma - from));
            from = comma + 1;
        }
        if (files.size() != 4) {
            throw std::runtime_error(
                "a picture's argument is NAME:LANGUAGE=WEBP_1X,WEBP_2X,FALLBACK_1X,FALLBACK_2X, not "
                + std::string(argument));
        }
        pictures[std::string(argument.substr(0, equals))]
            = {.webp = {files[0], files[1]}, .fallback = {files[2], files[3]}};
    }
    return pictures;
}

// A language of the site and where its pages are.
struct SiteLanguage {
    verolune::design::Language language;
    std::string_view folder; // from the site's root: empty or ending in "/"
    // Its name in itself, as the switch shows it whatever the page's language: a reader looks for
    // the name of their own language.
    std::string_view autonym;
    // The help's first page, from the site's root: the help keeps its own folders (help/, help/en/),
    // which its links between the languages follow.
    std::string_view help;
};

constexpr std::array<SiteLanguage, 2> kSiteLanguages{{
    {.language = verolune::design::Language::Portuguese,
        .folder = "",
        .autonym = "Português",
        .help = "help/inicio.html"},
    {.language = verolune::design::Language::English,
        .folder = "en/",
        .autonym = "English",
        .help = "help/en/inicio.html"},
}};

// The key under which the browser keeps the language the visitor chose on the switch.
constexpr std::string_view kLanguageKey = "verolune-idioma";

std::string tr(std::string_view text)
{
    return std::string(verolune::design::translated(text));
}

std::string tagOf(const SiteLanguage& language)
{
    return std::string(verolune::design::languageTag(language.language));
}

// The way from a language's folder back to the site's root: "../" for "en/".
std::string rootOf(const SiteLanguage& language)
{
    std::string root;
    for (const char character : language.folder) {
        if (character == '/') {
            root += "../";
        }
    }
    return root;
}

// The head's links to each language's copy of the page file (empty for the main page), the root's
// for a language the site lacks.
std::string alternates(std::string_view siteUrl, std::string_view file = {})
{
    std::string links;
    for (const SiteLanguage& language : kSiteLanguages) {
        links += "<link rel=\"alternate\" hreflang=\"" + tagOf(language) + "\" href=\"" + std::string(siteUrl)
            + std::string(language.folder) + std::string(file) + "\">\n";
    }
    return links + "<link rel=\"alternate\" hreflang=\"x-default\" href=\"" + std::string(siteUrl) + std::string(file)
        + "\">\n";
}

// The switch between the languages, outside the window: a link to each language's copy of the page
// file (empty for the main page), in that language, the page's own marked current.
std::string languageSwitch(const SiteLanguage& page, std::string_view file = {})
{
    std::string links;
    for (const SiteLanguage& language : kSiteLanguages) {
        const bool current = &language == &page;
        const std::string href
            = current ? std::string(file) : rootOf(page) + std::string(language.folder) + std::string(file);
        const std::string tag = tagOf(language);
        links += "<a href=\"" + (href.empty() ? "./" : href) + "\" hreflang=\"" + tag + "\" lang=\"" + tag + "\""
            + (current ? " aria-current=\"page\"" : "") + ">" + std::string(language.autonym) + "</a>";
    }
    return "<nav class=\"idiomas\" aria-label=\"" + verolune::web::escaped(tr(verolune::web::kLanguageSwitchName))
        + "\" data-chave=\"" + std::string(kLanguageKey) + "\">" + links + "</nav>\n";
}

// The root page's choice of language on a first visit (language.js), with the switch's key.
std::string languageChoice(const std::filesystem::path& folder)
{
    std::string script = readFile((folder / "language.js").string());
    replaceEvery(script, "@LANGUAGE_KEY@", kLanguageKey);
    return "<script>\n" + script + "</script>\n";
}

std::string jsonEscaped(std::string_view text)
{
    std::string out;
    for (const char character : text) {
        if (character == '"' || character == '\\') {
            out += '\\';
        }
        out += character;
    }
    return out;
}

// The page of a language, in the current language, from the template's text.
std::string writePage(std::string page, const std::filesystem::path& folder, const SiteLanguage& language,
    std::string_view siteUrl, const verolune::web::SitePictures& pictures)
{
    using verolune::web::escaped;
    const std::string root = rootOf(language);
    replaceEvery(page, "@ROOT@", root);
    replaceEvery(page, "@CLOSE@", escaped(tr(verolune::web::kCloseBoxName)));
    replaceEvery(page, "@OK@", escaped(tr(verolune::web::kOkButtonText)));
    replaceOnce(page, "@LANG@", tagOf(language));
    replaceOnce(page, "@HELP@", root + std::string(language.help));
    replaceOnce(page, "@DESCRIPTION@", escaped(tr(verolune::web::kDescription)));
    replaceOnce(page, "@ALTERNATES@\n", alternates(siteUrl));
    replaceOnce(page, "@LANGUAGE_CHOICE@\n", language.folder.empty() ? languageChoice(folder) : "");
    replaceOnce(page, "@LANGUAGE_SWITCH@\n", languageSwitch(language));
    replaceOnce(page, "@PARTY_LINK@", escaped(tr(verolune::web::kPartyLink)));
    const verolune::web::Frames frames{
        .closeBox = takeTemplate(page, "close-box"),
        .informationBox = takeTemplate(page, "information-box"),
        .errorBox = takeTemplate(page, "error-box"),
    };
    const verolune::web::PageWindows windows = verolune::web::writeWindows(frames, pictures, root);
    const auto sheets = inlineStyleSheets(page, folder);
    // Every sheet puts its rules in a cascade layer; the designs' come after the sheet of the
    // kinds of component and before any layout that reflows the windows.
    replaceOnce(page, "@WINDOW_STYLE@", "<style>\n@layer design {\n" + windows.style + "}\n</style>");
    replaceEvery(page, "@MAIN_WIDTH@", windows.mainWidth);
    replaceOnce(page, "@TITLE@", windows.title);
    replaceOnce(page, "@WINDOWS@\n", windows.markup);
    checkSheetIds(sheets, page);
    return page;
}

// The texts the party page's code writes, as the JSON object its data-textos holds.
std::string partyScriptTexts()
{
    std::string json = "{";
    for (const auto& [name, text] : verolune::web::party::kScriptTexts) {
        json += (json.size() > 1 ? ",\"" : "\"") + std::string(name) + "\":\"" + jsonEscaped(tr(text)) + "\"";
    }
    return json + "}";
}

// The party page of a language, in the current language: its texts and the addresses of the files it
// shares with the other language's.
std::string writePartyPage(std::string page, const SiteLanguage& language, std::string_view siteUrl)
{
    using verolune::web::escaped;
    namespace texts = verolune::web::party;
    const std::string root = rootOf(language);
    constexpr std::string_view kFile = "grupo.html";
    replaceEvery(page, "@ROOT@", root);
    replaceOnce(page, "@LANG@", tagOf(language));
    replaceOnce(page, "@ALTERNATES@\n", alternates(siteUrl, kFile));
    replaceOnce(page, "@LANGUAGE_SWITCH@\n", languageSwitch(language, kFile));
    replaceOnce(page, "@HELP@", root + std::string(language.help));
    replaceOnce(page, "@SCRIPT_TEXTS@", escaped(partyScriptTexts()));
    const auto code = [](std::string_view text) { return "<code>" + escaped(tr(text)) + "</code>"; };
    replaceOnce(page, "@INTRODUCTION@",
        verolune::design::formatted(
            escaped(tr(texts::kIntroduction)), {code(texts::kHeaderColumns), code(texts::kClassColumns)}));
    // The download's name before a party is converted, as the code names a pasted party's.
    replaceOnce(page, "@DOWNLOAD_NAME@",
        escaped(verolune::design::formatted(tr(texts::kConvertedName), {tr(texts::kPastedName)}) + ".csv"));
    const std::pair<std::string_view, std::string_view> plain[] = {
        {"@TITLE@", texts::kTitle},
        {"@DESCRIPTION@", texts::kDescription},
        {"@HEADING@", texts::kHeading},
        {"@BACK@", texts::kBack},
        {"@HELP_LINK@", texts::kHelp},
        {"@PASTED_LABEL@", texts::kPastedLabel},
        {"@FILE_LABEL@", texts::kFileLabel},
        {"@METHOD@", texts::kMethod},
        {"@EXACT@", texts::kExactMethod},
        {"@QUICK@", texts::kQuickMethod},
        {"@MINIMUM@", texts::kMinimumMethod},
        {"@CONVERT@", texts::kConvert},
        {"@PROGRESS@", texts::kProgress},
        {"@RESULT@", texts::kResult},
        {"@DOWNLOAD@", texts::kDownload},
        {"@NAME@", texts::kName},
        {"@LEVEL@", texts::kLevel},
        {"@EXPERIENCE@", texts::kExperience},
        {"@NOTES@", texts::kNotes},
        {"@PAGES@", texts::kPages},
        {"@PREVIOUS@", texts::kPrevious},
        {"@NEXT@", texts::kNext},
    };
    for (const auto& [marker, text] : plain) {
        replaceOnce(page, marker, escaped(tr(text)));
    }
    return page;
}

// The offline page of a language, in the current language.
std::string writeOfflinePage(std::string page, const SiteLanguage& language)
{
    using verolune::web::escaped;
    replaceEvery(page, "@ROOT@", rootOf(language));
    replaceOnce(page, "@LANG@", tagOf(language));
    replaceEvery(page, "@TITLE@", escaped(tr(verolune::web::kOfflineTitle)));
    replaceOnce(page, "@TEXT@", escaped(tr(verolune::web::kOfflineText)));
    replaceOnce(page, "@BACK@", escaped(tr(verolune::web::kOfflineBack)));
    return page;
}

// The manifest of a language, in the current language: its pages' folder is its scope.
std::string writeManifest(std::string manifest, const SiteLanguage& language)
{
    replaceEvery(manifest, "@ROOT@", rootOf(language));
    replaceOnce(manifest, "@LANG@", tagOf(language));
    replaceOnce(manifest, "@DESCRIPTION@", jsonEscaped(tr(verolune::web::kDescription)));
    replaceOnce(manifest, "@WIDE_LABEL@", jsonEscaped(tr(verolune::web::kWideScreenshotLabel)));
    replaceOnce(manifest, "@NARROW_LABEL@", jsonEscaped(tr(verolune::web::kNarrowScreenshotLabel)));
    return manifest;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: verolune-page-writer PAGE_FOLDER STAGED_FOLDER SITE_URL "
                     "NAME:LANGUAGE=WEBP_1X,WEBP_2X,FALLBACK_1X,FALLBACK_2X...\n";
        return 2;
    }
    try {
        const std::filesystem::path folder(argv[1]);
        const std::filesystem::path staged(argv[2]);
        const std::string_view siteUrl(argv[3]);
        if (!siteUrl.ends_with('/')) {
            throw std::runtime_error("the site's address must end in /, not " + std::string(siteUrl));
        }
        const std::string page = readFile((folder / "index.html").string());
        const std::string partyPage = readFile((folder / "grupo.html").string());
        const std::string manifest = readFile((folder / "manifest.webmanifest").string());
        const std::string offline = readFile((folder / "offline.html").string());
        const verolune::web::SitePictures pictures = sitePictures(argv + 4, argv + argc);
        for (const SiteLanguage& language : kSiteLanguages) {
            verolune::design::setLanguage(language.language);
            const std::filesystem::path pages = staged / language.folder;
            std::filesystem::create_directories(pages);
            writeFile((pages / "index.html").string(), writePage(page, folder, language, siteUrl, pictures));
            writeFile((pages / "grupo.html").string(), writePartyPage(partyPage, language, siteUrl));
            writeFile((pages / "manifest.webmanifest").string(), writeManifest(manifest, language));
            writeFile((pages / "offline.html").string(), writeOfflinePage(offline, language));
        }
    } catch (const std::exception& error) {
        std::cerr << "verolune-page-writer: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
