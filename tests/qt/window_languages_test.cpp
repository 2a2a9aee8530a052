// The Qt windows in each language: a character of each type converts to the same numbers in
// English as in Portuguese, the class lists find a class by the first letters of the name they show,
// the boxes the Convert command raises and the help window's own words speak the window's language.
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "UntPrincipal.h"
#include "class_list.h"
#include "converter.h"
#include "help_file.h"
#include "help_system.h"
#include "help_window.h"
#include "language_column.h"
#include "main_window_driver.h"
#include "modal_watcher.h"
#include "shown_text.h"
#include "startup.h"
#include "translation.h"
#include "window_test_main.h"

using verolune::design::Language;
using namespace MainWindowDriver;

namespace {

// A row of the grid by the class's Portuguese name, as the engine knows it.
struct PortugueseRow {
    // Has to be spelled as the engine spells it, accents included, since shownText() looks up the
    // shown name from it; the two numbers below are plain digits, which is why Latin-1 is enough
    // for them.
    const char* className;
    const char* xp;
    const char* bonus;
};

} // namespace

// Has to stand at global scope, so the unnamed namespace is closed before it and opened again
// after it. It lets a list of rows travel through a test table's column and QFETCH.
Q_DECLARE_METATYPE(QList<PortugueseRow>)

namespace {

// What the window shows for the character in the current language: its third-edition XP and level.
QStringList converted(int type, const QList<PortugueseRow>& rows)
{
    // A new window for each call, so it is built under the language set just before. Both early
    // returns give a list of one text where success gives two, which is how the caller tells a
    // failure from a result.
    const auto window = showMainWindow();
    if (!window) {
        return {QStringLiteral("the window never became active")};
    }
    // Stands before the first input so that it covers all of them. No box is announced to it, so
    // one that opens counts as unexpected.
    ModalWatcher modals;
    chooseType(*window, type);
    // The three arrays run in parallel: one index picks the class list, XP field and bonus field
    // of the same class. They hold three entries and the loop does not check the index, so a test
    // row may bring at most three classes.
    const Component lists[] = {Component::CB2Cla1, Component::CB2Cla2, Component::CB2Cla3};
    const Component xps[] = {Component::Edt2Xp1, Component::Edt2Xp2, Component::Edt2Xp3};
    const Component bonuses[] = {Component::Edt2Bo1, Component::Edt2Bo2, Component::Edt2Bo3};
    // For the dual row, index 1 chooses Mago in CB2Cla2, types 5000 into Edt2Xp2 and 10 into
    // Edt2Bo2.
    for (qsizetype row = 0; row < rows.size(); ++row) {
        // The row keeps the Portuguese name; shownText() turns it into the one the list shows in
        // the current language, so the same rows serve both languages.
        chooseClass(window->list(lists[row]), shownText(rows[row].className));
        typeInto(window->field(xps[row]), QString::fromLatin1(rows[row].xp));
        typeInto(window->field(bonuses[row]), QString::fromLatin1(rows[row].bonus));
    }
    clickConvert(*window);
    if (modals.unexpected() != 0) {
        return {QStringLiteral("a box opened")};
    }
    return {window->field(Component::Edt3Xp)->text(), window->field(Component::Edt3Niv)->text()};
}

} // namespace

