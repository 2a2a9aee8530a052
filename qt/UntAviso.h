// The notice shown when a needed field is empty, built from its design (design/notice_window.h)
// and bound to its model (engine/secondary_form.h): a small borderless box that beeps, asks for
// all fields to be filled, and closes only on its OK plaque.
#pragma once

#include "secondary_window.h"

class TFrmAviso final : public SecondaryWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmAviso)

public:
    explicit TFrmAviso(QWidget* parent = nullptr);

    // Creates a fresh notice saying text, shows it modally and frees it once it is closed.
    static void showModal(const QString& text);

    // Where the notice stands on the screen of the active window.
    static QPoint screenOffset();
};
