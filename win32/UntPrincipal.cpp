#include "UntPrincipal.h"

#include <string>

#include <commctrl.h>

#include "error_report.h"
#include "help.h"
#include "key_stroke.h"
#include "secondary_window.h"
#include "standard_boxes.h"
#include "text.h"
#include "typed_character.h"
#include "window_frame.h"

namespace verolune::win32 {

namespace {

using design::designOf;
using design::Kind;

constexpr wchar_t kMainIcon[] = L"MAINICON";

std::wstring textOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace

TFrmPrincipal::TFrmPrincipal()
    : designed_(design::kMainWindow)
{
}

void TFrmPrincipal::registerClass(HINSTANCE instance)
{
    FramedWindow::registerClass(instance, design::kMainWindow, kMainIcon);
}

bool TFrmPrincipal::create(int show)
{
    const design::WindowDesign& design = design::kMainWindow;
    // Its own taskbar button, though it has no title bar.
    const HMONITOR monitor = monitorOf(design);
    if (!createWindow(design, WS_EX_APPWINDOW, styleOf(design) | WS_MINIMIZEBOX, nullptr, monitor)) {
        return false;
    }
    designed_.create(window_);
    for (const design::ComponentDesign& component : design::kMainComponents) {
        if (component.events.keyPress != design::Handler::None || component.kind == Kind::Edit) {
            SetWindowSubclass(designed_.control(static_cast<std::size_t>(design::componentOf(component))), keyProcedure,
                static_cast<UINT_PTR>(design::componentOf(component)), reinterpret_cast<DWORD_PTR>(this));
        }
    }
    form_.created();
    placeWindow(window_, designed_, monitor);
    ShowWindow(window_, show);
    UpdateWindow(window_);
    // The focus starts on the chosen type.
    moveFocus(Component::RG2Tipo);
    return true;
}

bool TFrmPrincipal::takesDialogMessage(MSG& message)
{
    return window_ && IsDialogMessageW(window_, &message);
}

HWND TFrmPrincipal::component(Component component) const
{
    return designed_.control(static_cast<std::size_t>(component));
}

LRESULT TFrmPrincipal::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (designed_.handle(message, wParam, lParam, result)) {
        return result;
    }
    switch (message) {
    case WM_COMMAND:
        // Enter and Esc reach the window as the dialog manager's OK and Cancel: the window has
        // neither, and its fields take Enter themselves.
        if (lParam != 0) {
            command(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        }
        return 0;
    case WM_ACTIVATE:
        // The focus comes back to the control that had it, after a box or another program.
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (HWND focus = GetFocus(); focus && IsChild(window_, focus)) {
                focused_ = focus;
            }
        } else if (focused_ && IsWindow(focused_) && IsWindowEnabled(focused_)) {
            SetFocus(focused_);
        }
        return 0;
    case WM_CLOSE:
        DestroyWindow(window_);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

// What the user did to a control, in the form's verbs.
void TFrmPrincipal::command(HWND child, WORD notification)
{
    const std::size_t index = designed_.indexOf(child);
    if (index >= std::size(design::kMainComponents)) {
        return;
    }
    const auto name = static_cast<Component>(index);
    switch (designOf(name).kind) {
    case Kind::SpeedButton:
        if (notification == BN_CLICKED) {
            reportingErrors([&] { form_.clicked(name); });
        }
        break;
    case Kind::RadioGroup:
        if (notification == BN_CLICKED && SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED) {
            reportingErrors([&] { form_.chosen(name, designed_.radioItemOf(child)); });
        }
        break;
    case Kind::ComboBox:
        if (notification == CBN_SELCHANGE) {
            const int choice = static_cast<int>(SendMessageW(child, CB_GETCURSEL, 0, 0));
            reportingErrors([&] { form_.chosen(name, choice); });
        }
        break;
    case Kind::Edit:
        // Every edit reaches the form, pastes included, with what it replaced.
        if (notification == EN_CHANGE && !settingText_ && !designOf(name).readOnly) {
            const std::string text = utf8(textOf(child));
            const Replaced replaced = selections_.at(index);
            reportingErrors([&] { form_.edited(name, text, replaced); });
        }
        break;
    case Kind::Image:
    case Kind::GroupBox:
    case Kind::Label:
        break;
    }
}

// An error that escapes a handler ends in the application's error report, and the window goes on.
template <typename Verb> void TFrmPrincipal::reportingErrors(Verb verb)
{
    guarded(window_, verb);
}

LRESULT CALLBACK TFrmPrincipal::keyProcedure(
    HWND child, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR component, DWORD_PTR self)
{
    auto* window = reinterpret_cast<TFrmPrincipal*>(self);
    return guarded(window->window_, LRESULT{0},
        [&] { return window->handleKey(child, static_cast<Component>(component), message, wParam, lParam); });
}

// Keys typed into the fields and lists reach the form as the characters they type; a character the
// form discards never reaches the control.
LRESULT TFrmPrincipal::handleKey(HWND child, Component component, UINT message, WPARAM wParam, LPARAM lParam)
{
    const design::ComponentDesign& design = designOf(component);
    const auto index = static_cast<std::size_t>(component);
    if (design.kind == Kind::Edit && keyDepth_ == 0 && message != EM_GETSEL) {
        // What an edit replaces is the selection it had before the message that made it.
        DWORD from = 0;
        DWORD to = 0;
        SendMessageW(child, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
        selections_.at(index) = {from, to};
    }
    switch (message) {
    case WM_GETDLGCODE: {
        LRESULT code = DefSubclassProc(child, message, wParam, lParam);
        const auto* pending = reinterpret_cast<const MSG*>(lParam);
        // Enter is the form's to handle in a field or a closed list, not the dialog manager's.
        if (pending && pending->message == WM_KEYDOWN && pending->wParam == VK_RETURN
            && design.events.keyPress != design::Handler::None) {
            code |= DLGC_WANTMESSAGE;
        }
        return code;
    }
    case WM_CHAR: {
        if (design.events.keyPress == design::Handler::None) {
            break;
        }
        const std::optional<int> typed = typedCharacter(wParam);
        if (!typed) {
            break;
        }
        int key = 0;
        ++keyDepth_;
        reportingErrors([&] { key = form_.keyTyped(component, *typed); });
        --keyDepth_;
        if (key == 0 || key == kEnterKey) {
            return 0; // discarded, or Enter, which a single-line control would only beep at
        }
        ++keyDepth_;
        const LRESULT result = DefSubclassProc(child, message, static_cast<WPARAM>(key), lParam);
        --keyDepth_;
        if (design.kind == Kind::ComboBox && key == kBackspaceKey) {
            // Backspace shortens the list's search and keeps its choice, which the classic list
            // reports as a change all the same.
            const int choice = static_cast<int>(SendMessageW(child, CB_GETCURSEL, 0, 0));
            reportingErrors([&] { form_.chosen(component, choice); });
        }
        return result;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(child, keyProcedure, index);
        break;
    default:
        break;
    }
    ++keyDepth_;
    const LRESULT result = DefSubclassProc(child, message, wParam, lParam);
    --keyDepth_;
    return result;
}

void TFrmPrincipal::setText(Component field, const std::string& text)
{
    settingText_ = true;
    SetWindowTextW(component(field), wide(text).c_str());
    settingText_ = false;
}

void TFrmPrincipal::keepEdit(Component field, const std::string& text, std::size_t caret)
{
    setText(field, text);
    SendMessageW(component(field), EM_SETSEL, caret, static_cast<LPARAM>(caret));
}

void TFrmPrincipal::clearItems(Component list)
{
    SendMessageW(component(list), CB_RESETCONTENT, 0, 0);
}

void TFrmPrincipal::addItem(Component list, const std::string& text)
{
    SendMessageW(component(list), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(text).c_str()));
}

void TFrmPrincipal::setChoice(Component list, int index)
{
    SendMessageW(component(list), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void TFrmPrincipal::setEnabled(Component target, bool enabled)
{
    EnableWindow(component(target), enabled);
}

void TFrmPrincipal::moveFocus(Component target)
{
    const auto index = static_cast<std::size_t>(target);
    HWND control = component(target);
    if (designOf(target).kind == Kind::RadioGroup) {
        // A radio group takes the focus on its chosen button, as the dialog manager gives it.
        for (int item = 0; HWND radio = designed_.radioItem(index, item); ++item) {
            if (SendMessageW(radio, BM_GETCHECK, 0, 0) == BST_CHECKED) {
                control = radio;
            }
        }
    }
    SetFocus(control);
    if (designOf(target).kind == Kind::Edit) {
        SendMessageW(control, EM_SETSEL, 0, -1); // as Tab leaves it: what is typed replaces the text
    }
}

void TFrmPrincipal::showNotice()
{
    win32::showNotice(window_);
}

void TFrmPrincipal::showLevel20Message(const std::string& text)
{
    MessageBoxW(window_, wide(text).c_str(), wide(design::translated(design::kInformationCaption)).c_str(),
        MB_OK | MB_ICONINFORMATION);
}

// The text already ends as the report words it.
void TFrmPrincipal::showErrorReport(const std::string& text)
{
    win32::showErrorReport(window_, text);
}

void TFrmPrincipal::showAbout()
{
    win32::showAbout(window_);
}

void TFrmPrincipal::showHelp()
{
    showHelpContents(window_);
}

// After the click that asked for it has been handled, the window closes as by the taskbar.
void TFrmPrincipal::closeForm()
{
    PostMessageW(window_, WM_CLOSE, 0, 0);
}

} // namespace verolune::win32
