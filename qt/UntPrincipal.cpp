#include "UntPrincipal.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <concepts>
#include <utility>

#include "class_list.h"
#include "flat_button.h"
#include "help_system.h"
#include "message_boxes.h"
#include "number_field.h"
#include "secondary_window.h"
#include "typed_character.h"

namespace {

using verolune::Component;
using verolune::design::Kind;

// What an event asks of the form, behind the application's error report. Callable with what the
// verb takes alone, so that a signal's extra arguments (a click's `checked`) are left off.
template <typename Verb> auto reportingErrors(Verb verb)
{
    return [verb]<typename... Arguments>(Arguments && ... arguments) requires std::invocable<const Verb&, Arguments...>
    {
        MessageBoxes::runReportingErrors([&] { verb(std::forward<Arguments>(arguments)...); });
    };
}

} // namespace

TFrmPrincipal::TFrmPrincipal(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , design_(*this, verolune::design::kMainWindow)
{
    const QList<QWidget*> chain = design_.tabChain();
    for (qsizetype index = 1; index < chain.size(); ++index) {
        QWidget::setTabOrder(chain[index - 1], chain[index]);
    }
    connectHandlers();
    form_.created();
    design_.place();
    typeItems()->checkedButton()->setFocus();
}

TFrmPrincipal::~TFrmPrincipal() = default;

QWidget* TFrmPrincipal::component(Component component) const
{
    return design_.widget(static_cast<std::size_t>(component));
}

QLineEdit* TFrmPrincipal::field(Component component) const
{
    return qobject_cast<QLineEdit*>(this->component(component));
}

ClassList* TFrmPrincipal::list(Component component) const
{
    return qobject_cast<ClassList*>(this->component(component));
}

QButtonGroup* TFrmPrincipal::typeItems() const
{
    return design_.radioItems(verolune::componentName(Component::RG2Tipo));
}

// Each widget reports to the form what the user does to it, by its component's name; the form
// runs the handlers the design binds.
void TFrmPrincipal::connectHandlers()
{
    for (const verolune::design::ComponentDesign& design : verolune::design::kMainComponents) {
        const Component name = verolune::design::componentOf(design);
        switch (design.kind) {
        case Kind::SpeedButton:
            connect(qobject_cast<FlatButton*>(component(name)), &FlatButton::clicked, this,
                reportingErrors([this, name] { form_.clicked(name); }));
            break;
        case Kind::RadioGroup:
            connect(design_.radioItems(design.name), &QButtonGroup::idToggled, this,
                reportingErrors([this, name](int item, bool on) {
                    if (on) {
                        form_.chosen(name, item);
                    }
                }));
            break;
        case Kind::ComboBox: {
            ClassList* classList = list(name);
            connect(classList, &ClassList::userChanged, this,
                reportingErrors([this, name, classList] { form_.chosen(name, classList->currentIndex()); }));
            classList->installEventFilter(this);
            keySenders_.insert(classList, name);
            break;
        }
        case Kind::Edit:
            if (!design.readOnly) {
                // Every change of a field's text reaches the form, the form's own included, so
                // the two never differ.
                auto* edit = qobject_cast<NumberField*>(field(name));
                connect(edit, &QLineEdit::textChanged, this, reportingErrors([this, name, edit](const QString& text) {
                    form_.edited(name, text.toStdString(), edit->replacedByEdit());
                }));
                edit->installEventFilter(this);
                keySenders_.insert(edit, name);
            }
            break;
        case Kind::Image:
        case Kind::GroupBox:
        case Kind::Label:
            break;
        }
    }
}

// Key presses reach the form as the character they type; a character the form discards never
// reaches the widget.
bool TFrmPrincipal::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const std::optional<int> typed = TypedCharacter::of(*static_cast<QKeyEvent*>(event));
    const auto sender = keySenders_.constFind(watched);
    if (!typed || sender == keySenders_.cend()) {
        return false;
    }
    bool discarded = true; // a key whose handling failed is not typed
    MessageBoxes::runReportingErrors([&] { discarded = form_.keyTyped(*sender, *typed) == 0; });
    return discarded;
}

void TFrmPrincipal::setText(Component field, const std::string& text)
{
    this->field(field)->setText(QString::fromStdString(text));
}

void TFrmPrincipal::keepEdit(Component field, const std::string& text, std::size_t caret)
{
    QLineEdit* edit = this->field(field);
    edit->setText(QString::fromStdString(text));
    edit->setCursorPosition(static_cast<int>(caret));
}

void TFrmPrincipal::clearItems(Component list)
{
    this->list(list)->clear();
}

void TFrmPrincipal::addItem(Component list, const std::string& text)
{
    this->list(list)->addItem(QString::fromStdString(text));
}

void TFrmPrincipal::setChoice(Component list, int index)
{
    this->list(list)->setCurrentIndex(index);
}

void TFrmPrincipal::setEnabled(Component component, bool enabled)
{
    this->component(component)->setEnabled(enabled);
}

void TFrmPrincipal::moveFocus(Component target)
{
    component(target)->setFocus();
}

void TFrmPrincipal::showNotice()
{
    SecondaryWindow::showNotice(QApplication::activeWindow());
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
    SecondaryWindow::showAbout(this);
}

// Opens the help file's contents and index; whatever comes of it, the window says nothing.
void TFrmPrincipal::showHelp()
{
    HelpSystem::instance().showContents();
}

void TFrmPrincipal::closeForm()
{
    close();
}
