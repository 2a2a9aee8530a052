// The Windows face where the system calls back into it, under Wine on the window tests' X server:
// an exception thrown while a window handles a message is reported in the error report and the
// window goes on; a flat button whose creation fails after WM_NCCREATE frees its state once.
#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <windows.h>

#include "designed_window.h"
#include "flat_button.h"
#include "notice_window.h"
#include "standard_boxes.h"
#include "text.h"
#include "window_frame.h"

// Every allocation carries a mark that its release checks and clears, so that a block released
// twice is counted instead of corrupting the heap.
namespace {

constexpr std::size_t kHeader = 16;
constexpr unsigned kLive = 0x4c495645;
std::atomic<int> doubleReleases{0};

} // namespace

void* operator new(std::size_t size)
{
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (!block) {
        throw std::bad_alloc();
    }
    *reinterpret_cast<unsigned*>(block) = kLive;
    return block + kHeader;
}

void operator delete(void* pointer) noexcept
{
    if (!pointer) {
        return;
    }
    auto* block = static_cast<unsigned char*>(pointer) - kHeader;
    if (*reinterpret_cast<unsigned*>(block) != kLive) {
        ++doubleReleases;
        return;
    }
    *reinterpret_cast<unsigned*>(block) = 0;
    std::free(block);
}

void operator delete(void* pointer, std::size_t) noexcept
{
    operator delete(pointer);
}

namespace verolune::win32 {
namespace {

constexpr UINT kThrow = WM_APP;
constexpr UINT kAnswer = WM_APP + 1;

class ThrowingWindow final : public FramedWindow {
public:
    ThrowingWindow()
    {
        registerClass(GetModuleHandleW(nullptr), design::kNoticeWindow);
        createWindow(design::kNoticeWindow, 0, WS_POPUP, nullptr, MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY));
    }

private:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kThrow) {
            throw std::runtime_error("falha ao tratar a mensagem");
        }
        if (message == kAnswer) {
            return 42;
        }
        return DefWindowProcW(window_, message, wParam, lParam);
    }
};

// Closes the first message box this thread shows, noting its caption and text.
class BoxCloser {
public:
    explicit BoxCloser(DWORD thread)
        : watcher_([this, thread] {
            for (int tries = 0; tries < 1500 && caption.empty(); ++tries) {
                EnumThreadWindows(thread, &BoxCloser::look, reinterpret_cast<LPARAM>(this));
                Sleep(10);
            }
        })
    {
    }
    ~BoxCloser() { watcher_.join(); }
    BoxCloser(const BoxCloser&) = delete;
    BoxCloser& operator=(const BoxCloser&) = delete;

    std::string caption;
    std::string message;

private:
    static BOOL CALLBACK look(HWND window, LPARAM self)
    {
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) {
            return TRUE;
        }
        auto* closer = reinterpret_cast<BoxCloser*>(self);
        wchar_t text[256] = {};
        GetDlgItemTextW(window, 0xFFFF, text, 256);
        closer->message = utf8(text);
        GetWindowTextW(window, text, 256);
        closer->caption = utf8(text);
        PostMessageW(window, WM_COMMAND, IDOK, 0);
        return FALSE;
    }

    std::thread watcher_;
};

TEST(SystemBoundary, AnExceptionInAHandlerIsReportedAndTheWindowGoesOn)
{
    ThrowingWindow window;
    ASSERT_NE(window.window(), nullptr);
    {
        BoxCloser closer(GetCurrentThreadId());
        EXPECT_EQ(SendMessageW(window.window(), kThrow, 0, 0), 0);
        EXPECT_EQ(closer.caption, design::kErrorReportCaption);
        EXPECT_EQ(closer.message, "falha ao tratar a mensagem.");
    }
    EXPECT_EQ(SendMessageW(window.window(), kAnswer, 0, 0), 42);
}

// Refuses the flat button's WM_CREATE, after its own WM_NCCREATE has made its state.
LRESULT CALLBACK refusingCreate(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto original = reinterpret_cast<WNDPROC>(GetPropW(window, L"original"));
    if (message == WM_CREATE) {
        return -1;
    }
    if (message == WM_NCDESTROY) {
        RemovePropW(window, L"original");
    }
    return CallWindowProcW(original, window, message, wParam, lParam);
}

LRESULT CALLBACK subclassingNewButton(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        auto* window = reinterpret_cast<HWND>(wParam);
        wchar_t name[32] = {};
        GetClassNameW(window, name, 32);
        if (std::wstring(name) == L"VeroluneFlatButton") {
            SetPropW(window, L"original",
                reinterpret_cast<HANDLE>(
                    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(refusingCreate))));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(FlatButtonCreation, FailingAfterItsStateIsMadeFreesItOnce)
{
    FlatButton::registerClass(GetModuleHandleW(nullptr));
    ThrowingWindow parent;
    const DesignedWindow ground(design::kNoticeWindow);
    HHOOK hook = SetWindowsHookExW(WH_CBT, subclassingNewButton, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    const int before = doubleReleases;
    // A caption longer than any string kept in place, so that the state owns two blocks.
    const HWND button = FlatButton::create(
        parent.window(), 1, RECT{0, 0, 17, 17}, L"Fechar", L"um texto longo para o botão", false, RGB(0, 0, 0), ground);
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(button, nullptr);
    EXPECT_EQ(doubleReleases - before, 0);
}

} // namespace
} // namespace verolune::win32
