// The "?" button's help: the finder window it opens, the help file's contents and index, and where
// their entries and the pages' links lead, in Portuguese and in English.
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <utility>

#include "UntPrincipal.h"
#include "class_list.h"
#include "flat_button.h"
#include "help_file.h"
#include "help_system.h"
#include "help_window.h"
#include "main_window_driver.h"
#include "startup.h"

using verolune::Component;

namespace {

const QString kHelpTitle = QStringLiteral("Ajuda do Verolune");
// The final slash is needed: relative names are resolved against this address, and without it
// "inicio.html" would replace "help" instead of going inside it.
const QUrl kPages(QStringLiteral("qrc:/help/"));

// Goes through the application's top-level widgets rather than asking HelpSystem, so a second help
// window that HelpSystem did not know of would be counted too.
QList<HelpWindow*> openHelpWindows()
{
    QList<HelpWindow*> windows;
    const auto topLevels = QApplication::topLevelWidgets();
    for (QWidget* widget : topLevels) {
        if (auto* help = qobject_cast<HelpWindow*>(widget); help && help->isVisible()) {
            windows.append(help);
        }
    }
    return windows;
}

// Returns null when the click leaves no help window or more than one, so a caller that verifies
// the result also verifies that there is a single window.
HelpWindow* clickHelpButton(TFrmPrincipal& window)
{
    QTest::mouseClick(window.component(Component::SBAjuda), Qt::LeftButton);
    const auto windows = openHelpWindows();
    return windows.size() == 1 ? windows.first() : nullptr;
}

QUrl withoutFragment(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveFragment);
}

// Where the page's anchor of that name starts, or -1.
int anchorPosition(const QTextDocument& document, const QString& name)
{
    // Qt keeps an anchor's name in the character format of the text it covers, so every fragment
    // of every block is looked at. The position returned counts from the start of the document, as
    // QTextCursor::setPosition expects.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(name)) {
                return fragment.fragment().position();
            }
        }
    }
    return -1;
}

// Returns each address once, as the page writes it, so relative links still have to be resolved
// against the page. A named anchor without an address is also an anchor to Qt, hence the test for
// an empty href.
QStringList linksOf(const QTextDocument& document)
{
    QStringList links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isAnchor() && !format.anchorHref().isEmpty() && !links.contains(format.anchorHref())) {
                links.append(format.anchorHref());
            }
        }
    }
    return links;
}

// The page shows the target's page, with its anchor, if any, in view.
void verifyShowing(QTextBrowser* page, const QUrl& target)
{
    QCOMPARE(withoutFragment(page->source()), withoutFragment(target));
    // setSource gives no result to check, so an empty document is taken as the sign of a page that
    // could not be loaded.
    QVERIFY(!page->document()->isEmpty());
    if (!target.hasFragment()) {
        return;
    }
    const int position = anchorPosition(*page->document(), target.fragment());
    QVERIFY2(position >= 0, qPrintable(target.toString()));
    QTextCursor cursor(page->document());
    cursor.setPosition(position);
    // cursorRect is given in viewport coordinates, so it meets the viewport's rectangle only if
    // the anchor is scrolled into view. The position has to be verified first, because -1 is no
    // place for a cursor.
    QVERIFY2(page->viewport()->rect().intersects(page->cursorRect(cursor)), qPrintable(target.toString()));
}

// Clicks the page's link to href the way a reader does.
void clickLink(QTextBrowser* page, const QString& href)
{
    for (QTextBlock block = page->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            if (piece.charFormat().anchorHref() == href) {
                QTextCursor cursor(page->document());
                // Aims at the middle of the link's text, away from its edges: a link of 9
                // characters at position 120 is clicked at 124.
                cursor.setPosition(piece.position() + piece.length() / 2);
                page->setTextCursor(cursor);
                // Scrolling has to come before the point is worked out, since it moves the text
                // under the viewport and a point taken earlier would land elsewhere.
                page->ensureCursorVisible();
                const QPoint point = page->cursorRect(cursor).center();
                QTest::mouseClick(page->viewport(), Qt::LeftButton, {}, point);
                // Only the first link with this address is clicked. Leaving at once also matters
                // because the click may load another page, after which the block and fragment
                // being walked no longer belong to the document.
                return;
            }
        }
    }
    QFAIL(qPrintable(QStringLiteral("no link to ") + href));
}

