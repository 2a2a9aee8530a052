// Group boxes framed by the classic etched line: a dark line with a light one beside it. Drawn
// with the painter; the default style's frame is a picture whose loading pulls in every image
// plugin at start-up. The box paints its own ground in its palette's window colour: as a widget
// that fills its background it would count as opaque, and whatever lies under it (the window's
// artwork) would be drawn cut around it, span by span, on a pool of threads.
//
// A bold caption is the style's too, not the box's font: the widgets inside then inherit the
// window's regular face as they are made, instead of each being given it again afterwards.
#pragma once

#include <QProxyStyle>

class EtchedFrameStyle final : public QProxyStyle {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EtchedFrameStyle)

public:
    enum class Caption { Regular, Bold };

    explicit EtchedFrameStyle(Caption caption)
        : caption_(caption)
    {
    }

    // One instance for each kind of caption, owned by the application.
    static QStyle* instance(Caption caption);

    Caption caption() const { return caption_; }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
        const QWidget* widget = nullptr) const override;

private:
    Caption caption_;
};
