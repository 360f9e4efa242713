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
    return int(std::clamp<qint64>(v, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2));
}

// A text is drawn on one line: line ends show as blanks.
QString oneLine(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

constexpr int kMaxSize = 4000; // beyond any screen; keeps the glyph work bounded
constexpr int kMaxSprites = 256;

} // namespace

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

void Renderer::clear() {
    sprites_.clear();
    prepared_ = QImage();
    preparedKey_ = 0;
}

const QImage& Renderer::prepared(const QImage& bg, QSize size) {
    if (prepared_.size() != size || preparedKey_ != bg.cacheKey()) {
        // Opaque, at the picture's size, in the picture's format: each
        // render then starts with a plain copy.
        prepared_ = bg.size() == size ? background::copyOf(&bg) : background::stretched(bg, size);
        preparedKey_ = bg.cacheKey();
    }
    return prepared_;
}

const Renderer::Sprite& Renderer::sprite(const QString& text, int px, const QColor& colour) {
    const QString key = QString::number(px) + QLatin1Char('/') + QString::number(colour.rgba()) +
                        QLatin1Char('/') + text;
    auto it = sprites_.constFind(key);
    if (it != sprites_.constEnd()) return it.value();
    if (sprites_.size() >= kMaxSprites) sprites_.clear();

    const QFont f = font(px);
    const QFontMetricsF fm(f);
    Sprite s;
    s.advance = fm.horizontalAdvance(text);
    // Room for every glyph's ink, whatever its bearings.
    QRectF box = fm.boundingRect(text).united(QRectF(0, -fm.ascent(), s.advance, fm.ascent() + fm.descent()));
    const int margin = px / 4 + 4;
    const QRect r = box.toAlignedRect().adjusted(-margin, -margin, margin, margin);
    s.offset = r.topLeft();
    s.image = QImage(r.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    s.image.fill(Qt::transparent);
    if (!text.isEmpty()) {
        QPainter p(&s.image);
        p.setFont(f);
        p.setPen(colour);
        p.drawText(QPoint(-r.left(), -r.top()), text);
    }
    return sprites_.insert(key, std::move(s)).value();
}

bool Renderer::render(QImage& target, const Scene& scene) {
    const QSize size = scene.size.expandedTo(QSize(1, 1));
    if (target.size() != size || target.format() != QImage::Format_ARGB32_Premultiplied)
        target = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (scene.background.isNull()) {
        target.fill(Qt::black);
        return false;
    }

    const QImage& bg = prepared(scene.background, size);
    if (bg.bytesPerLine() == target.bytesPerLine() && bg.format() == target.format())
        std::memcpy(target.bits(), bg.constBits(), size_t(bg.sizeInBytes()));
    else
        target = bg.copy();

    QPainter p(&target);
    if (scene.icon && !scene.icon->isNull()) p.drawImage(0, 0, *scene.icon);

    if (scene.bubble) {
        const Bubble& b = *scene.bubble;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(double(100 - std::clamp<qint64>(b.transparency, 0, 100)) / 100.0);
        p.setPen(Qt::NoPen);
        p.setBrush(b.colour);
        p.drawEllipse(QRect(toInt(b.x), toInt(b.y), toInt(b.size), toInt(b.size)));
        p.restore();
    }

    for (const Line& line : scene.lines) {
        if (line.size < 1) continue; // no size to draw at
        const int px = int(std::min<qint64>(line.size, kMaxSize));
        const QString text = oneLine(line.text);
        if (text.isEmpty()) continue;
        const Sprite& s = sprite(text, px, line.colour);
        const int x = centredX(size.width(), s.advance);
        const int y = toInt(line.baseline);
        p.drawImage(QPoint(x + s.offset.x(), y + s.offset.y()), s.image);
    }
    return true;
}

} // namespace clockrender
