// Thousands of random user actions on the main window. After every Convert the window must show
// exactly what the engine makes of the same field texts, and its totals must be back at zero. The
// run must reach every outcome of Convert at least once: a result, the notice, an error report and
// the level-20 box. VEROLUNE_SOAK_SEED and VEROLUNE_SOAK_ACTIONS replay or lengthen a run.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "UntPrincipal.h"
#include "class_list.h"
#include "converter.h"
#include "flat_button.h"
#include "integer_text.h"
#include "main_window_driver.h"
#include "modal_watcher.h"
#include "random_paste_text.h"
#include "recording_view.h"
#include "startup.h"

using verolune::Component;

using namespace MainWindowDriver;
using RandomPasteText::between;

namespace {

// A fixed default makes a plain run repeat the same random draws each time, so a failure can be
// met again without setting anything.
constexpr unsigned kDefaultSeed = 20261216;

// A few seconds, in the sanitizer build too.
constexpr int kDefaultActions = 3000;

// An unset variable reads as an empty string, which toUInt() rejects, so the default applies. Text
// that is not an unsigned number, such as "-1", does the same, while "0" is accepted as a seed.
unsigned seedToUse()
{
    bool ok = false;
    const unsigned seed = qEnvironmentVariable("VEROLUNE_SOAK_SEED").toUInt(&ok);
    return ok ? seed : kDefaultSeed;
}

// Zero and negative counts fall back to the default too, since such a run would do nothing.
int actionsToRun()
{
    bool ok = false;
    const int actions = qEnvironmentVariable("VEROLUNE_SOAK_ACTIONS").toInt(&ok);
    return ok && actions > 0 ? actions : kDefaultActions;
}

// The size is passed along because a string_view need not end in a null character.
QString fromEngine(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// These need not add up: a level-20 box does not stop a Convert from counting as a result, so
// level20Boxes is kept apart from the other outcomes.
struct Figures {
    int converts = 0;
    int results = 0;
    int notices = 0;
    int errors = 0;
    int level20Boxes = 0;
};

// What the engine makes of the window's texts as they stand: the boxes it would raise, in order,
// and the result fields it would leave.
struct Expectation {
    QStringList boxes;
    // Both result texts start from what the window shows before the click, so a Convert that
    // leaves them alone is expected to leave them unchanged.
    QString xp;
    QString level;
};

// Each act() draws an action, logs it and performs it through the window's widgets; Convert also
// compares the window with the engine. All draws come from one generator in sequence, so adding,
// removing or reordering a draw changes every later action of a given seed. The window and the
// watcher are held by reference and must outlive this object.
class Soak final {
public:
    Soak(TFrmPrincipal& window, ModalWatcher& modals, unsigned seed)
        : window_(window)
        , modals_(modals)
        , random_(seed)
    {
    }

    // One random action; a description of what went wrong, or nothing.
    QString act()
    {
        // The enumerators and the weights must stay in the same order, as the drawn index selects
        // the case. The weights are relative and sum to 98, so Convert comes up 17 times in 98:
        // about 520 times in the default 3000 actions.
        enum Action { Type, Class, ListKey, Keys, Number, Paste, Clear, Convert };
        static const std::vector<double> weights{6, 18, 7, 16, 14, 18, 2, 17};
        std::discrete_distribution<int> choose(weights.begin(), weights.end());
        QString problem;
        switch (choose(random_)) {
        case Type:
            chooseType();
            break;
        case Class:
            chooseAClass();
            break;
        case ListKey:
            pressAListKey();
            break;
        case Keys:
            typeKeys();
            break;
        case Number:
            typeANumber();
            break;
        case Paste:
            pasteText();
            break;
        case Clear:
            log(QStringLiteral("Limpar"));
            QTest::mouseClick(window_.component(Component::BtnLimpar), Qt::LeftButton);
            break;
        default:
            problem = convertAndCompare();
            break;
        }
        // The program's event loop runs between a user's actions.
        QCoreApplication::processEvents();
        // Convert collects its own boxes before it returns, so one found here was raised by
        // another action or by the events just processed. When a problem is already known the run
        // ends anyway, and this check is skipped.
        if (problem.isEmpty()) {
            const QStringList strayBoxes = modals_.take();
            if (!strayBoxes.isEmpty()) {
                problem = QStringLiteral("boxes outside Convert: ") + strayBoxes.join(QStringLiteral(" | "));
            }
        }
        return problem;
    }

    const Figures& figures() const { return figures_; }
    // The separator indents each action to line up under the heading in the failure message.
    QString recentActions() const { return recent_.join(QStringLiteral("\n    ")); }

private:
    void log(const QString& action)
    {
        // Keeps the last 15 actions; the sixteenth pushes out the oldest.
        recent_ << action;
        if (recent_.size() > 15) {
            recent_.removeFirst();
        }
    }

    // Picks evenly among the enabled widgets. At least one must be enabled, or there would be no
    // index to draw; the first row meets this, being enabled even for a single class.
    template <typename Widget, std::size_t N> Widget* anyEnabled(const std::array<Widget*, N>& widgets)
    {
        std::vector<Widget*> enabled;
        for (Widget* widget : widgets) {
            if (widget->isEnabled()) {
                enabled.push_back(widget);
            }
        }
        return enabled[between(random_, 0, static_cast<int>(enabled.size()) - 1)];
    }

    // Mostly the first enabled one left empty, as a user fills in what the notice asked for.
    template <typename Widget, std::size_t N, typename Text>
    Widget* anEmptyOrAnyEnabled(const std::array<Widget*, N>& widgets, Text text)
    {
        // Two draws in three look for an empty widget, in array order. If none is empty, or on the
        // third draw, the choice is even among all enabled ones. std::invoke lets the caller name
        // the getter as a member function pointer, so lists and fields share this code.
        if (between(random_, 0, 2) > 0) {
            for (Widget* widget : widgets) {
                if (widget->isEnabled() && std::invoke(text, widget).isEmpty()) {
                    return widget;
                }
            }
        }
        return anyEnabled(widgets);
    }

    // The lists come in row order, which engineExpectation() relies on when it pairs them with the
    // fields by index.
    std::array<ClassList*, verolune::kRowCount> lists() const
    {
        return {window_.list(Component::CB2Cla1), window_.list(Component::CB2Cla2), window_.list(Component::CB2Cla3)};
    }

    // An even draw between the Xp and the Bo fields, then an even one among those enabled.
    QLineEdit* anEnabledNumberField()
    {
        if (between(random_, 0, 1) == 0) {
            return anyEnabled(std::array{window_.field(Component::Edt2Xp1), window_.field(Component::Edt2Xp2),
                window_.field(Component::Edt2Xp3)});
        }
        return anyEnabled(std::array{
            window_.field(Component::Edt2Bo1), window_.field(Component::Edt2Bo2), window_.field(Component::Edt2Bo3)});
    }

    void chooseType()
    {
        const int type = between(random_, 0, 2);
        log(QStringLiteral("type %1").arg(type));
        // The qualified name reaches the driver's function; unqualified, the member of the same
        // name would hide it.
        MainWindowDriver::chooseType(window_, type);
    }

    void chooseAClass()
    {
        ClassList* list = anEmptyOrAnyEnabled(lists(), &QComboBox::currentText);
        // A list may have no items, as the third has in a new window. The action then does nothing
        // and leaves no line in the log.
        if (list->count() == 0) {
            return;
        }
        const QString name = list->itemText(between(random_, 0, list->count() - 1));
        log(QStringLiteral("%1: choose %2").arg(list->objectName(), name));
        chooseClass(list, name);
    }

    void pressAListKey()
    {
        ClassList* list = anyEnabled(lists());
        list->setFocus();
        static const std::array keys{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End,
            Qt::Key_Backspace, Qt::Key_Return};
        // One draw in three sends a letter, the others a navigation or editing key. Eight of the
        // letters begin a class name; x and z begin none, so a key without a match is tried as
        // well.
        if (between(random_, 0, 2) == 0) {
            const char letter = static_cast<char>(RandomPasteText::oneOf(random_, u"bcdglmprxz").unicode());
            log(QStringLiteral("%1: key %2").arg(list->objectName(), QString(QLatin1Char(letter))));
            QTest::keyClick(list, letter);
        } else {
            const Qt::Key key = keys[between(random_, 0, static_cast<int>(keys.size()) - 1)];
            log(QStringLiteral("%1: key 0x%2").arg(list->objectName()).arg(static_cast<int>(key), 0, 16));
            QTest::keyClick(list, key);
        }
    }

    // Keys as they come: mostly digits, with letters, signs, Backspace and Enter among them.
    void typeKeys()
    {
        QLineEdit* field = anEnabledNumberField();
        field->setFocus();
        QString typed;
        // With everything selected, the first character typed replaces the old text; otherwise the
        // keys act at the cursor, on what the field already holds.
        if (between(random_, 0, 2) == 0) {
            field->selectAll();
            typed += QStringLiteral("[all]");
        }
        const int count = between(random_, 1, 6);
        for (int index = 0; index < count; ++index) {
            // Ten equal kinds: one each for Backspace, Enter and an odd character, and the
            // remaining seven for a digit.
            const int kind = between(random_, 0, 9);
            if (kind == 0) {
                typed += QStringLiteral("[bs]");
                QTest::keyClick(field, Qt::Key_Backspace);
            } else if (kind == 1) {
                typed += QStringLiteral("[enter]");
                QTest::keyClick(field, Qt::Key_Return);
            } else if (kind == 2) {
                const QChar character = RandomPasteText::oneOf(random_, u"aZ$x- +.");
                // The log records the keys sent, not what the field made of them, so a refused
                // character appears there too.
                typed += character;
                QTest::keyClick(field, static_cast<char>(character.unicode()));
            } else {
                const char digit = static_cast<char>('0' + between(random_, 0, 9));
                typed += QLatin1Char(digit);
                QTest::keyClick(field, digit);
            }
        }
        log(QStringLiteral("%1: keys %2").arg(field->objectName(), typed));
    }

    // What most users do: replace the field by a plausible value.
    void typeANumber()
    {
        // The array runs row by row, so the search for an empty field completes one row before it
        // moves to the next.
        QLineEdit* field
            = anEmptyOrAnyEnabled(std::array{window_.field(Component::Edt2Xp1), window_.field(Component::Edt2Bo1),
                                      window_.field(Component::Edt2Xp2), window_.field(Component::Edt2Bo2),
                                      window_.field(Component::Edt2Xp3), window_.field(Component::Edt2Bo3)},
                &QLineEdit::text);
        // The field's length limit tells the two sorts apart: one with room for more than two
        // characters gets up to 4000000, the others at most 25.
        const bool xp = field->maxLength() > 2;
        const QString value = QString::number(xp ? between(random_, 0, 4'000'000) : between(random_, 0, 25));
        log(QStringLiteral("%1: type %2").arg(field->objectName(), value));
        typeInto(field, value);
    }

    void pasteText()
    {
        QLineEdit* field = anEnabledNumberField();
        const QString text = RandomPasteText::generate(random_);
        // The text is escaped for the log only; the field receives it raw. Line breaks and control
        // characters would otherwise garble the list of recent actions, and a run of 3000 digits
        // would swamp it.
        log(QStringLiteral("%1: paste \"%2\"").arg(field->objectName(), RandomPasteText::escaped(text)));
        pasteInto(field, text);
    }

    // Runs the real engine on a recording view filled with the window's current texts, then words
    // each outcome as the watcher would report the box. It must run before the click, which may
    // change the result fields it copies.
    Expectation engineExpectation()
    {
        verolune::testing::RecordingView view;
        view.type = window_.typeItems()->checkedId();
        const std::array xps{
            window_.field(Component::Edt2Xp1), window_.field(Component::Edt2Xp2), window_.field(Component::Edt2Xp3)};
        const std::array bonuses{
            window_.field(Component::Edt2Bo1), window_.field(Component::Edt2Bo2), window_.field(Component::Edt2Bo3)};
        for (int row = 0; row < verolune::kRowCount; ++row) {
            view.rows.at(row) = {lists().at(row)->currentText().toStdString(), xps.at(row)->text().toStdString(),
                bonuses.at(row)->text().toStdString()};
        }
        // The old results go in as well, because a conversion that ends early may leave them
        // standing.
        view.resultXp = window_.field(Component::Edt3Xp)->text().toStdString();
        view.resultLevel = window_.field(Component::Edt3Niv)->text().toStdString();

        // The error is kept rather than passed on, so that whatever the engine recorded before it
        // failed is still part of the expectation.
        std::optional<QString> error;
        verolune::Converter converter(view);
        try {
            converter.convert();
        } catch (const verolune::ConversionError& failure) {
            error = QString::fromStdString(verolune::errorReportText(failure.message()));
        }

        Expectation expected;
        // The order matters, since the lists are compared item by item: level-20 messages first,
        // then notices, then the error report.
        for (const std::string& message : view.level20Messages) {
            expected.boxes << ModalBoxes::information(QStringLiteral("Information"), fromEngine(message));
        }
        for (int notice = 0; notice < view.notices; ++notice) {
            expected.boxes << ModalBoxes::notice(fromEngine(verolune::kNoticeText));
        }
        if (error) {
            expected.boxes << ModalBoxes::errorReport(QStringLiteral("Verolune"), *error);
        }
        expected.xp = QString::fromStdString(view.resultXp);
        expected.level = QString::fromStdString(view.resultLevel);
        return expected;
    }

    // The expectation is taken first, then the click, then the boxes it raised. All differences
    // are joined into one text, so a failure shows boxes, fields and totals together; an empty
    // text means full agreement.
    QString convertAndCompare()
    {
        log(QStringLiteral("Converter"));
        const Expectation expected = engineExpectation();
        clickConvert(window_);
        const QStringList boxes = modals_.take();
        count(boxes);

        QStringList problems;
        if (boxes != expected.boxes) {
            // Passing both texts to a single arg() call fills them in one pass, so a percent sign
            // within a box's text is not taken for a place marker.
            problems << QStringLiteral("boxes [%1], engine [%2]")
                            .arg(boxes.join(QStringLiteral(" | ")), expected.boxes.join(QStringLiteral(" | ")));
        }
        if (window_.field(Component::Edt3Xp)->text() != expected.xp
            || window_.field(Component::Edt3Niv)->text() != expected.level) {
            problems << QStringLiteral("result XP \"%1\" level \"%2\", engine XP \"%3\" level \"%4\"")
                            .arg(window_.field(Component::Edt3Xp)->text(), window_.field(Component::Edt3Niv)->text(),
                                expected.xp, expected.level);
        }
        // Checked after every outcome, notices and errors included, not just after a result.
        const verolune::ConversionState& state = window_.conversionState();
        if (state.XPTotal != 0 || state.NivelTotal != 0) {
            problems << QStringLiteral("totals left at XP %1, level %2").arg(state.XPTotal).arg(state.NivelTotal);
        }
        return problems.join(QStringLiteral("; "));
    }

    // A box is sorted by how its description begins, using the same wording with an empty message
    // as the prefix; one that matches neither prefix counts as an error. A Convert that raises a
    // single level-20 box adds one to converts, level20Boxes and results.
    void count(const QStringList& boxes)
    {
        ++figures_.converts;
        bool failed = false;
        for (const QString& box : boxes) {
            if (box.startsWith(ModalBoxes::information(QStringLiteral("Information"), {}))) {
                ++figures_.level20Boxes;
            } else if (box.startsWith(ModalBoxes::notice({}))) {
                ++figures_.notices;
                failed = true;
            } else {
                ++figures_.errors;
                failed = true;
            }
        }
        if (!failed) {
            ++figures_.results;
        }
    }

    TFrmPrincipal& window_;
    ModalWatcher& modals_;
    // The generator's sequence is set by the C++ standard, but the distributions' use of it is
    // not, so a seed replays a run only with the same standard library.
    std::mt19937 random_;
    Figures figures_;
    QStringList recent_;
};

} // namespace

class SoakTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Startup::prepare(*qApp); }

    void randomUserActionsAgreeWithTheEngine()
    {
        const unsigned seed = seedToUse();
        const int actions = actionsToRun();
        // Printed before the first action, so the seed is known even if the run crashes.
        qInfo("soak: seed %u, %d actions (VEROLUNE_SOAK_SEED, VEROLUNE_SOAK_ACTIONS)", seed, actions);

        TFrmPrincipal window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ModalWatcher modals;
        Soak soak(window, modals, seed);
        QElapsedTimer clock;
        clock.start();
        for (int action = 0; action < actions; ++action) {
            const QString problem = soak.act();
            // A failed QVERIFY2 in a driver helper returns from that helper only, so act() may
            // report no problem; currentTestFailed() stops the run at that action.
            if (!problem.isEmpty() || QTest::currentTestFailed()) {
                // Actions count from 0, so the replay needs one more than the failing index: a
                // failure at action 41 is reached with 42 actions.
                QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3\n  replay: VEROLUNE_SOAK_SEED=%1 "
                                                "VEROLUNE_SOAK_ACTIONS=%4\n  last actions:\n    %5")
                                     .arg(seed)
                                     .arg(action)
                                     .arg(problem)
                                     .arg(action + 1)
                                     .arg(soak.recentActions())));
            }
        }
        const Figures& figures = soak.figures();
        qInfo("soak: %d actions, %d converts (%d results, %d notices, %d errors), %d level-20 boxes, %lld ms", actions,
            figures.converts, figures.results, figures.notices, figures.errors, figures.level20Boxes,
            static_cast<long long>(clock.elapsed()));
        // A run that never reached an outcome would agree with the engine without testing it: a
        // broken class list, say, makes every Convert a notice in the window and the engine alike.
        QVERIFY2(figures.results > 0, "no Convert gave a result");
        QVERIFY2(figures.notices > 0, "no Convert showed the notice");
        QVERIFY2(figures.errors > 0, "no Convert showed an error report");
        QVERIFY2(figures.level20Boxes > 0, "no Convert showed the level-20 box");
    }
};

#include "window_test_main.h"
VEROLUNE_WINDOW_TEST_MAIN(SoakTest)
#include "soak_test.moc"
