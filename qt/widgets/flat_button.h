// A flat push area in the classic "speed button" manner: at rest it paints only its caption, so
// the artwork beneath shows through; under the mouse a raised frame, pressed a sunken one.
#pragma once

#include <QAbstractButton>

class FlatButton final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FlatButton)

public:
    explicit FlatButton(QWidget* parent = nullptr);

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
