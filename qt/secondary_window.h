// A secondary window (the notice, the about window) built from its design and bound to its model
// (engine/secondary_form.h): it reports its showing and the clicks on its buttons, and closes when
// the model says so, on a cancel too. The windows' own classes add only what Qt needs.
#pragma once

#include <QDialog>

#include "designed_window.h"
#include "secondary_form.h"

class SecondaryWindow : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SecondaryWindow)

public:
    ~SecondaryWindow() override;

    // The widget of a component, by its name in the design.
    QWidget* component(std::string_view name) const { return design_.widget(name); }

public slots:
    // Esc, the close box and the window manager's close all come here: a cancel, which closes the
    // window only where the model says it does.
    void reject() override;

protected:
    SecondaryWindow(const verolune::design::WindowDesign& design, QWidget* parent);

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
