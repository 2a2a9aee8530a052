// The Windows edition as a user meets it: started as a process, its windows found by class and
// title, its controls by the design's names, and driven by real input (SendInput) that goes through
// the system's queue like a user's. Every wait polls with a time limit and watches for a modal box
// nobody expected, so a surprise fails the case instead of hanging the run.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

#include "main_window.h"

namespace verolune::wintest {

// A check that did not hold; the case stops there.
class Failure final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void check(bool holds, const std::string& what);

std::wstring wide(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

using namespace std::chrono_literals;
inline constexpr std::chrono::milliseconds kPatience = 15s;

// The window classes of the modal windows the program can show.
inline constexpr std::wstring_view kMessageBoxClass = L"#32770";
inline constexpr std::wstring_view kNoticeClass = L"TFrmAviso";
inline constexpr std::wstring_view kAboutClass = L"TFrmSobre";

class ProgramUnderTest final {
public:
    // Starts the program and waits for its main window.
    explicit ProgramUnderTest(const std::wstring& executable);
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    HWND mainWindow() const { return main_; }
    // The child window of a main window component, by the design's place of it.
    HWND control(design::Component component) const;
    // The child window of the component at `index` in the design of `window`.
    HWND control(HWND window, std::size_t index) const;
    HWND typeButton(int item) const;

    std::wstring text(HWND window) const;
    std::string text(design::Component field) const { return narrow(text(control(field))); }
    int choice(design::Component list) const;
    std::vector<std::string> items(design::Component list) const;
    bool checked(HWND button) const;
    HWND focus() const;
    // The design name of the main window component that has the focus, or a description of the
    // window that has it.
    std::string focusName() const;

    // A visible top-level window of the program of that class, or nullptr.
    HWND findWindow(std::wstring_view className) const;
    // Waits for a window of that class, failing on any other modal window meanwhile.
    HWND waitForWindow(std::wstring_view className);
    // The same, until it is also the active window and takes the keys, as a user waits to see a box
    // before typing: on a busy machine the window manager can activate it well after it shows.
    HWND waitForActiveWindow(std::wstring_view className);
    void waitUntilGone(HWND window, std::string_view what);
    // Polls `holds` until it is true; `what` says what was awaited when it never is, worded when
    // the time is up so that it can tell how things stand then.
    void waitUntil(const std::function<bool()>& holds, const std::function<std::string()>& what,
        std::initializer_list<std::wstring_view> allowed = {});
    void waitUntil(const std::function<bool()>& holds, const std::string& what,
        std::initializer_list<std::wstring_view> allowed = {})
    {
        waitUntil(
            holds, [&what] { return what; }, allowed);
    }
    // Lets the program take what it was sent when nothing shows it did: a check that something
    // does not happen can only wait a while.
    void settle(std::initializer_list<std::wstring_view> allowed = {});

    // Waits for the program to end and returns its exit status.
    DWORD waitForExit();
    bool running() const;

    // Real input, through the system's queue.
    void click(HWND window);
    void clickAt(POINT screen);
    void press(WORD virtualKey, std::initializer_list<WORD> held = {});
    void type(std::string_view utf8);
    // Puts the text on the clipboard, as another program would.
    void putOnClipboard(std::string_view utf8);

    // The text of a message box: its caption and its message.
    struct Box {
        std::string caption;
        std::string message;
    };
    Box readBox(HWND box) const;

private:
    // Fails, after closing it, on a visible modal window of the program whose class is not in
    // `allowed`; fails when the program has ended.
    void guard(std::initializer_list<std::wstring_view> allowed);
    std::vector<HWND> topLevelWindows() const;

    PROCESS_INFORMATION process_{};
    HWND main_ = nullptr;
    HWND clipboardOwner_ = nullptr;
};

} // namespace verolune::wintest
