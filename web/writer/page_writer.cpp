// Writes the site's page when the site is built: the template (web/page/index.html) with its style
// sheet inside it, and in its markers the windows written from their designs, with the frames the
// template gives for them. Built for node and run by it, on the machine's own files.
//
// Usage: verolune-page-writer TEMPLATE STYLE_SHEET OUTPUT [JPEG_PICTURE...]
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

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: verolune-page-writer TEMPLATE STYLE_SHEET OUTPUT [JPEG_PICTURE...]\n";
        return 2;
    }
    try {
        std::string page = readFile(argv[1]);
        const std::string sheet = readFile(argv[2]);
        const verolune::web::Frames frames{
            .closeBox = takeTemplate(page, "close-box"),
            .informationBox = takeTemplate(page, "information-box"),
            .errorBox = takeTemplate(page, "error-box"),
        };
        const verolune::web::PageWindows windows
            = verolune::web::writeWindows(frames, std::set<std::string>(argv + 4, argv + argc));
        // The style travels inside the page: the window's first rendering then waits for no
        // request of its own.
        const std::string sheetName = std::filesystem::path(argv[2]).filename().string();
        replaceOnce(page, "<link rel=\"stylesheet\" href=\"" + sheetName + "\">",
            "<style>\n" + sheet + "\n/* The windows, from their designs. */\n" + windows.style + "</style>");
        replaceOnce(page, "@TITLE@", windows.title);
        replaceOnce(page, "@WINDOWS@\n", windows.markup);
        writeFile(argv[3], page);
    } catch (const std::exception& error) {
        std::cerr << "verolune-page-writer: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
