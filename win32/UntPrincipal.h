// The main window of the Windows edition: built from the main window's design, it reports to the
// form model what the user does to its controls (a typed key, a click, a choice, an edit) and shows
// what the model tells it; the model runs every rule, the Convert command's included.
#pragma once

#include <array>
#include <optional>

#include <windows.h>

#include "designed_window.h"
#include "main_form.h"
#include "window_frame.h"

namespace verolune::win32 {

class TFrmPrincipal final : public FramedWindow, private MainFormView {
public:
    TFrmPrincipal();
    ~TFrmPrincipal() override = default;

    static void registerClass(HINSTANCE instance);

    // Makes the window with its controls, centred on the desktop, and shows it.
    bool create(int show);
    // Whether the window took a message as the dialog manager's: Tab, arrows among the types.
    bool takesDialogMessage(MSG& message);

private:
    static LRESULT CALLBACK keyProcedure(
        HWND child, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT handleKey(HWND child, Component component, UINT message, WPARAM wParam, LPARAM lParam);
    void command(HWND child, WORD notification);
    template <typename Verb> void reportingErrors(Verb verb);

    HWND component(Component component) const;

    // MainFormView
    void setText(Component field, const std::string& text) override;
    void keepEdit(Component field, const std::string& text, std::size_t caret) override;
    void clearItems(Component list) override;
    void addItem(Component list, const std::string& text) override;
    void setChoice(Component list, int index) override;
    void setEnabled(Component component, bool enabled) override;
    void moveFocus(Component component) override;
    void showNotice() override;
    void showLevel20Message(const std::string& text) override;
    void showErrorReport(const std::string& text) override;
    void showAbout() override;
    void showHelp() override;
    void closeForm() override;

    DesignedWindow designed_;
    MainForm form_{*this};
    HWND focused_ = nullptr; // the control to give the focus back to when the window is active again
    bool settingText_ = false; // the form's own texts are no edits to report
    int keyDepth_ = 0;
    // Per number field, the selection (or bare caret) just before the latest edit began.
    std::array<Replaced, std::size(design::kMainComponents)> selections_{};
};

} // namespace verolune::win32
