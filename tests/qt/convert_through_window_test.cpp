// Characters converted end to end through the main window, with every modal box the Convert
// command can raise answered for real. The arithmetic is the engine's to test; these few characters
// show the window's wiring of each row, its boxes and its result fields.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include "UntPrincipal.h"
#include "class_list.h"
#include "flat_button.h"
#include "main_window_driver.h"
#include "modal_watcher.h"
#include "notice_window.h"
#include "secondary_window.h"
#include "startup.h"

using verolune::Component;

using namespace MainWindowDriver;

// One row of the character grid as typed. The numbers stay text so that a case can hold what is no
// number at all, such as an empty bonus, and an empty className means that no class is chosen.
struct Row {
    QString className;
    QString xp;
    QString bonus;
};
// Lets addColumn, newRow and QFETCH carry the rows of a case through the data tables. It stands
// outside the unnamed namespace because the macro specialises a template of the global one.
Q_DECLARE_METATYPE(QList<Row>)

namespace {

// Compared character for character, so the two blanks between the sentences count.
const QString kLevel20Text = QStringLiteral("Personagem já alcançou o nível 20.  Nenhum cálculo necessário.");

// Fills the grid as a user does: type, then each row's class, XP and bonus.
void fill(TFrmPrincipal& window, int type, const QList<Row>& rows)
{
    // The type goes with the number of rows the cases give: 0 with one, 1 with two, 2 with three.
    chooseType(window, type);
    // The three arrays share the row's index, so a case may hold at most three rows.
    ClassList* lists[]
        = {window.list(Component::CB2Cla1), window.list(Component::CB2Cla2), window.list(Component::CB2Cla3)};
    QLineEdit* xps[]
        = {window.field(Component::Edt2Xp1), window.field(Component::Edt2Xp2), window.field(Component::Edt2Xp3)};
    QLineEdit* bonuses[]
        = {window.field(Component::Edt2Bo1), window.field(Component::Edt2Bo2), window.field(Component::Edt2Bo3)};
    for (qsizetype row = 0; row < rows.size(); ++row) {
        // Without a class name the list is left as it stands, which is how a case leaves its class
        // unchosen.
        if (!rows[row].className.isEmpty()) {
            chooseClass(lists[row], rows[row].className);
        }
        typeInto(xps[row], rows[row].xp);
        typeInto(bonuses[row], rows[row].bonus);
    }
}

// The answer runs while the box is open. A failed check returns from the lambda before the click,
// so the box is closed from here only when all of it is as expected.
ModalWatcher::Answer answerLevel20Box()
{
    return [](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Information"));
        QCOMPARE(box->text(), kLevel20Text);
        QCOMPARE(box->icon(), QMessageBox::Information);
        QCOMPARE(box->buttons().size(), 1);
        box->button(QMessageBox::Ok)->click();
    };
}

ModalWatcher::Answer answerNotice()
{
    return [](QWidget* modal) {
        auto* notice = ModalBoxes::secondaryWindow(modal, verolune::design::kNoticeWindow);
        QVERIFY(notice);
        QCOMPARE(
            qobject_cast<QLabel*>(notice->component("Label1"))->text(), QStringLiteral("Preencha todos os campos!!"));
        // The position is measured from the corner of the notice's own screen, so a desktop whose
        // screen does not begin at 0,0 gives the same 398,284.
        const QPoint screenOrigin = notice->screen()->geometry().topLeft();
        QCOMPARE(notice->pos() - screenOrigin, QPoint(398, 284));
        QCOMPARE(notice->size(), QSize(358, 132));
        // Enter and Esc do nothing; only the OK plaque closes it.
        QTest::keyClick(notice, Qt::Key_Escape);
        QTest::keyClick(notice, Qt::Key_Return);
        QVERIFY(notice->isVisible());
        QTest::mouseClick(notice->component("SBOk"), Qt::LeftButton);
    };
}

ModalWatcher::Answer answerErrorReport(const QString& message)
{
    // The message is captured by value: the answer runs later, when the caller's temporary string
    // is gone.
    return [message](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Verolune"));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->text(), message);
        QCOMPARE(box->buttons().size(), 1);
        box->button(QMessageBox::Ok)->click();
    };
}

} // namespace

