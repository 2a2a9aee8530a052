// Fonts and colours shared by the program's windows. The classic faces are not on every system,
// so metric-compatible free families stand in, at the same pixel heights.
#pragma once

#include <QFont>
#include <QPalette>

class QWidget;

namespace FormStyle {

// The two faces the designs name, regular: the window default is the sans one 11 pixels high.
QFont sans(int pixelHeight = 11);
QFont serif(int pixelHeight);

// Widens a label to its text when the stand-in face needs more room than the design gave,
// keeping its place: labels size themselves to their text.
void fitWidthToText(QWidget* label);

// The light colours the windows' artwork was painted for: black window text, white field
// backgrounds, grey disabled texts on the classic button face. The windows keep them whatever
// palette the desktop hands the application, since a dark one would put white text on the
// parchment and black fields in the white groups.
QPalette drawnPalette();

// Gives a window, and so every component on it, the drawn palette.
void useDrawnColours(QWidget* window);

// Paints the widget's background in a plain colour.
void fillBackground(QWidget* widget, const QColor& colour);

// Gives the widget (and the children that show through to it) a window colour, for a widget that
// paints its own background.
void setWindowColour(QWidget* widget, const QColor& colour);

// Places a top-level window at the centre of the screen it will show on.
void centreOnScreen(QWidget* window);

} // namespace FormStyle
