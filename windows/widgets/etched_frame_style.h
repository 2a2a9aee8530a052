// Group boxes framed by the classic etched line: a dark line with a light one beside it. Drawn
// with the painter; the default style's frame is a picture whose loading pulls in every image
// plugin at start-up. The box paints its own ground in its palette's window colour: as a widget
// that fills its background it would count as opaque, and whatever lies under it (the window's
// artwork) would be drawn cut around it, span by span, on a pool of threads.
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
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};
