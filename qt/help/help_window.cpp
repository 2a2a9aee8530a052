/*
 * Shows a help file as a finder beside a text browser: a topic tree and a filtered keyword list,
 * whose items carry the URL they lead to. A choice in either ends in showTarget, while the back
 * and forward buttons drive the browser's own history. The filter field, the list and its button
 * work together through the list's current item, which the filter moves and the button's state
 * follows. Placing the window beside an owner is a separate step after construction, computed on
 * outer sizes, frame included.
 */
#include "help_window.h"

#include <QCollator>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <string_view>

#include "form_style.h"
#include "translation.h"

namespace {

using verolune::design::N_;

// The window's own text in the program's language.
QString shown(std::string_view portuguese)
{
    const std::string_view text = verolune::design::translated(portuguese);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Tree items and list items both keep their target URL under this role.
constexpr int kTargetRole = Qt::UserRole;
constexpr int kPagePixels = 15; // reading size of the pages
constexpr int kFinderPixels = 13;
// The size inside the frame; placeBeside adds the frame for its reckoning and takes it off again.
constexpr QSize kWantedSize(980, 660);
constexpr int kNarrowestWidth = 640; // still shows the finder beside a readable page

// Folded for matching: "bonus" finds "Bônus", as players often type without accents.
QString folded(const QString& text)
{
    QString plain;
    // Form D splits "ô" into "o" and a combining circumflex; dropping the mark and folding the
    // case turns "Bônus" into "bonus". Both sides of a comparison must pass through here.
    for (const QChar character : text.normalized(QString::NormalizationForm_D)) {
        if (character.category() != QChar::Mark_NonSpacing) {
            plain.append(character);
        }
    }
    return plain.toCaseFolded();
}

// Adds the topics below an existing item, depth first. Top-level topics have no parent item, so
// createContentsTab makes those itself and calls this for their sections.
void addTopics(QTreeWidgetItem* parent, const QList<HelpTopic>& topics)
{
    for (const HelpTopic& topic : topics) {
        auto* item = new QTreeWidgetItem(parent, {topic.title});
        item->setData(0, kTargetRole, topic.target);
        addTopics(item, topic.sections);
    }
}

QToolButton* navigationButton(QWidget* parent, const QString& text, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

} // namespace

HelpWindow::HelpWindow(const HelpFile& help, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , home_(help.home)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(help.title);
    // HelpSystem holds the window in a QPointer, which turns null on this deletion, so the next
    // request for help builds a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false); // closing the main window still ends the program
    setFont(FormStyle::sans(kFinderPixels));

    finder_ = new QTabWidget;
    finder_->setObjectName(QStringLiteral("HelpFinder"));
    // Roomier rows than the default. A style sheet resolves fonts afresh, so the size is repeated.
    finder_->setStyleSheet(
        QStringLiteral("* { font-size: %1px; } QTreeView::item, QListView::item { padding: 1px 0px; }")
            .arg(kFinderPixels));
    finder_->addTab(createContentsTab(help.contents), shown(N_("Conteúdo")));
    finder_->addTab(createIndexTab(help.index), shown(N_("Índice")));

    page_ = new QTextBrowser;
    page_->setObjectName(QStringLiteral("HelpPage"));
    page_->setFont(FormStyle::sans(kPagePixels));
    page_->setOpenExternalLinks(true);
    page_->document()->setDocumentMargin(14);
    // The pages' colours are chosen for a light page: it stays light whatever the desktop's palette,
    // while the rest of the window follows the desktop.
    QPalette paper = page_->palette();
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, QColor(0x26, 0x26, 0x26));
    page_->setPalette(paper);

    auto* pagePane = new QWidget;
    auto* pageLayout = new QVBoxLayout(pagePane);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(4);
    // Needs page_ to exist already, since the buttons are connected to it here.
    pageLayout->addWidget(createNavigation());
    pageLayout->addWidget(page_);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(finder_);
    splitter->addWidget(pagePane);
    // Extra width goes to the page, the pane at index 1, and the finder keeps its own.
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({300, 660});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(splitter);

    resize(kWantedSize);
    FormStyle::centreOnScreen(this);
    // Comes after the navigation is connected, so the buttons follow the history from its first
    // page.
    showTarget(home_);
}

void HelpWindow::placeBeside(const QWidget* owner)
{
    const QScreen* screen = owner ? owner->screen() : nullptr;
    if (!screen) {
        return; // no owner to sit beside: the window stays centred on the screen
    }
    // The frame's size is known once the window exists, or under a window manager only once it
    // has framed the window; until then it counts as none.
    winId();
    // windowHandle() is null until the native window exists, which the winId() call brings about.
    const QMargins margins = windowHandle()->frameMargins();
    const QSize frame = kWantedSize.grownBy(margins);
    const QRect place = besideOwner(owner->frameGeometry(), frame, screen->availableGeometry());
    // resize() takes the size inside the frame but move() the frame's corner, so only the size is
    // shrunk. With margins of 8 at the sides and bottom and 31 on top, 980x660 is placed as
    // 996x699 and set back to 980x660.
    resize(place.size().shrunkBy(margins));
    move(place.topLeft());
}

QRect HelpWindow::besideOwner(const QRect& owner, const QSize& wanted, const QRect& screen)
{
    // Bounding the size to the screen also keeps the range of the clamp below from turning inside
    // out.
    QSize size = wanted.boundedTo(screen.size());
    // On a screen narrower than the narrowest width, the screen's own width is the most that can
    // be asked for.
    const int needed = std::min(size.width(), kNarrowestWidth);
    // QRect::right() is the last column inside, so the difference is the count of free columns. An
    // owner reaching past the screen's edge leaves no room rather than a negative amount.
    const int roomRight = std::max(screen.right() - owner.right(), 0);
    const int roomLeft = std::max(owner.left() - screen.left(), 0);
    int left = 0;
    // On a screen 1920 wide, an owner at 100 to 899 leaves 1020 on the right: a wanted width of
    // 996 fits whole and starts at 900.
    if (roomRight >= needed) {
        size.setWidth(std::min(size.width(), roomRight));
        left = owner.right() + 1;
    } else if (roomLeft >= needed) {
        // An owner at 1000 to 1799 on that screen has only 120 on the right but 1000 on the left,
        // so a window 996 wide starts at 4.
        size.setWidth(std::min(size.width(), roomLeft));
        left = owner.left() - size.width();
    } else {
        // Against the screen's edge on the roomier side, narrowed so that a quarter of the owner
        // stays in sight and a click on it brings it back to the front.
        const bool right = roomRight >= roomLeft;
        const int room = right ? roomRight : roomLeft;
        // An owner at 460 to 1459 of 1920 has 460 free on both sides: the width becomes 640 and
        // starts at 1280, covering 180 of the owner. The last term matters on small screens: with
        // an owner at 200 to 599 of 800, it caps the width at 200 + 400 - 100 = 500, so 100 of the
        // owner stays uncovered.
        size.setWidth(std::min({size.width(), std::max(needed, room), room + owner.width() - owner.width() / 4}));
        left = right ? screen.right() + 1 - size.width() : screen.left();
    }
    // Centred on the owner's height, then kept on the screen. With the owner's centre at 400 and a
    // height of 699 the top is 400 - 349 = 51, within 0 to 381 on a screen 1080 high.
    const int top
        = std::clamp(owner.center().y() - size.height() / 2, screen.top(), screen.bottom() + 1 - size.height());
    return {QPoint(left, top), size};
}

QWidget* HelpWindow::createNavigation()
{
    auto* bar = new QWidget;
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    back_ = navigationButton(bar, shown(N_("◀  Voltar")), shown(N_("Volta à página anterior")));
    forward_ = navigationButton(bar, shown(N_("Avançar  ▶")), shown(N_("Avança para a página seguinte")));
    auto* home = navigationButton(bar, shown(N_("Início")), shown(N_("Mostra a página inicial da ajuda")));
    // Nothing is in the history yet; from here on the browser's signals switch the two buttons.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QToolButton::clicked, page_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, page_, &QTextBrowser::forward);
    // Goes through showTarget like any other choice, so Back can return from the home page to the
    // page left.
    connect(home, &QToolButton::clicked, this, [this] { showTarget(home_); });
    connect(page_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(page_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    layout->addWidget(back_);
    layout->addWidget(forward_);
    layout->addWidget(home);
    layout->addStretch();
    return bar;
}

QWidget* HelpWindow::createContentsTab(const QList<HelpTopic>& topics)
{
    contents_ = new QTreeWidget;
    contents_->setObjectName(QStringLiteral("HelpContents"));
    contents_->setHeaderHidden(true);
    contents_->setColumnCount(1);
    contents_->setFrameShape(QFrame::NoFrame);
    for (const HelpTopic& topic : topics) {
        auto* item = new QTreeWidgetItem(contents_, {topic.title});
        item->setData(0, kTargetRole, topic.target);
        addTopics(item, topic.sections);
    }
    contents_->expandAll();
    const auto showTopic = [this](QTreeWidgetItem* item) { showTarget(item->data(0, kTargetRole).toUrl()); };
    // A click covers the mouse, activation the Enter key on the current item.
    connect(contents_, &QTreeWidget::itemClicked, this, showTopic);
    connect(contents_, &QTreeWidget::itemActivated, this, showTopic);
    return contents_;
}

QWidget* HelpWindow::createIndexTab(const QList<HelpKeyword>& keywords)
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(6, 8, 6, 6);

    auto* prompt = new QLabel(shown(N_("Digite a palavra procurada:")), tab);
    indexFilter_ = new QLineEdit(tab);
    indexFilter_->setObjectName(QStringLiteral("HelpIndexFilter"));
    indexFilter_->setClearButtonEnabled(true);
    // Hands the field's key presses to eventFilter first.
    indexFilter_->installEventFilter(this);
    prompt->setBuddy(indexFilter_);

    index_ = new QListWidget(tab);
    index_->setObjectName(QStringLiteral("HelpIndex"));
    // A copy, as the help file's own list is const and is sorted here for display.
    QList<HelpKeyword> sorted = keywords;
    const std::string_view language = verolune::design::languageTag(verolune::design::currentLanguage());
    // Compares by the rules of the program's language instead of by character codes, which would
    // put "Índice" after the words starting with Z.
    QCollator collator(QLocale(QString::fromUtf8(language.data(), qsizetype(language.size()))));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Stable, so keywords that compare equal stay in the help file's order.
    std::ranges::stable_sort(
        sorted, [&collator](const HelpKeyword& a, const HelpKeyword& b) { return collator(a.keyword, b.keyword); });
    for (const HelpKeyword& keyword : sorted) {
        auto* item = new QListWidgetItem(keyword.keyword, index_);
        item->setData(kTargetRole, keyword.target);
    }

    showKeyword_ = new QPushButton(shown(N_("Exibir")), tab);
    showKeyword_->setObjectName(QStringLiteral("HelpShowKeyword"));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(showKeyword_);

    layout->addWidget(prompt);
    layout->addWidget(indexFilter_);
    layout->addWidget(index_);
    layout->addLayout(buttonRow);

    connect(indexFilter_, &QLineEdit::textChanged, this, &HelpWindow::filterIndex);
    connect(indexFilter_, &QLineEdit::returnPressed, this, &HelpWindow::showChosenKeyword);
    // The clicked item is already the current one when this signal comes, so the slot needs no
    // argument and serves all four ways of choosing.
    connect(index_, &QListWidget::itemClicked, this, &HelpWindow::showChosenKeyword);
    connect(index_, &QListWidget::itemActivated, this, &HelpWindow::showChosenKeyword);
    connect(showKeyword_, &QPushButton::clicked, this, &HelpWindow::showChosenKeyword);
    // The current item is null when the filter matches nothing, and the button then goes off.
    connect(index_, &QListWidget::currentItemChanged, this,
        [this](QListWidgetItem* current) { showKeyword_->setEnabled(current && !current->isHidden()); });
    // No item is current yet and connecting emits nothing, so the first state is set by hand.
    showKeyword_->setEnabled(false);
    return tab;
}

void HelpWindow::filterIndex(const QString& typed)
{
    // An empty or blank filter gives an empty string, which every keyword contains: all rows come
    // back and the first becomes current.
    const QString wanted = folded(typed.trimmed());
    QListWidgetItem* first = nullptr;
    for (int row = 0; row < index_->count(); ++row) {
        QListWidgetItem* item = index_->item(row);
        // Matches anywhere in the keyword, so "nus" finds "Bônus" too.
        const bool matches = folded(item->text()).contains(wanted);
        item->setHidden(!matches);
        if (matches && !first) {
            first = item;
        }
    }
    // Done after the rows are hidden or shown, because the button's handler looks at whether the
    // new current item is hidden. Null clears the choice, so Enter does nothing when no keyword
    // matches.
    index_->setCurrentItem(first);
    if (first) {
        index_->scrollToItem(first);
    }
}

void HelpWindow::showChosenKeyword()
{
    const QListWidgetItem* item = index_->currentItem();
    // With no current item, as after a filter without matches, the page stays as it is.
    if (item && !item->isHidden()) {
        showTarget(item->data(kTargetRole).toUrl());
    }
}

void HelpWindow::showTarget(const QUrl& target)
{
    page_->setSource(target);
}

// Up and down in the filter walk the keywords, so a keyword is chosen without leaving the field.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == indexFilter_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // Delivered at once, while the event is still alive, so the list moves its current
            // item and the focus stays in the field. Returning true keeps the field from handling
            // the key as well.
            QCoreApplication::sendEvent(index_, event);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
