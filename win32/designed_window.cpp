#include "designed_window.h"

#include <algorithm>
#include <utility>

#include <commctrl.h>

#include "colours.h"
#include "control_ids.h"
#include "dpi.h"
#include "flat_button.h"
#include "layout.h"
#include "text.h"

namespace verolune::win32 {

namespace {

using design::ComponentDesign;
using design::Kind;

constexpr int kNoId = -1; // the readers' labels, which nothing looks up

BOOL CALLBACK tellOfSystemColours(HWND child, LPARAM)
{
    SendMessageW(child, WM_SYSCOLORCHANGE, 0, 0);
    return TRUE;
}

HMENU idOf(int id)
{
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
}

} // namespace

DesignedWindow::DesignedWindow(const design::WindowDesign& design)
    : design_(design)
{
}

DesignedWindow::~DesignedWindow()
{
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
    hints_.attach(window, dpi_);
    annotations_.setName(window, wide(design::spokenNameOf(design_)));
    whiteBrush_ = CreateSolidBrush(colourRef(design::kPalette.white));
    // Fonts and ground first, so that each control is made where it stays, with its font: under
    // Wine every move of a child window costs about a millisecond.
    fonts_ = std::make_unique<Fonts>(dpi_);
    ground_.draw(window_, design_, dpi_, *fonts_);
    controls_.assign(design_.components.size(), nullptr);
    radioItems_.assign(design_.components.size(), {});
    HDC screen = GetDC(window_);
    for (std::size_t index = 0; index < design_.components.size(); ++index) {
        const RECT place = placeOfControl(index, *fonts_, screen);
        controls_[index] = make(index, place);
        fit(index, *fonts_, place);
    }
    ReleaseDC(window_, screen);
    // The group boxes go beneath everything inside them, and leave it alone when they paint.
    for (std::size_t index = 0; index < design_.components.size(); ++index) {
        const Kind kind = design_.components[index].kind;
        if (kind == Kind::GroupBox || kind == Kind::RadioGroup) {
            SetWindowPos(controls_[index], HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
    if (ReaderAnnotations::readerRunning()) {
        annotations_.serve();
    }
}

HWND DesignedWindow::make(std::size_t index, const RECT& place)
{
    const ComponentDesign& component = design_.components[index];
    const int id = controlId(index);
    const DWORD child = WS_CHILD | WS_VISIBLE | WS_GROUP | (component.enabled ? 0 : WS_DISABLED);
    const DWORD tabStop = component.tabStop ? WS_TABSTOP : 0;
    const std::wstring text = wide(design::textOf(component));
    const std::wstring spoken = wide(design::spokenNameOf(component));
    const int left = place.left;
    const int top = place.top;
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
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
        made = FlatButton::create(window_, id, place, spoken, text, component.cursor == design::Cursor::HandPoint,
            colourOf(design::fontOf(design_, component).colour), *this);
        break;
    case Kind::GroupBox:
    case Kind::RadioGroup:
        // The translation as it stands: the control itself reads "&&" as "&".
        made = CreateWindowExW(0, L"BUTTON", wide(design::translated(component.text)).c_str(),
            child | BS_GROUPBOX | WS_CLIPSIBLINGS, left, top, width, height, window_, idOf(id), nullptr, nullptr);
        ground_.paintGroupBox(made);
        for (std::size_t item = 0; item < component.items.size(); ++item) {
            const DWORD first = item == 0 ? WS_GROUP | tabStop : 0;
            const RECT at = placeOfRadioItem(component, item);
            HWND radio = CreateWindowExW(0, L"BUTTON", wide(design::translated(component.items[item])).c_str(),
                (child & ~WS_GROUP) | first | BS_AUTORADIOBUTTON, at.left, at.top, at.right - at.left,
                at.bottom - at.top, window_, idOf(radioItemId(index, static_cast<int>(item))), nullptr, nullptr);
            if (static_cast<int>(item) == component.itemIndex) {
                SendMessageW(radio, BM_SETCHECK, BST_CHECKED, 0);
            }
            radioItems_[index].push_back(radio);
            hints_.add(radio, design::hintOf(component));
            annotations_.describe(radio, component);
        }
        break;
    case Kind::Label:
        // Drawn by the window (drawLabel): a disabled static control greys its text in the system's
        // colour, whatever the window asks, which a contrast theme makes unreadable on the ground.
        made = CreateWindowExW(0, L"STATIC", text.c_str(), child | SS_OWNERDRAW, left, top, width, height, window_,
            idOf(id), nullptr, nullptr);
        break;
    case Kind::Edit:
        readerLabel();
        // No length limit of the control's own: the form model cuts what is typed or pasted.
        made = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", text.c_str(),
            child | tabStop | ES_AUTOHSCROLL | (component.readOnly ? ES_READONLY : 0), left, top, width, height,
            window_, idOf(id), nullptr, nullptr);
        break;
    case Kind::ComboBox:
        readerLabel();
        made = CreateWindowExW(0, L"COMBOBOX", L"", child | tabStop | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS,
            left, top, width, height, window_, idOf(id), nullptr, nullptr);
        SendMessageW(made, CB_SETMINVISIBLE, static_cast<WPARAM>(component.dropDownCount), 0);
        break;
    }
    hints_.add(made, design::hintOf(component));
    if (made) {
        annotations_.describe(made, component);
    }
    if (component.kind == Kind::SpeedButton && made) {
        annotations_.setPushButton(made);
    }
    return made;
}

RECT DesignedWindow::placeOfControl(std::size_t index, Fonts& fonts, HDC screen) const
{
    const ComponentDesign& component = design_.components[index];
    RECT place = placeOf(design_, component, dpi_);
    if (component.kind == Kind::Label && component.autoSize) {
        // As wide as its text, never narrower than designed.
        const std::wstring text = wide(design::textOf(component));
        HGDIOBJ former = SelectObject(screen, fonts.font(design::fontOf(design_, component)));
        SIZE extent{};
        GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &extent);
        SelectObject(screen, former);
        place.right = std::max<LONG>(place.right, place.left + extent.cx);
    }
    if (component.kind == Kind::ComboBox) {
        // A list's window holds its rows dropped down beneath the closed list.
        place.bottom += component.dropDownCount * scaled(component.itemHeight, dpi_) + 2;
    }
    return place;
}

RECT DesignedWindow::placeOfRadioItem(const ComponentDesign& group, std::size_t item) const
{
    const design::Rect box = windowRectOf(design_, group);
    const design::Rect inside = design::radioItemRect(group, item);
    const int left = scaled(box.left + inside.left, dpi_);
    const int top = scaled(box.top + inside.top, dpi_);
    return {left, top, left + scaled(inside.width, dpi_), top + scaled(inside.height, dpi_)};
}

void DesignedWindow::fit(std::size_t index, Fonts& fonts, const RECT& place)
{
    const ComponentDesign& component = design_.components[index];
    HWND child = controls_[index];
    if (!child) {
        return;
    }
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.font(design::fontOf(design_, component))), FALSE);
    for (HWND radio : radioItems_[index]) {
        SendMessageW(radio, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.font(design_.font)), FALSE);
    }
    if (component.kind == Kind::ComboBox) {
        // The closed list is as tall as designed; its rows, and the rows dropped down, as the
        // design's item height gives them. The list keeps the height it drops down to.
        const RECT designed = placeOf(design_, component, dpi_);
        const int height = designed.bottom - designed.top;
        const int itemHeight = scaled(component.itemHeight, dpi_);
        SendMessageW(child, CB_SETITEMHEIGHT, 0, itemHeight);
        SendMessageW(child, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), itemHeight);
        RECT closed{};
        GetWindowRect(child, &closed);
        const int frame = (closed.bottom - closed.top) - itemHeight;
        if (frame > 0 && height - frame > 0) {
            SendMessageW(child, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height - frame);
        }
        // Sized again once its rows have their height: the list takes the height it drops down
        // to from its size, as it does when moved.
        SetWindowPos(child, nullptr, 0, 0, place.right - place.left, place.bottom - place.top,
            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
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

void DesignedWindow::layOut()
{
    // The former fonts go once every control has its new one.
    std::unique_ptr<Fonts> former = std::exchange(fonts_, std::make_unique<Fonts>(dpi_));
    ground_.draw(window_, design_, dpi_, *fonts_);
    HDC screen = GetDC(window_);
    for (std::size_t index = 0; index < design_.components.size(); ++index) {
        HWND child = controls_[index];
        if (!child) {
            continue;
        }
        const RECT place = placeOfControl(index, *fonts_, screen);
        MoveWindow(child, place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
        fit(index, *fonts_, place);
        for (std::size_t item = 0; item < radioItems_[index].size(); ++item) {
            const RECT at = placeOfRadioItem(design_.components[index], item);
            MoveWindow(radioItems_[index][item], at.left, at.top, at.right - at.left, at.bottom - at.top, TRUE);
        }
    }
    ReleaseDC(window_, screen);
    hints_.setDpi(dpi_);
    InvalidateRect(window_, nullptr, TRUE);
}

void DesignedWindow::paintGround(HWND child, HDC dc) const
{
    ground_.paint(child, dc);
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

// Every text in the design's palette, on the design's ground: the system's colours would put a
// contrast theme's white text on the painted white.
HBRUSH DesignedWindow::colourFor(HWND child, HDC dc)
{
    const std::size_t index = indexOf(child);
    if (index >= design_.components.size()) {
        return nullptr;
    }
    const ComponentDesign& component = design_.components[index];
    const bool enabled = IsWindowEnabled(child) != FALSE;
    if (component.kind == Kind::Edit || component.kind == Kind::ComboBox) {
        if (!enabled || component.colour != design::Colour::White) {
            return nullptr; // the system's: greyed as the system greys a disabled field
        }
        // A read-only field keeps its design's white, as the classic one does.
        SetBkColor(dc, colourRef(design::kPalette.white));
        SetTextColor(dc, colourRef(design::kPalette.windowText));
        return whiteBrush_;
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(
        dc, enabled ? colourOf(design::fontOf(design_, component).colour) : colourRef(design::kPalette.disabledText));
    if (component.kind == Kind::Label && component.colour == design::Colour::White) {
        SetBkColor(dc, colourRef(design::kPalette.white));
        return whiteBrush_;
    }
    return ground_.brushFor(child, dc);
}

void DesignedWindow::drawLabel(const DRAWITEMSTRUCT& item) const
{
    const std::size_t index = indexOf(item.hwndItem);
    if (index >= design_.components.size()) {
        return;
    }
    const ComponentDesign& component = design_.components[index];
    HDC dc = item.hDC;
    RECT area = item.rcItem;
    if (component.colour == design::Colour::White) {
        FillRect(dc, &area, whiteBrush_);
    } else {
        ground_.paint(item.hwndItem, dc);
    }
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(item.hwndItem)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(item.hwndItem, text.data(), static_cast<int>(text.size()))));
    HGDIOBJ former = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc,
        IsWindowEnabled(item.hwndItem) ? colourOf(design::fontOf(design_, component).colour)
                                       : colourRef(design::kPalette.disabledText));
    const UINT layout = component.alignment == design::Alignment::Centre ? DT_CENTER | DT_WORDBREAK
        : component.wordWrap                                             ? DT_LEFT | DT_WORDBREAK
                                                                         : DT_LEFT | DT_SINGLELINE;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, layout | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, former);
}

