// The notice shown when a needed field is empty, built from its design (design/notice_window.h):
// a small borderless box that beeps, asks for all fields to be filled, and closes only on its OK
// plaque.
#pragma once

#include <QDialog>

#include "designed_window.h"

class TFrmAviso final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmAviso)

public:
    explicit TFrmAviso(QWidget* parent = nullptr);

    // Creates a fresh notice saying text, shows it modally and frees it once it is closed.
    static void showModal(const QString& text);

    // The widget of a component, by its name in the design.
    QWidget* component(std::string_view name) const { return design_.widget(name); }
    // Where the notice stands on the screen of the active window.
    static QPoint screenOffset();

public slots:
    void reject() override; // Esc and the window manager cannot close it

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    void SBOkClick();

    DesignedWindow design_;
};
