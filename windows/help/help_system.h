// The application's side of help: it knows the program's help file and answers the classic help
// commands. Only the finder (the contents and index) is offered; no window has a help context.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class HelpWindow;

class HelpSystem final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpSystem)

public:
    // The classic command that opens the help file's contents and index.
    static constexpr unsigned HelpFinder = 11;

    // The program's one instance, owned by the application object.
    static HelpSystem& instance();

    void setHelpFile(const QString& path);
    QString helpFile() const { return helpFile_; }

    // Carries out a help command; false when it is not one this program answers or the help file
    // cannot be read.
    bool helpCommand(unsigned command, qintptr data);

    // The open help window, if any.
    HelpWindow* window() const;

private:
    explicit HelpSystem(QObject* parent);

    bool showFinder();
    void closeWindow();

    QString helpFile_;
    QPointer<HelpWindow> window_;
};
