#include "UntSobre.h"

#include "about_window.h"

TFrmSobre::TFrmSobre(QWidget* parent)
    : QDialog(parent, Qt::Dialog)
    , design_(*this, verolune::design::kAboutWindow)
{
}

void TFrmSobre::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    design_.place(); // with the frame the window now has
}

void TFrmSobre::showModal(QWidget* parent)
{
    TFrmSobre about(parent);
    about.exec();
}
