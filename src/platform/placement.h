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
// Over a full-screen opener w is kept above it instead (below), so that
// minimising w never takes the full-screen window down.
void keepInFrontOf(QWidget* w, QWidget* opener);

// Keeps w in front of anchor and of whatever the window manager raises with
// anchor (a click on it, full screen toggled, another window closing), for
// as long as w is open and until releaseFromFront, however w was first
// opened. w keeps its own title-bar boxes and is minimised on its own,
// leaving anchor on screen. A dialog or floating w starts as anchor's
// transient until the window manager has the hint.
void keepAbove(QWidget* w, QWidget* anchor);
// w stacks as an ordinary window of the program again.
void releaseFromFront(QWidget* w);
// The window that the window system has been told, since w was last shown,
// to keep w above, or nullptr.
QWidget* keptAbove(const QWidget* w);

// Places a window so that its content is centred on the main screen. A
// window with its own menu bar above the content passes the content's size:
// the window, bar included, then starts where that content would.
void centreOnMainScreen(QWidget* w, QSize content = QSize());

} // namespace platform
