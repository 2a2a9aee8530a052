/*
 * Starts the program as a separate process, finds its windows, feeds it keys and clicks, and reads
 * its state back through window messages. Input is only queued by SendInput, so a caller follows
 * it with a wait until the window shows the effect. Those waits poll through waitUntil, which
 * calls guard each round and so notices an ended process or an unlisted modal window. What goes
 * wrong is thrown as a Failure. The process handle and the main window, both set by the
 * constructor, are what the later calls rest on.
 */
#include "program_under_test.h"

#include <thread>

#include "control_ids.h"

namespace verolune::wintest {

namespace {

// At 20 ms a round, a wait of 15 s polls at most 750 times.
constexpr auto kPoll = 20ms;
constexpr auto kSettle = 600ms;
// Limits each message sent to the program, so that a hung window gives control back to the driver.
constexpr UINT kMessageTimeoutMs = 5000;
constexpr int kMessageBoxTextId = 0xFFFF;

// The only classes guard looks at: a dropped-down list or another window passes unnoticed, and a
// new kind of modal window has to be added here to be caught.
constexpr std::wstring_view kModalClasses[] = {kMessageBoxClass, kNoticeClass, kAboutClass};

// The buffer starts zeroed, so a window that is already gone gives an empty name, which matches no
// class.
std::wstring classOf(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return name;
}

// These keys share their scan codes with the numeric keypad; the extended flag is what tells the
// two apart.
bool extendedKey(WORD key)
{
    switch (key) {
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        return true;
    default:
        return false;
    }
}

// The virtual key decides which key it is; the scan code goes along as a keyboard would send it.
INPUT keyInput(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extendedKey(key) ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

// Absolute places run from 0 to 65535 across the whole virtual desktop, not in pixels. On a
// desktop 1920 wide starting at 0, x 960 becomes 960 * 65535 / 1919, rounded to 32785.
INPUT mouseInput(DWORD flags, POINT screen = {})
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_ABSOLUTE) {
        // The origin is negative when a monitor lies left of or above the primary one, so it is
        // subtracted first.
        const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
        const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
        const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
        const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
        input.mi.dx = MulDiv(screen.x - left, 65535, width - 1);
        input.mi.dy = MulDiv(screen.y - top, 65535, height - 1);
    }
    return input;
}

// One call queues the whole series together, with no other input between its events. A series
// taken only in part throws, as a key could otherwise stay down.
void send(std::vector<INPUT> inputs)
{
    const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    check(sent == inputs.size(), "SendInput took " + std::to_string(sent) + " of " + std::to_string(inputs.size()));
}

// In screen coordinates, which clickAt takes.
POINT centreOf(HWND window)
{
    RECT rect{};
    check(GetWindowRect(window, &rect), "no rectangle for a window to click");
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Travels to the callback by address in the LPARAM; `found` stays null when no child has the ID.
struct ChildSearch {
    int id = 0;
    HWND found = nullptr;
};

BOOL CALLBACK findChildById(HWND child, LPARAM search)
{
    auto& wanted = *reinterpret_cast<ChildSearch*>(search);
    if (GetDlgCtrlID(child) == wanted.id) {
        wanted.found = child;
        // Stops the enumeration at the first match.
        return FALSE;
    }
    return TRUE;
}

struct TopLevelSearch {
    DWORD process = 0;
    std::vector<HWND> found;
};

// Returns TRUE throughout, so that every top-level window is seen and those of the process are
// gathered.
BOOL CALLBACK collectTopLevel(HWND window, LPARAM search)
{
    auto& wanted = *reinterpret_cast<TopLevelSearch*>(search);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == wanted.process) {
        wanted.found.push_back(window);
    }
    return TRUE;
}

// Any child, however deep: the grid's controls may sit inside their group boxes.
HWND descendantWithId(HWND window, int id)
{
    ChildSearch search;
    search.id = id;
    EnumChildWindows(window, findChildById, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace

// The caller builds the message even when the check holds, so whatever it reads for the wording
// must be readable then too.
void check(bool holds, const std::string& what)
{
    if (!holds) {
        throw Failure(what);
    }
}

// Converts in two passes, the first for the length and the second for the text. The size is
// passed, so no terminator is counted: "Clérigo" goes from 8 bytes to 7 characters. Empty text
// returns early because the system call rejects a length of zero.
std::wstring wide(std::string_view utf8)
{
    if (utf8.empty()) {
        return {};
    }
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), length);
    return text;
}

// The same two passes the other way, with the same early return for empty text.
std::string narrow(std::wstring_view utf16)
{
    if (utf16.empty()) {
        return {};
    }
    const int length
        = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(
        CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), text.data(), length, nullptr, nullptr);
    return text;
}

