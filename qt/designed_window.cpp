#include "designed_window.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>

#include "artwork.h"
#include "class_list.h"
#include "etched_frame_style.h"
#include "flat_button.h"
#include "form_style.h"
#include "number_field.h"
#include "palette.h"

namespace {

using namespace verolune::design;

QString qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect qt(const Rect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

QColor qt(Rgb colour)
{
    return {colour.red, colour.green, colour.blue};
}

QColor qt(Colour colour)
{
    if (colour == Colour::Inherited || colour == Colour::Transparent) {
        return {};
    }
    return qt(rgbOf(colour));
}

QFont qt(const Font& font)
{
    QFont made = font.face == Typeface::Serif ? FormStyle::serif(font.height) : FormStyle::sans(font.height);
    made.setBold(font.bold);
    made.setItalic(font.italic);
    made.setUnderline(font.underline);
    return made;
}

// Its text's colour, where the component names one; otherwise Qt hands its parent's down, as the
// design's fontOf has it.
void applyColour(QWidget* widget, const ComponentDesign& component, const Font& font, QPalette::ColorRole textRole)
{
    if (component.font.colour != Colour::Inherited) {
        QPalette palette = widget->palette();
        palette.setColor(textRole, qt(font.colour));
        widget->setPalette(palette);
    }
}

// The component's font as the design resolves it, but for its colour. Set only where it is not
// the window's, which every widget inherits: a group box keeps the window's, its own being its
// caption's.
void applyLetters(QWidget* widget, const WindowDesign& window, const ComponentDesign& component)
{
    const Font font = fontOf(window, component);
    Font windowFont = fontOf(window);
    windowFont.colour = font.colour;
    if (font != windowFont) {
        widget->setFont(qt(font));
    }
}

void applyFont(
    QWidget* widget, const WindowDesign& window, const ComponentDesign& component, QPalette::ColorRole textRole)
{
    applyLetters(widget, window, component);
    applyColour(widget, component, fontOf(window, component), textRole);
}

// Dynamic properties: set on the windows built here, and on the components their design hides
// from screen readers.
constexpr char kDesignedWindow[] = "verolune_designedWindow";
constexpr char kHiddenFromReaders[] = "verolune_hiddenFromReaders";

// A designed window as readers meet it: Qt's own interface, less the components the design hides.
// Qt hands every child widget to the reader, which announced the pictures as unnamed images.
class DesignedWindowAccessible final : public QAccessibleWidget {
public:
    // A dialog is one to readers as in Qt's own interface; the main window is a frame, where Qt
    // makes any other top-level widget a filler, whose title and activation readers pass over.
    explicit DesignedWindowAccessible(QWidget* window)
        : QAccessibleWidget(window, qobject_cast<QDialog*>(window) ? QAccessible::Dialog : QAccessible::Window)
    {
    }

    int childCount() const override { return static_cast<int>(readable().size()); }

    QAccessibleInterface* child(int index) const override { return readable().value(index); }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const QList<QAccessibleInterface*> children = readable();
        const auto found = std::ranges::find(children, child);
        return found == children.end() ? -1 : static_cast<int>(found - children.begin());
    }

private:
    QList<QAccessibleInterface*> readable() const
    {
        QList<QAccessibleInterface*> children;
        for (int index = 0; index < QAccessibleWidget::childCount(); ++index) {
            QAccessibleInterface* child = QAccessibleWidget::child(index);
            if (child && !child->object()->property(kHiddenFromReaders).toBool()) {
                children.append(child);
            }
        }
        return children;
    }
};

// What is left of a hidden component for a reader that meets it anyway, through an event Qt sends
// for it (shown, say): nothing to announce.
class HiddenAccessible final : public QAccessibleWidget {
public:
    explicit HiddenAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::NoRole)
    {
    }

    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
};

// Qt asks the factories installed last first, for each class from the object's own up: this one,
// installed after the application's, answers before Qt makes its interface for a label or a dialog.
QAccessibleInterface* designedAccessible(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) {
        return nullptr;
    }
    if (widget->property(kHiddenFromReaders).toBool()) {
        return new HiddenAccessible(widget);
    }
    if (widget->property(kDesignedWindow).toBool()) {
        return new DesignedWindowAccessible(widget);
    }
    return nullptr;
}

