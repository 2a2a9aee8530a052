// The Windows edition's entry: the main window, then the message loop until it closes.
#include <windows.h>
// Both need windows.h first.
#include <commctrl.h>
#include <objbase.h>

#include "UntPrincipal.h"
#include "about_window.h"
#include "notice_window.h"
#include "secondary_window.h"
#include "system_libraries.h"
#include "user_language.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    using namespace verolune;
    // Before anything loads a library: none from the program's own folder.
    win32::restrictLibrarySearch();
    // Once, before any text is made: the language of the user's Windows, as its Settings list them.
    design::setLanguage(win32::userLanguage());
    // COM for the screen readers' annotation service.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    win32::DesignedWindow::registerClasses(instance);
    win32::TFrmPrincipal::registerClass(instance);
    win32::SecondaryWindow::registerClass(instance, design::kNoticeWindow);
    win32::SecondaryWindow::registerClass(instance, design::kAboutWindow);

    int status = 1;
    {
        win32::TFrmPrincipal window;
        if (window.create(show)) {
            MSG message{};
            while (GetMessageW(&message, nullptr, 0, 0) > 0) {
                if (!window.takesDialogMessage(message)) {
                    TranslateMessage(&message);
                    DispatchMessageW(&message);
                }
            }
            status = static_cast<int>(message.wParam);
        }
    }
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
    return status;
}
