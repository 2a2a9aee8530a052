#include "class_list.h"

#include <QAbstractItemView>
#include <QKeyEvent>

#include "key_stroke.h"
#include "typed_character.h"

ClassList::ClassList(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, &ClassList::userChanged);
}

void ClassList::showPopup()
{
    // The open list is part of the window and keeps the window's colours. Its items are drawn as
    // menu items, which take every colour a palette leaves unchosen from the desktop's menus: all of
    // the list's own colours count as chosen.
    QPalette colours = palette();
    colours.setResolveMask(~QPalette::ResolveMask{0});
    view()->setPalette(colours);
    QComboBox::showPopup();
}

void ClassList::keyPressEvent(QKeyEvent* event)
{
    const bool pause = !sinceLastKey_.isValid() || sinceLastKey_.elapsed() >= kSearchPauseMs;
    sinceLastKey_.start();
    if (pause) {
        searchText_.clear();
    }

    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        if (!(event->modifiers() & Qt::AltModifier)) {
            step(-1);
            return;
        }
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        if (!(event->modifiers() & Qt::AltModifier)) {
            step(+1);
            return;
        }
        break;
    default:
        break;
    }

    const auto typed = TypedCharacter::of(*event);
    if (!typed) {
        QComboBox::keyPressEvent(event); // Home, End, F4, Alt+Down and the like
        return;
    }
    if (*typed == verolune::kBackspaceKey) {
        shortenSearch();
    } else if (*typed == verolune::kEnterKey || *typed == verolune::kEscapeKey || *typed == '\t') {
        event->ignore(); // Enter finds nothing; Esc and Tab belong to the window
    } else if (*typed >= 0x20) {
        const char32_t character = static_cast<char32_t>(*typed);
        search(QString::fromUcs4(&character, 1));
    }
}

void ClassList::search(const QString& typed)
{
    searchText_ += typed;
    for (int index = 0; index < count(); ++index) {
        if (itemText(index).startsWith(searchText_, Qt::CaseInsensitive)) {
            if (index != currentIndex()) {
                setCurrentIndex(index);
                emit userChanged();
            }
            return;
        }
    }
}

void ClassList::shortenSearch()
{
    searchText_.chop(1);
    emit userChanged(); // the classic list reports a change here even though the choice stays
}

void ClassList::step(int delta)
{
    const int target = currentIndex() + delta;
    if (target >= 0 && target < count()) {
        setCurrentIndex(target);
        emit userChanged();
    }
}
