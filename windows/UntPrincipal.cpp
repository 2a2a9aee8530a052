/*
 * Carries events from the Qt widgets to form_ and carries out what form_ asks through the
 * MainFormView overrides. Object names link the two sides: connectHandlers and eventFilter turn a
 * widget's name into a verolune::Component, and component() turns a Component back into the
 * widget. Calls can nest, since a text that form_ sets comes back to it as an edit. The
 * constructor therefore makes the widgets first, connects them next and starts form_ only then.
 */
#include "UntPrincipal.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "UntAviso.h"
#include "UntSobre.h"
#include "class_list.h"
#include "flat_button.h"
#include "form_style.h"
#include "help_system.h"
#include "message_boxes.h"
#include "typed_character.h"

namespace {

// Runs a handler behind the application's error report.
template <typename Handler> auto reportingErrors(Handler handler)
{
    // The handler is copied into the returned lambda, because the connection keeps that lambda
    // long after the temporary passed in connectHandlers is gone.
    return [handler] { MessageBoxes::runReportingErrors(handler); };
}

} // namespace

TFrmPrincipal::TFrmPrincipal(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FrmPrincipal"));
    setWindowTitle(QStringLiteral("Verolune"));
    setFixedSize(405, 399);
    setFont(FormStyle::sans());
    // The component pointers hold no value until this call, so nothing that reads them may come
    // before it.
    createComponents();
    setTabOrder();
    connectHandlers();
    // Runs after connectHandlers, so that a number field's text changed here is already reported
    // back through textEdited.
    form_.FormCreate();
    FormStyle::centreOnScreen(this);
    RG2TipoItems->button(0)->setFocus();
}

TFrmPrincipal::~TFrmPrincipal() = default;

void TFrmPrincipal::connectHandlers()
{
    // Moving from one type to another toggles two buttons, the old one off and the new one on.
    // Only the one now checked is passed on, so a move from 0 to 1 gives a single typeChosen(1).
    connect(RG2TipoItems, &QButtonGroup::idToggled, this, [this](int type, bool checked) {
        if (checked) {
            form_.typeChosen(type);
        }
    });
    for (ClassList* list : classLists()) {
        // The name is looked up once and kept in the lambda, while the index is read each time the
        // signal comes.
        const verolune::Component name = verolune::componentNamed(list->objectName().toStdString());
        connect(
            list, &ClassList::userChanged, this, [this, list, name] { form_.classChosen(name, list->currentIndex()); });
    }
    // Every change of a number field's text reaches the form, the form's own included, so the two
    // never differ. The key handlers see every key press of the grid's lists and fields first.
    for (const auto& fields : {xpFields(), bonusFields()}) {
        for (QLineEdit* field : fields) {
            const verolune::Component name = verolune::componentNamed(field->objectName().toStdString());
            connect(field, &QLineEdit::textChanged, this,
                [this, name](const QString& text) { form_.textEdited(name, text.toStdString()); });
            field->installEventFilter(this);
        }
    }
    for (ClassList* list : classLists()) {
        list->installEventFilter(this);
    }
    connect(BtnConverter, &FlatButton::clicked, this, reportingErrors([this] { form_.BtnConverterClick(); }));
    connect(BtnLimpar, &FlatButton::clicked, this, reportingErrors([this] { form_.BtnLimparClick(); }));
    connect(BtnSobre, &FlatButton::clicked, this, reportingErrors([this] { form_.BtnSobreClick(); }));
    connect(SBAjuda, &FlatButton::clicked, this, reportingErrors([this] { form_.SBAjudaClick(); }));
    connect(SBFechar, &FlatButton::clicked, this, reportingErrors([this] { form_.SBFecharClick(); }));
}

