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

// The number fields' filter: digits, Backspace and Enter pass; any other character is discarded.
void keepDigitsOnly(QChar& key)
{
    const bool digit = key >= QLatin1Char('0') && key <= QLatin1Char('9');
    if (!digit && key != QChar(TypedCharacter::kBackspace) && key != QChar(TypedCharacter::kEnter)) {
        key = QChar();
    }
}

// Fills the list below with the items of the list above other than its choice, none chosen.
void offerTheOthers(const QComboBox* above, QComboBox* below)
{
    below->clear();
    for (int index = 0; index < above->count(); ++index) {
        if (above->itemText(index) != above->currentText()) {
            below->addItem(above->itemText(index));
        }
    }
    below->setCurrentIndex(-1);
}

// Runs a handler behind the application's error report.
template <typename Handler> auto reportingErrors(Handler handler)
{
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
    FormStyle::useDrawnColours(this);
    createComponents();
    setTabOrder();
    connectHandlers();
    RG2TipoClick(); // "Simples" is chosen: rows 1 and 2 start disabled
    FormCreate();
    FormStyle::centreOnScreen(this);
    RG2TipoItems->button(0)->setFocus();
}

TFrmPrincipal::~TFrmPrincipal() = default;

void TFrmPrincipal::connectHandlers()
{
    connect(RG2TipoItems, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            RG2TipoClick();
        }
    });
    connect(CB2Cla1, &ClassList::userChanged, this, &TFrmPrincipal::CB2Cla1Change);
    connect(CB2Cla2, &ClassList::userChanged, this, &TFrmPrincipal::CB2Cla2Change);
    // The key handlers see every key press of the grid's lists and number fields first.
    for (ClassList* list : classLists()) {
        list->installEventFilter(this);
    }
    for (QLineEdit* field : xpFields()) {
        field->installEventFilter(this);
    }
    for (QLineEdit* field : bonusFields()) {
        field->installEventFilter(this);
    }
    connect(BtnConverter, &FlatButton::clicked, this, reportingErrors([this] { BtnConverterClick(); }));
    connect(BtnLimpar, &FlatButton::clicked, this, reportingErrors([this] { BtnLimparClick(); }));
    connect(BtnSobre, &FlatButton::clicked, this, reportingErrors([this] { BtnSobreClick(); }));
    connect(SBAjuda, &FlatButton::clicked, this, reportingErrors([this] { SBAjudaClick(); }));
    connect(SBFechar, &FlatButton::clicked, this, reportingErrors([this] { SBFecharClick(); }));
}

// Key presses reach the handlers as the character they type; a handler that sets it to 0
// discards the key.
bool TFrmPrincipal::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const auto typed = TypedCharacter::of(*static_cast<QKeyEvent*>(event));
    if (!typed) {
        return false;
    }
    QChar key = *typed;
    if (watched == CB2Cla1 || watched == CB2Cla2 || watched == CB2Cla3) {
        CB2Cla1KeyPress(watched, key);
    } else if (watched == Edt2Xp1 || watched == Edt2Xp2 || watched == Edt2Xp3) {
        Edt2Xp1KeyPress(watched, key);
    } else if (watched == Edt2Bo1 || watched == Edt2Bo2 || watched == Edt2Bo3) {
        Edt2Bo1KeyPress(watched, key);
    }
    return key.isNull();
}

void TFrmPrincipal::FormCreate()
{
    CB2Cla1Change();
}

void TFrmPrincipal::RG2TipoClick()
{
    const int type = RG2TipoItems->checkedId();
    for (QWidget* component : rowComponents(1)) {
        component->setEnabled(type >= 1);
    }
    for (QWidget* component : rowComponents(2)) {
        component->setEnabled(type >= 2);
    }
}

void TFrmPrincipal::CB2Cla1Change()
{
    CB2Cla3->clear();
    offerTheOthers(CB2Cla1, CB2Cla2);
}

void TFrmPrincipal::CB2Cla2Change()
{
    offerTheOthers(CB2Cla2, CB2Cla3);
}

void TFrmPrincipal::CB2Cla1KeyPress(QObject* sender, QChar& key)
{
    if (key != QChar(TypedCharacter::kEnter)) {
        return;
    }
    const QString name = sender->objectName();
    if (name == QLatin1String("CB2Cla1")) {
        Edt2Xp1->setFocus();
    } else if (name == QLatin1String("CB2Cla2")) {
        Edt2Xp2->setFocus();
    } else if (name == QLatin1String("CB2Cla3")) {
        Edt2Xp3->setFocus();
    }
}

void TFrmPrincipal::Edt2Xp1KeyPress(QObject* sender, QChar& key)
{
    keepDigitsOnly(key);
    if (key != QChar(TypedCharacter::kEnter)) {
        return;
    }
    const QString name = sender->objectName();
    if (name == QLatin1String("Edt2Xp1")) {
        Edt2Bo1->setFocus();
    } else if (name == QLatin1String("Edt2Xp2")) {
        Edt2Bo2->setFocus();
    } else if (name == QLatin1String("Edt2Xp3")) {
        Edt2Bo3->setFocus();
    }
}

void TFrmPrincipal::Edt2Bo1KeyPress(QObject* sender, QChar& key)
{
    keepDigitsOnly(key);
    if (key != QChar(TypedCharacter::kEnter)) {
        return;
    }
    const QString name = sender->objectName();
    if (name == QLatin1String("Edt2Bo1") && Edt2Xp2->isEnabled()) {
        CB2Cla2->setFocus();
    } else if (name == QLatin1String("Edt2Bo2") && Edt2Xp3->isEnabled()) {
        CB2Cla3->setFocus();
    }
}

void TFrmPrincipal::BtnConverterClick()
{
    converter_.convert();
}

void TFrmPrincipal::BtnLimparClick()
{
    converter_.resetTotals();
    for (ClassList* list : classLists()) {
        list->setCurrentIndex(-1);
    }
    for (QLineEdit* field : xpFields()) {
        field->clear();
    }
    for (QLineEdit* field : bonusFields()) {
        field->setText(QStringLiteral("0"));
    }
    Edt3Niv->clear();
    Edt3Xp->clear();
    RG2Tipo->setFocus();
}

void TFrmPrincipal::BtnSobreClick()
{
    TFrmSobre::showModal(this);
}

// Opens the help file's contents and index; whatever comes of it, the window says nothing.
void TFrmPrincipal::SBAjudaClick()
{
    HelpSystem::instance().helpCommand(HelpSystem::HelpFinder, 0);
}

void TFrmPrincipal::SBFecharClick()
{
    close();
}

int TFrmPrincipal::characterType() const
{
    return RG2TipoItems->checkedId();
}

std::string TFrmPrincipal::classText(verolune::ClassRow row) const
{
    return classLists().at(row)->currentText().toStdString();
}

std::string TFrmPrincipal::xpText(verolune::ClassRow row) const
{
    return xpFields().at(row)->text().toStdString();
}

std::string TFrmPrincipal::bonusText(verolune::ClassRow row) const
{
    return bonusFields().at(row)->text().toStdString();
}

void TFrmPrincipal::setResultLevel(const std::string& text)
{
    Edt3Niv->setText(QString::fromUtf8(text));
}

void TFrmPrincipal::setResultXp(const std::string& text)
{
    Edt3Xp->setText(QString::fromUtf8(text));
}

void TFrmPrincipal::showNotice()
{
    TFrmAviso::showModal();
}

void TFrmPrincipal::showLevel20Message(std::string_view text)
{
    MessageBoxes::showInformation(QString::fromUtf8(text));
}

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