// Qt Test calls init and cleanup around each data row, so each case has a fresh window and
// watcher. A test queues its answers first, then clicks Convert, and cleanup settles whether the
// boxes raised were the ones awaited.
class ConvertThroughWindowTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Startup::prepare(*qApp); }

    void init()
    {
        window_ = showMainWindow();
        QVERIFY(window_);
        modals_ = std::make_unique<ModalWatcher>();
    }

    void cleanup()
    {
        // These two counts catch both kinds of mismatch: a box nobody awaited, and an awaited box
        // that never came. Tests that queue no answer rely on the first to show that Convert
        // raised nothing.
        QCOMPARE(modals_->unexpected(), 0);
        QCOMPARE(modals_->unanswered(), 0);
        // The sums must be back at zero after every case, also after one that ended in a notice or
        // an error; otherwise the next command would add to what this one left.
        QCOMPARE(window_->conversionState().XPTotal, 0);
        QCOMPARE(window_->conversionState().NivelTotal, 0);
        modals_.reset();
        window_.reset();
    }

    void characters_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<QString>("xp");
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("level20Boxes");

        QTest::newRow("single keeps its level") << 0 << QList<Row>{{"Guerreiro", "5000", "0"}} << "3750"
                                                << "3" << 0;
        // Reaching level 20 raises one box, and the result fields are still filled, with 190000
        // and 20.
        QTest::newRow("single at level 20") << 0 << QList<Row>{{"Guerreiro", "3000000", "0"}} << "190000"
                                            << "20" << 1;
        // The Guerreiro's 5000 gives 3750 and the Mago's 5000 gives 3000. Each alone is level 3,
        // but the sum of 6750 is level 4, so a level taken from either row would fail here.
        QTest::newRow("dual takes the level of the sum")
            << 1 << QList<Row>{{"Guerreiro", "5000", "0"}, {"Mago", "5000", "0"}} << "6750"
            << "4" << 0;
        QTest::newRow("multi sums three classes")
            << 2 << QList<Row>{{"Clérigo", "1500", "0"}, {"Druida", "7500", "5"}, {"Ranger", "9000", "10"}} << "12301"
            << "5" << 0;
    }

    void characters()
    {
        QFETCH(int, type);
        QFETCH(QList<Row>, rows);
        QFETCH(QString, xp);
        QFETCH(QString, level);
        QFETCH(int, level20Boxes);
        fill(*window_, type, rows);
        // Answers are queued before the click because the boxes open, and must be closed, while
        // the click is still being handled.
        for (int box = 0; box < level20Boxes; ++box) {
            modals_->expect(answerLevel20Box());
        }
        clickConvert(*window_);
        QCOMPARE(window_->field(Component::Edt3Xp)->text(), xp);
        QCOMPARE(window_->field(Component::Edt3Niv)->text(), level);
    }

    void emptyFields_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<Row>>("rows");
        QTest::newRow("dual with the second bonus emptied")
            << 1 << QList<Row>{{"Guerreiro", "5000", "0"}, {"Mago", "5000", ""}};
        // The third row has its XP and bonus but no class, so the class alone is what is missing.
        QTest::newRow("multi without a third class")
            << 2 << QList<Row>{{"Guerreiro", "5000", "0"}, {"Mago", "5000", "0"}, {"", "5000", "0"}};
    }

    void emptyFields()
    {
        QFETCH(int, type);
        QFETCH(QList<Row>, rows);
        // Known values stand in the result fields beforehand, so that a refused command that
        // blanked or recalculated them would be noticed.
        window_->field(Component::Edt3Xp)->setText(QStringLiteral("1234"));
        window_->field(Component::Edt3Niv)->setText(QStringLiteral("5"));
        fill(*window_, type, rows);
        modals_->expect(answerNotice());
        clickConvert(*window_);
        QCOMPARE(window_->field(Component::Edt3Xp)->text(), QStringLiteral("1234"));
        QCOMPARE(window_->field(Component::Edt3Niv)->text(), QStringLiteral("5"));
    }

    void pastedTextsAreReported_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters in the XP") << "Edt2Xp1"
                                           << "12a"
                                           << "'12a' is not a valid integer value.";
        QTest::newRow("blank after the bonus") << "Edt2Bo1"
                                               << "5 "
                                               << "'5 ' is not a valid integer value.";
        // Unlike the two texts above, -100 does read as an integer; it is refused for its range,
        // hence the other message.
        QTest::newRow("negative XP") << "Edt2Xp1"
                                     << "-100"
                                     << "'-100' não é um valor de experiência válido.";
    }

    void pastedTextsAreReported()
    {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        // The row is filled with valid values first, so the pasted text is the only thing wrong in
        // it.
        fill(*window_, 0, {{"Mago", "5000", "0"}});
        pasteInto(window_->findChild<QLineEdit*>(field), pasted);
        modals_->expect(answerErrorReport(message));
        clickConvert(*window_);
        QCOMPARE(window_->field(Component::Edt3Xp)->text(), QString());

        // The program goes on, and the next command starts clean.
        fill(*window_, 0, {{"Mago", "5000", "0"}});
        // No answer is queued here, so a box raised by this second command would fail the case in
        // cleanup.
        clickConvert(*window_);
        QCOMPARE(window_->field(Component::Edt3Xp)->text(), QStringLiteral("3000"));
        QCOMPARE(window_->field(Component::Edt3Niv)->text(), QStringLiteral("3"));
    }

    void pastedHexadecimalConverts()
    {
        fill(*window_, 0, {{"Mago", "0", "0"}});
        // The dollar sign marks hexadecimal: 9C4 is 9 * 256 + 12 * 16 + 4 = 2500, which a Mago
        // converts to 1000 XP, level 2.
        pasteInto(window_->field(Component::Edt2Xp1), QStringLiteral("$9C4"));
        clickConvert(*window_);
        QCOMPARE(window_->field(Component::Edt3Xp)->text(), QStringLiteral("1000"));
        QCOMPARE(window_->field(Component::Edt3Niv)->text(), QStringLiteral("2"));
    }

    void errorPartWayKeepsTheLevel20Values()
    {
        fill(*window_, 1, {{"Guerreiro", "3000000", "0"}, {"Mago", "5000", "0"}});
        pasteInto(window_->field(Component::Edt2Bo2), QStringLiteral("x"));
        // The boxes are awaited in the order the rows are worked through: the first row reaches
        // level 20 and shows its values, then the second row's bonus fails. The values already
        // shown stay, and nothing from the second row is added to them.
        modals_->expect(answerLevel20Box());
        modals_->expect(answerErrorReport(QStringLiteral("'x' is not a valid integer value.")));
        clickConvert(*window_);
        QCOMPARE(window_->field(Component::Edt3Xp)->text(), QStringLiteral("190000"));
        QCOMPARE(window_->field(Component::Edt3Niv)->text(), QStringLiteral("20"));
    }

private:
    std::unique_ptr<TFrmPrincipal> window_;
    std::unique_ptr<ModalWatcher> modals_;
};

#include "window_test_main.h"
VEROLUNE_WINDOW_TEST_MAIN(ConvertThroughWindowTest)
#include "convert_through_window_test.moc"
