#pragma once
// What a window shows: its own buffer, once the window system's events (a
// first expose, a resize) and the repaints the window asked for are done.
// Only the parts it asked for are painted, so a window that keeps part of
// its picture from one paint to the next is seen as the screen would show
// it. No timer runs meanwhile: the tests drive the ticks themselves.
#include <QBackingStore>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QWidget>

inline QImage shownPicture(QWidget* w) {
    if (!w) return QImage();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::X11ExcludeTimers);
    QCoreApplication::sendPostedEvents();
    QBackingStore* store = w->backingStore();
    auto* buffer = store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
    if (!buffer || buffer->isNull()) return QImage();
    return buffer->copy(QRect(QPoint(0, 0), w->size()))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
