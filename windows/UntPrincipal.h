// The main window. The user fills the second-edition grid (type, and per row a class, its XP and
// its bonus); Converter hands the grid to the engine's Convert command through ConverterView, and
// the engine writes the third-edition level and XP back into Edt3Niv and Edt3Xp.
#pragma once

#include <QWidget>
#include <array>

#include "converter.h"

class ClassList;
class FlatButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;

class TFrmPrincipal final : public QWidget, private verolune::ConverterView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmPrincipal)

public:
    explicit TFrmPrincipal(QWidget* parent = nullptr);
    ~TFrmPrincipal() override;

    const verolune::ConversionState& conversionState() const { return converter_.state(); }

    // Components, named as the window's design names them.
    QLabel* Image = nullptr;
    QLabel* ImgConverter = nullptr;
    FlatButton* SBFechar = nullptr;
    FlatButton* SBAjuda = nullptr;
    FlatButton* BtnConverter = nullptr;
    QLabel* ImgLimpar = nullptr;
    FlatButton* BtnLimpar = nullptr;
    QLabel* ImgSobre = nullptr;
    FlatButton* BtnSobre = nullptr;
    QGroupBox* GB2Edicao = nullptr;
    QGroupBox* RG2Tipo = nullptr;
    QButtonGroup* RG2TipoItems = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label12 = nullptr;
    ClassList* CB2Cla1 = nullptr;
    QLineEdit* Edt2Xp1 = nullptr;
    QLineEdit* Edt2Bo1 = nullptr;
    QLabel* Lbl2Cla2 = nullptr;
    QLabel* Lbl2Xp2 = nullptr;
    QLabel* Lbl2Bo2 = nullptr;
    ClassList* CB2Cla2 = nullptr;
    QLineEdit* Edt2Xp2 = nullptr;
    QLineEdit* Edt2Bo2 = nullptr;
    QLabel* Lbl2Cla3 = nullptr;
    QLabel* Lbl2Xp3 = nullptr;
    QLabel* Lbl2Bo3 = nullptr;
    ClassList* CB2Cla3 = nullptr;
    QLineEdit* Edt2Xp3 = nullptr;
    QLineEdit* Edt2Bo3 = nullptr;
    QGroupBox* GB3Edicao = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Edt3Niv = nullptr;
    QLineEdit* Edt3Xp = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createComponents();
    void createGrid();
    void createResultBox();
    void connectHandlers();
    void setTabOrder();

    // Event handlers.
    void FormCreate();
    void RG2TipoClick();
    void CB2Cla1Change();
    void CB2Cla2Change();
    void CB2Cla1KeyPress(QObject* sender, QChar& key);
    void Edt2Xp1KeyPress(QObject* sender, QChar& key);
    void Edt2Bo1KeyPress(QObject* sender, QChar& key);
    void BtnConverterClick();
    void BtnLimparClick();
    void BtnSobreClick();
    void SBAjudaClick();
    void SBFecharClick();

    // The engine's view of the window.
    int characterType() const override;
    std::string classText(verolune::ClassRow row) const override;
    std::string xpText(verolune::ClassRow row) const override;
    std::string bonusText(verolune::ClassRow row) const override;
    void setResultLevel(const std::string& text) override;
    void setResultXp(const std::string& text) override;
    void showNotice() override;
    void showLevel20Message(std::string_view text) override;

    // Class label and list, XP label and field, bonus label and field.
    std::array<QWidget*, 6> rowComponents(int row) const;
    std::array<ClassList*, verolune::kRowCount> classLists() const;
    std::array<QLineEdit*, verolune::kRowCount> xpFields() const;
    std::array<QLineEdit*, verolune::kRowCount> bonusFields() const;

    verolune::Converter converter_{*this};
};
