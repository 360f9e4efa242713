/*
 * Turns background codes into the clock's custom picture and keeps the pictures it builds 32-bit
 * premultiplied and opaque. choose writes variables::custompic, and copyOf flattens built-in or
 * file pictures over the black canvas from newPicture. stretched scales any picture onto such a
 * canvas, and opaque decides when copyOf may share a picture instead of redrawing it.
 */
#include "clock/background.h"
#include "app/builtin.h"
#include "platform/safefile.h"
#include "state/variables.h"
#include <QFileInfo>
#include <QPainter>

namespace background {

bool opaque(const QImage& img) {
    // Other formats are judged only by whether they carry an alpha channel at all, without looking
    // at pixels.
    if (img.format() != QImage::Format_ARGB32_Premultiplied) return !img.hasAlphaChannel();
    for (int y = 0; y < img.height(); ++y) {
        // The top byte of each 32-bit pixel is its alpha, and any value below 0xff fails the test.
        const auto* line = reinterpret_cast<const quint32*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] >> 24) != 0xff) return false;
    }
    return true;
}

QImage newPicture(QSize size) {
    // An empty size such as (0, 0) still yields a 1x1 picture.
    QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    return img;
}

QImage copyOf(const QImage* source) {
    if (!source || source->isNull()) return QImage();
    // A picture that already is opaque and 32-bit is shared, not copied: the
    // pixels are the same, and a change to either copy detaches it.
    if (source->format() == QImage::Format_ARGB32_Premultiplied && opaque(*source)) return *source;
    QImage img = newPicture(source->size());
    // Drawing over black flattens translucency, so a half-transparent pixel ends up mixed with
    // black.
    QPainter p(&img);
    p.drawImage(0, 0, *source);
    return img;
}

QImage stretched(const QImage& source, QSize size) {
    QImage img = newPicture(size);
    // A null source yields a black picture of the requested size.
    if (source.isNull()) return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(0, 0), img.size()), source, source.rect());
    return img;
}

PathState locate(const QString& path) {
    if (path.trimmed().isEmpty()) return PathState::NoItem;
    return QFileInfo::exists(path) ? PathState::Present : PathState::Missing;
}

qint64 choose(qint64 code) {
    using variables::custompic;
    switch (code) {
    case 0: {
        const QImage* bk1 = builtin::_x_bk1();
        // Without the first built-in picture, the grey picture is 1280x800.
        custompic = newPicture(bk1 ? bk1->size() : QSize(1280, 800));
        custompic.fill(QColor(200, 200, 200));
        return 0;
    }
    case 1:
    // Code 6 gets the same picture as code 1 and is recorded as 1.
    case 6:
        custompic = copyOf(builtin::_x_bk1());
        return 1;
    case 2:
        custompic = copyOf(builtin::_x_bk2b());
        return 2;
    case 3:
        custompic = copyOf(builtin::_x_feltb());
        return 3;
    case 4:
        custompic = copyOf(builtin::_x_bk4d());
        return 4;
    case 5: {
        const QString path = variables::picabs;
        const PathState state = locate(path);
        // These throws happen before custompic is touched.
        if (state == PathState::NoItem) throw MissingObject("no custom background file");
        if (state == PathState::Present) {
            const QImage pic = platform::readPicture(path);
            if (pic.isNull()) throw MissingObject("custom background is not a picture");
            custompic = copyOf(&pic);
        } else if (custompic.isNull()) {
            custompic = copyOf(builtin::_x_bk1());
        }
        return 5;
    }
    default:
        // Unknown codes leave custompic as it is.
        return code;
    }
}

} // namespace background
