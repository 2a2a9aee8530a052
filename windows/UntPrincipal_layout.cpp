// The main window's components: where each one sits, what it says, and how it starts.
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "UntPrincipal.h"
#include "artwork.h"
#include "class_list.h"
#include "etched_frame_style.h"
#include "flat_button.h"
#include "form_limits.h"
#include "form_style.h"
#include "number_field.h"

namespace {

// Each hint serves twice, as the tool tip and as the accessible description of its list or field.
const QString kClassHint = QStringLiteral("Selecione a classe do personagem");
const QString kXpHint = QStringLiteral("Digite aqui o XP obtido pelo personagem na classe à esquerda");
const QString kBonusHint = QStringLiteral("Digite aqui o bônus em % que seu personagem tem em cima de seu XP");

// Gives a new widget its name and place and returns it with its own type, so a caller can create
// and place it in one expression. The name is more than a label: the window finds the widget by it
// and derives the Component from it, so a changed name breaks both ways. QLatin1String limits
// names to Latin-1 characters.
template <typename Widget> Widget* place(Widget* widget, const char* name, const QRect& geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel* picture(QWidget* parent, const char* name, const QRect& geometry, const QString& art)
{
    auto* image = place(new QLabel(parent), name, geometry);
    image->setScaledContents(true); // drawn stretched to the component, whatever its own size
    image->setPixmap(artwork(art));
    return image;
}

// The text is passed at creation and the geometry set before fitWidthToText is called, so it works
// on a finished label.
QLabel* label(QWidget* parent, const char* name, const QRect& geometry, const QString& text)
{
    auto* label = place(new QLabel(text, parent), name, geometry);
    FormStyle::fitWidthToText(label);
    return label;
}

// The name a screen reader gives a field or list: its column's label with the row, as in
// "Experiência (principal)".
QString spokenName(const QString& column, int row)
{
    // Indexed without a check, so row must be 0, 1 or 2. With column "Classe" and row 1 the result
    // is "Classe (secundária)".
    static const QString rows[]
        = {QStringLiteral("principal"), QStringLiteral("secundária"), QStringLiteral("terciária")};
    return QStringLiteral("%1 (%2)").arg(column, rows[row]);
}

QLineEdit* edit(QWidget* parent, const char* name, const QRect& geometry, const QString& text, const QString& hint,
    std::size_t maxLength, const QString& spoken)
{
    auto* edit = place(new NumberField(text, parent), name, geometry);
    edit->setToolTip(hint);
    edit->setAccessibleName(spoken);
    edit->setAccessibleDescription(hint);
    // QLineEdit cuts a text longer than its maximum, so the starting text given above has to fit
    // within maxLength.
    edit->setMaxLength(static_cast<int>(maxLength));
    return edit;
}

// An XP field starts empty, whereas a bonus field starts at "0".
QLineEdit* xpField(QWidget* parent, const char* name, const QRect& geometry, int row)
{
    return edit(
        parent, name, geometry, {}, kXpHint, verolune::kXpMaxLength, spokenName(QStringLiteral("Experiência"), row));
}

QLineEdit* bonusField(QWidget* parent, const char* name, const QRect& geometry, int row)
{
    return edit(parent, name, geometry, QStringLiteral("0"), kBonusHint, verolune::kBonusMaxLength,
        spokenName(QStringLiteral("Bônus em %"), row));
}

QLineEdit* resultField(QWidget* parent, const char* name, const QRect& geometry, const QString& spoken)
{
    auto* field = place(new NumberField({}, parent), name, geometry);
    // Read-only stops typing but not setText, which is how the form's results get in. The field
    // can still take the focus and have its text selected, and it has its place in the tab order.
    field->setReadOnly(true);
    field->setAccessibleName(spoken);
    return field;
}

// The list is made empty; its classes arrive later through addItem.
ClassList* classList(QWidget* parent, const char* name, const QRect& geometry, int row)
{
    auto* list = place(new ClassList(parent), name, geometry);
    list->setToolTip(kClassHint);
    list->setAccessibleName(spokenName(QStringLiteral("Classe"), row));
    list->setAccessibleDescription(kClassHint);
    list->setMaxVisibleItems(8);
    return list;
}

// Flat buttons say nothing a screen reader can use (their words are painted on the artwork, or a
// single letter): each one is given the words on its plaque and its hint.
FlatButton* speedButton(
    QWidget* parent, const char* name, const QRect& geometry, const QString& words, const QString& hint)
{
    auto* button = place(new FlatButton(parent), name, geometry);
    button->setToolTip(hint);
    button->setAccessibleName(words);
    button->setAccessibleDescription(hint);
    return button;
}

// The "X" and "?" buttons: white bold captions over the knobs of the frame.
FlatButton* knobButton(QWidget* parent, const char* name, const QRect& geometry, const QString& caption,
    const QString& words, const QString& hint)
{
    auto* button = speedButton(parent, name, geometry, words, hint);
    button->setText(caption);
    button->setFont(FormStyle::sans(11, true));
    // Works on a copy of the button's palette, so only the caption's colour changes and the other
    // roles stay as they were.
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, Qt::white);
    button->setPalette(palette);
    return button;
}

// A command button: a caption-less push area one pixel larger on every side than its face.
FlatButton* commandButton(
    QWidget* parent, const char* name, const QRect& geometry, const QString& words, const QString& hint)
{
    auto* button = speedButton(parent, name, geometry, words, hint);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// A white group box; the widgets made inside it afterwards take the window's regular face.
QGroupBox* whiteGroup(QWidget* parent, const char* name, const QRect& geometry, const QString& title,
    EtchedFrameStyle::Caption caption = EtchedFrameStyle::Caption::Regular)
{
    auto* group = place(new QGroupBox(title, parent), name, geometry);
    // A widget does not take ownership of its style, and Qt does not pass it on to child widgets.
    // That is why the type box nested in the upper group gets its own call.
    group->setStyle(EtchedFrameStyle::instance(caption)); // which paints the white ground and the caption
    FormStyle::setWindowColour(group, Qt::white);
    return group;
}

} // namespace

void TFrmPrincipal::createComponents()
{
    // Creation order is painting order: each button's face lies under its push area.
    Image = picture(this, "Image", rect(), QStringLiteral("principal"));
    ImgConverter = picture(this, "ImgConverter", {264, 280, 105, 25}, QStringLiteral("botao_converter"));
    // Made after Image, so the knob buttons lie above the background picture and receive the
    // clicks.
    SBFechar = knobButton(this, "SBFechar", {374, 10, 17, 17}, QStringLiteral("X"), QStringLiteral("Fechar"),
        QStringLiteral("Fechar o Verolune"));
    SBAjuda = knobButton(
        this, "SBAjuda", {374, 371, 17, 17}, QStringLiteral("?"), QStringLiteral("Ajuda"), QStringLiteral("Ajuda"));
    SBAjuda->setAccessibleDescription(QStringLiteral("Abrir a ajuda do Verolune")); // the hint only repeats the name
    // The face covers x 264 to 368 and y 280 to 304; this area starts at 263, 279 and is 107 by
    // 27, so it reaches 369 and 305, one pixel beyond on each side. Moving a button means moving
    // both rectangles together.
    BtnConverter = commandButton(this, "BtnConverter", {263, 279, 107, 27}, QStringLiteral("Converter"),
        QStringLiteral("Converter o personagem"));
    ImgLimpar = picture(this, "ImgLimpar", {264, 309, 105, 25}, QStringLiteral("botao_limpar"));
    BtnLimpar = commandButton(
        this, "BtnLimpar", {263, 308, 107, 27}, QStringLiteral("Limpar"), QStringLiteral("Limpar todos os campos"));
    ImgSobre = picture(this, "ImgSobre", {264, 338, 105, 25}, QStringLiteral("botao_sobre"));
    BtnSobre = commandButton(
        this, "BtnSobre", {263, 337, 107, 27}, QStringLiteral("Sobre"), QStringLiteral("Sobre o programa"));

    // The doubled "&&" stands for one ampersand in a QGroupBox title; a single one would make the
    // next letter a keyboard shortcut.
    GB2Edicao = whiteGroup(
        this, "GB2Edicao", {32, 40, 337, 225}, QStringLiteral("AD&&D 2ª Edição"), EtchedFrameStyle::Caption::Bold);
    // Starts from the group's present palette, so that only the text colour is replaced. Widgets
    // inside the group inherit it unless they set their own.
    QPalette black = GB2Edicao->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    GB2Edicao->setPalette(black);
    // Needs GB2Edicao to exist, since the grid's widgets are made as its children and placed
    // relative to its corner. The result box depends on GB3Edicao in the same way.
    createGrid();

    GB3Edicao = whiteGroup(
        this, "GB3Edicao", {32, 280, 217, 81}, QStringLiteral("D&&D 3ª Edição"), EtchedFrameStyle::Caption::Bold);
    createResultBox();
}

void TFrmPrincipal::createGrid()
{
    RG2Tipo = whiteGroup(GB2Edicao, "RG2Tipo", {16, 16, 305, 41}, QStringLiteral("Tipo de personagem (Classe)"));
    RG2Tipo->setToolTip(QStringLiteral("Selecione aqui o tipo de classe de seu personagem"));
    // The button group only keeps the choice exclusive and numbers the buttons; the radio buttons
    // themselves belong to RG2Tipo, which draws and deletes them.
    RG2TipoItems = new QButtonGroup(RG2Tipo);
    // These words are both the captions and the ends of the object names, as in "RG2TipoDupla", so
    // rewording a caption renames its button.
    const QString items[] = {QStringLiteral("Simples"), QStringLiteral("Dupla"), QStringLiteral("Multi")};
    // Integer division: 289 / 3 gives 96. The buttons then start at x 8, 104 and 200, each 92
    // wide, so the last ends at 292, inside the box's width of 305.
    constexpr int columnWidth = (305 - 16) / 3;
    for (int index = 0; index < 3; ++index) {
        auto* item = new QRadioButton(items[index], RG2Tipo);
        item->setObjectName(QStringLiteral("RG2Tipo%1").arg(items[index]));
        item->setGeometry(8 + index * columnWidth, 17, columnWidth - 4, 19);
        // The id is given explicitly because idToggled hands it to form_.typeChosen as the type: 0
        // for "Simples", 1 for "Dupla", 2 for "Multi".
        RG2TipoItems->addButton(item, index);
    }
    // Checked before connectHandlers has run, so this first choice sends no typeChosen to the
    // form.
    RG2TipoItems->button(0)->setChecked(true);

    // Each row sets its labels 16 pixels above its inputs, and the rows are 48 pixels apart, with
    // inputs at y 88, 136 and 184. The three columns start at x 16, 136 and 272.
    Label7 = label(GB2Edicao, "Label7", {16, 72, 76, 13}, QStringLiteral("Classe principal:"));
    Label1 = label(GB2Edicao, "Label1", {136, 72, 106, 13}, QStringLiteral("Experiência (principal):"));
    Label12 = label(GB2Edicao, "Label12", {272, 72, 50, 13}, QStringLiteral("Bônus (%):"));
    CB2Cla1 = classList(GB2Edicao, "CB2Cla1", {16, 88, 105, 21}, 0);
    Edt2Xp1 = xpField(GB2Edicao, "Edt2Xp1", {136, 88, 121, 21}, 0);
    Edt2Bo1 = bonusField(GB2Edicao, "Edt2Bo1", {272, 88, 49, 21}, 0);

    // The last argument of the list and field helpers counts rows from 0, so the components whose
    // names end in 2 are given 1.
    Lbl2Cla2 = label(GB2Edicao, "Lbl2Cla2", {16, 120, 89, 13}, QStringLiteral("Classe secundária:"));
    Lbl2Xp2 = label(GB2Edicao, "Lbl2Xp2", {136, 120, 119, 13}, QStringLiteral("Experiência (secundária):"));
    Lbl2Bo2 = label(GB2Edicao, "Lbl2Bo2", {272, 120, 50, 13}, QStringLiteral("Bônus (%):"));
    CB2Cla2 = classList(GB2Edicao, "CB2Cla2", {16, 136, 105, 21}, 1);
    Edt2Xp2 = xpField(GB2Edicao, "Edt2Xp2", {136, 136, 121, 21}, 1);
    Edt2Bo2 = bonusField(GB2Edicao, "Edt2Bo2", {272, 136, 49, 21}, 1);

    Lbl2Cla3 = label(GB2Edicao, "Lbl2Cla3", {16, 168, 74, 13}, QStringLiteral("Classe terciária:"));
    Lbl2Xp3 = label(GB2Edicao, "Lbl2Xp3", {136, 168, 104, 13}, QStringLiteral("Experiência (terciária):"));
    Lbl2Bo3 = label(GB2Edicao, "Lbl2Bo3", {272, 168, 50, 13}, QStringLiteral("Bônus (%):"));
    CB2Cla3 = classList(GB2Edicao, "CB2Cla3", {16, 184, 105, 21}, 2);
    Edt2Xp3 = xpField(GB2Edicao, "Edt2Xp3", {136, 184, 121, 21}, 2);
    // The bottom row ends at y 205, which leaves 20 pixels to the group's lower edge at 225.
    Edt2Bo3 = bonusField(GB2Edicao, "Edt2Bo3", {272, 184, 49, 21}, 2);
}

void TFrmPrincipal::createResultBox()
{
    Label4 = label(GB3Edicao, "Label4", {16, 24, 29, 13}, QStringLiteral("Nível:"));
    Label5 = label(GB3Edicao, "Label5", {80, 24, 58, 13}, QStringLiteral("Experiência:"));
    // The names matter here as well, since setText finds both result fields by them. Neither field
    // is connected to textEdited, so writing a result does not come back to the form as an edit.
    Edt3Niv = resultField(GB3Edicao, "Edt3Niv", {16, 40, 49, 21}, QStringLiteral("Nível"));
    Edt3Xp = resultField(GB3Edicao, "Edt3Xp", {80, 40, 121, 21}, QStringLiteral("Experiência"));
}

void TFrmPrincipal::setTabOrder()
{
    // Type, then each row's list, XP and bonus, then the results; the buttons take no focus.
    const QList<QWidget*> order{RG2TipoItems->button(0), RG2TipoItems->button(1), RG2TipoItems->button(2), CB2Cla1,
        Edt2Xp1, Edt2Bo1, CB2Cla2, Edt2Xp2, Edt2Bo2, CB2Cla3, Edt2Xp3, Edt2Bo3, Edt3Niv, Edt3Xp};
    // Each call links one widget to the one before it, so the 14 widgets take 13 calls. They must
    // run from front to back for the links to form one chain.
    for (qsizetype index = 1; index < order.size(); ++index) {
        // Qualified because the member function of the same name, which takes no arguments, hides
        // QWidget's static one.
        QWidget::setTabOrder(order[index - 1], order[index]);
    }
}
