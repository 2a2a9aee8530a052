/*
 * Composes a window's background in one bitmap and keeps it as a pattern brush, with which the
 * window and its children fill their areas. draw comes first and again for each new layout; until
 * it has made a brush, paint does nothing. paint and brushFor shift the brush's origin by the
 * child's position, so the picture runs on unbroken from window to child. draw also notes two
 * system colours, which framesOutdated compares with the current ones.
 */
#include "ground.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include <commctrl.h>

#include "artwork.h"
#include "colours.h"
#include "dpi.h"
#include "error_report.h"
#include "layout.h"
#include "text.h"

namespace verolune::win32 {

namespace {

using design::ComponentDesign;
using design::Kind;

} // namespace

Ground::~Ground()
{
    if (brush_) {
        DeleteObject(brush_);
    }
}

bool Ground::framesOutdated() const
{
    return etched_[0] != GetSysColor(COLOR_3DHILIGHT) || etched_[1] != GetSysColor(COLOR_3DSHADOW);
}

void Ground::draw(HWND window, const design::WindowDesign& design, UINT dpi, Fonts& fonts)
{
    window_ = window;
    etched_[0] = GetSysColor(COLOR_3DHILIGHT);
    etched_[1] = GetSysColor(COLOR_3DSHADOW);
    // The pictures are laid straight into the bitmap's own pixels, and the bitmap goes once the
    // brush has its copy: every copy of the window's size adds to the memory the start takes.
    const SIZE size{scaled(design.client.width, dpi), scaled(design.client.height, dpi)};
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
        // The former brush, if there is one, stays in use.
        return;
    }
    // Rows of 32-bit pixels have no padding, so the width is also the stride: at 400 wide, x 3 of
    // row 2 is element 803.
    const std::span pixels(static_cast<std::uint32_t*>(bits), std::size_t(size.cx) * size.cy);
    const design::Rgb colour = design::rgbOf(design.colour);
    // Blue sits in the lowest byte, where a COLORREF has red: red 255, green 128, blue 0 becomes
    // 0xffff8000.
    std::ranges::fill(pixels, 0xff000000u | (colour.red << 16) | (colour.green << 8) | colour.blue);
    for (const ComponentDesign& component : design.components) {
        if (component.kind == Kind::Image) {
            const RECT place = placeOf(design, component, dpi);
            const Pixels picture = artwork(component.picture, place.right - place.left, place.bottom - place.top, dpi);
            drawOver(pixels, size.cx, picture, place.left, place.top);
        }
    }
    // Direct writing to the pixels ends before GDI starts drawing on the bitmap; mixing the two
    // would need a GdiFlush between them.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ former = SelectObject(dc, ground);
    // The group boxes: their colour, an etched frame from half their caption's height down, and
    // the caption on the group's colour, as the classic group box draws itself.
    for (const ComponentDesign& component : design.components) {
        if (component.kind != Kind::GroupBox && component.kind != Kind::RadioGroup) {
            continue;
        }
        RECT place = placeOf(design, component, dpi);
        if (component.colour != design::Colour::Transparent) {
            HBRUSH fill = CreateSolidBrush(colourOf(component.colour));
            FillRect(dc, &place, fill);
            DeleteObject(fill);
        }
        const design::Font captionFont = design::fontOf(design, component);
        HGDIOBJ formerFont = SelectObject(dc, fonts.font(captionFont));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        RECT frame = place;
        // A caption 16 pixels high puts the frame's top 7 pixels below the group's, so the line
        // runs behind the caption's middle. The caption is drawn afterwards and its opaque
        // background interrupts the line.
        frame.top += metrics.tmHeight / 2 - 1;
        DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
        const std::wstring caption = wide(design::textOf(component));
        if (!caption.empty()) {
            SetBkMode(dc, OPAQUE);
            SetBkColor(dc, colourOf(component.colour));
            SetTextColor(dc, colourOf(captionFont.colour));
            RECT text{place.left + scaled(8, dpi), place.top, place.right, place.top + metrics.tmHeight};
            DrawTextW(
                dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        }
        // The font belongs to fonts, so it is deselected here and not deleted.
        SelectObject(dc, formerFont);
    }
    // The bitmap has to leave the device context before it can be deleted.
    SelectObject(dc, former);
    DeleteDC(dc);
    if (brush_) {
        DeleteObject(brush_);
    }
    brush_ = CreatePatternBrush(ground);
    DeleteObject(ground);
}

void Ground::paint(HWND child, HDC dc) const
{
    if (!brush_) {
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
    // For a child at 40,30 and a dc whose origin is 0,0, the brush starts at -40,-30, and the
    // child's first pixel shows the window's pixel 40,30. LPtoDP adds the shift of a dc that draws
    // elsewhere.
    LPtoDP(dc, &origin, 1);
    POINT former{};
    SetBrushOrgEx(dc, origin.x - at.x, origin.y - at.y, &former);
    FillRect(dc, &area, brush_);
    // The dc is the caller's, so its brush origin is put back.
    SetBrushOrgEx(dc, former.x, former.y, nullptr);
}

HBRUSH Ground::brushFor(HWND child, HDC dc) const
{
    POINT at{0, 0};
    MapWindowPoints(child, window_, &at, 1);
    // Left set on return, because the filling is done later by whoever receives the brush. The
    // brush stays owned by the ground and must not be deleted there.
    SetBrushOrgEx(dc, -at.x, -at.y, nullptr);
    return brush_;
}

void Ground::paintGroupBox(HWND groupBox) const
{
    // The subclass keeps a bare pointer to this ground, which must therefore outlive the group
    // box.
    SetWindowSubclass(groupBox, paintedByWindow, 0, reinterpret_cast<DWORD_PTR>(this));
}

// Group boxes show the window's ground, drawn by the window with their frames and captions.
LRESULT CALLBACK Ground::paintedByWindow(
    HWND child, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ground)
{
    return guarded(GetAncestor(child, GA_ROOT), LRESULT{0}, [&]() -> LRESULT {
        switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(child, &paint);
            reinterpret_cast<const Ground*>(ground)->paint(child, dc);
            EndPaint(child, &paint);
            return 0;
        }
        case WM_PRINTCLIENT:
            reinterpret_cast<const Ground*>(ground)->paint(child, reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_NCDESTROY:
            // The subclass has to be removed before the window is gone; the message still goes on,
            // so the control can free what it holds.
            RemoveWindowSubclass(child, paintedByWindow, 0);
            return DefSubclassProc(child, message, wParam, lParam);
        default:
            return DefSubclassProc(child, message, wParam, lParam);
        }
    });
}

} // namespace verolune::win32
