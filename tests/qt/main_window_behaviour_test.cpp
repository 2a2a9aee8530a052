// What the main window does with the user's keys and clicks, apart from converting.
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTestEventList>

#include "UntPrincipal.h"
#include "class_list.h"
#include "flat_button.h"
#include "main_window_driver.h"
#include "modal_watcher.h"
#include "startup.h"

using verolune::Component;

using namespace MainWindowDriver;

namespace {

// Texts in list order, so the comparisons below check the order of the items and not just which
// ones are there.
QStringList itemsOf(const QComboBox* list)
{
    QStringList items;
    for (int index = 0; index < list->count(); ++index) {
        items << list->itemText(index);
    }
    return items;
}

// Builds what a later list should offer once the given classes are taken. The names stand in the
// order in which the lists show them, and removing some keeps that order.
QStringList allClassesBut(const QStringList& chosen)
{
    QStringList classes{QStringLiteral("Bardo"), QStringLiteral("Clérigo"), QStringLiteral("Druida"),
        QStringLiteral("Guerreiro"), QStringLiteral("Ladrão"), QStringLiteral("Mago"), QStringLiteral("Paladino"),
        QStringLiteral("Ranger")};
    for (const QString& name : chosen) {
        classes.removeAll(name);
    }
    return classes;
}

} // namespace

// Each test drives a new window through real key and mouse events, then reads the widgets back.
// The watcher runs alongside, and cleanup fails the test if a modal box came up that it did not
// ask for. The tests on the lists rest on one rule: a change in the first list refills the second
// with the classes that are left.
class MainWindowBehaviourTest final : public QObject {
    Q_OBJECT

private slots:
    // Prepares the application once, before init builds the first window.
    void initTestCase() { Startup::prepare(*qApp); }

    void init()
    {
        window_ = showMainWindow();
        QVERIFY(window_);
        // Made after the window was checked, so it exists in each test that gets to run, and
        // cleanup can question it.
        modals_ = std::make_unique<ModalWatcher>();
    }

    void cleanup()
    {
        // Asked before the watcher is destroyed, as its counts go with it. No test in this class
        // expects a box, so both counts must be zero.
        QCOMPARE(modals_->unexpected(), 0);
        QCOMPARE(modals_->unanswered(), 0);
        modals_.reset();
        window_.reset();
    }

    void numberFieldKeys_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("expected");

