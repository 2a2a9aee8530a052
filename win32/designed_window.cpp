#include "designed_window.h"

#include <algorithm>
#include <span>
#include <utility>

#include <commctrl.h>

#include "control_ids.h"
#include "dpi.h"
#include "error_report.h"
#include "flat_button.h"
#include "text.h"

namespace verolune::win32 {

namespace {

using design::ComponentDesign;
using design::Kind;

constexpr int kNoId = -1; // the readers' labels, which nothing looks up

COLORREF colourOf(design::Colour colour)
{
    switch (colour) {
    case design::Colour::White:
        return RGB(255, 255, 255);
    case design::Colour::Black:
        return RGB(0, 0, 0);
    case design::Colour::ButtonFace:
        return GetSysColor(COLOR_BTNFACE);
    case design::Colour::Inherited:
    case design::Colour::WindowText:
    case design::Colour::Transparent:
        break;
    }
    return GetSysColor(COLOR_WINDOWTEXT);
}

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
// and where neither exists, the face of the system's dialogs.
std::wstring sansFace(UINT dpi)
{
    const DWORD classic = faceType(L"MS Sans Serif");
    if (classic != 0 && ((classic & TRUETYPE_FONTTYPE) != 0 || dpi == kDesignDpi)) {
        return L"MS Sans Serif";
    }
    if (faceType(L"Microsoft Sans Serif") != 0) {
        return L"Microsoft Sans Serif";
    }
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        return metrics.lfMessageFont.lfFaceName;
    }
    return L"MS Shell Dlg 2";
}

std::wstring serifFace()
{
    return faceType(L"Times New Roman") != 0 ? L"Times New Roman" : L"";
}

// Group boxes show the window's ground, drawn by the window with their frames and captions.
LRESULT CALLBACK paintedByWindow(HWND child, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR owner)
{
    return guarded(GetAncestor(child, GA_ROOT), LRESULT{0}, [&]() -> LRESULT {
        switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(child, &paint);
            reinterpret_cast<const DesignedWindow*>(owner)->paintGround(child, dc);
            EndPaint(child, &paint);
            return 0;
        }
        case WM_PRINTCLIENT:
            reinterpret_cast<const DesignedWindow*>(owner)->paintGround(child, reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_NCDESTROY:
            RemoveWindowSubclass(child, paintedByWindow, id);
            return DefSubclassProc(child, message, wParam, lParam);
        default:
            return DefSubclassProc(child, message, wParam, lParam);
        }
    });
}

// A reader asking a window what it is brings the annotations along.
LRESULT CALLBACK askedByReader(
    HWND child, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR annotations)
{
    return guarded(GetAncestor(child, GA_ROOT), LRESULT{0}, [&] {
        if (message == WM_GETOBJECT) {
            reinterpret_cast<ReaderAnnotations*>(annotations)->serve();
        } else if (message == WM_NCDESTROY) {
            RemoveWindowSubclass(child, askedByReader, id);
        }
        return DefSubclassProc(child, message, wParam, lParam);
    });
}

HMENU idOf(int id)
{
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
}

} // namespace

struct DesignedWindow::FontCache {
    std::wstring sans;
    std::wstring serif;
    std::vector<std::pair<design::Font, HFONT>> fonts;

    ~FontCache() { clear(); }
    void clear()
    {
        for (const auto& [font, handle] : fonts) {
            DeleteObject(handle);
        }
        fonts.clear();
    }
};

DesignedWindow::DesignedWindow(const design::WindowDesign& design)
    : design_(design)
    , fonts_(std::make_unique<FontCache>())
{
}

DesignedWindow::~DesignedWindow()
{
    if (groundBrush_) {
        DeleteObject(groundBrush_);
    }
    if (whiteBrush_) {
        DeleteObject(whiteBrush_);
    }
}

void DesignedWindow::registerClasses(HINSTANCE instance)
{
    FlatButton::registerClass(instance);
}

