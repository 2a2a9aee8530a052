// The Windows face's layout: a window makes each control where it stays, so laying the window out
// again at its DPI (as a move to another monitor does) must put every control, radio button and
// dropped-down list exactly where it was made, and at twice the DPI twice as far from the corner.
#include <array>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

#include "designed_window.h"
#include "main_window.h"
#include "window_frame.h"

namespace verolune::win32 {
namespace {

using Place = std::array<LONG, 4>; // left, top, right, bottom in the window's client area

class MainWindowLaidOut final : public FramedWindow {
public:
    MainWindowLaidOut()
        : designed_(design::kMainWindow)
    {
        registerClass(GetModuleHandleW(nullptr), design::kMainWindow);
        if (createWindow(
                design::kMainWindow, 0, WS_POPUP, nullptr, MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY))) {
            designed_.create(window_);
        }
    }

    DesignedWindow& designed() { return designed_; }

    // Every child window's place, and each list's place when dropped down, in the design's order.
    std::vector<Place> places() const
    {
        std::vector<Place> places;
        for (std::size_t index = 0; index < designed_.design().components.size(); ++index) {
            const HWND control = designed_.control(index);
            if (!control) {
                continue;
            }
            places.push_back(placeOf(control));
            if (designed_.design().components[index].kind == design::Kind::ComboBox) {
                RECT dropped{};
                SendMessageW(control, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
                places.push_back(inClientArea(dropped));
            }
            for (int item = 0; HWND radio = designed_.radioItem(index, item); ++item) {
                places.push_back(placeOf(radio));
            }
        }
        return places;
    }

private:
    Place placeOf(HWND child) const
    {
        RECT rect{};
        GetWindowRect(child, &rect);
        return inClientArea(rect);
    }

    Place inClientArea(RECT rect) const
    {
        MapWindowPoints(HWND_DESKTOP, window_, reinterpret_cast<POINT*>(&rect), 2);
        return {rect.left, rect.top, rect.right, rect.bottom};
    }

    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT result = 0;
        if (designed_.handle(message, wParam, lParam, result)) {
            return result;
        }
        return DefWindowProcW(window_, message, wParam, lParam);
    }

    DesignedWindow designed_;
};

TEST(WindowLayout, LaidOutAgainEveryControlStaysWhereItWasMade)
{
    MainWindowLaidOut window;
    ASSERT_NE(window.window(), nullptr);
    const UINT dpi = window.designed().dpi();
    const std::vector<Place> made = window.places();
    ASSERT_FALSE(made.empty());

    window.designed().setDpi(dpi * 2);
    const std::vector<Place> twice = window.places();
    ASSERT_EQ(twice.size(), made.size());
    for (std::size_t at = 0; at < made.size(); ++at) {
        EXPECT_EQ(twice[at][0], made[at][0] * 2) << "place " << at;
        EXPECT_EQ(twice[at][1], made[at][1] * 2) << "place " << at;
    }

    window.designed().setDpi(dpi);
    EXPECT_EQ(window.places(), made);
}

} // namespace
} // namespace verolune::win32