class WindowLanguagesTest final : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test, so the windows are built in a prepared application.
    void initTestCase() { Startup::prepare(*qApp); }

    // The language is shared by the whole program and runs on from test to test. This is called
    // after each test row, also after a failed one, so no test inherits English from the one
    // before.
    void cleanup() { verolune::design::setLanguage(Language::Portuguese); }

    void sameNumbersInBothLanguages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<PortugueseRow>>("rows");
        // The type and the number of classes go together: 0 brings one class, 1 brings two and 2
        // brings three.
        QTest::newRow("single") << 0 << QList<PortugueseRow>{{"Guerreiro", "12345", "15"}};
        QTest::newRow("dual") << 1 << QList<PortugueseRow>{{"Ladrão", "5000", "0"}, {"Mago", "5000", "10"}};
        QTest::newRow("multi") << 2
                               << QList<PortugueseRow>{
                                      {"Clérigo", "1500", "0"}, {"Druida", "7500", "5"}, {"Paladino", "9000", "10"}};
    }

    void sameNumbersInBothLanguages()
    {
        QFETCH(int, type);
        QFETCH(QList<PortugueseRow>, rows);
        verolune::design::setLanguage(Language::Portuguese);
        const QStringList portuguese = converted(type, rows);
        verolune::design::setLanguage(Language::English);
        const QStringList english = converted(type, rows);
        // Without these two checks the comparison could pass on nothing: two windows that failed
        // alike give equal lists of one text, and two conversions that filled in nothing give
        // equal empty fields.
        QCOMPARE(portuguese.size(), 2);
        QVERIFY(!portuguese.contains(QString()));
        QCOMPARE(english, portuguese);
    }

    void listsFindTheShownNames_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen"); // empty: no class chosen, as before the keys
        QTest::newRow("F finds Fighter") << Language::English << "F"
                                         << "Fighter";
        QTest::newRow("Pa finds Paladin") << Language::English << "Pa"
                                          << "Paladin";
        QTest::newRow("T finds Thief") << Language::English << "T"
                                       << "Thief";
        // G begins Guerreiro, which an English list shows as Fighter; the search has to go by the
        // shown name.
        QTest::newRow("the Portuguese name's letter finds nothing in English") << Language::English << "G" << QString();
        QTest::newRow("G finds Guerreiro in Portuguese") << Language::Portuguese << "G"
                                                         << "Guerreiro";
        QTest::newRow("F finds nothing in Portuguese") << Language::Portuguese << "F" << QString();
    }

    void listsFindTheShownNames()
    {
        QFETCH(Language, language);
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        // Set before the window is made, so that its lists are filled in this language.
        verolune::design::setLanguage(language);
        const auto window = showMainWindow();
        QVERIFY(window);
        ClassList* list = window->list(Component::CB2Cla1);
        list->setFocus();
        // "Pa" arrives as two separate key presses, and the row passes only if the list stands on
        // Paladin after the second one.
        QTest::keyClicks(list, typed);
        QCOMPARE(list->currentText(), chosen);
    }

    // The box the engine raises, worded in English and filled in, under the English caption.
    void boxesSpeakEnglish()
    {
        verolune::design::setLanguage(Language::English);
        const auto window = showMainWindow();
        QVERIFY(window);
        ModalWatcher modals;
        chooseType(*window, 0);
        chooseClass(window->list(Component::CB2Cla1), QStringLiteral("Fighter"));
        typeInto(window->field(Component::Edt2Xp1), QStringLiteral("3000000"));
        typeInto(window->field(Component::Edt2Bo1), QStringLiteral("0"));
        QString level20Text;
        // Announced before the click, because the box is modal and clickConvert() comes back only
        // once it is closed. The handler therefore has to press OK itself, and it copies the text
        // out for the checks that follow.
        modals.expect([&level20Text](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            level20Text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        clickConvert(*window);
        QCOMPARE(modals.unanswered(), 0);
        QCOMPARE(level20Text, shownText(verolune::kLevel20Message));
        // If the message had no translation, shownText() could give the Portuguese text on both
        // sides and the comparison above would still pass; this one would not.
        QVERIFY(level20Text
            != QString::fromUtf8(
                verolune::kLevel20Message.data(), static_cast<qsizetype>(verolune::kLevel20Message.size())));

        // The second conversion uses the same window and watcher, with the class chosen above, and
        // replaces only the XP.
        pasteInto(window->field(Component::Edt2Xp1), QStringLiteral("-100"));
        QString errorText;
        modals.expect([&errorText](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            errorText = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        clickConvert(*window);
        QCOMPARE(modals.unanswered(), 0);
        QCOMPARE(modals.unexpected(), 0);
        QCOMPARE(errorText, QStringLiteral("'-100' is not a valid experience value."));
    }

    // The help the program opens is the English one, pages, contents and caption.
    void helpOpensInEnglish()
    {
        verolune::design::setLanguage(Language::English);
        Startup::prepare(*qApp);
        // Read before the second prepare() below, which sets up the help file again for
        // Portuguese.
        const auto english = HelpFile::read(HelpSystem::instance().helpFile());
        verolune::design::setLanguage(Language::Portuguese);
        Startup::prepare(*qApp);
        const auto portuguese = HelpFile::read(HelpSystem::instance().helpFile());
        // Both results are checked only after the second prepare(), since a failed check leaves
        // the test at once and would leave the English help set up for the tests that follow.
        QVERIFY(english);
        QVERIFY(portuguese);
        QVERIFY2(english->title != portuguese->title, qPrintable(english->title));
        QVERIFY(english->home != portuguese->home);
    }

    // Its finder and its buttons; the pages and their titles are the help file's.
    void helpWindowSpeaksEnglish()
    {
        verolune::design::setLanguage(Language::English);
        // Which pages are read does not matter here: only words the window itself supplies are
        // compared.
        const auto help = HelpFile::read(QLatin1String(Startup::kHelpFile));
        QVERIFY(help);
        const HelpWindow window(*help);
        QCOMPARE(window.finder()->tabText(0), QStringLiteral("Contents"));
        QCOMPARE(window.finder()->tabText(1), QStringLiteral("Index"));
        QCOMPARE(window.backButton()->text(), QStringLiteral("◀  Back"));
    }
};

#include "window_languages_test.moc"

VEROLUNE_WINDOW_TEST_MAIN(WindowLanguagesTest)