void DesignedWindow::create(HWND window)
{
    window_ = window;
    dpi_ = dpiOf(window);
    annotations_ = std::make_unique<ReaderAnnotations>();
    if (!design_.spokenName.empty()) {
        annotations_->setName(window, wide(design_.spokenName));
    }
    whiteBrush_ = CreateSolidBrush(RGB(255, 255, 255));
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr, nullptr, nullptr);
    controls_.assign(design_.components.size(), nullptr);
    radioItems_.assign(design_.components.size(), {});
    for (std::size_t index = 0; index < design_.components.size(); ++index) {
        controls_[index] = make(index);
    }
    // The group boxes go beneath everything inside them, and leave it alone when they paint.
    for (std::size_t index = 0; index < design_.components.size(); ++index) {
        const Kind kind = design_.components[index].kind;
        if (kind == Kind::GroupBox || kind == Kind::RadioGroup) {
            SetWindowPos(controls_[index], HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
    layOut();
    if (ReaderAnnotations::readerRunning()) {
        annotations_->serve();
    }
}

HWND DesignedWindow::make(std::size_t index)
{
    const ComponentDesign& component = design_.components[index];
    const int id = controlId(index);
    const DWORD child = WS_CHILD | WS_VISIBLE | WS_GROUP | (component.enabled ? 0 : WS_DISABLED);
    const DWORD tabStop = component.tabStop ? WS_TABSTOP : 0;
    const std::wstring text = wide(design::shownText(component.text));
    const std::wstring spoken = wide(
        component.accessible.name.empty() ? design::shownText(component.text) : std::string(component.accessible.name));
    // Readers name an edit or a list by the label just before it among its siblings: a hidden one
    // with the design's name, as the visible labels stand in a row above the three fields.
    const auto readerLabel = [&] {
        CreateWindowExW(
            0, L"STATIC", spoken.c_str(), WS_CHILD | SS_NOPREFIX, 0, 0, 0, 0, window_, idOf(kNoId), nullptr, nullptr);
    };
    HWND made = nullptr;
    switch (component.kind) {
    case Kind::Image:
        return nullptr; // part of the window's ground
    case Kind::SpeedButton:
        made = FlatButton::create(window_, id, spoken, text, component.cursor == design::Cursor::HandPoint,
            colourOf(fontOf(component).colour), *this);
        break;
    case Kind::GroupBox:
    case Kind::RadioGroup:
        made = CreateWindowExW(0, L"BUTTON", wide(component.text).c_str(), child | BS_GROUPBOX | WS_CLIPSIBLINGS, 0, 0,
            0, 0, window_, idOf(id), nullptr, nullptr);
        SetWindowSubclass(made, paintedByWindow, 0, reinterpret_cast<DWORD_PTR>(this));
        for (std::size_t item = 0; item < component.items.size(); ++item) {
            const DWORD first = item == 0 ? WS_GROUP | tabStop : 0;
            HWND radio = CreateWindowExW(0, L"BUTTON", wide(component.items[item]).c_str(),
                (child & ~WS_GROUP) | first | BS_AUTORADIOBUTTON, 0, 0, 0, 0, window_,
                idOf(radioItemId(index, static_cast<int>(item))), nullptr, nullptr);
            if (static_cast<int>(item) == component.itemIndex) {
                SendMessageW(radio, BM_SETCHECK, BST_CHECKED, 0);
            }
            radioItems_[index].push_back(radio);
            addHint(radio, component.hint);
            annotate(radio, component);
        }
        break;
    case Kind::Label: {
        const DWORD layout = component.alignment == design::Alignment::Centre ? SS_CENTER
            : component.wordWrap                                              ? SS_LEFT
                                                                              : SS_LEFTNOWORDWRAP;
        made = CreateWindowExW(
            0, L"STATIC", text.c_str(), child | layout | SS_NOPREFIX, 0, 0, 0, 0, window_, idOf(id), nullptr, nullptr);
        break;
    }
    case Kind::Edit:
        readerLabel();
        // No length limit of the control's own: the form model cuts what is typed or pasted.
        made = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", text.c_str(),
            child | tabStop | ES_AUTOHSCROLL | (component.readOnly ? ES_READONLY : 0), 0, 0, 0, 0, window_, idOf(id),
            nullptr, nullptr);
        break;
    case Kind::ComboBox:
        readerLabel();
        made = CreateWindowExW(0, L"COMBOBOX", L"", child | tabStop | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS, 0,
            0, 0, 0, window_, idOf(id), nullptr, nullptr);
        SendMessageW(made, CB_SETMINVISIBLE, static_cast<WPARAM>(component.dropDownCount), 0);
        break;
    }
    addHint(made, component.hint);
    annotate(made, component);
    if (component.kind == Kind::SpeedButton && made) {
        annotations_->setPushButton(made);
        SetWindowSubclass(made, askedByReader, 0, reinterpret_cast<DWORD_PTR>(annotations_.get()));
    }
    return made;
}

// A reader takes the hint for the description, unless the design words it otherwise.
void DesignedWindow::annotate(HWND child, const ComponentDesign& component)
{
    const std::string_view description
        = component.accessible.description.empty() ? component.hint : component.accessible.description;
    if (child && !description.empty()) {
        annotations_->setDescription(child, wide(description));
        SetWindowSubclass(child, askedByReader, 0, reinterpret_cast<DWORD_PTR>(annotations_.get()));
    }
}

void DesignedWindow::addHint(HWND child, std::string_view hint)
{
    if (!tooltip_ || !child || hint.empty()) {
        return;
    }
    hints_.push_back(wide(hint));
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(child);
    tool.lpszText = hints_.back().data();
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void DesignedWindow::setDpi(UINT dpi)
{
    dpi_ = dpi;
    layOut();
}

SIZE DesignedWindow::clientSize() const
{
    return {scaled(design_.client.width, dpi_), scaled(design_.client.height, dpi_)};
}

design::Font DesignedWindow::fontOf(const ComponentDesign& component) const
{
    return design::fontOf(design_, component);
}

HFONT DesignedWindow::font(const design::Font& wanted) const
{
    for (const auto& [font, handle] : fonts_->fonts) {
        if (font.face == wanted.face && font.height == wanted.height && font.bold == wanted.bold
            && font.italic == wanted.italic && font.underline == wanted.underline) {
            return handle;
        }
    }
    const std::wstring& face = wanted.face == design::Typeface::Serif ? fonts_->serif : fonts_->sans;
    HFONT made = CreateFontW(-scaled(wanted.height, dpi_), 0, 0, 0, wanted.bold ? FW_BOLD : FW_NORMAL, wanted.italic,
        wanted.underline, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
        (wanted.face == design::Typeface::Serif ? FF_ROMAN : FF_SWISS) | VARIABLE_PITCH, face.c_str());
    fonts_->fonts.emplace_back(wanted, made);
    return made;
}

design::Rect DesignedWindow::designRectOf(const ComponentDesign& component) const
{
    design::Rect rect = component.rect;
    for (std::string_view parent = component.parent; !parent.empty();) {
        const ComponentDesign* holder = design_.find(parent);
        if (!holder) {
            break;
        }
        rect.left += holder->rect.left;
        rect.top += holder->rect.top;
        parent = holder->parent;
    }
    return rect;
}

RECT DesignedWindow::placeOf(const ComponentDesign& component) const
{
    const design::Rect rect = designRectOf(component);
    const int left = scaled(rect.left, dpi_);
    const int top = scaled(rect.top, dpi_);
    return {left, top, scaled(rect.left + rect.width, dpi_), scaled(rect.top + rect.height, dpi_)};
}

void DesignedWindow::layOut()
{
    // The former fonts go once every control has its new one.
    FontCache former;
    std::swap(former.fonts, fonts_->fonts);
    fonts_->sans = sansFace(dpi_);
    fonts_->serif = serifFace();
    drawGround();
    HDC screen = GetDC(window_);
    for (std::size_t index = 0; index < design_.components.size(); ++index) {
        const ComponentDesign& component = design_.components[index];
        HWND child = controls_[index];
        if (!child) {
            continue;
        }
        HFONT shown = font(fontOf(component));
        RECT place = placeOf(component);
        if (component.kind == Kind::Label && component.autoSize) {
            // As wide as its text, never narrower than designed.
            const std::wstring text = wide(design::shownText(component.text));
            HGDIOBJ former = SelectObject(screen, shown);
            SIZE extent{};
            GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &extent);
            SelectObject(screen, former);
            place.right = std::max<LONG>(place.right, place.left + extent.cx);
        }
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(shown), FALSE);
        int height = place.bottom - place.top;
        if (component.kind == Kind::ComboBox) {
            // The closed list is as tall as designed; its rows, and the rows dropped down, as the
            // design's item height gives them.
            const int itemHeight = scaled(component.itemHeight, dpi_);
            SendMessageW(child, CB_SETITEMHEIGHT, 0, itemHeight);
            SendMessageW(child, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), itemHeight);
            RECT closed{};
            GetWindowRect(child, &closed);
            const int frame = (closed.bottom - closed.top) - itemHeight;
            if (frame > 0 && height - frame > 0) {
                SendMessageW(child, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height - frame);
            }
            height += component.dropDownCount * itemHeight + 2;
        }
        MoveWindow(child, place.left, place.top, place.right - place.left, height, TRUE);
        for (std::size_t item = 0; item < radioItems_[index].size(); ++item) {
            const design::Rect group = designRectOf(component);
            const design::Rect inside = design::radioItemRect(component, item);
            HWND radio = radioItems_[index][item];
            SendMessageW(radio, WM_SETFONT, reinterpret_cast<WPARAM>(font(design_.font)), FALSE);
            MoveWindow(radio, scaled(group.left + inside.left, dpi_), scaled(group.top + inside.top, dpi_),
                scaled(inside.width, dpi_), scaled(inside.height, dpi_), TRUE);
        }
    }
    ReleaseDC(window_, screen);
    if (tooltip_) {
        SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, scaled(400, dpi_));
    }
    InvalidateRect(window_, nullptr, TRUE);
}

