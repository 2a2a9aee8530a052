// The help pages' figures, each worked out by the engine: the worked example, the level-20 example
// and the third-edition table; the English pages' figures the same as the Portuguese ones', and
// the messages both quote the program's own, in their language.
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QMultiHash>
#include <QRegularExpression>
#include <QTest>
#include <cstdint>
#include <string>
#include <utility>

#include "class_arithmetic.h"
#include "converter.h"
#include "recording_view.h"
#include "startup.h"
#include "translation.h"
#include "xp_tables.h"

namespace {

// The name may carry a folder, as in en/conversao.html. A page that can't be opened gives an empty
// string and no failure here, so the callers have to check sizes or emptiness before trusting a
// comparison.
QString pageText(const QString& name)
{
    QFile file(QStringLiteral(":/help/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// The texts of the page's <span class="..."> marks, by class.
QMultiHash<QString, QString> markedValues(const QString& html, const QString& prefix)
{
    // A multi-hash, because a page may repeat a figure: each occurrence is kept under its full
    // class name, prefix included.
    QMultiHash<QString, QString> values;
    // Group 1 is the class and group 2 the text. The text ends at the first "<", so a span with
    // further markup inside it, or with another attribute beside the class, is not picked up.
    static const QRegularExpression mark(QStringLiteral(R"re(<span class="([a-z0-9-]+)">([^<]*)</span>)re"));
    for (const auto& match : mark.globalMatch(html)) {
        if (match.captured(1).startsWith(prefix)) {
            values.insert(match.captured(1), match.captured(2));
        }
    }
    return values;
}

// Every mark of the class says the same, and it is what the engine gives.
void verifyMarks(const QMultiHash<QString, QString>& marks, const QString& name, const QString& expected)
{
    const QStringList values = marks.values(name);
    // Without this check a figure missing from the page would pass, since the loop below would
    // have nothing to compare. A failure returns from this helper only, so the calling test goes
    // on to its next figure.
    QVERIFY2(!values.isEmpty(), qPrintable(name));
    for (const QString& value : values) {
        QCOMPARE(value, expected);
    }
}

// Writes bare digits with no thousands separator, so the pages have to write the figures compared
// with it the same way: 15000, not 15.000.
QString number(std::int64_t value)
{
    return QString::number(value);
}

// A string_view need not end in a null character, so its length is passed along with its data.
QString qString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The program's messages as the pages quote them, in the pages' order: each one marked as a
// message, and the headings of the messages page.
QStringList quotedMessages(const QString& folder)
{
    static const QRegularExpression message(QStringLiteral("<span class=\"message\">([^<]*)</span>"));
    static const QRegularExpression heading(QStringLiteral("<h2 id=\"[^\"]*\">([^<]*)</h2>"));
    QStringList quoted;
    const QStringList pages{QStringLiteral("inicio.html"), QStringLiteral("personagem.html"),
        QStringLiteral("botoes.html"), QStringLiteral("teclado.html"), QStringLiteral("conversao.html"),
        QStringLiteral("mensagens.html")};
    // The order matters, because the two languages' lists are later compared position by position:
    // pages in the order above, quotes in the order of the text, and the headings of
    // mensagens.html after that page's own quotes.
    for (const QString& page : pages) {
        const QString html = pageText(folder + page);
        for (const auto& match : message.globalMatch(html)) {
            // Joins a message that the HTML source breaks over two lines, so that it compares
            // equal to the one-line text of the catalogue.
            quoted.append(match.captured(1).simplified());
        }
        if (page == QLatin1String("mensagens.html")) {
            for (const auto& match : heading.globalMatch(html)) {
                quoted.append(match.captured(1).simplified());
            }
        }
    }
    return quoted;
}

} // namespace

// The Portuguese page is the reference: its inputs are fed to the engine and its results compared
// with what comes back. The English page is then compared with the Portuguese one, so a wrong
// figure common to both is caught by the engine tests.
class HelpPagesTest final : public QObject {
    Q_OBJECT

private slots:
    // Registers the help pages' resources.
    void initTestCase() { Startup::prepare(*qApp); }

    void workedExampleIsWhatTheEngineGives()
    {
        const auto marks = markedValues(pageText(QStringLiteral("conversao.html")), QStringLiteral("example-"));
        const QStringList className = marks.values(QStringLiteral("example-class"));
        const QStringList xp = marks.values(QStringLiteral("example-xp"));
        const QStringList bonus = marks.values(QStringLiteral("example-bonus"));
        // The example's inputs come from the page itself, so each has to be marked exactly once.
        // These checks also guard the calls to first() below, which need a list that is not empty.
        QCOMPARE(className.size(), 1);
        QCOMPARE(xp.size(), 1);
        QCOMPARE(bonus.size(), 1);

        verolune::testing::RecordingView view;
        view.rows[0] = {className.first().toStdString(), xp.first().toStdString(), bonus.first().toStdString()};
        verolune::Converter converter(view);
        const int level = converter.ChecaClasse(0);
        // The bracket's limits are read from the converter's state right after ChecaClasse(0) and
        // copied, so the values checked below are the ones that go with this level, whatever
        // convert() does to the state.
        const auto [xpMin, xpMax] = std::pair(converter.state().XPMin, converter.state().XPMax);
        const auto effective = verolune::effectiveXp(xp.first().toInt(), bonus.first().toInt());
        QVERIFY(effective);
        const auto fraction = verolune::bracketFraction(*effective, xpMin, xpMax);
        QVERIFY(fraction);
        converter.convert();

        verifyMarks(marks, QStringLiteral("example-level"), number(level));
        // The level is checked twice, as the number ChecaClasse returned and as the text convert()
        // put in the view, so the page agrees with both routes.
        verifyMarks(marks, QStringLiteral("example-level"), QString::fromStdString(view.resultLevel));
        verifyMarks(marks, QStringLiteral("example-min"), number(xpMin));
        verifyMarks(marks, QStringLiteral("example-max"), number(xpMax));
        verifyMarks(marks, QStringLiteral("example-effective"), number(*effective));
        // The Portuguese page writes decimals with a comma and up to 15 significant digits: one
        // half would have to read 0,5.
        verifyMarks(marks, QStringLiteral("example-fraction"),
            QLocale(QLocale::Portuguese, QLocale::Brazil).toString(*fraction, 'g', 15));
        // The table counts from zero, so level 5 starts at entry 4 and ends at entry 5. Reading
        // at(level) needs an entry after the example's own, which keeps the example below the
        // table's last level.
        verifyMarks(marks, QStringLiteral("example-min3"), number(verolune::TabXP3rd.at(level - 1)));
        verifyMarks(marks, QStringLiteral("example-max3"), number(verolune::TabXP3rd.at(level)));
        verifyMarks(marks, QStringLiteral("example-width3"),
            number(verolune::TabXP3rd.at(level) - verolune::TabXP3rd.at(level - 1)));
        verifyMarks(marks, QStringLiteral("example-result"), QString::fromStdString(view.resultXp));
        QVERIFY(view.level20Messages.empty());
        QCOMPARE(view.notices, 0);
    }

    void level20ExampleIsWhatTheEngineGives()
    {
        const auto marks = markedValues(pageText(QStringLiteral("conversao.html")), QStringLiteral("level20-"));
        // Gives an empty string when the mark is absent or repeated, so an ambiguous figure is
        // never used as input.
        const auto single = [&marks](const char* name) {
            const QStringList values = marks.values(QLatin1String(name));
            return values.size() == 1 ? values.first().toStdString() : std::string();
        };
        verolune::testing::RecordingView dual;
        dual.type = 1;
        dual.rows[0] = {single("level20-class1"), single("level20-xp1")};
        dual.rows[1] = {single("level20-class2"), single("level20-xp2")};
        verolune::Converter(dual).convert();
        QCOMPARE(dual.notices, 0);
        QCOMPARE(dual.level20Messages.size(), std::size_t{1});
        verifyMarks(marks, QStringLiteral("level20-total"), QString::fromStdString(dual.resultXp));
        verifyMarks(marks, QStringLiteral("level20-level"), QString::fromStdString(dual.resultLevel));

        verolune::testing::RecordingView second;
        // The second class is converted again by itself, in the first row and with the view's
        // default type, to obtain its own share of the total, which the page quotes separately.
        second.rows[0] = dual.rows[1];
        verolune::Converter(second).convert();
        verifyMarks(marks, QStringLiteral("level20-part2"), QString::fromStdString(second.resultXp));
    }

    // Every marked figure and the table, in the English page as in the Portuguese one (checked
    // above against the engine), a decimal written with a point; the class names are translated.
    void englishFiguresAreThePortuguese()
    {
        const QString portuguese = pageText(QStringLiteral("conversao.html"));
        const QString englishPage = pageText(QStringLiteral("en/conversao.html"));
        QVERIFY(!englishPage.isEmpty());
        // A match is either a marked figure, with its class in group 1 and text in group 2, or a
        // table cell, with its digits in group 3 and group 1 left empty.
        static const QRegularExpression figure(QStringLiteral(
            R"re(<span class="((?:example|level20)-[a-z0-9-]+)">([^<]*)</span>|<td class="t3-[a-z]+">(\d+)</td>)re"));
        static const QRegularExpression classMark(QStringLiteral("^(example-class|level20-class[0-9])$"));
        // A class name, as the English page must give it.
        const auto english = [](const QString& name) {
            return qString(verolune::design::translated(name.toStdString(), verolune::design::Language::English));
        };
        const auto figures = [](const QString& html, const QLocale& locale, auto className) {
            QStringList figures;
            for (const auto& match : figure.globalMatch(html)) {
                const QString mark = match.captured(1);
                if (classMark.match(mark).hasMatch()) {
                    figures.append(mark + QLatin1Char(' ') + className(match.captured(2)));
                    continue;
                }
                const QString text = mark.isEmpty() ? match.captured(3) : match.captured(2);
                bool isNumber = false;
                // Each number is read by its own page's locale and written back in one neutral
                // form, so 0,25 in Portuguese and 0.25 in English both become 0.25. Text that is
                // no number is compared as it stands.
                const double value = locale.toDouble(text, &isNumber);
                figures.append(mark + QLatin1Char(' ') + (isNumber ? QString::number(value, 'g', 15) : text));
            }
            return figures;
        };
        const QStringList portugueseFigures
            = figures(portuguese, QLocale(QLocale::Portuguese, QLocale::Brazil), english);
        // Two empty lists would compare equal, so this makes sure the expression really found the
        // examples and the table.
        QVERIFY(portugueseFigures.size() > 40);
        QCOMPARE(figures(englishPage, QLocale(QLocale::English, QLocale::UnitedStates),
                     [](const QString& name) { return name; }),
            portugueseFigures);
    }

    // Each message a Portuguese page quotes is one the program shows ("…" for the value it names,
    // a full stop of the page's own allowed), and the English page quotes its English text.
    void quotedMessagesAreTheProgramsInEachLanguage()
    {
        const QStringList portuguese = quotedMessages(QString());
        const QStringList english = quotedMessages(QStringLiteral("en/"));
        QVERIFY(portuguese.size() >= 6);
        QCOMPARE(english.size(), portuguese.size());
        QMap<QString, QString> catalogue;
        for (const auto& [source, translation] :
            verolune::design::catalogueEntries(verolune::design::Language::English)) {
            catalogue.insert(qString(source).simplified(), qString(translation).simplified());
        }
        for (qsizetype i = 0; i < portuguese.size(); ++i) {
            QString source = portuguese.at(i);
            source.replace(QStringLiteral("…"), QStringLiteral("%1"));
            QString fullStop;
            // The stop is dropped only when the whole text is not a catalogue entry, so a message
            // with a full stop of its own is found first. For example, "abc %1 def." is looked up
            // as "abc %1 def", and the stop is put back on the translation before the comparison.
            if (!catalogue.contains(source) && source.endsWith(QLatin1Char('.'))) {
                source.chop(1);
                fullStop = QStringLiteral(".");
            }
            QVERIFY2(catalogue.contains(source), qPrintable(portuguese.at(i)));
            QString translation = catalogue.value(source) + fullStop;
            translation.replace(QStringLiteral("%1"), QStringLiteral("…"));
            QCOMPARE(english.at(i), translation);
        }
    }

    void thirdEditionTableIsTheEngines()
    {
        static const QRegularExpression entry(
            QStringLiteral(R"re(<td class="t3-level">(\d+)</td><td class="t3-xp">(\d+)</td>)re"));
        // Keyed by level, so a level listed twice counts once and the size check below counts
        // distinct levels. The loop then asks for each level from 1 up; a gap would give an empty
        // string, which matches no figure.
        QMap<int, QString> table;
        for (const auto& match : entry.globalMatch(pageText(QStringLiteral("conversao.html")))) {
            table.insert(match.captured(1).toInt(), match.captured(2));
        }
        QCOMPARE(table.size(), int(verolune::TabXP3rd.size()));
        for (int level = 1; level <= int(verolune::TabXP3rd.size()); ++level) {
            QCOMPARE(table.value(level), number(verolune::TabXP3rd.at(level - 1)));
        }
    }
};

#include "window_test_main.h"
VEROLUNE_WINDOW_TEST_MAIN(HelpPagesTest)
#include "help_pages_test.moc"
