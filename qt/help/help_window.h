// The help window: the pages on the right, and beside them the help file's contents and keyword
// index, in the manner of the classic help finder. Not modal; it frees itself once closed and
// never keeps the program running on its own.
#pragma once

#include <QWidget>

#include "help_file.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class HelpWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpWindow)

public:
    explicit HelpWindow(const HelpFile& help, QWidget* parent = nullptr);

    QTabWidget* finder() const { return finder_; }
    QTreeWidget* contents() const { return contents_; }
    QLineEdit* indexFilter() const { return indexFilter_; }
    QListWidget* index() const { return index_; }
    QPushButton* showKeywordButton() const { return showKeyword_; }
    QTextBrowser* page() const { return page_; }
    QToolButton* backButton() const { return back_; }

    // Shows a page, scrolled to the target's anchor when it names one.
    void showTarget(const QUrl& target);

    // Places the window beside its owner, sized to fit the owner's screen.
    void placeBeside(const QWidget* owner);

    // Where a window of the wanted outer size goes beside the owner's frame on a screen's free
    // area: to its right where there is room for it (narrowed to the room down to a readable
    // width), else to its left, else on the roomier side over as little of the owner as the
    // screen allows, always leaving a quarter of the owner in sight.
    static QRect besideOwner(const QRect& owner, const QSize& wanted, const QRect& screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createNavigation();
    QWidget* createContentsTab(const QList<HelpTopic>& topics);
    QWidget* createIndexTab(const QList<HelpKeyword>& keywords);
    void filterIndex(const QString& typed);
    void showChosenKeyword();

    QUrl home_;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
    QTabWidget* finder_ = nullptr;
    QTreeWidget* contents_ = nullptr;
    QLineEdit* indexFilter_ = nullptr;
    QListWidget* index_ = nullptr;
    QPushButton* showKeyword_ = nullptr;
    QTextBrowser* page_ = nullptr;
};
