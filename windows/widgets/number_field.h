// An edit field that behaves like the platform's own: it selects its whole text whenever the
// keyboard or the program gives it the focus (Tab, Shift+Tab, the Enter walk of the grid), so what
// the user types replaces what it held; a mouse click keeps the caret where it lands, and coming
// back to the window or out of a menu keeps the selection the field had.
#pragma once

#include <QLineEdit>

class NumberField final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NumberField)

public:
    explicit NumberField(const QString& text, QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};