ProgramUnderTest::ProgramUnderTest(const std::wstring& executable)
{
    // The quotes keep a path with spaces in one argument. The text must be writable, as
    // CreateProcessW may change it in place.
    std::wstring commandLine = L"\"" + executable + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    check(CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
              &process_),
        "cannot start " + narrow(executable) + " (error " + std::to_string(GetLastError()) + ")");
    waitUntil(
        [this] {
            for (HWND window : topLevelWindows()) {
                // The class is tested first, so that only a window of the right class is asked for
                // its text. Visibility is part of the test, so the window is not used before it
                // shows.
                if (classOf(window) == L"TFrmPrincipal" && IsWindowVisible(window)
                    && text(window) == wide(design::kMainWindow.caption)) {
                    main_ = window;
                    return true;
                }
            }
            return false;
        },
        "the main window, class TFrmPrincipal titled \"Verolune\"");
}

// Ends the program in whatever state the case left it and waits up to 5 s for it to go, so that
// the next case does not meet its windows. The clipboard's owner window must be destroyed on the
// thread that made it.
ProgramUnderTest::~ProgramUnderTest()
{
    if (running()) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, 5000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
    if (clipboardOwner_ != nullptr) {
        DestroyWindow(clipboardOwner_);
    }
}

// The enumerator's value is the component's index in the main window's design.
HWND ProgramUnderTest::control(design::Component component) const
{
    return control(main_, static_cast<std::size_t>(component));
}

// Throws when there is no such child, so callers can use the result without a null test.
HWND ProgramUnderTest::control(HWND window, std::size_t index) const
{
    HWND found = descendantWithId(window, win32::controlId(index));
    check(found != nullptr, "no child window with the ID of component " + std::to_string(index));
    return found;
}

HWND ProgramUnderTest::typeButton(int item) const
{
    HWND found
        = descendantWithId(main_, win32::radioItemId(static_cast<std::size_t>(design::Component::RG2Tipo), item));
    check(found != nullptr, "no radio button for type " + std::to_string(item));
    return found;
}

// Asks by message, since GetWindowTextW does not fetch the text of a control in another process.
// The buffer holds one character more for the terminator and is then cut to what was copied: 8
// characters for "Verolune" in a buffer of 9.
std::wstring ProgramUnderTest::text(HWND window) const
{
    DWORD_PTR length = 0;
    check(SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &length) != 0,
        "the program does not answer WM_GETTEXTLENGTH");
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    check(SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
              kMessageTimeoutMs, &copied)
            != 0,
        "the program does not answer WM_GETTEXT");
    text.resize(copied);
    return text;
}

int ProgramUnderTest::choice(design::Component list) const
{
    DWORD_PTR index = 0;
    check(SendMessageTimeoutW(control(list), CB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &index) != 0,
        "the program does not answer CB_GETCURSEL");
    // With nothing chosen the answer is CB_ERR; going through the signed type gives -1, not a huge
    // number.
    return static_cast<int>(static_cast<LRESULT>(index));
}

std::vector<std::string> ProgramUnderTest::items(design::Component list) const
{
    HWND box = control(list);
    DWORD_PTR count = 0;
    check(SendMessageTimeoutW(box, CB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &count) != 0,
        "the program does not answer CB_GETCOUNT");
    std::vector<std::string> texts;
    for (WPARAM item = 0; item < count; ++item) {
        DWORD_PTR length = 0;
        SendMessageTimeoutW(box, CB_GETLBTEXTLEN, item, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &length);
        std::wstring text(length + 1, L'\0');
        DWORD_PTR copied = 0;
        SendMessageTimeoutW(box, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
            kMessageTimeoutMs, &copied);
        // A negative answer is an error and leaves an empty text, so the size is never taken from
        // it.
        text.resize(static_cast<LRESULT>(copied) > 0 ? copied : 0);
        texts.push_back(narrow(text));
    }
    return texts;
}

// A button that does not answer in time reads as unchecked, so a polling caller simply asks again.
bool ProgramUnderTest::checked(HWND button) const
{
    DWORD_PTR state = 0;
    SendMessageTimeoutW(button, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &state);
    return state == BST_CHECKED;
}

// GetFocus would see only the driver's own thread; this asks the thread that owns the main window.
// Null means no focus or no answer.
HWND ProgramUnderTest::focus() const
{
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(main_, nullptr), &info)) {
        return nullptr;
    }
    return info.hwndFocus;
}

