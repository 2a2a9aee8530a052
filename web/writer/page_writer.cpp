// Writes the site's page when the site is built: the template (web/page/index.html) with the style
// sheets it links inside it, and in its markers the windows written from their designs, with the
// frames the template gives for them. Built for node and run by it, on the machine's own files.
//
// Usage: verolune-page-writer TEMPLATE OUTPUT [JPEG_PICTURE...]
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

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

// Each <link rel="stylesheet"> of the template becomes a <style> with the sheet's text (read
// beside the template) and the link's media: the window's first rendering then waits for no
// request of its own.
void inlineStyleSheets(std::string& page, const std::filesystem::path& folder)
{
    const std::string_view start = "<link rel=\"stylesheet\"";
    for (std::size_t at = page.find(start); at != std::string::npos; at = page.find(start, at)) {
        const std::size_t end = page.find('>', at);
        if (end == std::string::npos) {
            throw std::runtime_error("the template's last style sheet link has no end");
        }
        const std::string tag = page.substr(at, end + 1 - at);
        const std::string media = attributeOf(tag, "media");
        const std::string style = "<style" + (media.empty() ? "" : " media=\"" + media + "\"") + ">\n"
            + readFile((folder / attributeOf(tag, "href")).string()) + "</style>";
        page.replace(at, tag.size(), style);
        at += style.size();
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: verolune-page-writer TEMPLATE OUTPUT [JPEG_PICTURE...]\n";
        return 2;
    }
    try {
        std::string page = readFile(argv[1]);
        const verolune::web::Frames frames{
            .closeBox = takeTemplate(page, "close-box"),
            .informationBox = takeTemplate(page, "information-box"),
            .errorBox = takeTemplate(page, "error-box"),
        };
        const verolune::web::PageWindows windows
            = verolune::web::writeWindows(frames, std::set<std::string>(argv + 3, argv + argc));
        inlineStyleSheets(page, std::filesystem::path(argv[1]).parent_path());
        // Every sheet puts its rules in a cascade layer; the designs' come after the sheet of the
        // kinds of component and before any layout that reflows the windows.
        replaceOnce(page, "@WINDOW_STYLE@", "<style>\n@layer design {\n" + windows.style + "}\n</style>");
        replaceEvery(page, "@MAIN_WIDTH@", windows.mainWidth);
        replaceOnce(page, "@TITLE@", windows.title);
        replaceOnce(page, "@WINDOWS@\n", windows.markup);
        writeFile(argv[2], page);
    } catch (const std::exception& error) {
        std::cerr << "verolune-page-writer: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