void DesignedWindow::drawGround()
{
    // The pictures are laid straight into the bitmap's own pixels, and the bitmap goes once the
    // brush has its copy: every copy of the window's size adds to the memory the start takes.
    const SIZE size = clientSize();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP ground = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!ground) {
        return;
    }
    const std::span pixels(static_cast<std::uint32_t*>(bits), std::size_t(size.cx) * size.cy);
    const COLORREF colour = colourOf(design_.colour);
    std::ranges::fill(pixels, 0xff000000u | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour));
    for (const ComponentDesign& component : design_.components) {
        if (component.kind == Kind::Image) {
            const RECT place = placeOf(component);
            const Pixels picture = artwork(component.picture, place.right - place.left, place.bottom - place.top, dpi_);
            drawOver(pixels, size.cx, picture, place.left, place.top);
        }
    }
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ former = SelectObject(dc, ground);
    // The group boxes: their colour, an etched frame from half their caption's height down, and
    // the caption on the group's colour, as the classic group box draws itself.
    for (const ComponentDesign& component : design_.components) {
        if (component.kind != Kind::GroupBox && component.kind != Kind::RadioGroup) {
            continue;
        }
        RECT place = placeOf(component);
        if (component.colour != design::Colour::Transparent) {
            HBRUSH fill = CreateSolidBrush(colourOf(component.colour));
            FillRect(dc, &place, fill);
            DeleteObject(fill);
        }
        const design::Font captionFont = fontOf(component);
        HGDIOBJ formerFont = SelectObject(dc, font(captionFont));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        RECT frame = place;
        frame.top += metrics.tmHeight / 2 - 1;
        DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
        const std::wstring caption = wide(design::shownText(component.text));
        if (!caption.empty()) {
            SetBkMode(dc, OPAQUE);
            SetBkColor(dc, colourOf(component.colour));
            SetTextColor(dc, colourOf(captionFont.colour));
            RECT text{place.left + scaled(8, dpi_), place.top, place.right, place.top + metrics.tmHeight};
            DrawTextW(
                dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        }
        SelectObject(dc, formerFont);
    }
    SelectObject(dc, former);
    DeleteDC(dc);
    if (groundBrush_) {
        DeleteObject(groundBrush_);
    }
    groundBrush_ = CreatePatternBrush(ground);
    DeleteObject(ground);
}

