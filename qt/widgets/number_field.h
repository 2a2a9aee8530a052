// An edit field that behaves like the platform's own: it selects its whole text whenever the
// keyboard or the program gives it the focus (Tab, Shift+Tab, the Enter walk of the grid), so what
// the user types replaces what it held; a mouse click keeps the caret where it lands, and coming
// back to the window or out of a menu keeps the selection the field had.
//
// While its text changes, it can tell which part of the former text the edit replaced: the
// selection, or the bare caret, it had just before. Qt reports the new selection only after the
// new text, so the one kept here is still the former.
#pragma once

#include <QLineEdit>

#include "user_characters.h"

class NumberField final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NumberField)

public:
    explicit NumberField(const QString& text, QWidget* parent = nullptr);

    verolune::Replaced replacedByEdit() const { return selection_; }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void noteSelection();

    verolune::Replaced selection_;
};