        // Turns text into one key click per character. The rows then add their special keys to the
        // list, and the keys are replayed in that order.
        const auto typing = [](const char* text) {
            QTestEventList keys;
            keys.addKeyClicks(QString::fromUtf8(text));
            return keys;
        };
        QTest::newRow("XP stops at eight characters") << "Edt2Xp1"
                                                      << ""
                                                      << "" << typing("1234567890") << "12345678";
        QTest::newRow("bonus stops at two characters") << "Edt2Bo1"
                                                       << ""
                                                       << "" << typing("0123") << "01";
        {
            // Rows with special keys need a list they can change, hence the block around each,
            // which lets all of them use the same name.
            QTestEventList keys = typing("123");
            keys.addKeyClick(Qt::Key_Backspace);
            QTest::newRow("backspace edits") << "Edt2Xp1"
                                             << ""
                                             << "" << keys << "12";
        }
        {
            QTestEventList keys = typing("123");
            // Home takes the caret before the 1, so Delete removes that digit. With the caret left
            // at the end, Delete would have nothing to remove.
            keys.addKeyClick(Qt::Key_Home);
            keys.addKeyClick(Qt::Key_Delete);
            QTest::newRow("delete and arrows edit") << "Edt2Xp1"
                                                    << ""
                                                    << "" << keys << "23";
        }
        {
            QTestEventList keys = typing("12");
            // The clipboard holds 999, so a shortcut that worked would show 12999.
            keys.addKeyClick(Qt::Key_V, Qt::ControlModifier);
            QTest::newRow("ctrl+v pastes nothing") << "Edt2Xp1"
                                                   << ""
                                                   << "999" << keys << "12";
        }
        {
            QTestEventList keys = typing("12");
            // Select all goes before the cut, so that a cut that worked would have something to
            // take. The expected 12 covers both keys together.
            keys.addKeyClick(Qt::Key_A, Qt::ControlModifier);
            keys.addKeyClick(Qt::Key_X, Qt::ControlModifier);
            QTest::newRow("ctrl+x cuts nothing") << "Edt2Xp1"
                                                 << ""
                                                 << "" << keys << "12";
        }
        {
            QTestEventList keys = typing("12");
            // The typed digits are there to be undone, so a working undo would show as missing
            // text.
            keys.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
            QTest::newRow("ctrl+z undoes nothing") << "Edt2Xp1"
                                                   << ""
                                                   << "" << keys << "12";
        }
        {
            QTestEventList keys = typing("1");
            // The counterpart of the Ctrl+V row: this shortcut is let through, and the pasted text
            // is not checked for digits. It lands at the caret, after the typed 1.
            keys.addKeyClick(Qt::Key_Insert, Qt::ShiftModifier);
            QTest::newRow("shift+insert pastes anything") << "Edt2Xp1"
                                                          << ""
                                                          << "-$1F" << keys << "1-$1F";
        }
        {
            QTestEventList keys;
            // Nothing is typed before, so the limit is applied to the paste alone: twelve digits
            // come in and the first eight stay.
            keys.addKeyClick(Qt::Key_Insert, Qt::ShiftModifier);
            QTest::newRow("a paste stops at the limit") << "Edt2Xp1"
                                                        << ""
                                                        << "123456789012" << keys << "12345678";
        }
        {
            QTestEventList keys;
            // End puts the caret after the 0 and leaves nothing selected, so the paste adds to the
            // text. One place is free, which gives 09 and not 99.
            keys.addKeyClick(Qt::Key_End);
            keys.addKeyClick(Qt::Key_Insert, Qt::ShiftModifier);
            QTest::newRow("a paste into the bonus stops at two") << "Edt2Bo1"
                                                                 << "0"
                                                                 << "99" << keys << "09";
        }
    }

    void numberFieldKeys()
    {
        QFETCH(QString, field);
        QFETCH(QString, initial);
        QFETCH(QString, clipboard);
        QFETCH(QTestEventList, keys);
        QFETCH(QString, expected);
        auto* edit = window_->findChild<QLineEdit*>(field);
        edit->setFocus();
        // Set after the focus, because setText drops a selection and leaves the caret at the end,
        // where the typed keys must go.
        edit->setText(initial);
        // Set in each row, with an empty text where nothing is to be pasted, so no row sees the
        // clipboard of the one before.
        QApplication::clipboard()->setText(clipboard);
        keys.simulate(edit);
        QCOMPARE(edit->text(), expected);
    }

    void contextMenuPasteIsNotFiltered()
    {
        // Letters only, so a filter at work on this path would leave the field empty.
        QApplication::clipboard()->setText(QStringLiteral("abc"));
        window_->field(Component::Edt2Xp1)->setFocus();
        window_->field(Component::Edt2Xp1)->paste(); // what the context menu's Paste runs
        QCOMPARE(window_->field(Component::Edt2Xp1)->text(), QStringLiteral("abc"));
    }

    // Which field Enter leads to is the form's rule; here each key handler hears Enter and the
    // focus goes where the form sends it.
    void enterMovesTheFocus_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // The rows cover one list, one XP and one bonus, as each kind has its own handler, and a
        // different class row each time.
        QTest::newRow("first list to its XP") << 0 << "CB2Cla1"
                                              << "Edt2Xp1";
        QTest::newRow("second XP to its bonus") << 1 << "Edt2Xp2"
                                                << "Edt2Bo2";
        // A bonus leads on to the list of the next class, which type 2 has enabled. With a lower
        // type that list could not take the focus.
        QTest::newRow("second bonus to the third list") << 2 << "Edt2Bo2"
                                                        << "CB2Cla3";
    }

    void enterMovesTheFocus()
    {
        QFETCH(int, type);
        QFETCH(QString, from);
        QFETCH(QString, to);
        // Must come before the focus is set, since the fields of the second and third rows are
        // disabled until the type calls for them.
        chooseType(*window_, type);
        auto* start = window_->findChild<QWidget*>(from);
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
    }

    void enterInAListChangesNoChoice()
    {
        chooseClass(window_->list(Component::CB2Cla1), QStringLiteral("Mago"));
        window_->list(Component::CB2Cla1)->setFocus();
        // Key_Enter is the key on the number pad. The other tests send Key_Return, so this one
        // covers the second code for the same command.
        QTest::keyClick(window_->list(Component::CB2Cla1), Qt::Key_Enter);
        QCOMPARE(window_->list(Component::CB2Cla1)->currentText(), QStringLiteral("Mago"));
    }

    void typeEnablesEveryComponentOfItsRows()
    {
        // The labels are listed with their lists and fields, as they must be greyed out along with
        // them.
        const QList<QWidget*> row1{window_->component(Component::Lbl2Cla2), window_->list(Component::CB2Cla2),
            window_->component(Component::Lbl2Xp2), window_->field(Component::Edt2Xp2),
            window_->component(Component::Lbl2Bo2), window_->field(Component::Edt2Bo2)};
        const QList<QWidget*> row2{window_->component(Component::Lbl2Cla3), window_->list(Component::CB2Cla3),
            window_->component(Component::Lbl2Xp3), window_->field(Component::Edt2Xp3),
            window_->component(Component::Lbl2Bo3), window_->field(Component::Edt2Bo3)};
        // Goes to three classes first and then down to two, so the third row has to be switched
        // off again and is not merely still disabled from the start.
        chooseType(*window_, 2);
        for (QWidget* component : row1 + row2) {
            // The object name in the message tells which component of the loop failed.
            QVERIFY2(component->isEnabled(), qPrintable(component->objectName()));
        }
        chooseType(*window_, 1);
        for (QWidget* component : row1) {
            QVERIFY2(component->isEnabled(), qPrintable(component->objectName()));
        }
        for (QWidget* component : row2) {
            QVERIFY2(!component->isEnabled(), qPrintable(component->objectName()));
        }
    }

    // Backspace counts as a change of the first list even though its choice stays the same, so the
    // lists after it are built anew.
    void backspaceInTheFirstListRefillsTheOthers()
    {
        chooseType(*window_, 2);
        chooseClass(window_->list(Component::CB2Cla1), QStringLiteral("Mago"));
        chooseClass(window_->list(Component::CB2Cla2), QStringLiteral("Bardo"));
        chooseClass(window_->list(Component::CB2Cla3), QStringLiteral("Druida"));
        window_->list(Component::CB2Cla1)->setFocus();
        QTest::keyClick(window_->list(Component::CB2Cla1), Qt::Key_Backspace);
        QCOMPARE(window_->list(Component::CB2Cla1)->currentText(), QStringLiteral("Mago"));
        // The second list offers the same classes as before, so its items alone prove no refill.
        // The lost choice and the emptied third list do.
        QCOMPARE(itemsOf(window_->list(Component::CB2Cla2)), allClassesBut({QStringLiteral("Mago")}));
        QCOMPARE(window_->list(Component::CB2Cla2)->currentIndex(), -1);
        QCOMPARE(window_->list(Component::CB2Cla3)->count(), 0);
    }

    void incrementalSearch_data()
    {
        QTest::addColumn<QStringList>("bursts"); // typed quickly; a pause of over 500 ms between bursts
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("changes");
        QTest::newRow("first letter chooses the first match") << QStringList{"p"} << "Paladino" << 1;
        // No class begins with gm, so the m changes nothing. If each letter started its own
        // search, the m would choose Mago.
        QTest::newRow("letters typed together search as one text") << QStringList{"gm"} << "Guerreiro" << 1;
        QTest::newRow("the search is not case-sensitive") << QStringList{"GUE"} << "Guerreiro" << 1;
        QTest::newRow("accented letters match") << QStringList{"clé"} << "Clérigo" << 1;
        // The pause drops the m, so the r is searched alone. Mago and then Ranger are chosen,
        // which makes two changes.
        QTest::newRow("a pause starts a new search") << QStringList{"m", "r"} << "Ranger" << 2;
        // The m alone chooses Mago. The text mz then matches nothing, and that must not clear the
        // choice.
        QTest::newRow("no match keeps the choice") << QStringList{"mz"} << "Mago" << 1;
        // The second b is a new search that ends on Bardo again. It must stay silent, since a
        // change would refill the second list and lose its choice.
        QTest::newRow("the same choice runs no change") << QStringList{"b", "b"} << "Bardo" << 1;
    }

    void incrementalSearch()
    {
        QFETCH(QStringList, bursts);
        QFETCH(QString, chosen);
        QFETCH(int, changes);
        // Listens before the first key, so the count includes the change made by the first letter.
        QSignalSpy changed(window_->list(Component::CB2Cla1), &ClassList::userChanged);
        window_->list(Component::CB2Cla1)->setFocus();
        for (qsizetype burst = 0; burst < bursts.size(); ++burst) {
            if (burst > 0) {
                // Waits a little longer than the pause, so the next burst is surely a new search.
                // The wait goes between bursts only, as the letters within one must count as typed
                // together.
                QTest::qWait(ClassList::kSearchPauseMs + 50);
            }
            typeText(window_->list(Component::CB2Cla1), bursts[burst]);
        }
        QCOMPARE(window_->list(Component::CB2Cla1)->currentText(), chosen);
        QCOMPARE(changed.count(), changes);
        // Shows that the change was acted on as well as signalled: the second list offers the
        // other seven classes.
        QCOMPARE(itemsOf(window_->list(Component::CB2Cla2)), allClassesBut({chosen}));
    }

    void arrowsMoveTheChoiceAndRunTheChange()
    {
        window_->list(Component::CB2Cla1)->setFocus();
        // No class is chosen yet, so Down goes to the first one, Bardo.
        QTest::keyClick(window_->list(Component::CB2Cla1), Qt::Key_Down);
        QCOMPARE(window_->list(Component::CB2Cla1)->currentText(), QStringLiteral("Bardo"));
        // In the closed list Right moves on by one, just as Down does.
        QTest::keyClick(window_->list(Component::CB2Cla1), Qt::Key_Right);
        QCOMPARE(window_->list(Component::CB2Cla1)->currentText(), QStringLiteral("Clérigo"));
        // After each step the second list must follow, without waiting for Enter or for the focus
        // to leave the first list.
        QCOMPARE(itemsOf(window_->list(Component::CB2Cla2)), allClassesBut({QStringLiteral("Clérigo")}));
        QTest::keyClick(window_->list(Component::CB2Cla1), Qt::Key_Up);
        QCOMPARE(window_->list(Component::CB2Cla1)->currentText(), QStringLiteral("Bardo"));
        QCOMPARE(itemsOf(window_->list(Component::CB2Cla2)), allClassesBut({QStringLiteral("Bardo")}));
    }

    void clearAfterAConversionEmptiesTheWidgetsAndFocusesTheType()
    {
        chooseType(*window_, 1);
        chooseClass(window_->list(Component::CB2Cla1), QStringLiteral("Guerreiro"));
        chooseClass(window_->list(Component::CB2Cla2), QStringLiteral("Mago"));
        typeInto(window_->field(Component::Edt2Xp1), QStringLiteral("5000"));
        typeInto(window_->field(Component::Edt2Xp2), QStringLiteral("5000"));
        // Only the second bonus is typed. The first is left as the new window has it, and the sum
        // below shows that it counts as no bonus.
        typeInto(window_->field(Component::Edt2Bo2), QStringLiteral("10"));
        clickConvert(*window_);
        // Guerreiro gives 3750, and Mago's 3000 less 10 percent gives 2700. Checking this first
        // makes sure that there is a result to clear.
        QCOMPARE(window_->field(Component::Edt3Xp)->text(), QStringLiteral("6450"));

        QTest::mouseClick(window_->component(Component::BtnLimpar), Qt::LeftButton);
        for (QComboBox* list :
            {window_->list(Component::CB2Cla1), window_->list(Component::CB2Cla2), window_->list(Component::CB2Cla3)}) {
            // No choice at all, which is not the same as the first item, whose index is 0.
            QCOMPARE(list->currentIndex(), -1);
        }
        for (QLineEdit* field :
            {window_->field(Component::Edt2Xp1), window_->field(Component::Edt2Xp2), window_->field(Component::Edt2Xp3),
                window_->field(Component::Edt3Niv), window_->field(Component::Edt3Xp)}) {
            QCOMPARE(field->text(), QString());
        }
        for (QLineEdit* field : {window_->field(Component::Edt2Bo1), window_->field(Component::Edt2Bo2),
                 window_->field(Component::Edt2Bo3)}) {
            // The bonuses go back to 0 and not to empty, so a character without bonus can be
            // converted without typing one.
            QCOMPARE(field->text(), QStringLiteral("0"));
        }
        // The group hands its focus on to its chosen button.
        QCOMPARE(QApplication::focusWidget(), window_->typeItems()->button(1));
    }

    void closeButtonClosesTheWindow()
    {
        QTest::mouseClick(window_->component(Component::SBFechar), Qt::LeftButton);
        // Closing only hides the window here. The object still belongs to window_, so it can be
        // asked and is destroyed in cleanup.
        QVERIFY(!window_->isVisible());
    }

    void speedButtonsFrameOnlyUnderTheMouse()
    {
        QWidget* button = window_->component(Component::BtnConverter);
        // Taken before the pointer moves, as it is the picture that the later one must differ
        // from.
        const QImage atRest = button->grab().toImage();
        QTest::mouseMove(button);
        // The enter event is sent by hand after the move, so the test does not depend on the
        // window system delivering one.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(button, &enter);
        // Tries again until Qt marks the button as under the mouse, so the second picture is not
        // taken too early.
        QTRY_VERIFY(button->underMouse());
        // grab paints the button afresh, so no wait for a repaint is needed. The test asks only
        // that the picture changes, not how the frame looks.
        QVERIFY(button->grab().toImage() != atRest);
    }

private:
    // Declared before the watcher, so the watcher is also destroyed first if the test object goes
    // away with both still set.
    std::unique_ptr<TFrmPrincipal> window_;
    std::unique_ptr<ModalWatcher> modals_;
};

#include "window_test_main.h"
VEROLUNE_WINDOW_TEST_MAIN(MainWindowBehaviourTest)
#include "main_window_behaviour_test.moc"
