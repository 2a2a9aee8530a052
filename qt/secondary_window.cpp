/*
 * Runs a modal dialog whose widgets come from a design and whose behaviour lies in form_, which
 * acts on the dialog through View. Clicks, showing and cancelling are passed on to the form inside
 * runReportingErrors.
 */
#include "secondary_window.h"

#include <QApplication>

#include "about_window.h"
#include "flat_button.h"
#include "message_boxes.h"
#include "notice_window.h"

SecondaryWindow::SecondaryWindow(const verolune::design::WindowDesign& design, QWidget* parent)
    : QDialog(parent, Qt::Dialog)
    , design_(*this, design)
    , form_(design, view_)
{
    setModal(true);
    for (const verolune::design::ComponentDesign& part : design.components) {
        // The cast gives null for other kinds of component, which get no click handler here.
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
    // Stays false if the form fails before answering, and the dialog then remains open.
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
    // Goes past reject(), so the form is not asked again whether it may close.
    window_.accept();
}

void SecondaryWindow::showNotice(QWidget* owner)
{
    SecondaryWindow notice(verolune::design::kNoticeWindow, owner);
    notice.exec();
}

void SecondaryWindow::showAbout(QWidget* owner)
{
    SecondaryWindow about(verolune::design::kAboutWindow, owner);
    about.exec();
}