void applyHintAndSpeech(QWidget* widget, const ComponentDesign& component)
{
    if (!component.hint.empty()) {
        widget->setToolTip(qt(hintOf(component)));
    }
    if (component.accessible.hidden) {
        return;
    }
    const std::string spoken = spokenNameOf(component);
    if (!spoken.empty()) {
        widget->setAccessibleName(qt(spoken));
    }
    if (const std::string_view description = descriptionOf(component); !description.empty()) {
        widget->setAccessibleDescription(qt(description));
    }
}

QWidget* makePicture(const ComponentDesign& component, QWidget* parent)
{
    auto* image = new QLabel(parent);
    image->setScaledContents(true); // drawn stretched to the component, whatever its own size
    image->setPixmap(artwork(designPicture(component.picture)));
    return image;
}

QWidget* makeSpeedButton(const WindowDesign& window, const ComponentDesign& component, QWidget* parent)
{
    auto* button = new FlatButton(parent);
    button->setText(qt(translated(component.text))); // "&&" as the button shows it: "&"
    applyFont(button, window, component, QPalette::ButtonText);
    if (component.cursor == Cursor::HandPoint) {
        button->setCursor(Qt::PointingHandCursor);
    }
    return button;
}

// A white group box: the style paints its ground and its caption in the group's font, so the
// widgets made inside it take the window's font. Its text colour they take, as the design has it.
QGroupBox* makeGroup(const WindowDesign& window, const ComponentDesign& component, QWidget* parent)
{
    auto* group = new QGroupBox(qt(translated(component.text)), parent);
    const Font font = fontOf(window, component);
    group->setStyle(EtchedFrameStyle::instance(qt(font)));
    FormStyle::setWindowColour(group, qt(component.colour));
    applyColour(group, component, font, QPalette::WindowText);
    return group;
}

// Its items are written in its font, as its caption is.
QGroupBox* makeRadioGroup(
    const WindowDesign& window, const ComponentDesign& component, QWidget* parent, QButtonGroup*& items)
{
    QGroupBox* group = makeGroup(window, component, parent);
    applyLetters(group, window, component);
    items = new QButtonGroup(group);
    for (std::size_t index = 0; index < component.items.size(); ++index) {
        // Named by the design's own item, in every language.
        auto* item = new QRadioButton(qt(translated(component.items[index])), group);
        item->setObjectName(qt(component.name) + qt(component.items[index]));
        item->setGeometry(qt(radioItemRect(component, index)));
        items->addButton(item, static_cast<int>(index));
    }
    if (QAbstractButton* chosen = items->button(component.itemIndex)) {
        chosen->setChecked(true);
    }
    return group;
}

QWidget* makeLabel(const WindowDesign& window, const ComponentDesign& component, QWidget* parent)
{
    auto* label = new QLabel(QString::fromStdString(textOf(component)), parent);
    applyFont(label, window, component, QPalette::WindowText);
    if (component.colour != Colour::Transparent) {
        FormStyle::fillBackground(label, qt(component.colour)); // opaque over the artwork
    }
    label->setAlignment((component.alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setWordWrap(component.wordWrap);
    return label;
}

// A field's ground while it is enabled; disabled, it keeps the palette's, the button face.
void applyFieldColour(QWidget* field, const ComponentDesign& component)
{
    if (component.colour == Colour::Transparent || component.colour == Colour::Inherited) {
        return;
    }
    QPalette palette = field->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, qt(component.colour));
    }
    field->setPalette(palette);
}

QWidget* makeEdit(const WindowDesign& window, const ComponentDesign& component, QWidget* parent)
{
    // No length limit of Qt's own: the form model cuts what the user types or pastes.
    auto* field = new NumberField(qt(component.text), parent);
    field->setReadOnly(component.readOnly);
    applyFont(field, window, component, QPalette::Text);
    applyFieldColour(field, component);
    return field;
}

QWidget* makeList(const WindowDesign& window, const ComponentDesign& component, QWidget* parent)
{
    auto* list = new ClassList(parent);
    list->setMaxVisibleItems(component.dropDownCount);
    applyFont(list, window, component, QPalette::Text);
    applyFieldColour(list, component);
    return list;
}

Qt::WindowFlags frameHints(Border border)
{
    if (border == Border::Single) {
        return Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint;
    }
    return Qt::FramelessWindowHint;
}

} // namespace

