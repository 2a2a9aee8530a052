// Texts a user can paste into the number fields (Shift+Insert bypasses the key filter): what the
// field keeps of them, and what Convert then makes of a character whose other fields are valid;
// and the table of pasted texts every face is held to.
#include <QLineEdit>
#include <QMap>
#include <QTest>

#include "UntPrincipal.h"
#include "main_window_driver.h"
#include "modal_watcher.h"
#include "pasted_texts.h"
#include "startup.h"

using verolune::Component;

using namespace MainWindowDriver;

// What Convert leaves behind: the result fields and the modal boxes met, in order.
struct Outcome {
    // Holds the field's text, not a number, so a refused conversion is compared as an empty string
    // and cannot pass for a result of zero.
    QString xp;
    QString level;
    QStringList boxes;
};
// Lets Outcome be a column of the data table and be fetched by QFETCH. The macro specialises a Qt
// template, so it has to stand outside any namespace, and Outcome has to be complete by then.
Q_DECLARE_METATYPE(Outcome)

namespace {

// Compared character for character with what the watcher recorded, so the two spaces after the
// full stop count.
const QString kLevel20Box = ModalBoxes::information(
    QStringLiteral("Information"), QStringLiteral("Personagem já alcançou o nível 20.  Nenhum cálculo necessário."));

// Multi: Guerreiro 5000, Mago 5000 (the first XP of its level) and Ladrão 1249 (one below its
// level 2), all without bonus, converts to 3750 + 3000 + 999.
const QString kCleanXp = QStringLiteral("7749");
// Level that goes with the total of 7749 XP. The rows that pull the total down to between 4001 and
// 4862 expect level 3 instead.
const QString kCleanLevel = QStringLiteral("4");
// Maps each field's object name to its valid text. It serves twice: fillCleanCharacter types all
// six entries, and pastedText looks up the one field it spoiled in order to repair it. A row that
// pastes into another field needs an entry here, since QMap::value gives an empty string for an
// unknown key.
const QMap<QString, QString> kCleanText{{QStringLiteral("Edt2Xp1"), QStringLiteral("5000")},
    {QStringLiteral("Edt2Xp2"), QStringLiteral("5000")}, {QStringLiteral("Edt2Xp3"), QStringLiteral("1249")},
    {QStringLiteral("Edt2Bo1"), QStringLiteral("0")}, {QStringLiteral("Edt2Bo2"), QStringLiteral("0")},
    {QStringLiteral("Edt2Bo3"), QStringLiteral("0")}};

// Brings the window to the state that converts to kCleanXp, so that one pasted field is the only
// difference in a row.
void fillCleanCharacter(TFrmPrincipal& window)
{
    // Type 2 comes first because it is the one that enables the second and third rows. The lists
    // are then chosen from top to bottom: a change in the first list refills the second, which
    // would lose a class chosen there earlier.
    chooseType(window, 2);
    chooseClass(window.list(Component::CB2Cla1), QStringLiteral("Guerreiro"));
    chooseClass(window.list(Component::CB2Cla2), QStringLiteral("Mago"));
    chooseClass(window.list(Component::CB2Cla3), QStringLiteral("Ladrão"));
    // QMap walks its keys in sorted order, so the three bonuses are typed before the three XP
    // values. Each key must be the object name of a line edit in the window.
    for (auto field = kCleanText.cbegin(); field != kCleanText.cend(); ++field) {
        typeInto(window.findChild<QLineEdit*>(field.key()), field.value());
    }
}

// Expected outcome of a conversion that runs through without a word: both results are shown and
// the empty list means that no modal box may appear.
Outcome converts(const char* xp, const char* level)
{
    return {QString::fromUtf8(xp), QString::fromUtf8(level), {}};
}

// One class past the top of its table: its box, then the sum of the three.
Outcome convertsWithALevel20Class(const char* xp)
{
    // The level is 20 whatever the other two classes add. In these rows the class past its table
    // counts for 190000 XP: with Guerreiro past it, 190000 + 3000 + 999 gives 193999.
    return {QString::fromUtf8(xp), QStringLiteral("20"), {kLevel20Box}};
}

// Expected outcome of a refused conversion: one error box and both result fields empty, so no
// partial sum of the classes read before the bad one may show.
Outcome reports(const QString& message)
{
    return {{}, {}, {ModalBoxes::errorReport(QStringLiteral("Verolune"), message)}};
}

// An empty field is met with this notice and not with an integer error, and again nothing is
// written to the results.
Outcome asksToFillEveryField()
{
    return {{}, {}, {ModalBoxes::notice(QStringLiteral("Preencha todos os campos!!"))}};
}

// Report for text that cannot be read as an integer at all. It quotes the text as the field kept
// it, after the cut, so pasting 0x10 into a bonus reports 0x.
QString notAnInteger(const QString& text)
{
    return QStringLiteral("'%1' is not a valid integer value.").arg(text);
}

// Report for an XP that does read as an integer but is refused for its value. The text -5 gets
// here, while -0 reads as zero and converts.
QString notAnXp(const QString& text)
{
    return QStringLiteral("'%1' não é um valor de experiência válido.").arg(text);
}

// A QChar, so that joining it to a string adds one real character. A plain text literal given to
// the table would end at its first NUL.
const QChar kNul(u'\0');

} // namespace

