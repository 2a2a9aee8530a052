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

    QLabel* ImgSobreFundo = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
