// The about box, built from its design (design/about_window.h) and bound to its model
// (engine/secondary_form.h): the program's name and version, credits, an illustration and the
// trademark notice; it closes on its close box, Esc, or however else a modal window closes.
#pragma once

#include "secondary_window.h"

class TFrmSobre final : public SecondaryWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmSobre)

public:
    explicit TFrmSobre(QWidget* parent = nullptr);

    // Creates a fresh about box, shows it modally and frees it once it is closed.
    static void showModal(QWidget* parent);
};