// Each row pastes one text into an otherwise valid character and follows it through two stages:
// what the field keeps, then what Convert shows. The same window must then convert the clean
// character, which proves that a refused conversion leaves nothing behind. The shared table checks
// the first stage alone. init gives each row a new window and watcher, so no row depends on
// another.
class HostilePasteTest final : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first init, so the application is prepared before a window is built.
    void initTestCase() { Startup::prepare(*qApp); }

    // Runs before each data row, not once per test function. The window is checked before the
    // watcher is made, because a failed QVERIFY returns at once and the row is then not run.
    void init()
    {
        window_ = showMainWindow();
        QVERIFY(window_);
        modals_ = std::make_unique<ModalWatcher>();
    }

    void cleanup()
    {
        // The watcher goes first, in the reverse of the order in init, so it does not outlive the
        // window it was made for. The members are declared in the same order for the same reason.
        modals_.reset();
        window_.reset();
    }

    // The column landed is the text after the field's own cut, and outcome follows from landed,
    // not from pasted. The expected totals start from the clean shares of 3750, 3000 and 999, so a
    // changed share can be read off by subtracting the other two.
    void pastedText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("landed");
        QTest::addColumn<Outcome>("outcome");

        // Length: the XP keeps 8 characters, the bonus 2.
        QTest::newRow("Edt2Xp1: thousands of digits keep the first eight, past level 20")
            << "Edt2Xp1" << QString(5000, u'7') << "77777777" << convertsWithALevel20Class("193999");
        // The cut leaves a one and seven zeros, which is 10000000 and past Mago's table. The total
        // is 3750 + 190000 + 999 = 194749.
        QTest::newRow("Edt2Xp2: a one and three thousand zeros keep ten million")
            << "Edt2Xp2" << QStringLiteral("1") + QString(3000, u'0') << "10000000"
            << convertsWithALevel20Class("194749");
        // The bonus lowers the converted experience: the other two classes still give 3999, so a
        // 77 percent bonus leaves Guerreiro 863 of his 3750.
        QTest::newRow("Edt2Bo1: thousands of digits keep a 77 percent bonus")
            << "Edt2Bo1" << QString(5000, u'7') << "77" << converts("4862", "3");

        // Hexadecimal.
        QTest::newRow("Edt2Xp3: dollar hexadecimal") << "Edt2Xp3"
                                                     << "$1F"
                                                     << "$1F" << converts("6774", "4");
        // The prefix takes one of the eight places, so seven digits remain: x7FFFFFF is 134217727,
        // still far past the top of the table.
        QTest::newRow("Edt2Xp1: x hexadecimal cut to seven digits")
            << "Edt2Xp1"
            << "x7FFFFFFF"
            << "x7FFFFFF" << convertsWithALevel20Class("193999");
        // Four characters fit whole and are read as 16, not as 0 or 10. Mago then adds only 6 to
        // the 4749 of the other two.
        QTest::newRow("Edt2Xp2: 0x hexadecimal") << "Edt2Xp2"
                                                 << "0x10"
                                                 << "0x10" << converts("4755", "3");
        // The dollar sign takes a place here too. What is left, $FFFFFFF, has 28 bits set and is
        // 268435455, so the sign bit of a 32-bit integer cannot be reached by this notation.
        QTest::newRow("Edt2Xp3: all 32 bits set lose a digit, so never read negative")
            << "Edt2Xp3"
            << "$FFFFFFFF"
            << "$FFFFFFF" << convertsWithALevel20Class("196750");
        // With two places, the prefix leaves room for one digit: $F is a bonus of 15 percent,
        // which takes Guerreiro from 3750 to 3187.
        QTest::newRow("Edt2Bo1: hexadecimal bonus keeps one digit") << "Edt2Bo1"
                                                                    << "$FFFFFFFF"
                                                                    << "$F" << converts("7186", "4");
        // The cut falls right after the prefix, so text that was a valid number when copied
        // becomes an error. The one-character prefixes in the neighbouring rows keep a digit and
        // still convert.
        QTest::newRow("Edt2Bo2: 0x prefix without its digits") << "Edt2Bo2"
                                                               << "0x10"
                                                               << "0x" << reports(notAnInteger("0x"));
        QTest::newRow("Edt2Bo3: x hexadecimal bonus") << "Edt2Bo3"
                                                      << "x7FFFFFFF"
                                                      << "x7" << converts("7678", "4");

        // Signs.
        QTest::newRow("Edt2Xp1: plus sign") << "Edt2Xp1"
                                            << "+5"
                                            << "+5" << converts("4001", "3");
        // Reading succeeds and the value is refused, hence the experience message. A negative
        // bonus is accepted, as the row for Edt2Bo2 shows.
        QTest::newRow("Edt2Xp2: negative XP") << "Edt2Xp2"
                                              << "-5"
                                              << "-5" << reports(notAnXp("-5"));
        // Zero XP is a valid entry: Ladrão adds nothing and the total is 3750 + 3000 = 6750.
        QTest::newRow("Edt2Xp3: minus zero") << "Edt2Xp3"
                                             << "-0"
                                             << "-0" << converts("6750", "4");
        QTest::newRow("Edt2Bo1: plus sign bonus") << "Edt2Bo1"
                                                  << "+5"
                                                  << "+5" << converts("7561", "4");
        // Minus 5 percent of Mago's 3000 is 150 in the character's favour: 7749 + 150 = 7899.
        QTest::newRow("Edt2Bo2: negative bonus adds experience") << "Edt2Bo2"
                                                                 << "-5"
                                                                 << "-5" << converts("7899", "4");
        QTest::newRow("Edt2Bo3: minus zero bonus") << "Edt2Bo3"
                                                   << "-0"
                                                   << "-0" << converts("7749", "4");

        // Blanks: only leading spaces are allowed.
        QTest::newRow("Edt2Xp1: leading blank") << "Edt2Xp1"
                                                << " 5"
                                                << " 5" << converts("4001", "3");
        QTest::newRow("Edt2Xp2: trailing blank") << "Edt2Xp2"
                                                 << "5 "
                                                 << "5 " << reports(notAnInteger("5 "));
        QTest::newRow("Edt2Xp3: only blanks") << "Edt2Xp3"
                                              << "  "
                                              << "  " << reports(notAnInteger("  "));
        QTest::newRow("Edt2Bo1: leading blank bonus") << "Edt2Bo1"
                                                      << " 5"
                                                      << " 5" << converts("7561", "4");
        QTest::newRow("Edt2Bo2: trailing blank bonus") << "Edt2Bo2"
                                                       << "5 "
                                                       << "5 " << reports(notAnInteger("5 "));
        QTest::newRow("Edt2Bo3: three blanks keep two") << "Edt2Bo3"
                                                        << "   "
                                                        << "  " << reports(notAnInteger("  "));

        // Digits and numerals of other scripts are not digits here.
        QTest::newRow("Edt2Xp1: Arabic-Indic digits") << "Edt2Xp1"
                                                      << "١٢"
                                                      << "١٢" << reports(notAnInteger("١٢"));
        QTest::newRow("Edt2Xp2: Cyrillic word") << "Edt2Xp2"
                                                << "пять"
                                                << "пять" << reports(notAnInteger("пять"));
        QTest::newRow("Edt2Xp3: CJK numerals") << "Edt2Xp3"
                                               << "五千"
                                               << "五千" << reports(notAnInteger("五千"));
        QTest::newRow("Edt2Bo2: Cyrillic word keeps two letters") << "Edt2Bo2"
                                                                  << "пять"
                                                                  << "пя" << reports(notAnInteger("пя"));

        // An emoji is one character as the user sees it, whatever it takes in UTF-16.
        QTest::newRow("Edt2Xp1: five emoji all fit") << "Edt2Xp1"
                                                     << "😀😀😀😀😀"
                                                     << "😀😀😀😀😀" << reports(notAnInteger("😀😀😀😀😀"));
        // Nine characters, but ten UTF-16 units. The cut must fall before the emoji and not inside
        // its surrogate pair.
        QTest::newRow("Edt2Xp2: an emoji past the eighth character is dropped whole")
            << "Edt2Xp2"
            << "12345678😀"
            << "12345678" << convertsWithALevel20Class("194749");
        // Eight characters take nine UTF-16 units here. A limit counted in units would keep half
        // of the pair.
        QTest::newRow("Edt2Xp3: an emoji as the eighth character stays whole")
            << "Edt2Xp3"
            << "1234567😀"
            << "1234567😀" << reports(notAnInteger("1234567😀"));
        // Two characters in three UTF-16 units, so even the short bonus field must hold more units
        // than its limit of two.
        QTest::newRow("Edt2Bo1: a digit and an emoji fit the bonus") << "Edt2Bo1"
                                                                     << "5😀"
                                                                     << "5😀" << reports(notAnInteger("5😀"));
        QTest::newRow("Edt2Bo3: one emoji fills the bonus") << "Edt2Bo3"
                                                            << "😀"
                                                            << "😀" << reports(notAnInteger("😀"));

        // Control characters are kept as they are.
        QTest::newRow("Edt2Xp1: tab between digits") << "Edt2Xp1"
                                                     << "5\t0"
                                                     << "5\t0" << reports(notAnInteger("5\t0"));
        QTest::newRow("Edt2Xp2: newline between digits") << "Edt2Xp2"
                                                         << "5\n0"
                                                         << "5\n0" << reports(notAnInteger("5\n0"));
        QTest::newRow("Edt2Xp3: leading tab is no blank") << "Edt2Xp3"
                                                          << "\t5"
                                                          << "\t5" << reports(notAnInteger("\t5"));
        {
            // Built as a QString, which carries its own length, so the NUL and the digit after it
            // reach the field. The message must quote both as well.
            const QString withNul = QStringLiteral("5") + kNul + QStringLiteral("0");
            QTest::newRow("Edt2Xp3: NUL between digits")
                << "Edt2Xp3" << withNul << withNul << reports(notAnInteger(withNul));
        }
        {
            const QString withNul = kNul + QStringLiteral("5");
            QTest::newRow("Edt2Bo1: leading NUL") << "Edt2Bo1" << withNul << withNul << reports(notAnInteger(withNul));
        }
        QTest::newRow("Edt2Bo2: tab after the digit, the rest cut") << "Edt2Bo2"
                                                                    << "5\t0"
                                                                    << "5\t" << reports(notAnInteger("5\t"));
        // Carriage return and line feed count together, so the digit and the line end fill the two
        // places and nothing is cut.
        QTest::newRow("Edt2Bo3: a line end is one character") << "Edt2Bo3"
                                                              << "5\r\n"
                                                              << "5\r\n"
                                                              << reports(notAnInteger("5\r\n"));

        // Past the 32-bit range: the cut decides what is read.
        QTest::newRow("Edt2Xp1: eleven nines keep eight") << "Edt2Xp1"
                                                          << "99999999999"
                                                          << "99999999" << convertsWithALevel20Class("193999");
        // The minus sign takes one of the eight places. The remaining -2147483 fits 32 bits
        // easily, so the refusal is for a negative XP and not for an unreadable number.
        QTest::newRow("Edt2Xp2: below the 32-bit range keeps a negative XP")
            << "Edt2Xp2"
            << "-2147483649"
            << "-2147483" << reports(notAnXp("-2147483"));
        QTest::newRow("Edt2Xp3: two to the 32 keeps eight digits") << "Edt2Xp3"
                                                                   << "4294967296"
                                                                   << "42949672" << convertsWithALevel20Class("196750");
        // A 99 percent bonus is still accepted. Guerreiro and Ladrão give 4749 and Mago's share
        // shrinks to 31, which makes 4780.
        QTest::newRow("Edt2Bo2: eleven nines keep a 99 percent bonus") << "Edt2Bo2"
                                                                       << "99999999999"
                                                                       << "99" << converts("4780", "3");

        // Pasting nothing over the selection empties the field.
        QTest::newRow("Edt2Xp2: empty clipboard") << "Edt2Xp2"
                                                  << ""
                                                  << "" << asksToFillEveryField();
        // A bonus field left empty is not taken as zero: it is asked for just as an XP is.
        QTest::newRow("Edt2Bo3: empty clipboard") << "Edt2Bo3"
                                                  << ""
                                                  << "" << asksToFillEveryField();
    }

    void pastedText()
    {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, landed);
        QFETCH(Outcome, outcome);
        fillCleanCharacter(*window_);
        auto* target = window_->findChild<QLineEdit*>(field);
        QVERIFY(target);

        pasteInto(target, pasted);
        // Checked before Convert is clicked, so a failure here points to the field's cut and one
        // further down to the reading or the sum.
        QCOMPARE(target->text(), landed);
        clickConvert(*window_);
        // take also empties the watcher's list. The second take below relies on that, since it
        // expects no box even after a row that met one.
        QCOMPARE(modals_->take(), outcome.boxes);
        QCOMPARE(window_->field(Component::Edt3Xp)->text(), outcome.xp);
        QCOMPARE(window_->field(Component::Edt3Niv)->text(), outcome.level);
        // The running totals must be back at zero whether the conversion succeeded or stopped at
        // an error halfway.
        QCOMPARE(window_->conversionState().XPTotal, 0);
        QCOMPARE(window_->conversionState().NivelTotal, 0);

        // Whatever happened, the next command starts clean.
        typeInto(target, kCleanText.value(field));
        // Only the pasted field was typed again, so reaching 7749 also proves that the first
        // conversion left the other fields and the choices alone.
        clickConvert(*window_);
        QCOMPARE(modals_->take(), QStringList());
        QCOMPARE(window_->field(Component::Edt3Xp)->text(), kCleanXp);
        QCOMPARE(window_->field(Component::Edt3Niv)->text(), kCleanLevel);
        QCOMPARE(window_->conversionState().XPTotal, 0);
        QCOMPARE(window_->conversionState().NivelTotal, 0);
    }

    // The table every face is held to: what a field keeps of a text pasted over its whole text.
    void sharedTableOfPastedTexts_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        // fromStdString decodes UTF-8 and goes by the string's length, so a NUL inside a row would
        // come through whole.
        for (const PastedText& row : readPastedTexts()) {
            QTest::newRow(row.name.c_str()) << QString::fromStdString(row.field) << QString::fromStdString(row.pasted)
                                            << QString::fromStdString(row.kept);
        }
    }

    void sharedTableOfPastedTexts()
    {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        // The table names kinds of field, not components: xp stands for the first XP field, and
        // any other name is taken as the first bonus field.
        const Component name = field == QLatin1String("xp") ? Component::Edt2Xp1 : Component::Edt2Bo1;
        pasteInto(window_->field(name), pasted);
        QCOMPARE(window_->field(name)->text(), kept);
        // The form keeps its own text for the component, in UTF-8. It must match what the widget
        // shows, since a cut made on one side only would let the two drift apart.
        QCOMPARE(QString::fromStdString(window_->form().text(name)), kept);
    }

private:
    std::unique_ptr<TFrmPrincipal> window_;
    std::unique_ptr<ModalWatcher> modals_;
};

#include "window_test_main.h"
VEROLUNE_WINDOW_TEST_MAIN(HostilePasteTest)
#include "hostile_paste_test.moc"
