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
    if (const design::ComponentDesign* found = design_.find(component)) {
        run(found->events.click);
    }
}

// A window with a title bar has a close box, and a modal window that offers one takes the other
// ways of cancelling too; the borderless notice closes only on its own button.
bool SecondaryForm::cancelCloses() const
{
    return design_.border != design::Border::None;
}

void SecondaryForm::run(design::Handler handler)
{
    switch (handler) {
    case design::Handler::FormShow:
        view_.beep();
        return;
    case design::Handler::SBOkClick:
        view_.close();
        return;
    default:
        return; // the main window's, or nothing
    }
}

} // namespace verolune
