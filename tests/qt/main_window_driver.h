// Drives the main window the way a user does: clicks, typing and pasting through real events.
#pragma once

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "UntPrincipal.h"
#include "class_list.h"
#include "flat_button.h"

using verolune::Component;

namespace MainWindowDriver {

// A fresh main window, shown and active as a user first sees it; null if it never became active.
inline std::unique_ptr<TFrmPrincipal> showMainWindow()
{
    auto window = std::make_unique<TFrmPrincipal>();
    window->show();
    if (!QTest::qWaitForWindowActive(window.get())) {
        return nullptr;
    }
    return window;
}

inline void chooseType(TFrmPrincipal& window, int type)
{
    QTest::mouseClick(window.typeItems()->button(type), Qt::LeftButton);
}

// Picks a class as a user does from the open list.
inline void chooseClass(ClassList* list, const QString& name)
{
    const int index = list->findText(name);
    QVERIFY2(index >= 0, qPrintable(name));
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Types any text, accents included, one character a key.
inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

// Replaces a field's text by typing, after selecting what it held.
inline void typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// Replaces a field's text by pasting with Shift+Insert.
inline void pasteInto(QLineEdit* field, const QString& text)
{
    QApplication::clipboard()->setText(text);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
}

inline void clickConvert(TFrmPrincipal& window)
{
    QTest::mouseClick(window.component(Component::BtnConverter), Qt::LeftButton);
}

} // namespace MainWindowDriver
