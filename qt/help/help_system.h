// The application's side of help: it knows the program's help file and opens it at its contents
// and index, the one way into the help; no window has a help context.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class HelpWindow;

class HelpSystem final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpSystem)

public:
    // The program's one instance, owned by the application object.
    static HelpSystem& instance();

    void setHelpFile(const QString& path);
    QString helpFile() const { return helpFile_; }

    // Opens the help window at the file's contents and index, or brings it forward; false when
    // the help file cannot be read.
    bool showContents();

    // The open help window, if any.
    HelpWindow* window() const;

private:
    explicit HelpSystem(QObject* parent);

    void closeWindow();

    QString helpFile_;
    QPointer<HelpWindow> window_;
};
