// Group boxes framed by the classic etched line: a dark line with a light one beside it. Drawn
// with the painter; the default style's frame is a picture whose loading pulls in every image
// plugin at start-up.
#pragma once

#include <QProxyStyle>

class EtchedFrameStyle final : public QProxyStyle {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EtchedFrameStyle)

public:
    EtchedFrameStyle() = default;

    // One instance for the whole program, owned by the application.
    static QStyle* instance();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};
