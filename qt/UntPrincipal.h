// The main window. It is built from its design (design/main_window.h): the user fills the
// second-edition grid (type, and per row a class, its XP and its bonus), and every key, edit,
// choice and click goes to the engine's MainForm, whose rules (rows, list offers, filter, Enter,
// Clear, the Convert command) answer through MainFormView: the window sets its widgets, the
// third-edition level and XP in Edt3Niv and Edt3Xp, and shows the boxes.
#pragma once

#include <QHash>
#include <QWidget>

#include "designed_window.h"
#include "main_form.h"

class ClassList;
class QButtonGroup;
class QLineEdit;

class TFrmPrincipal final : public QWidget, private verolune::MainFormView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmPrincipal)

public:
    explicit TFrmPrincipal(QWidget* parent = nullptr);
    ~TFrmPrincipal() override;

    const verolune::ConversionState& conversionState() const { return form_.conversionState(); }
    const verolune::MainForm& form() const { return form_; }

    // The widget of a component, and the same typed for the kinds the grid has.
    QWidget* component(verolune::Component component) const;
    QLineEdit* field(verolune::Component component) const;
    ClassList* list(verolune::Component component) const;
    // The character type's radio buttons, whose ids are the types.
    QButtonGroup* typeItems() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectHandlers();

    // What the form tells the window.
    void setText(verolune::Component field, const std::string& text) override;
    void keepEdit(verolune::Component field, const std::string& text, std::size_t caret) override;
    void clearItems(verolune::Component list) override;
    void addItem(verolune::Component list, const std::string& text) override;
    void setChoice(verolune::Component list, int index) override;
    void setEnabled(verolune::Component component, bool enabled) override;
    void moveFocus(verolune::Component component) override;
    void showNotice() override;
    void showLevel20Message(const std::string& text) override;
    void showErrorReport(const std::string& text) override;
    void showAbout() override;
    void showHelp() override;
    void closeForm() override;

    DesignedWindow design_;
    // The components whose keys the form hears, by their widgets.
    QHash<const QObject*, verolune::Component> keySenders_;
    verolune::MainForm form_{*this};
};
