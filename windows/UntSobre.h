// The about box: the program's name and version, credits, an illustration and the trademark notice.
#pragma once

#include <QDialog>

class QLabel;

class TFrmSobre final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmSobre)

public:
    explicit TFrmSobre(QWidget* parent = nullptr);

    // Creates a fresh about box, shows it modally and frees it once it is closed.
    static void showModal(QWidget* parent);

    QLabel* ImgSobreFundo;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;

protected:
    void showEvent(QShowEvent* event) override;
};