QString englishHelpFile()
{
    return helpFileFor(QLatin1String(Startup::kHelpFile), verolune::design::Language::English);
}

// The target as a path relative to the folder of its help file.
QString relativeTarget(const QUrl& target, const QUrl& folder)
{
    // Cuts off as many characters as the folder's address has, so the target has to lie inside
    // that folder: qrc:/help/en/botoes.html in qrc:/help/en/ gives botoes.html.
    return target.toString().mid(folder.toString().size());
}

QString languageOfPage(const QUrl& page)
{
    // Turns a qrc address into the path QFile reads: qrc:/help/inicio.html has the path
    // /help/inicio.html, which becomes :/help/inicio.html. An unreadable page gives an empty
    // language, as one without the attribute does, and so fails the comparison.
    QFile file(QLatin1Char(':') + page.path());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    static const QRegularExpression lang(QStringLiteral("<html lang=\"([^\"]*)\""));
    return lang.match(QString::fromUtf8(file.readAll())).captured(1);
}

QTreeWidgetItem* topicTitled(QTreeWidget* contents, const QString& title)
{
    // Searches sections at every depth as well as the top topics. A title that is missing or
    // appears twice gives null, so a test never clicks an arbitrary entry.
    const auto found = contents->findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
    return found.size() == 1 ? found.first() : nullptr;
}

} // namespace

