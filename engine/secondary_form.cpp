/*
 * Turns window events into view calls: showing the window or clicking a component looks up the
 * handler the design binds to it, and run maps that handler to a method that beeps or closes
 * through the view. Design and view are held by reference, so both must outlive the form.
 */
#include "secondary_form.h"

namespace verolune {

SecondaryForm::SecondaryForm(const design::WindowDesign& design, SecondaryFormView& view)
    : design_(design)
    , view_(view)
{
}

void SecondaryForm::shown()
{
    run(design_.onShow);
}

void SecondaryForm::clicked(std::string_view component)
{
    if (const design::ComponentDesign* clicked = design_.find(component)) {
        run(clicked->events.click);
    }
}

bool SecondaryForm::cancelCloses() const
{
    return design_.cancelCloses;
}

void SecondaryForm::run(design::Handler handler)
{
    // There is no default case, so a compiler that checks enum switches can point out a new
    // handler not listed here.
    switch (handler) {
    case design::Handler::FormShow:
        return FormShow();
    case design::Handler::SBOkClick:
        return SBOkClick();
    case design::Handler::None:
    case design::Handler::FormCreate:
    case design::Handler::RG2TipoClick:
    case design::Handler::CB2Cla1Change:
    case design::Handler::CB2Cla2Change:
    case design::Handler::CB2Cla1KeyPress:
    case design::Handler::Edt2Xp1KeyPress:
    case design::Handler::Edt2Bo1KeyPress:
    case design::Handler::BtnConverterClick:
    case design::Handler::BtnLimparClick:
    case design::Handler::BtnSobreClick:
    case design::Handler::SBAjudaClick:
    case design::Handler::SBFecharClick:
        return; // nothing, or the main form's own
    }
}

// The notice calls for attention as it shows.
void SecondaryForm::FormShow()
{
    view_.beep();
}

void SecondaryForm::SBOkClick()
{
    view_.close();
}

} // namespace verolune
