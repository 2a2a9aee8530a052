// A drop-down list of classes with the classic incremental search: typed characters gather into a
// search text (started afresh after a pause of 500 ms) that chooses the first item it begins.
// userChanged() reports the user's choices only, never changes made by the program.
#pragma once

#include <QComboBox>
#include <QElapsedTimer>

class ClassList final : public QComboBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClassList)

public:
    static constexpr qint64 kSearchPauseMs = 500;

    explicit ClassList(QWidget* parent = nullptr);

    void showPopup() override;

signals:
    // The user chose an item (even the same one, from the open list), typed a search character
    // that changed the choice, moved it with the arrows, or shortened the search with Backspace.
    void userChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void search(const QString& typed);
    void shortenSearch();
    void step(int delta);

    QString searchText_;
    QElapsedTimer sinceLastKey_;
};