// Each test gets a main window of its own, but HelpSystem is one instance shared by them all.
// Whatever a test leaves there, an open window or a changed help file, would reach the next one.
class HelpWindowTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Startup::prepare(*qApp); }

    void init()
    {
        window_ = MainWindowDriver::showMainWindow();
        QVERIFY(window_);
    }

    void cleanup()
    {
        // The help window belongs to no test, so it is removed here even when a test failed
        // halfway. When none is open this deletes a null pointer, which does nothing.
        delete HelpSystem::instance().window();
        window_.reset();
    }

    void helpButtonOpensTheFinder()
    {
        HelpWindow* help = clickHelpButton(*window_);
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(help->windowTitle(), kHelpTitle);
        QVERIFY(help->isWindow());
        // Both checks are wanted: the window must not be modal itself, and no message box or other
        // modal window may have come up with it.
        QCOMPARE(help->windowModality(), Qt::NonModal);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(help->finder()->tabText(0), QStringLiteral("Conteúdo"));
        QCOMPARE(help->finder()->tabText(1), QStringLiteral("Índice"));
        QVERIFY(help->contents()->topLevelItemCount() > 0);
        QVERIFY(help->index()->count() > 0);
        verifyShowing(help->page(), kPages.resolved(QUrl(QStringLiteral("inicio.html"))));
        // The main window stays usable beside it.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::mouseClick(window_->typeItems()->button(2), Qt::LeftButton);
        QVERIFY(window_->field(Component::Edt2Xp3)->isEnabled());
    }

    void secondClickBringsBackTheSameWindow_data()
    {
        QTest::addColumn<bool>("minimised");
        QTest::newRow("left behind the main window") << false;
        QTest::newRow("minimised") << true;
    }

    void secondClickBringsBackTheSameWindow()
    {
        QFETCH(bool, minimised);
        const QPointer<HelpWindow> first = clickHelpButton(*window_);
        QVERIFY(first);
        QVERIFY(QTest::qWaitForWindowActive(first));
        if (minimised) {
            first->showMinimized();
        }
        window_->activateWindow();
        // Waits until the main window really is the active one; otherwise the help window could
        // still be active from the first click, and the checks after the second would prove
        // nothing.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));

        HelpWindow* second = clickHelpButton(*window_);
        // The same object has to come back, not merely a window that looks the same, so the page
        // being read and the typed filter are not lost.
        QCOMPARE(second, first.data());
        QVERIFY(!second->isMinimized());
        QVERIFY(QTest::qWaitForWindowActive(second));
        QCOMPARE(QApplication::activeWindow(), second);
    }

    void closingFreesTheWindow()
    {
        const QPointer<HelpWindow> help = clickHelpButton(*window_);
        QVERIFY(help);
        help->close();
        // The window may be deleted only when events are processed, after close() has returned, so
        // this retries until the QPointer turns null.
        QTRY_VERIFY(help.isNull());
        // HelpSystem has to have let go of the closed window too; the click further down relies on
        // that to open a fresh one.
        QVERIFY(!HelpSystem::instance().window());
        QVERIFY(window_->isVisible());
        HelpWindow* again = clickHelpButton(*window_);
        QVERIFY(again);
        QCOMPARE(again->windowTitle(), kHelpTitle);
    }

    void contentsEntryShowsItsPage_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("target");
        QTest::newRow("a page") << "Mensagens"
                                << "mensagens.html";
        QTest::newRow("a section down a page") << "Tabela da 3ª edição"
                                               << "conversao.html#tabela-3e";
        // The home page is already showing when help opens, so this row checks that an entry
        // scrolls within the current page as well as loading another.
        QTest::newRow("a section of the home page") << "Pelo terminal"
                                                    << "inicio.html#terminal";
    }

    void contentsEntryShowsItsPage()
    {
        QFETCH(QString, title);
        QFETCH(QString, target);
        HelpWindow* help = clickHelpButton(*window_);
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTreeWidgetItem* item = topicTitled(help->contents(), title);
        QVERIFY(item);
        // The item may be below the visible part or under a closed topic. Bringing it into view
        // first makes the rectangle used for the click lie inside the viewport.
        help->contents()->scrollToItem(item);
        QTest::mouseClick(
            help->contents()->viewport(), Qt::LeftButton, {}, help->contents()->visualItemRect(item).center());
        verifyShowing(help->page(), kPages.resolved(QUrl(target)));
    }

    void linkInAPageShowsItsTarget_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("href");
        QTest::newRow("to another page") << "inicio.html"
                                         << "conversao.html";
        QTest::newRow("to a section of another page") << "personagem.html"
                                                      << "conversao.html#varias-classes";
        QTest::newRow("to a section of the same page") << "conversao.html"
                                                       << "#tabela-3e";
    }

    void linkInAPageShowsItsTarget()
    {
        QFETCH(QString, from);
        QFETCH(QString, href);
        HelpWindow* help = clickHelpButton(*window_);
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const QUrl start = kPages.resolved(QUrl(from));
        // Starts from a known page without clicking, so that the link is the only thing under
        // test.
        help->showTarget(start);
        clickLink(help->page(), href);
        // The address is resolved against the starting page, as a browser does: "#tabela-3e" on
        // conversao.html becomes conversao.html#tabela-3e, while "conversao.html" on inicio.html
        // names its neighbour in the folder.
        verifyShowing(help->page(), start.resolved(QUrl(href)));

        QVERIFY(help->backButton()->isEnabled());
        QTest::mouseClick(help->backButton(), Qt::LeftButton);
        QCOMPARE(withoutFragment(help->page()->source()), start);
    }

    void indexFindsKeyword_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("target");
        QTest::newRow("accented word, Enter") << "Bônus" << 0 << "enter"
                                              << "Bônus"
                                              << "personagem.html#bonus";
        QTest::newRow("typed without accents, Enter") << "nivel 20" << 0 << "enter"
                                                      << "Nível 20"
                                                      << "conversao.html#nivel-20";
        // Typing alone selects "Bônus", the first match, as the first row shows; one arrow down
        // moves to the next keyword still listed. The key is sent to the filter, which keeps the
        // focus.
        QTest::newRow("arrow down from the filter, Exibir") << "bonus" << 1 << "button"
                                                            << "Bônus: como é descontado"
                                                            << "conversao.html#bonus";
        // The typed text is in the middle of the keyword, so matching only the beginning of
        // keywords would not be enough.
        QTest::newRow("middle of a keyword, clicked") << "valid integer" << 0 << "click"
                                                      << "is not a valid integer value"
                                                      << "mensagens.html#inteiro-invalido";
    }

    void indexFindsKeyword()
    {
        QFETCH(QString, typed);
        QFETCH(int, downs);
        QFETCH(QString, how);
        QFETCH(QString, keyword);
        QFETCH(QString, target);
        HelpWindow* help = clickHelpButton(*window_);
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::mouseClick(help->finder()->tabBar(), Qt::LeftButton, {}, help->finder()->tabBar()->tabRect(1).center());
        QCOMPARE(help->finder()->currentIndex(), 1);
        help->indexFilter()->setFocus();
        MainWindowDriver::typeText(help->indexFilter(), typed);
        for (int down = 0; down < downs; ++down) {
            QTest::keyClick(help->indexFilter(), Qt::Key_Down);
        }
        QListWidget* index = help->index();
        // Typing must have selected a match without any click in the list. The check also protects
        // the next line, which reads the item's text.
        QVERIFY(index->currentItem());
        QCOMPARE(index->currentItem()->text(), keyword);
        int shown = 0;
        for (int row = 0; row < index->count(); ++row) {
            shown += index->item(row)->isHidden() ? 0 : 1;
        }
        QVERIFY(shown < index->count()); // the rest are filtered out
        if (how == QLatin1String("enter")) {
            QTest::keyClick(help->indexFilter(), Qt::Key_Return);
        } else if (how == QLatin1String("button")) {
            QTest::mouseClick(help->showKeywordButton(), Qt::LeftButton);
        } else {
            // Any value of the column other than "enter" and "button" comes here and clicks the
            // selected keyword in the list.
            QTest::mouseClick(
                index->viewport(), Qt::LeftButton, {}, index->visualItemRect(index->currentItem()).center());
        }
        verifyShowing(help->page(), kPages.resolved(QUrl(target)));
    }

    void indexFilterWithoutMatchShowsNothing()
    {
        HelpWindow* help = clickHelpButton(*window_);
        QVERIFY(help);
        const QUrl before = help->page()->source();
        help->finder()->setCurrentIndex(1);
        help->indexFilter()->setFocus();
        QTest::keyClicks(help->indexFilter(), QStringLiteral("zzz"));
        for (int row = 0; row < help->index()->count(); ++row) {
            QVERIFY(help->index()->item(row)->isHidden());
        }
        QVERIFY(!help->showKeywordButton()->isEnabled());
        // Enter must do nothing when no keyword is left, so the page noted before typing has to be
        // showing still.
        QTest::keyClick(help->indexFilter(), Qt::Key_Return);
        QCOMPARE(help->page()->source(), before);

        // Clearing the filter brings every keyword back.
        help->indexFilter()->clear();
        for (int row = 0; row < help->index()->count(); ++row) {
            QVERIFY(!help->index()->item(row)->isHidden());
        }
        QVERIFY(help->showKeywordButton()->isEnabled());
    }

    void f1OpensNothing()
    {
        window_->field(Component::Edt2Xp1)->setFocus();
        QTest::keyClick(window_->field(Component::Edt2Xp1), Qt::Key_F1);
        QTest::keyClick(window_->list(Component::CB2Cla1), Qt::Key_F1);
        QTest::keyClick(window_.get(), Qt::Key_F1);
        // Lets events run for a moment, so that a window opened with a delay would be there for
        // the checks below.
        QTest::qWait(20);
        QVERIFY(openHelpWindows().isEmpty());
        QVERIFY(!HelpSystem::instance().window());
        QCOMPARE(QApplication::activeWindow(), window_.get());
    }

    void unreadableHelpFileOpensNothing()
    {
        HelpSystem& system = HelpSystem::instance();
        // Confirms the starting value, since that is what the test puts back afterwards.
        QCOMPARE(system.helpFile(), QLatin1String(Startup::kHelpFile));
        system.setHelpFile(QStringLiteral(":/help/missing.json"));
        QTest::mouseClick(window_->component(Component::SBAjuda), Qt::LeftButton);
        // The real file is restored before anything is verified: a failed check returns at once,
        // and the shared HelpSystem would otherwise carry the missing file into the tests that
        // follow.
        system.setHelpFile(QLatin1String(Startup::kHelpFile));
        QVERIFY(openHelpWindows().isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void everyTargetLeadsSomewhere_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("Portuguese") << QString::fromLatin1(Startup::kHelpFile);
        QTest::newRow("English") << englishHelpFile();
    }

    // Every topic, keyword and link leads to a page that exists, and to an anchor in it.
    void everyTargetLeadsSomewhere()
    {
        QFETCH(QString, file);
        const auto help = HelpFile::read(file);
        QVERIFY(help);
        QList<QUrl> targets;
        QList<QUrl> pages;
        // A std::function, because a lambda held by auto can't call itself by name and topics hold
        // sections to any depth. A failed check inside it ends only the current call, not the
        // test.
        const std::function<void(const QList<HelpTopic>&)> addTopics = [&](const QList<HelpTopic>& topics) {
            for (const HelpTopic& topic : topics) {
                QVERIFY2(!topic.title.isEmpty(), qPrintable(topic.target.toString()));
                targets.append(topic.target);
                // Sections of one page share its address apart from the fragment, so each page is
                // kept once and its links are gathered once, while every target with its anchor
                // stays in the other list.
                if (!pages.contains(withoutFragment(topic.target))) {
                    pages.append(withoutFragment(topic.target));
                }
                addTopics(topic.sections);
            }
        };
        addTopics(help->contents);
        for (const HelpKeyword& keyword : help->index) {
            QVERIFY(!keyword.keyword.isEmpty());
            targets.append(keyword.target);
        }
        QTextBrowser browser;
        for (const QUrl& page : pages) {
            browser.setSource(page);
            for (const QString& link : linksOf(*browser.document())) {
                // Resolved against the page that holds the link, since pages in different folders
                // can use the same relative address for different targets.
                targets.append(page.resolved(QUrl(link)));
            }
        }
        for (const QUrl& target : targets) {
            browser.setSource(target);
            QVERIFY2(!browser.document()->isEmpty(), qPrintable(target.toString()));
            if (target.hasFragment()) {
                QVERIFY2(anchorPosition(*browser.document(), target.fragment()) >= 0, qPrintable(target.toString()));
            }
        }
    }

    // The English help is the Portuguese one page for page, topic for topic and anchor for anchor,
    // in its own folder; each page is in its language and links to its counterpart in the other.
    void englishHelpMirrorsThePortuguese()
    {
        const QString portugueseFile
            = helpFileFor(QLatin1String(Startup::kHelpFile), verolune::design::Language::Portuguese);
        QCOMPARE(portugueseFile, QLatin1String(Startup::kHelpFile));
        const auto portuguese = HelpFile::read(portugueseFile);
        const auto english = HelpFile::read(englishHelpFile());
        QVERIFY(portuguese);
        QVERIFY(english);
        // Removing the file name keeps the final slash, which both the resolving of "en/" and the
        // cutting of relative targets depend on.
        const QUrl portugueseFolder = helpUrlOfPath(portugueseFile).adjusted(QUrl::RemoveFilename);
        const QUrl englishFolder = helpUrlOfPath(englishHelpFile()).adjusted(QUrl::RemoveFilename);
        QCOMPARE(englishFolder, portugueseFolder.resolved(QUrl(QStringLiteral("en/"))));

        const auto shape = [](const QList<HelpTopic>& topics, const QUrl& folder) {
            QStringList shape;
            const std::function<void(const QList<HelpTopic>&, int)> add
                = [&](const QList<HelpTopic>& level, int depth) {
                      for (const HelpTopic& topic : level) {
                          // One space per level of depth goes before the target, so a section
                          // moved to another level shows up as a difference even when its address
                          // is unchanged. Titles are left out, as they differ by language.
                          shape.append(QString(depth, QLatin1Char(' ')) + relativeTarget(topic.target, folder));
                          add(topic.sections, depth + 1);
                      }
                  };
            add(topics, 0);
            return shape;
        };
        QCOMPARE(shape(english->contents, englishFolder), shape(portuguese->contents, portugueseFolder));
        const auto indexTargets = [](const QList<HelpKeyword>& index, const QUrl& folder) {
            QStringList targets;
            for (const HelpKeyword& keyword : index) {
                targets.append(relativeTarget(keyword.target, folder));
            }
            // Keywords are compared by the set of places they lead to. Their order follows each
            // language's wording, and one language may have more keywords for the same place, so
            // duplicates go and the rest is sorted.
            targets.removeDuplicates();
            targets.sort();
            return targets;
        };
        QCOMPARE(indexTargets(english->index, englishFolder), indexTargets(portuguese->index, portugueseFolder));

        QTextBrowser browser;
        for (const HelpTopic& topic : portuguese->contents) {
            const QUrl page = withoutFragment(topic.target);
            const QUrl counterpart = englishFolder.resolved(QUrl(relativeTarget(page, portugueseFolder)));
            QCOMPARE(languageOfPage(page), QStringLiteral("pt-BR"));
            QCOMPARE(languageOfPage(counterpart), QStringLiteral("en"));
            // Runs once in each direction, so a page that links to its translation without a link
            // back is caught.
            for (const auto& [from, to] : {std::pair(page, counterpart), std::pair(counterpart, page)}) {
                browser.setSource(from);
                QStringList leadsTo;
                for (const QString& link : linksOf(*browser.document())) {
                    leadsTo.append(from.resolved(QUrl(link)).toString());
                }
                QVERIFY2(leadsTo.contains(to.toString()),
                    qPrintable(from.toString() + QStringLiteral(" -> ") + to.toString()));
            }
        }
    }

    // Last: it runs the program's own message loop to its end.
    void closingTheMainWindowEndsTheProgramWithHelpOpen()
    {
        // Startup::run shows a main window of its own, and the one made by init() has to be gone
        // so that the search below can find only that one.
        window_.reset();
        QPointer<HelpWindow> help;
        // Fires once the message loop started by run() is going. It captures the pointer by
        // reference, which holds because run() returns before this function ends.
        QTimer::singleShot(0, [&help] {
            const auto windows = QApplication::topLevelWidgets();
            for (QWidget* widget : windows) {
                if (auto* main = qobject_cast<TFrmPrincipal*>(widget); main && main->isVisible()) {
                    help = clickHelpButton(*main);
                    QTest::mouseClick(main->component(Component::SBFechar), Qt::LeftButton);
                    return;
                }
            }
        });
        QTimer stuck;
        stuck.setSingleShot(true);
        connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        // If closing the main window did not end the loop, the test would hang. After ten seconds
        // the loop is ended with 99 instead, and the comparison with 0 fails.
        stuck.start(10000);
        QCOMPARE(Startup::run(*qApp), 0);
        // The QPointer turns null by itself when the help window is destroyed, so it can be
        // examined after the program has ended its loop.
        QVERIFY(help.isNull());
        QVERIFY(openHelpWindows().isEmpty());
    }

private:
    // Made afresh by init() and released by cleanup(). The last test empties it early, which
    // cleanup() accepts because resetting an empty pointer does nothing.
    std::unique_ptr<TFrmPrincipal> window_;
};

#include "window_test_main.h"
VEROLUNE_WINDOW_TEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
