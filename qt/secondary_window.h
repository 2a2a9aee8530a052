// The notice and about windows: each built from its design (design/notice_window.h,
// design/about_window.h) and bound to the secondary form model (engine/secondary_form.h), which it
// tells of its showing and of the clicks on its buttons; it closes when the model says so, on a
// cancel too. Shown modally over their owner and freed once closed.
#pragma once

#include <QDialog>

#include "designed_window.h"
#include "secondary_form.h"

class SecondaryWindow final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SecondaryWindow)

public:
    // Makes the window of that design, hidden.
    explicit SecondaryWindow(const verolune::design::WindowDesign& design, QWidget* parent = nullptr);
    ~SecondaryWindow() override;

    // The notice that a needed field is empty, over owner.
    static void showNotice(QWidget* owner);
    // The about window, over owner.
    static void showAbout(QWidget* owner);

    // The widget of a component, by its name in the design.
    QWidget* component(std::string_view name) const { return design_.widget(name); }

public slots:
    // Esc, the close box and the window manager's close all come here: a cancel, which closes the
    // window only where the model says it does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // What the model tells the window.
    class View final : public verolune::SecondaryFormView {
    public:
        explicit View(QDialog& window)
            : window_(window)
        {
        }
        void beep() override;
        void close() override;

    private:
        QDialog& window_;
    };

    DesignedWindow design_;
    View view_{*this};
    verolune::SecondaryForm form_;
};