// Looks among the components' IDs, then among the type's radio buttons, and otherwise describes
// the window by class and title. It serves the wording of failures.
std::string ProgramUnderTest::focusName() const
{
    HWND focused = focus();
    if (focused == nullptr) {
        return "(nothing)";
    }
    if (IsChild(main_, focused)) {
        const int id = GetDlgCtrlID(focused);
        for (std::size_t index = 0; index < std::size(design::kMainComponents); ++index) {
            if (win32::controlId(index) == id) {
                return std::string(design::kMainComponents[index].name);
            }
        }
        for (int item = 0; item < static_cast<int>(design::main_window::kTypes.size()); ++item) {
            if (win32::radioItemId(static_cast<std::size_t>(design::Component::RG2Tipo), item) == id) {
                return "RG2Tipo item " + std::to_string(item);
            }
        }
    }
    return "a window of class " + narrow(classOf(focused)) + " titled \"" + narrow(text(focused)) + "\"";
}

// Enumerated afresh at each call, hidden windows included. The filter by process keeps other
// programs' dialogs of the same class out.
std::vector<HWND> ProgramUnderTest::topLevelWindows() const
{
    TopLevelSearch search;
    search.process = process_.dwProcessId;
    EnumWindows(collectTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND ProgramUnderTest::findWindow(std::wstring_view className) const
{
    for (HWND window : topLevelWindows()) {
        if (classOf(window) == className && IsWindowVisible(window)) {
            return window;
        }
    }
    return nullptr;
}

void ProgramUnderTest::guard(std::initializer_list<std::wstring_view> allowed)
{
    if (!running()) {
        DWORD status = 0;
        GetExitCodeProcess(process_.hProcess, &status);
        throw Failure("the program ended (exit status " + std::to_string(status) + ")");
    }
    for (HWND window : topLevelWindows()) {
        const std::wstring name = classOf(window);
        // Hidden windows and windows of other classes are passed over.
        if (!IsWindowVisible(window)
            || std::find(std::begin(kModalClasses), std::end(kModalClasses), name) == std::end(kModalClasses)) {
            continue;
        }
        if (std::find(allowed.begin(), allowed.end(), name) != allowed.end()) {
            continue;
        }
        std::string seen = "an unexpected window of class " + narrow(name) + " titled \"" + narrow(text(window)) + "\"";
        if (name == kMessageBoxClass) {
            // The message is read before the box is closed, while it can still be asked.
            seen += " saying \"" + readBox(window).message + "\"";
        }
        // Posted rather than sent, so the driver does not wait for the box to handle it.
        PostMessageW(window, WM_CLOSE, 0, 0);
        throw Failure(seen);
    }
}

// The guard runs before `holds` in each round, so an ended program is reported as such and not as
// a timeout. `holds` may run many times, and an exception from it passes straight out. The steady
// clock keeps the limit unaffected by changes of the system time.
void ProgramUnderTest::waitUntil(const std::function<bool()>& holds, const std::function<std::string()>& what,
    std::initializer_list<std::wstring_view> allowed)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        guard(allowed);
        if (holds()) {
            return;
        }
        std::this_thread::sleep_for(kPoll);
    }
    throw Failure("waited " + std::to_string(kPatience.count() / 1000) + " s in vain for " + what());
}

// Takes the full 600 ms every time, guarding in each round.
void ProgramUnderTest::settle(std::initializer_list<std::wstring_view> allowed)
{
    const auto until = std::chrono::steady_clock::now() + kSettle;
    while (std::chrono::steady_clock::now() < until) {
        guard(allowed);
        std::this_thread::sleep_for(kPoll);
    }
}

// Only the awaited class is allowed, so another modal window fails the wait.
HWND ProgramUnderTest::waitForWindow(std::wstring_view className)
{
    HWND found = nullptr;
    waitUntil([&] { return (found = findWindow(className)) != nullptr; }, "a window of class " + narrow(className),
        {className});
    return found;
}

HWND ProgramUnderTest::waitForActiveWindow(std::wstring_view className)
{
    const HWND found = waitForWindow(className);
    waitUntil(
        [&] {
            GUITHREADINFO info{};
            info.cbSize = sizeof(info);
            return GetGUIThreadInfo(GetWindowThreadProcessId(found, nullptr), &info) && info.hwndActive == found;
        },
        "the window of class " + narrow(className) + " to become the active one", {className});
    return found;
}

// The class is read first, because a destroyed window no longer has one to allow. A hidden window
// counts as gone.
void ProgramUnderTest::waitUntilGone(HWND window, std::string_view what)
{
    const std::wstring name = classOf(window);
    waitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, std::string(what) + " to close",
        {std::wstring_view(name)});
}