DesignedWindow::DesignedWindow(QWidget& window, const WindowDesign& design)
    : window_(window)
    , design_(design)
{
    // Before anything asks for the window's interface: Qt keeps the first one made. The call
    // adds the factory once, and again after an application object is gone, which empties the list.
    QAccessible::installFactory(designedAccessible);
    window.setProperty(kDesignedWindow, true);
    window.setWindowFlags((window.windowFlags() & Qt::WindowType_Mask) | frameHints(design.border));
    window.setObjectName(qt(design.name));
    window.setWindowTitle(qt(captionOf(design)));
    window.setAccessibleName(qt(spokenNameOf(design)));
    window.setFixedSize(design.client.width, design.client.height);
    window.setFont(qt(fontOf(design)));
    FormStyle::useDrawnColours(&window);
    if (design.font.colour != Colour::Inherited) {
        QPalette palette = window.palette();
        palette.setColor(QPalette::WindowText, qt(design.font.colour));
        window.setPalette(palette);
    }
    if (design.colour != Colour::ButtonFace) {
        FormStyle::fillBackground(&window, qt(design.colour));
    }
    widgets_.reserve(design.components.size());
    for (const ComponentDesign& component : design.components) {
        QWidget* parent = component.parent.empty() ? &window : widget(component.parent);
        Q_ASSERT_X(parent, "DesignedWindow", "a parent comes before its components");
        // Only the window's interface leaves hidden components out, which the designs allow for:
        // a hidden component stands on the window itself.
        widgets_.push_back(make(component, parent));
    }
}

QWidget* DesignedWindow::make(const ComponentDesign& component, QWidget* parent)
{
    QWidget* made = nullptr;
    switch (component.kind) {
    case Kind::Image:
        made = makePicture(component, parent);
        break;
    case Kind::SpeedButton:
        made = makeSpeedButton(design_, component, parent);
        break;
    case Kind::GroupBox:
        made = makeGroup(design_, component, parent);
        break;
    case Kind::RadioGroup: {
        QButtonGroup* items = nullptr;
        made = makeRadioGroup(design_, component, parent, items);
        radioItems_.insert(qt(component.name), items);
        break;
    }
    case Kind::Label:
        made = makeLabel(design_, component, parent);
        break;
    case Kind::Edit:
        made = makeEdit(design_, component, parent);
        break;
    case Kind::ComboBox:
        made = makeList(design_, component, parent);
        break;
    }
    if (component.accessible.hidden) {
        // First, before a change to the widget has Qt make its interface: Qt keeps the first one.
        made->setProperty(kHiddenFromReaders, true);
    }
    made->setObjectName(qt(component.name));
    made->setGeometry(qt(component.rect));
    if (component.autoSize) {
        FormStyle::fitWidthToText(made);
    }
    made->setEnabled(component.enabled);
    applyHintAndSpeech(made, component);
    return made;
}

void DesignedWindow::place() const
{
    switch (design_.placement) {
    case Placement::DesktopCentre:
        FormStyle::centreOnScreen(&window_);
        return;
    case Placement::ScreenOffset: {
        const QWidget* active = QApplication::activeWindow();
        const QScreen* screen = active && active->screen() ? active->screen() : QGuiApplication::primaryScreen();
        const QPoint offset(design_.offset.left, design_.offset.top);
        window_.move((screen ? screen->geometry().topLeft() : QPoint()) + offset);
        return;
    }
    }
}

QWidget* DesignedWindow::widget(std::string_view name) const
{
    for (std::size_t index = 0; index < widgets_.size(); ++index) {
        if (design_.components[index].name == name) {
            return widgets_[index];
        }
    }
    return nullptr;
}

QButtonGroup* DesignedWindow::radioItems(std::string_view name) const
{
    return radioItems_.value(qt(name));
}

QList<QWidget*> DesignedWindow::tabChain() const
{
    QList<QWidget*> chain;
    appendTabChain({}, chain);
    return chain;
}

void DesignedWindow::appendTabChain(std::string_view parent, QList<QWidget*>& chain) const
{
    for (std::size_t index = 0; index < design_.components.size(); ++index) {
        const ComponentDesign& component = design_.components[index];
        if (component.parent != parent || !component.tabStop) {
            continue;
        }
        if (component.kind == Kind::GroupBox) {
            appendTabChain(component.name, chain);
        } else if (component.kind == Kind::RadioGroup) {
            const QList<QAbstractButton*> items = radioItems(component.name)->buttons();
            chain.append(QList<QWidget*>(items.begin(), items.end()));
        } else {
            chain.append(widgets_[index]);
        }
    }
}
