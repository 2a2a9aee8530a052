// The notice shown when a needed field is empty: a small borderless box that beeps, asks for all
// fields to be filled, and closes only on its OK plaque.
#pragma once

#include <QDialog>

class FlatButton;
class QLabel;

class TFrmAviso final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmAviso)

public:
    static constexpr QPoint kScreenOffset{398, 284};

    explicit TFrmAviso(QWidget* parent = nullptr);

    // Creates a fresh notice, shows it modally and frees it once it is closed.
    static void showModal();

    QLabel* Image1 = nullptr;
    FlatButton* SBOk = nullptr;
    QLabel* Label1 = nullptr;

public slots:
    void reject() override; // Esc and the window manager cannot close it

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    void SBOkClick();
    void placeOnActiveScreen();
};
