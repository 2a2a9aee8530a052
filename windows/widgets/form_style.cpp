/*
 * Builds fonts sized in pixels and adjusts existing widgets: their width, ground colour and place
 * on the screen.
 */
#include "form_style.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace FormStyle {

namespace {

QFont withFamily(const QString& family, QFont::StyleHint hint, int pixelHeight)
{
    QFont font(family);
    // The hint guides the choice of a substitute when the family is not installed.
    font.setStyleHint(hint);
    font.setPixelSize(pixelHeight);
    return font;
}

} // namespace

QFont sans(int pixelHeight, bool bold, bool italic)
{
    QFont font = withFamily(QStringLiteral("Liberation Sans"), QFont::SansSerif, pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont serif(int pixelHeight, bool bold, bool underline)
{
    QFont font = withFamily(QStringLiteral("Liberation Serif"), QFont::Serif, pixelHeight);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void fitWidthToText(QWidget* label)
{
    // The hint depends on text and font, so set both first. The label only grows: at a need of 95,
    // a width of 80 becomes 95 and 120 stays.
    const int needed = label->sizeHint().width();
    if (needed > label->width()) {
        label->resize(needed, label->height());
    }
}

void fillBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a child widget would not paint the new colour.
    widget->setAutoFillBackground(true);
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    // The frame includes any title bar and borders, and move() places the frame's corner too, so
    // the two agree.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->geometry().center());
    window->move(frame.topLeft());
}

} // namespace FormStyle
