/*
 * Runs the about box from the stack, destroyed once exec returns.
 */
#include "UntSobre.h"

#include "about_window.h"

TFrmSobre::TFrmSobre(QWidget* parent)
    : SecondaryWindow(verolune::design::kAboutWindow, parent)
{
}

void TFrmSobre::showModal(QWidget* parent)
{
    TFrmSobre about(parent);
    about.exec();
}