void DesignedWindow::paintGround(HWND child, HDC dc) const
{
    if (!groundBrush_) {
        return;
    }
    RECT area{};
    GetClientRect(child, &area);
    POINT at{0, 0};
    if (child != window_) {
        MapWindowPoints(child, window_, &at, 1);
    }
    // The brush's pattern starts at the window's corner; its origin is in device units.
    POINT origin{0, 0};
    LPtoDP(dc, &origin, 1);
    POINT former{};
    SetBrushOrgEx(dc, origin.x - at.x, origin.y - at.y, &former);
    FillRect(dc, &area, groundBrush_);
    SetBrushOrgEx(dc, former.x, former.y, nullptr);
}

HWND DesignedWindow::control(std::string_view name) const
{
    for (std::size_t index = 0; index < design_.components.size(); ++index) {
        if (design_.components[index].name == name) {
            return controls_[index];
        }
    }
    return nullptr;
}

HWND DesignedWindow::radioItem(std::size_t index, int item) const
{
    const std::vector<HWND>& items = radioItems_.at(index);
    return item >= 0 && item < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(item)] : nullptr;
}

std::size_t DesignedWindow::indexOf(HWND child) const
{
    if (!child) {
        return static_cast<std::size_t>(-1);
    }
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        if (controls_[index] == child || std::ranges::find(radioItems_[index], child) != radioItems_[index].end()) {
            return index;
        }
    }
    return static_cast<std::size_t>(-1);
}

