// How the number fields take the focus: reached from the keyboard or moved to by the Enter walk
// they select their text, so typing replaces it; a click keeps the caret where it lands.
#include <QLineEdit>
#include <QTest>

#include "UntPrincipal.h"
#include "main_window_driver.h"
#include "modal_watcher.h"
#include "startup.h"

using verolune::Component;

using namespace MainWindowDriver;

namespace {

// The ways the focus can move in the table below. The first three must select the text of the
// field they reach, the last two must not.
enum class Move { Tab, ShiftTab, Enter, Click, BackToTheWindow };

} // namespace

// Needed for Move to be a table column. It stands after the unnamed namespace is closed, because
// the macro must be used at global scope.
Q_DECLARE_METATYPE(Move)

class KeyboardReachTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Startup::prepare(*qApp); }

    void init()
    {
        window_ = showMainWindow();
        QVERIFY(window_);
    }

    void cleanup() { window_.reset(); }

    void focusMoveSelectsTheText_data()
    {
        // Index of the character type. It has to be high enough to enable the row under test: 1
        // for the second class and 2 for the third, as a disabled field cannot take the focus.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("from");
        QTest::addColumn<Move>("move");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("selected");
        QTest::newRow("tab from the list into the XP") << 0 << "CB2Cla1" << Move::Tab << "Edt2Xp1" << true;
        QTest::newRow("tab from the XP into the bonus") << 0 << "Edt2Xp1" << Move::Tab << "Edt2Bo1" << true;
        QTest::newRow("shift+tab from the bonus back into the XP")
            << 0 << "Edt2Bo1" << Move::ShiftTab << "Edt2Xp1" << true;
        QTest::newRow("enter from the first list into its XP") << 0 << "CB2Cla1" << Move::Enter << "Edt2Xp1" << true;
        QTest::newRow("enter from the first XP into its bonus") << 0 << "Edt2Xp1" << Move::Enter << "Edt2Bo1" << true;
        QTest::newRow("enter from the second list into its XP") << 1 << "CB2Cla2" << Move::Enter << "Edt2Xp2" << true;
        QTest::newRow("enter from the second XP into its bonus") << 1 << "Edt2Xp2" << Move::Enter << "Edt2Bo2" << true;
        QTest::newRow("enter from the third list into its XP") << 2 << "CB2Cla3" << Move::Enter << "Edt2Xp3" << true;
        QTest::newRow("enter from the third XP into its bonus") << 2 << "Edt2Xp3" << Move::Enter << "Edt2Bo3" << true;
        QTest::newRow("a click keeps the caret where it lands") << 0 << "CB2Cla1" << Move::Click << "Edt2Xp1" << false;
        // Here the start and the target are the same field: the focus leaves with the window and
        // returns with it.
        QTest::newRow("coming back to the window keeps the caret")
            << 0 << "Edt2Xp1" << Move::BackToTheWindow << "Edt2Xp1" << false;
    }

    void focusMoveSelectsTheText()
    {
        QFETCH(int, type);
        QFETCH(QString, from);
        QFETCH(Move, move);
        QFETCH(QString, to);
        QFETCH(bool, selected);
        chooseType(*window_, type);
        // Each editable field gets text, since an empty one has nothing to select and the check
        // could not tell the cases apart. The limit tells the kinds apart: more than two
        // characters means an XP, otherwise a bonus. The read-only fields are skipped.
        for (QLineEdit* field : window_->findChildren<QLineEdit*>()) {
            if (!field->isReadOnly()) {
                field->setText(field->maxLength() > 2 ? QStringLiteral("5000") : QStringLiteral("0"));
            }
        }
        auto* start = window_->findChild<QWidget*>(from);
        auto* target = window_->findChild<QLineEdit*>(to);
        QVERIFY(start && target);
        // The mouse reason is used because it is the one that selects nothing. With a keyboard
        // reason, the row that returns to the window would start with its text already selected.
        start->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), start);
        if (start == target) {
            // Leaves the caret inside the text with no selection, so a selection found later can
            // only come from the return to the window.
            target->setCursorPosition(1);
        }

        switch (move) {
        case Move::Tab:
            QTest::keyClick(start, Qt::Key_Tab);
            break;
        case Move::ShiftTab:
            // Qt delivers Shift+Tab as a key of its own, Key_Backtab, with Shift still held.
            QTest::keyClick(start, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Move::Enter:
            QTest::keyClick(start, Qt::Key_Return);
            break;
        case Move::Click:
            // Lands two pixels from the left edge, at half height. A real click is needed, because
            // the focus must arrive together with the caret placement.
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(2, target->height() / 2));
            break;
        case Move::BackToTheWindow: {
            // A second window takes the activation away. It lives until the end of this block, so
            // it is destroyed only after the main window is active again.
            QWidget other;
            other.show();
            other.activateWindow();
            // Activation is granted by the window system at a later moment, so each change is
            // waited for. Without the wait the focus check could run too early.
            QVERIFY(QTest::qWaitForWindowActive(&other));
            window_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window_.get()));
            break;
        }
        }

        // Comes first, because the selection means nothing if the focus went elsewhere.
        QCOMPARE(QApplication::focusWidget(), target);
        QCOMPARE(target->hasSelectedText(), selected);
        if (selected) {
            // The whole text must be selected: with only a part of it selected, typing would leave
            // the rest in place.
            QCOMPARE(target->selectedText(), target->text());
        }
    }

    // Guerreiro, 5000 XP, 10% bonus, with no mouse but for the Convert plaque, which takes no focus.
    void characterTypedThroughTheKeyboard()
    {
        // Made before the first key, so that a box met anywhere on the way is recorded. The other
        // test in this class needs none.
        ModalWatcher modals;
        // A new window starts with the focus on the first type button, so one Tab reaches the
        // first list.
        QCOMPARE(QApplication::focusWidget(), window_->typeItems()->button(0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window_->list(Component::CB2Cla1));
        QTest::keyClicks(window_->list(Component::CB2Cla1), QStringLiteral("gu"));
        QTest::keyClick(window_->list(Component::CB2Cla1), Qt::Key_Return);
        // From here on the keys go to whatever has the focus, so the test also fails if Enter
        // leads to the wrong field.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5000"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Works only because Enter selected the bonus. Typed after a 0 that was already there, the
        // same keys would give 01, since the field stops at two characters.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10"));
        clickConvert(*window_);

        QCOMPARE(window_->list(Component::CB2Cla1)->currentText(), QStringLiteral("Guerreiro"));
        QCOMPARE(window_->field(Component::Edt2Xp1)->text(), QStringLiteral("5000"));
        QCOMPARE(window_->field(Component::Edt2Bo1)->text(), QStringLiteral("10"));
        // Guerreiro's 5000 XP convert to 3750, and the 10 percent bonus takes off 375.
        QCOMPARE(window_->field(Component::Edt3Xp)->text(), QStringLiteral("3375"));
        QCOMPARE(modals.take(), QStringList());
    }

private:
    std::unique_ptr<TFrmPrincipal> window_;
};

#include "window_test_main.h"
VEROLUNE_WINDOW_TEST_MAIN(KeyboardReachTest)
#include "keyboard_reach_test.moc"
