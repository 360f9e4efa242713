#pragma once
// Working a window's controls as the director does.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QtTest>

namespace controls {

// Where a click lands: the middle of the control, or just inside its left
// edge (a radio button or check box takes the click on its indicator).
enum class At { Centre, LeftEdge };

// A mouse click on the control that the window names so, as the director
// presses it, and the deletions that a close left behind.
inline void press(QWidget* window, const char* name, At at = At::Centre) {
    auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    QVERIFY2(b, name);
    if (at == At::LeftEdge)
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    else
        QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The next control that Tab gives the focus to.
inline QWidget* nextTabStop(QWidget* w) {
    for (QWidget* x = w->nextInFocusChain(); x && x != w; x = x->nextInFocusChain())
        if ((x->focusPolicy() & Qt::TabFocus) && x->isEnabled() && x->isVisibleTo(x->window()))
            return x;
    return nullptr;
}

} // namespace controls