int DesignedWindow::radioItemOf(HWND child) const
{
    for (const std::vector<HWND>& items : radioItems_) {
        if (const auto found = std::ranges::find(items, child); found != items.end()) {
            return static_cast<int>(found - items.begin());
        }
    }
    return -1;
}

HBRUSH DesignedWindow::colourFor(HWND child, HDC dc)
{
    const std::size_t index = indexOf(child);
    if (index >= design_.components.size()) {
        return nullptr;
    }
    const ComponentDesign& component = design_.components[index];
    if (component.kind == Kind::Edit) {
        if (!IsWindowEnabled(child)) {
            return nullptr; // greyed as the system greys a disabled field
        }
        // A read-only field keeps its design's white, as the classic one does.
        SetBkColor(dc, RGB(255, 255, 255));
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        return whiteBrush_;
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, IsWindowEnabled(child) ? colourOf(fontOf(component).colour) : GetSysColor(COLOR_GRAYTEXT));
    if (component.kind == Kind::Label && component.colour == design::Colour::White) {
        SetBkColor(dc, RGB(255, 255, 255));
        return whiteBrush_;
    }
    POINT at{0, 0};
    MapWindowPoints(child, window_, &at, 1);
    SetBrushOrgEx(dc, -at.x, -at.y, nullptr);
    return groundBrush_;
}

bool DesignedWindow::handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window_, &paint);
        paintGround(window_, dc);
        EndPaint(window_, &paint);
        result = 0;
        return true;
    }
    case WM_PRINTCLIENT:
        paintGround(window_, reinterpret_cast<HDC>(wParam));
        result = 0;
        return true;
    case WM_ERASEBKGND:
        result = 1;
        return true;
    case WM_GETOBJECT:
        if (annotations_) {
            annotations_->serve();
        }
        return false;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETSCREENREADER && annotations_ && ReaderAnnotations::readerRunning()) {
            annotations_->serve();
        }
        return false;
    case WM_DESTROY:
        // The children are still there: their annotations go before them.
        if (annotations_) {
            annotations_->clear();
        }
        return false;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (HBRUSH brush = colourFor(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam))) {
            result = reinterpret_cast<LRESULT>(brush);
            return true;
        }
        return false;
    case WM_DPICHANGED: {
        setDpi(HIWORD(wParam));
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
            suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        result = 0;
        return true;
    }
    default:
        return false;
    }
}

} // namespace verolune::win32
