#include "secondary_window.h"

#include <QApplication>

#include "flat_button.h"
#include "message_boxes.h"

SecondaryWindow::SecondaryWindow(const verolune::design::WindowDesign& design, QWidget* parent)
    : QDialog(parent, Qt::Dialog)
    , design_(*this, design)
    , form_(design, view_)
{
    setModal(true);
    for (const verolune::design::ComponentDesign& part : design.components) {
        if (auto* button = qobject_cast<FlatButton*>(component(part.name))) {
            connect(button, &FlatButton::clicked, this,
                [this, name = part.name] { MessageBoxes::runReportingErrors([&] { form_.clicked(name); }); });
        }
    }
}

SecondaryWindow::~SecondaryWindow() = default;

void SecondaryWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    design_.place(); // with the frame the window now has
    MessageBoxes::runReportingErrors([this] { form_.shown(); });
}

void SecondaryWindow::reject()
{
    bool closes = false;
    MessageBoxes::runReportingErrors([&] { closes = form_.cancelCloses(); });
    if (closes) {
        QDialog::reject();
    }
}

void SecondaryWindow::View::beep()
{
    QApplication::beep();
}

void SecondaryWindow::View::close()
{
    window_.accept();
}
