#include "clock/clockrender.h"
#include "clock/background.h"
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace clockrender {

namespace {

int toInt(qint64 v) {
    return int(std::clamp<qint64>(v, std::numeric_limits<int>::min() / 2,
                                  std::numeric_limits<int>::max() / 2));
}

// A text is drawn on one line: line ends show as blanks.
QString oneLine(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

constexpr int kMaxSize = 4000; // beyond any screen; keeps the glyph work bounded

} // namespace

void fillCircle(QImage& target, const QRegion& clip, const Bubble& b) {
    const int opacity = int(255 * (100 - std::clamp<qint64>(b.transparency, 0, 100)) / 100);
    if (opacity <= 0 || b.size <= 0 || target.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    const double r = double(b.size) / 2.0;
    const double cx = double(b.x) + r, cy = double(b.y) + r;
    const QRect box =
        QRect(toInt(b.x) - 1, toInt(b.y) - 1, toInt(b.size) + 2, toInt(b.size) + 2) & target.rect();
    // The source colour, premultiplied, and a blend of it at alpha a over a
    // pixel (x * a / 255 done as Qt does it, without a division).
    const quint32 src = qPremultiply(qRgba(b.colour.red(), b.colour.green(), b.colour.blue(), 255));
    auto byteMul = [](quint32 x, quint32 a) {
        quint32 t = (x & 0xff00ff) * a;
        t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
        t &= 0xff00ff;
        x = ((x >> 8) & 0xff00ff) * a;
        x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
        x &= 0xff00ff00;
        return x | t;
    };
    auto over = [&](quint32 d, quint32 a) { return byteMul(src, a) + byteMul(d, 255 - a); };
    const quint32 full = byteMul(src, quint32(opacity));
    const quint32 fullInv = 255 - quint32(opacity);

    for (const QRect& part : clip) {
        const QRect area = part & box;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            auto* line = reinterpret_cast<quint32*>(target.scanLine(y));
            const double dy = double(y) + 0.5 - cy;
            const double outer = (r + 0.5) * (r + 0.5) - dy * dy;
            if (outer <= 0) continue;
            const double half = std::sqrt(outer);
            const int x0 = std::max(area.left(), int(std::floor(cx - half)));
            const int x1 = std::min(area.right(), int(std::ceil(cx + half)));
            // Pixels whose whole square lies inside are fully covered; only
            // the rim needs its own coverage.
            const double inner = (r - 0.5) * (r - 0.5) - dy * dy;
            int i0 = x1 + 1, i1 = x1;
            if (r > 0.5 && inner > 0) {
                const double ih = std::sqrt(inner);
                i0 = std::max(x0, int(std::ceil(cx - ih - 0.5)));
                i1 = std::min(x1, int(std::floor(cx + ih - 0.5)));
            }
            auto rim = [&](int x) {
                const double dx = double(x) + 0.5 - cx;
                const double cover = std::clamp(r + 0.5 - std::sqrt(dx * dx + dy * dy), 0.0, 1.0);
                const quint32 a = quint32(opacity * cover + 0.5);
                if (a) line[x] = over(line[x], a);
            };
            if (i0 > i1) {
                for (int x = x0; x <= x1; ++x)
                    rim(x);
                continue;
            }
            for (int x = x0; x < i0; ++x)
                rim(x);
            for (int x = i0; x <= i1; ++x)
                line[x] = full + byteMul(line[x], fullInv);
            for (int x = i1 + 1; x <= x1; ++x)
                rim(x);
        }
    }
}

QFont font(int pixelSize) {
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(std::max(1, pixelSize));
    return f;
}

int centredX(int width, qreal measured) {
    const double x = std::trunc((double(width) - double(measured)) / 2.0);
    return toInt(qint64(std::clamp(x, -1e15, 1e15)));
}

qreal measure(const QString& text, int pixelSize) {
    return QFontMetricsF(font(pixelSize)).horizontalAdvance(oneLine(text));
}

// A centred line wider than the picture shows its middle and is cut at both
// edges. The readable characters of this font advance at least a quarter of
// its size (a blank, an "i"), so a text of more characters than would cover
// twice the picture's width at an eighth of the size each is cut at both
// edges anyway: only its middle is measured and drawn, and the work of a line
// follows the picture's width, not the text's length.
QString visiblePart(const QString& text, int pixelSize, int width) {
    const qsizetype limit = 2 * qsizetype(std::ceil(double(std::max(width, 1)) * 8.0 /
                                                    double(std::max(pixelSize, 1)))) +
                            64;
    if (text.size() <= limit) return text;
    qsizetype from = (text.size() - limit) / 2, to = from + limit;
    // Never half a character: a pair of surrogates stays whole or goes.
    if (text.at(from).isLowSurrogate()) ++from;
    if (text.at(to - 1).isHighSurrogate()) --to;
    return text.mid(from, to - from);
}

qint64 Renderer::keptLineBytes() const {
    qint64 bytes = 0;
    for (const QImage& img : sprites_)
        bytes += img.sizeInBytes();
    return bytes;
}

void Renderer::clear() {
    sprites_.clear();
    layouts_.clear();
    nextSprites_.clear();
    nextLayouts_.clear();
    items_.clear();
    blank_ = true;
    size_ = QSize();
    drawnKey_ = 0;
    prepared_ = QImage();
    preparedKey_ = 0;
}

const QImage& Renderer::prepared(const QImage& bg, QSize size) {
    if (prepared_.size() != size || preparedKey_ != bg.cacheKey()) {
        // Opaque, at the picture's size, in the picture's format: each
        // render then starts with a plain copy. A background that already is
        // all that is shared, not copied (a full-screen picture is big).
        prepared_ = bg.size() == size ? background::copyOf(&bg) : background::stretched(bg, size);
        preparedKey_ = bg.cacheKey();
    }
    return prepared_;
}

Renderer::Layout Renderer::layout(const QString& text, int px) {
    const QString key = QString::number(px) + QLatin1Char('/') + text;
    if (auto it = nextLayouts_.constFind(key); it != nextLayouts_.constEnd()) return it.value();
    if (auto it = layouts_.constFind(key); it != layouts_.constEnd())
        return nextLayouts_.insert(key, it.value()).value();
    const QFontMetricsF fm(font(px));
    Layout l;
    l.advance = fm.horizontalAdvance(text);
    // Room for every glyph's ink (its outline plus the soft edge around it).
    const QRectF box = fm.tightBoundingRect(text).united(fm.boundingRect(text));
    const int margin = px / 16 + 3;
    l.box = box.toAlignedRect().adjusted(-margin, -margin, margin, margin);
    return nextLayouts_.insert(key, l).value();
}

QImage Renderer::sprite(const QString& text, int px, const QColor& colour, const QRect& part) {
    const QString key = QString::number(px) + QLatin1Char('/') + QString::number(colour.rgba()) +
                        QLatin1Char('/') + QString::number(part.x()) + QLatin1Char(',') +
                        QString::number(part.y()) + QLatin1Char(',') +
                        QString::number(part.width()) + QLatin1Char(',') +
                        QString::number(part.height()) + QLatin1Char('/') + text;
    if (auto it = nextSprites_.constFind(key); it != nextSprites_.constEnd()) return it.value();
    if (auto it = sprites_.constFind(key); it != sprites_.constEnd())
        return nextSprites_.insert(key, it.value()).value();

    QImage img(part.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setFont(font(px));
    p.setPen(colour);
    p.drawText(QPoint(-part.left(), -part.top()), text);
    p.end();
    return nextSprites_.insert(key, img).value();
}

QRegion Renderer::take(const Scene& scene, bool whole) {
    const QSize size = scene.size.expandedTo(QSize(1, 1));
    const QRect all(QPoint(0, 0), size);
    if (scene.background.isNull()) {
        // Nothing to draw over: the picture goes blank, and a background
        // that is no longer shown is not kept.
        items_.clear();
        prepared_ = QImage();
        preparedKey_ = 0;
        size_ = size;
        blank_ = true;
        return QRegion(all);
    }

    const qint64 oldKey = preparedKey_;
    const QSize oldSize = prepared_.size();
    const bool wasBlank = blank_;
    prepared(scene.background, size);
    const bool sameBase = !whole && !wasBlank && oldKey == preparedKey_ && oldSize == size;
    size_ = size;
    blank_ = false;

    // What this call draws over the background, in drawing order.
    std::vector<Item> items;
    if (scene.icon && !scene.icon->isNull())
        items.push_back(
            {{QRect(QPoint(0, 0), scene.icon->size()), QStringLiteral("icon")}, *scene.icon});
    if (scene.bubble) {
        const Bubble& b = *scene.bubble;
        const QRect rect =
            QRect(toInt(b.x), toInt(b.y), toInt(b.size), toInt(b.size)).adjusted(-2, -2, 2, 2) &
            all;
        // The bubble is blended by hand into a picture of its own: Qt hands
        // an antialiased fill to its thread pool, and waking those threads 30
        // times a second costs more than the fill itself.
        QImage img;
        if (!rect.isEmpty()) {
            img = QImage(rect.size(), QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            Bubble at = b;
            at.x = toInt(b.x) - rect.x();
            at.y = toInt(b.y) - rect.y();
            fillCircle(img, QRegion(img.rect()), at);
        }
        items.push_back({{rect, QStringLiteral("bubble %1 %2 %3 %4 %5")
                                    .arg(b.x)
                                    .arg(b.y)
                                    .arg(b.size)
                                    .arg(b.transparency)
                                    .arg(b.colour.rgba())},
                         img});
    }
    for (const Line& line : scene.lines) {
        if (line.size < 1) continue; // no size to draw at
        const int px = int(std::min<qint64>(line.size, kMaxSize));
        const QString text = oneLine(visiblePart(line.text, px, size.width()));
        if (text.isEmpty()) continue;
        // Only the part of a line that falls on the picture is rasterised,
        // so an absurd size or a very long text costs no more than the
        // picture itself.
        const Layout l = layout(text, px);
        const QPoint origin(centredX(size.width(), l.advance), toInt(line.baseline));
        const QRect visible = l.box.translated(origin) & all;
        if (visible.isEmpty()) continue;
        const QRect part = visible.translated(-origin);
        items.push_back({{visible, QString::number(px) + QLatin1Char('/') +
                                       QString::number(line.colour.rgba()) + QLatin1Char('/') +
                                       QString::number(part.x()) + QLatin1Char(',') +
                                       QString::number(part.y()) + QLatin1Char('/') + text},
                         sprite(text, px, line.colour, part)});
    }

    // Where the picture must change: everywhere, or only where an overlay
    // came, went or differs from the previous call's at the same place.
    QRegion damage;
    if (!sameBase) {
        damage = QRegion(all);
    } else {
        for (size_t i = 0; i < std::max(items.size(), items_.size()); ++i) {
            const bool inNew = i < items.size(), inOld = i < items_.size();
            if (inNew && inOld && items[i].overlay == items_[i].overlay) continue;
            if (inNew) damage += items[i].overlay.rect;
            if (inOld) damage += items_[i].overlay.rect;
        }
        damage &= all;
    }

    // Only what this call drew is kept for the next: a line that changes
    // every second (the countdown, the elapsed time) would otherwise leave a
    // picture of each of its texts behind.
    sprites_.swap(nextSprites_);
    nextSprites_.clear();
    layouts_.swap(nextLayouts_);
    nextLayouts_.clear();
    items_ = std::move(items);
    return damage;
}

void Renderer::drawItems(QPainter& p, const QRegion& region) const {
    p.save();
    p.setClipRegion(region);
    for (const Item& item : items_)
        if (!item.sprite.isNull() && region.intersects(item.overlay.rect))
            p.drawImage(item.overlay.rect.topLeft(), item.sprite);
    p.restore();
}

void Renderer::paint(QPainter& p, const QRegion& region) const {
    const QRect scene = blank_ ? QRect() : QRect(QPoint(0, 0), size_) & prepared_.rect();
    // The pictures are opaque: a plain blend of them is a copy, and takes
    // Qt's direct blit (the "source" mode would go through its threaded
    // fills).
    for (const QRect& r : region) {
        const QRect in = r & scene;
        if (!in.isEmpty()) p.drawImage(in.topLeft(), prepared_, in);
        for (const QRect& out : QRegion(r).subtracted(QRegion(in)))
            p.fillRect(out, Qt::black);
    }
    if (!blank_) drawItems(p, region & scene);
}

bool Renderer::render(QImage& target, const Scene& scene, QRegion* changed) {
    const QSize size = scene.size.expandedTo(QSize(1, 1));
    const QRect all(QPoint(0, 0), size);
    if (target.size() != size || target.format() != QImage::Format_ARGB32_Premultiplied)
        target = QImage(size, QImage::Format_ARGB32_Premultiplied);

    // The target still holds exactly what the previous call left in it only
    // when it is the same picture, untouched since: any write through Qt,
    // and any new picture, changes its cache key.
    const bool sameTarget = drawnKey_ != 0 && target.cacheKey() == drawnKey_;
    const QRegion damage = take(scene, !sameTarget);
    if (blank_) {
        target.fill(Qt::black);
        drawnKey_ = 0;
        if (changed) *changed = QRegion(all);
        return false;
    }

    if (!damage.isEmpty()) {
        uchar* bits = target.bits();
        const qsizetype bpl = target.bytesPerLine();
        if (damage == QRegion(all) && prepared_.bytesPerLine() == bpl) {
            std::memcpy(bits, prepared_.constBits(), size_t(prepared_.sizeInBytes()));
        } else {
            for (const QRect& r : damage)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    std::memcpy(bits + y * bpl + r.left() * 4,
                                prepared_.constScanLine(y) + r.left() * 4, size_t(r.width()) * 4);
        }
        QPainter p(&target);
        drawItems(p, damage);
    }
    drawnKey_ = target.cacheKey();
    if (changed) *changed = damage;
    return true;
}

} // namespace clockrender