// Key presses reach the form's handlers as the character they type, with the sender's name; a
// handler that sets the character to 0 discards the key.
bool TFrmPrincipal::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    // The cast holds because only KeyPress events get this far. A key for which no typed character
    // comes back returns false and goes on to the widget as usual.
    const auto typed = TypedCharacter::of(*static_cast<QKeyEvent*>(event));
    if (!typed) {
        return false;
    }
    // A copy that the handlers may change through their reference. Setting it to another character
    // than 0 has no effect on what the widget receives.
    int key = typed->unicode();
    const verolune::Component sender = verolune::componentNamed(watched->objectName().toStdString());
    if (watched == CB2Cla1 || watched == CB2Cla2 || watched == CB2Cla3) {
        form_.CB2Cla1KeyPress(sender, key);
    } else if (watched == Edt2Xp1 || watched == Edt2Xp2 || watched == Edt2Xp3) {
        form_.Edt2Xp1KeyPress(sender, key);
    } else if (watched == Edt2Bo1 || watched == Edt2Bo2 || watched == Edt2Bo3) {
        form_.Edt2Bo1KeyPress(sender, key);
    }
    return key == 0;
}

// Searches the whole tree below the window, so widgets inside the group boxes are found too, and a
// base type such as QComboBox will do for a ClassList. The result is null when no child has that
// name and type; the callers use it unchecked, so an object name must match its Component name.
template <typename Widget> Widget* TFrmPrincipal::component(verolune::Component component) const
{
    return findChild<Widget*>(QString::fromStdString(verolune::componentName(component)));
}

void TFrmPrincipal::setText(verolune::Component field, const std::string& text)
{
    // QLineEdit emits textChanged when the text differs, so for an XP or bonus field
    // form_.textEdited runs before this call returns.
    component<QLineEdit>(field)->setText(QString::fromStdString(text));
}

void TFrmPrincipal::clearItems(verolune::Component list)
{
    component<QComboBox>(list)->clear();
}

void TFrmPrincipal::addItem(verolune::Component list, const std::string& text)
{
    component<QComboBox>(list)->addItem(QString::fromStdString(text));
}

void TFrmPrincipal::setChoice(verolune::Component list, int index)
{
    // An index of -1 leaves the list with no choice.
    component<QComboBox>(list)->setCurrentIndex(index);
}

void TFrmPrincipal::setRowEnabled(int row, bool enabled)
{
    for (QWidget* widget : rowComponents(row)) {
        widget->setEnabled(enabled);
    }
}

void TFrmPrincipal::moveFocus(verolune::Component target)
{
    component<QWidget>(target)->setFocus();
}

void TFrmPrincipal::showNotice()
{
    // Blocks until the notice is closed, so form_ goes on with its handler only afterwards.
    TFrmAviso::showModal();
}

void TFrmPrincipal::showLevel20Message(const std::string& text)
{
    MessageBoxes::showInformation(QString::fromStdString(text));
}

// The text already has its full stop, so the report's own rule adds none.
void TFrmPrincipal::showErrorReport(const std::string& text)
{
    MessageBoxes::showErrorReport(QString::fromStdString(text));
}

void TFrmPrincipal::showAbout()
{
    TFrmSobre::showModal(this);
}

// Opens the help file's contents and index; whatever comes of it, the window says nothing.
void TFrmPrincipal::showHelp()
{
    HelpSystem::instance().helpCommand(HelpSystem::HelpFinder, 0);
}

void TFrmPrincipal::closeForm()
{
    // close() does not delete the window on the spot, so form_ is still there when the handler
    // that asked for this returns.
    close();
}

// Rows count from 0, and any value other than 0 or 1 gives the third row.
std::array<QWidget*, 6> TFrmPrincipal::rowComponents(int row) const
{
    switch (row) {
    case 0:
        return {Label7, CB2Cla1, Label1, Edt2Xp1, Label12, Edt2Bo1};
    case 1:
        return {Lbl2Cla2, CB2Cla2, Lbl2Xp2, Edt2Xp2, Lbl2Bo2, Edt2Bo2};
    default:
        return {Lbl2Cla3, CB2Cla3, Lbl2Xp3, Edt2Xp3, Lbl2Bo3, Edt2Bo3};
    }
}

std::array<ClassList*, verolune::kRowCount> TFrmPrincipal::classLists() const
{
    return {CB2Cla1, CB2Cla2, CB2Cla3};
}

std::array<QLineEdit*, verolune::kRowCount> TFrmPrincipal::xpFields() const
{
    return {Edt2Xp1, Edt2Xp2, Edt2Xp3};
}

std::array<QLineEdit*, verolune::kRowCount> TFrmPrincipal::bonusFields() const
{
    return {Edt2Bo1, Edt2Bo2, Edt2Bo3};
}
