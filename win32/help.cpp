#include "help.h"

#include <string>

#include "system_libraries.h"

namespace verolune::win32 {

namespace {

constexpr UINT kDisplayContents = 0x0001; // HH_DISPLAY_TOC

// The folder the program was started from, with its last separator.
std::wstring programFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    path.erase(path.find_last_of(L"\\/") + 1);
    return path;
}

} // namespace

std::wstring helpFileNameFor(design::Language language)
{
    if (language == design::Language::Portuguese) {
        return L"Verolune.chm";
    }
    const std::string_view tag = design::languageTag(language); // ASCII
    return L"Verolune-" + std::wstring(tag.begin(), tag.end()) + L".chm";
}

std::wstring helpFilePath(design::Language language)
{
    const std::wstring folder = programFolder();
    std::wstring path = folder + helpFileNameFor(language);
    // A copy that came without the English help still has the Portuguese one.
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        path = folder + helpFileNameFor(design::Language::Portuguese);
    }
    return path;
}

void showHelpContents(HWND owner)
{
    using HtmlHelpFunction = HWND(WINAPI*)(HWND, const wchar_t*, UINT, DWORD_PTR);
    // Kept loaded: the viewer's window lives on after the call returns.
    static HMODULE viewer = loadSystemLibrary(L"hhctrl.ocx");
    static const auto htmlHelp = viewer
        ? reinterpret_cast<HtmlHelpFunction>(reinterpret_cast<void*>(GetProcAddress(viewer, "HtmlHelpW")))
        : nullptr;
    if (htmlHelp) {
        htmlHelp(owner, helpFilePath(design::currentLanguage()).c_str(), kDisplayContents, 0);
    }
}

} // namespace verolune::win32