bool DesignedWindow::handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window_, &paint);
        ground_.paint(window_, dc);
        EndPaint(window_, &paint);
        result = 0;
        return true;
    }
    case WM_PRINTCLIENT:
        ground_.paint(window_, reinterpret_cast<HDC>(wParam));
        result = 0;
        return true;
    case WM_ERASEBKGND:
        result = 1;
        return true;
    case WM_MOUSEMOVE:
        hints_.mouseArrived();
        return false;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETSCREENREADER && ReaderAnnotations::readerRunning()) {
            annotations_.serve();
        }
        return false;
    case WM_SYSCOLORCHANGE:
        // The common controls hear of new system colours from their window, and the ground's
        // frames, etched in the system's, are drawn again where those changed.
        EnumChildWindows(window_, tellOfSystemColours, 0);
        if (fonts_ && ground_.framesOutdated()) {
            ground_.draw(window_, design_, dpi_, *fonts_);
        }
        RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        return false;
    case WM_THEMECHANGED:
        RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        return false;
    case WM_DRAWITEM:
        if (const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam); item->CtlType == ODT_STATIC) {
            drawLabel(*item);
            result = TRUE;
            return true;
        }
        return false;
    case WM_DESTROY:
        // The children are still there: their annotations go before them.
        annotations_.clear();
        return false;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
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
