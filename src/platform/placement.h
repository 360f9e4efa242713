#pragma once
#include <QPoint>
#include <QSize>

class QWidget;

namespace platform {

// Top-left corner that centres a window on a screen: each half-difference is
// computed as a real and truncated toward zero, so a window larger than the
// screen gets a negative corner, kept as it is.
QPoint centred(QSize screen, QSize window);

// Puts a window's content area (not its frame) at a point of the screen.
void placeContent(QWidget* w, QPoint topLeft);

// Tells the window manager to keep w in front of opener (w becomes its
// transient), without making w opener's child: the opener may close first.
// While the opener fills the screen, minimising w (which a window manager
// may do to the whole family) leaves neither minimised.
void keepInFrontOf(QWidget* w, QWidget* opener);

// Places a window so that its content is centred on the main screen. A
// window with its own menu bar above the content passes the content's size:
// the window, bar included, then starts where that content would.
void centreOnMainScreen(QWidget* w, QSize content = QSize());

} // namespace platform
