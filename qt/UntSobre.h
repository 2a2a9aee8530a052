// The about box, built from its design (design/about_window.h): the program's name and version,
// credits, an illustration and the trademark notice.
#pragma once

#include <QDialog>

#include "designed_window.h"

class TFrmSobre final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmSobre)

public:
    explicit TFrmSobre(QWidget* parent = nullptr);

    // Creates a fresh about box, shows it modally and frees it once it is closed.
    static void showModal(QWidget* parent);

    // The widget of a component, by its name in the design.
    QWidget* component(std::string_view name) const { return design_.widget(name); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    DesignedWindow design_;
};
