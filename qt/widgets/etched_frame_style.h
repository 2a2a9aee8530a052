// Group boxes framed by the classic etched line: a dark line with a light one beside it. Drawn
// with the painter; the default style's frame is a picture whose loading pulls in every image
// plugin at start-up. The box paints its own ground in its palette's window colour: as a widget
// that fills its background it would count as opaque, and whatever lies under it (the window's
// artwork) would be drawn cut around it, span by span, on a pool of threads.
//
// The caption's font is the style's too, not the box's: the widgets inside then inherit the
// window's font as they are made, instead of each being given it again afterwards.
#pragma once

#include <QFont>
#include <QProxyStyle>

class EtchedFrameStyle final : public QProxyStyle {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EtchedFrameStyle)

public:
    explicit EtchedFrameStyle(const QFont& caption)
        : caption_(caption)
    {
    }

    // One instance for each caption font, owned by the application.
    static QStyle* instance(const QFont& caption);

    const QFont& caption() const { return caption_; }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
        const QWidget* widget = nullptr) const override;

private:
    QFont caption_;
};
