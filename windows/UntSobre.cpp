/*
 * Builds the about box from a table of label descriptions and shows it modally. The constructor
 * sets the white ground and the illustration, then a loop turns each table row into a QLabel and
 * stores it in the dialog's matching member. Only after that loop can the labels be reached by
 * name for their last adjustments. showModal runs the dialog, and showEvent centres it each time
 * it is shown.
 */
#include "UntSobre.h"

#include <QLabel>

#include "about_texts.h"
#include "artwork.h"
#include "form_style.h"

namespace {

struct LabelSpec {
    // A pointer to member, so that the loop can fill a different QLabel field of the dialog for
    // each row.
    QLabel* TFrmSobre::*member;
    const char* name;
    QRect geometry;
    // Read as UTF-8 when the label is made.
    const char* text;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

} // namespace

TFrmSobre::TFrmSobre(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , ImgSobreFundo(new QLabel(this))
{
    setObjectName(QStringLiteral("FrmSobre"));
    setWindowTitle(QStringLiteral("Sobre o Verolune"));
    setFixedSize(300, 434);
    setFont(FormStyle::sans());
    FormStyle::useDrawnColours(this);
    FormStyle::fillBackground(this, Qt::white);

    ImgSobreFundo->setObjectName(QStringLiteral("ImgSobreFundo"));
    ImgSobreFundo->setGeometry(0, 40, 300, 364);
    // Not scaled, so the artwork appears at its own size within this area.
    ImgSobreFundo->setPixmap(artwork(QStringLiteral("sobre")));

    const QFont bold = FormStyle::sans(11, true);
    const QFont boldItalic = FormStyle::sans(11, true, true);
    const LabelSpec labels[] = {
        {&TFrmSobre::Label1, "Label1", {6, 8, 281, 19}, "Verolune 1.0", FormStyle::serif(17, true, true),
            Qt::AlignHCenter | Qt::AlignTop},
        {&TFrmSobre::Label2, "Label2", {16, 40, 94, 13}, "Programado por:", bold},
        {&TFrmSobre::Label3, "Label3", {32, 56, 146, 13}, AboutTexts::kAuthor, boldItalic},
        {&TFrmSobre::Label4, "Label4", {16, 104, 32, 13}, "Data:", bold},
        {&TFrmSobre::Label5, "Label5", {32, 120, 75, 13}, AboutTexts::kReleaseDate, boldItalic},
        {&TFrmSobre::Label6, "Label6", {16, 72, 39, 13}, "E-mail:", bold},
        {&TFrmSobre::Label7, "Label7", {32, 88, 132, 13}, AboutTexts::kContact, boldItalic},
        {&TFrmSobre::Label8, "Label8", {8, 408, 289, 24}, AboutTexts::kTrademarks, FormStyle::serif(9),
            Qt::AlignHCenter | Qt::AlignTop},
    };
    for (const LabelSpec& spec : labels) {
        auto* label = new QLabel(QString::fromUtf8(spec.text), this);
        this->*spec.member = label;
        label->setObjectName(QLatin1String(spec.name));
        label->setGeometry(spec.geometry);
        label->setFont(spec.font);
        label->setAlignment(spec.alignment);
        FormStyle::fillBackground(label, Qt::white); // opaque over the illustration
    }
    // Label1 and Label8 are left out because they are centred within the width the table gives
    // them. The fonts are already set by now, and the text's width depends on them.
    for (QLabel* credit : {Label2, Label3, Label4, Label5, Label6, Label7}) {
        FormStyle::fitWidthToText(credit);
    }
    // Lets the notice break into lines within its 289 pixels instead of being cut off at the
    // right.
    Label8->setWordWrap(true);
}

void TFrmSobre::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormStyle::centreOnScreen(this); // with the frame the window now has
}

void TFrmSobre::showModal(QWidget* parent)
{
    // A local object, so the dialog and its child labels are gone once exec returns; being
    // destroyed first, it also leaves its parent's list of children.
    TFrmSobre about(parent);
    about.exec();
}
