#include "fonts.h"

#include "dpi.h"

namespace verolune::win32 {

namespace {

int CALLBACK noteFontType(const LOGFONTW*, const TEXTMETRICW*, DWORD type, LPARAM found)
{
    *reinterpret_cast<DWORD*>(found) = type | 0x8000; // any type, and that the face exists
    return 0;
}

// The kind of font a face is on this system: 0 when it has none of that name.
DWORD faceType(const wchar_t* face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    DWORD found = 0;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, noteFontType, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// The face of the design's sans serif at a DPI. "MS Sans Serif" is a bitmap font on Windows, drawn
// at the design's 96 dpi only: at other sizes its outline twin "Microsoft Sans Serif" takes over,
// and where neither exists, the face of the system's dialogs. Each face is looked up once, the
// outline one only when a window is shown where the bitmap one does not serve.
const std::wstring& sansFace(UINT dpi)
{
    static const std::wstring classicFace = L"MS Sans Serif";
    static const DWORD classic = faceType(classicFace.c_str());
    if (classic != 0 && ((classic & TRUETYPE_FONTTYPE) != 0 || dpi == kDesignDpi)) {
        return classicFace;
    }
    static const std::wstring outline = [] {
        if (faceType(L"Microsoft Sans Serif") != 0) {
            return std::wstring(L"Microsoft Sans Serif");
        }
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
            return std::wstring(metrics.lfMessageFont.lfFaceName);
        }
        return std::wstring(L"MS Shell Dlg 2");
    }();
    return outline;
}

const std::wstring& serifFace()
{
    static const std::wstring face = faceType(L"Times New Roman") != 0 ? L"Times New Roman" : L"";
    return face;
}

} // namespace

Fonts::Fonts(UINT dpi)
    : dpi_(dpi)
{
}

Fonts::~Fonts()
{
    for (const auto& [font, handle] : made_) {
        DeleteObject(handle);
    }
}

HFONT Fonts::font(const design::Font& wanted)
{
    for (const auto& [font, handle] : made_) {
        if (font.face == wanted.face && font.height == wanted.height && font.bold == wanted.bold
            && font.italic == wanted.italic && font.underline == wanted.underline) {
            return handle;
        }
    }
    const std::wstring& face = wanted.face == design::Typeface::Serif ? serifFace() : sansFace(dpi_);
    HFONT made = CreateFontW(-scaled(wanted.height, dpi_), 0, 0, 0, wanted.bold ? FW_BOLD : FW_NORMAL, wanted.italic,
        wanted.underline, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
        (wanted.face == design::Typeface::Serif ? FF_ROMAN : FF_SWISS) | VARIABLE_PITCH, face.c_str());
    made_.emplace_back(wanted, made);
    return made;
}

} // namespace verolune::win32
