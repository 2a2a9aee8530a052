// A window built from its design (design/window_design.h): a child window for each component
// that has one, numbered as control_ids.h says and created in the design's order, which is the tab
// order; fonts, places and pictures at the window's DPI, laid out again when the DPI changes.
//
// What has no child window of its own is drawn into the window's ground (ground.h); fonts come
// from fonts.h, hints from hints.h, what readers hear from reader_annotations.h, colours from the
// design's palette (colours.h). Here: the child windows, their layout and the messages that tie
// them together.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

#include "fonts.h"
#include "ground.h"
#include "hints.h"
#include "reader_annotations.h"
#include "window_design.h"

namespace verolune::win32 {

class DesignedWindow final {
public:
    explicit DesignedWindow(const design::WindowDesign& design);
    DesignedWindow(const DesignedWindow&) = delete;
    DesignedWindow& operator=(const DesignedWindow&) = delete;
    ~DesignedWindow();

    // Registers the window class of the flat push areas; once per program.
    static void registerClasses(HINSTANCE instance);

    // Makes the components inside `window`, laid out at the window's DPI.
    void create(HWND window);
    // Lays everything out again at `dpi`.
    void setDpi(UINT dpi);
    UINT dpi() const { return dpi_; }
    // The client area's size at the window's DPI.
    SIZE clientSize() const;

    const design::WindowDesign& design() const { return design_; }
    // The child window of the component at `index`, or nullptr for one drawn by the window.
    HWND control(std::size_t index) const { return controls_.at(index); }
    HWND control(std::string_view name) const;
    // The radio button of `item` in the radio group at `index`.
    HWND radioItem(std::size_t index, int item) const;
    // The design's index of a child window, the radio buttons' group included; npos for others.
    std::size_t indexOf(HWND child) const;
    // The item of a radio button in its group, or -1.
    int radioItemOf(HWND child) const;

    // The window's share of messages: painting, colours, the system's colours changing, the DPI.
    // True when handled.
    bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // Paints the window's ground under `child`, as if the child were not there.
    void paintGround(HWND child, HDC dc) const;

private:
    // The child window (and radio buttons) of the component at `index`, made at `place`.
    HWND make(std::size_t index, const RECT& place);
    // Where the child window of the component at `index` goes at the window's DPI.
    RECT placeOfControl(std::size_t index, Fonts& fonts, HDC screen) const;
    RECT placeOfRadioItem(const design::ComponentDesign& group, std::size_t item) const;
    // Gives the control at `index`, standing at `place`, its font and, for a list, its rows' heights.
    void fit(std::size_t index, Fonts& fonts, const RECT& place);
    void layOut();
    HBRUSH colourFor(HWND child, HDC dc);
    void drawLabel(const DRAWITEMSTRUCT& item) const;

    const design::WindowDesign& design_;
    HWND window_ = nullptr;
    UINT dpi_ = 96;
    std::vector<HWND> controls_;
    std::vector<std::vector<HWND>> radioItems_;
    std::unique_ptr<Fonts> fonts_;
    Ground ground_;
    Hints hints_;
    ReaderAnnotations annotations_;
    HBRUSH whiteBrush_ = nullptr;
};

} // namespace verolune::win32
