/*
 * Makes the windows' fonts and their fixed palette, and applies colours, widths and positions to
 * widgets handed in by the caller. Nothing is kept between calls: fonts and palettes are returned
 * by value, and the other functions change the widget directly. fillBackground builds on
 * setWindowColour and adds the filling.
 */
#include "form_style.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include "palette.h"

namespace FormStyle {

namespace {

QFont withFamily(const QString& family, QFont::StyleHint hint, int pixelHeight)
{
    QFont font(family);
    font.setStyleHint(hint);
    // A size in pixels keeps the text the same height whatever the screen's dots per inch.
    font.setPixelSize(pixelHeight);
    return font;
}

} // namespace

QFont sans(int pixelHeight)
{
    return withFamily(QStringLiteral("Liberation Sans"), QFont::SansSerif, pixelHeight);
}

QFont serif(int pixelHeight)
{
    return withFamily(QStringLiteral("Liberation Serif"), QFont::Serif, pixelHeight);
}

QPalette drawnPalette()
{
    using verolune::design::kPalette;
    const auto qt = [](verolune::design::Rgb colour) { return QColor(colour.red, colour.green, colour.blue); };
    const QColor face = qt(kPalette.buttonFace);
    const QColor text = qt(kPalette.windowText);
    const QColor white = qt(kPalette.white);
    const QColor shadow(160, 160, 160);
    const QColor grayText = qt(kPalette.disabledText);
    // In order: window text, button, light, dark, mid, text, bright text, base, window. This and
    // each setColor without a group write all the colour groups, so the Disabled colours have to
    // be set last.
    QPalette palette(text, face, white, shadow, shadow, text, white, white, face);
    palette.setColor(QPalette::Midlight, QColor(227, 227, 227));
    palette.setColor(QPalette::Shadow, QColor(105, 105, 105));
    palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0, 102, 204));
    palette.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
    palette.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, grayText);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, grayText);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, shadow);
    return palette;
}

void useDrawnColours(QWidget* window)
{
    window->setPalette(drawnPalette());
}

void fitWidthToText(QWidget* label)
{
    const int needed = label->sizeHint().width();
    // Widens but does not narrow: a label 100 wide stays so when its text needs 80, and becomes
    // 120 when it needs 120.
    if (needed > label->width()) {
        label->resize(needed, label->height());
    }
}

void setWindowColour(QWidget* widget, const QColor& colour)
{
    // Changes one role in a copy, so the widget's other colours stay as they are.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

void fillBackground(QWidget* widget, const QColor& colour)
{
    setWindowColour(widget, colour);
    widget->setAutoFillBackground(true);
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    QRect frame = window->frameGeometry();
    // move() places the frame's corner, not the contents', so the frame with its title bar is what
    // gets centred.
    frame.moveCenter(screen->geometry().center());
    window->move(frame.topLeft());
}

} // namespace FormStyle
