// The main window. The user fills the second-edition grid (type, and per row a class, its XP and
// its bonus); every key, edit, choice and click goes to the engine's MainForm, whose rules (rows,
// list offers, filter, Enter, Clear, the Convert command) answer through MainFormView: the window
// sets its widgets, the third-edition level and XP in Edt3Niv and Edt3Xp, and shows the boxes.
#pragma once

#include <QWidget>
#include <array>

#include "main_form.h"

class ClassList;
class FlatButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;

class TFrmPrincipal final : public QWidget, private verolune::MainFormView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmPrincipal)

public:
    explicit TFrmPrincipal(QWidget* parent = nullptr);
    ~TFrmPrincipal() override;

    const verolune::ConversionState& conversionState() const { return form_.conversionState(); }
    const verolune::MainForm& form() const { return form_; }

    // Components, named as the window's design names them.
    QLabel* Image;
    QLabel* ImgConverter;
    FlatButton* SBFechar;
    FlatButton* SBAjuda;
    FlatButton* BtnConverter;
    QLabel* ImgLimpar;
    FlatButton* BtnLimpar;
    QLabel* ImgSobre;
    FlatButton* BtnSobre;
    QGroupBox* GB2Edicao;
    QGroupBox* RG2Tipo;
    QButtonGroup* RG2TipoItems;
    QLabel* Label7;
    QLabel* Label1;
    QLabel* Label12;
    ClassList* CB2Cla1;
    QLineEdit* Edt2Xp1;
    QLineEdit* Edt2Bo1;
    QLabel* Lbl2Cla2;
    QLabel* Lbl2Xp2;
    QLabel* Lbl2Bo2;
    ClassList* CB2Cla2;
    QLineEdit* Edt2Xp2;
    QLineEdit* Edt2Bo2;
    QLabel* Lbl2Cla3;
    QLabel* Lbl2Xp3;
    QLabel* Lbl2Bo3;
    ClassList* CB2Cla3;
    QLineEdit* Edt2Xp3;
    QLineEdit* Edt2Bo3;
    QGroupBox* GB3Edicao;
    QLabel* Label4;
    QLabel* Label5;
    QLineEdit* Edt3Niv;
    QLineEdit* Edt3Xp;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createComponents();
    void createGrid();
    void createResultBox();
    void connectHandlers();
    void setTabOrder();

    // What the form tells the window.
    void setText(verolune::Component field, const std::string& text) override;
    void clearItems(verolune::Component list) override;
    void addItem(verolune::Component list, const std::string& text) override;
    void setChoice(verolune::Component list, int index) override;
    void setRowEnabled(int row, bool enabled) override;
    void moveFocus(verolune::Component component) override;
    void showNotice() override;
    void showLevel20Message(const std::string& text) override;
    void showErrorReport(const std::string& text) override;
    void showAbout() override;
    void showHelp() override;
    void closeForm() override;

    template <typename Widget> Widget* component(verolune::Component component) const;
    // Class label and list, XP label and field, bonus label and field.
    std::array<QWidget*, 6> rowComponents(int row) const;
    std::array<ClassList*, verolune::kRowCount> classLists() const;
    std::array<QLineEdit*, verolune::kRowCount> xpFields() const;
    std::array<QLineEdit*, verolune::kRowCount> bonusFields() const;

    verolune::MainForm form_{*this};
};