// A wait of zero only asks: the handle is signalled once the process has ended.
bool ProgramUnderTest::running() const
{
    return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

// Waits on the process itself, without guard, so a box that holds the program open shows up here
// as a timeout.
DWORD ProgramUnderTest::waitForExit()
{
    check(WaitForSingleObject(process_.hProcess, static_cast<DWORD>(kPatience.count())) == WAIT_OBJECT_0,
        "the program did not end");
    DWORD status = 0;
    GetExitCodeProcess(process_.hProcess, &status);
    return status;
}

// Each button event carries the place itself: a pointer motion the X server reports late (after a
// dropped list closes, say) would otherwise move the click away from where it was aimed.
void ProgramUnderTest::clickAt(POINT screen)
{
    constexpr DWORD kAt = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    // The move goes first and alone; the button events follow only once the cursor is seen at the
    // place.
    send({mouseInput(kAt, screen)});
    waitUntil(
        [&] {
            POINT cursor{};
            return GetCursorPos(&cursor) && cursor.x == screen.x && cursor.y == screen.y;
        },
        [&] { return "the mouse at " + std::to_string(screen.x) + "," + std::to_string(screen.y); },
        {kMessageBoxClass, kNoticeClass, kAboutClass});
    // Pressed and released in one series, so nothing comes between.
    send({mouseInput(kAt | MOUSEEVENTF_LEFTDOWN, screen), mouseInput(kAt | MOUSEEVENTF_LEFTUP, screen)});
}

// Aimed where the window has come to rest: a window manager may still be placing a box that has
// just appeared.
void ProgramUnderTest::click(HWND window)
{
    // Starts as an empty rectangle, so a window has to give the same place in two successive
    // rounds before it is clicked.
    RECT previous{};
    waitUntil(
        [&] {
            RECT rect{};
            const bool still = GetWindowRect(window, &rect) && EqualRect(&rect, &previous);
            previous = rect;
            return still;
        },
        "a window to click at rest", {kMessageBoxClass, kNoticeClass, kAboutClass});
    clickAt(centreOf(window));
}

// Keys held are pressed first and released last, in reverse. For 'V' with Ctrl: Ctrl down, V down,
// V up, Ctrl up.
void ProgramUnderTest::press(WORD virtualKey, std::initializer_list<WORD> held)
{
    std::vector<INPUT> inputs;
    for (WORD key : held) {
        inputs.push_back(keyInput(key, false));
    }
    inputs.push_back(keyInput(virtualKey, false));
    inputs.push_back(keyInput(virtualKey, true));
    for (auto key = std::rbegin(held); key != std::rend(held); ++key) {
        inputs.push_back(keyInput(*key, true));
    }
    send(inputs);
}

void ProgramUnderTest::type(std::string_view utf8)
{
    for (wchar_t character : wide(utf8)) {
        // The low byte is the key and the high byte the modifiers, 1 being Shift; -1 means the
        // layout lacks the character. On a US layout 'A' gives 0x0141, which is pressed with
        // Shift.
        const SHORT scan = VkKeyScanW(character);
        const int shiftState = HIBYTE(scan);
        if (scan != -1 && (shiftState & ~1) == 0) {
            // A key of the keyboard's layout, as a user types it.
            const auto key = static_cast<WORD>(LOBYTE(scan));
            if (shiftState & 1) {
                press(key, {VK_SHIFT});
            } else {
                press(key);
            }
            continue;
        }
        // A character that needs Ctrl or Alt, or has no key, goes in as a Unicode event, with no
        // virtual key set.
        INPUT down{};
        down.type = INPUT_KEYBOARD;
        down.ki.wScan = character;
        down.ki.dwFlags = KEYEVENTF_UNICODE;
        INPUT up = down;
        up.ki.dwFlags |= KEYEVENTF_KEYUP;
        send({down, up});
    }
}

void ProgramUnderTest::putOnClipboard(std::string_view utf8)
{
    if (clipboardOwner_ == nullptr) {
        // Emptying the clipboard makes this window its owner, and without an owner
        // SetClipboardData fails. It is message-only and kept for later calls.
        clipboardOwner_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    }
    // Another program may hold the clipboard open for a moment.
    waitUntil([this] { return OpenClipboard(clipboardOwner_) != 0; }, "the clipboard");
    EmptyClipboard();
    const std::wstring text = wide(utf8);
    // The format needs movable memory and a terminating null, hence the extra character.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* copy = static_cast<wchar_t*>(GlobalLock(memory));
    std::copy(text.begin(), text.end(), copy);
    copy[text.size()] = L'\0';
    GlobalUnlock(memory);
    // Once this succeeds the memory belongs to the system, so it is not freed here.
    const bool put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    // Closed before the check, so a failure does not leave the clipboard locked.
    CloseClipboard();
    check(put, "cannot put the text on the clipboard");
}

ProgramUnderTest::Box ProgramUnderTest::readBox(HWND box) const
{
    HWND message = GetDlgItem(box, kMessageBoxTextId);
    // A box without a message control gives an empty message.
    return {narrow(text(box)), message == nullptr ? std::string() : narrow(text(message))};
}

} // namespace verolune::wintest
