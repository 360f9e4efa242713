#pragma once
// Draws the clock's whole picture: the background stretched over it, the
// panel icon, the bubble and the text lines, each centred on its own at a
// given baseline in "Arial" bold at its pixel size.
//
// Every call leaves the whole picture showing the whole scene, but the work
// that does not change between calls is kept: the background already
// stretched to the picture's size and the text lines the previous call drew,
// already rasterised for their text, size and colour. Only where something
// differs from the previous call (the bubble's old and new places, a text
// that changed) is the background put back and drawn over again; the region
// returned says where, so that only that part needs showing anew. The clock
// window keeps no picture of its own: it paints those parts straight into
// the window's own buffer.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

class QPainter;

namespace clockrender {

struct Line {
    QString text;
    QColor colour;
    qint64 size = 0;     // pixels
    qint64 baseline = 0; // pixels from the picture's top
};

struct Bubble {
    qint64 x = 0, y = 0, size = 0;
    qint64 transparency = 100; // percent
    QColor colour;
};

struct Scene {
    QSize size;
    QImage background; // stretched to `size` when it has another size
    const QImage* icon = nullptr;
    std::optional<Bubble> bubble;
    std::vector<Line> lines; // in drawing order
};

// Blends a bubble (a circle of its colour at its transparency, with a soft
// rim) into a 32-bit premultiplied picture, within the clip only.
void fillCircle(QImage& target, const QRegion& clip, const Bubble& b);

// The font of every clock text.
QFont font(int pixelSize);
// Left edge that centres a line of the measured width in the given width,
// truncated toward zero.
int centredX(int width, qreal measured);
// The measured width of a text at a size, as the centring uses it.
qreal measure(const QString& text, int pixelSize);
// The part of a line's text that is laid out in a picture of the given
// width: all of it, or, when it has more characters than could ever fit,
// its middle (a centred line that long is cut at both edges anyway).
QString visiblePart(const QString& text, int pixelSize, int width);

class Renderer {
  public:
    // Draws the scene into target, which gets the scene's size (its buffer
    // is kept when it already has it). With no background the target is
    // left blank and false is returned. `changed` receives the part of the
    // target that differs from what the previous call left in it (all of it
    // when the target is not the one drawn last time).
    bool render(QImage& target, const Scene& scene, QRegion* changed = nullptr);

    // The window's way, which keeps no picture of its own: takes the scene
    // that paint() draws from now on, and returns the part of it that
    // differs from the scene taken before (all of it when `whole` is set,
    // the size or background changed, or there is no background).
    QRegion take(const Scene& scene, bool whole = false);
    // Draws the given part of the scene taken last: blank (black) without a
    // background or outside the scene's size.
    void paint(QPainter& p, const QRegion& region) const;

    // Drops everything kept between calls.
    void clear();

    // What is kept for the next call: the bytes of the rasterised lines,
    // and the background at the picture's size.
    qint64 keptLineBytes() const;
    const QImage& keptBackground() const { return prepared_; }

  private:
    // Where a line's ink can lie, from its left edge and baseline.
    struct Layout {
        qreal advance = 0;
        QRect box;
    };
    Layout layout(const QString& text, int pixelSize);
    // The part of a line (in the line's own coordinates) rasterised.
    QImage sprite(const QString& text, int pixelSize, const QColor& colour, const QRect& part);
    const QImage& prepared(const QImage& background, QSize size);
    void drawItems(QPainter& p, const QRegion& region) const;

    // Something drawn over the background: where, what it is (to tell
    // whether it changed), and its picture.
    struct Overlay {
        QRect rect;
        QString key;
        bool operator==(const Overlay&) const = default;
    };
    struct Item {
        Overlay overlay;
        QImage sprite; // shared with the kept line: the hash may drop or move it
    };

    // The previous call's lines, and this call's as it finds or makes them.
    QHash<QString, QImage> sprites_, nextSprites_;
    QHash<QString, Layout> layouts_, nextLayouts_;
    QImage prepared_;
    qint64 preparedKey_ = 0;
    QSize size_;
    bool blank_ = true;       // the scene taken last has no background
    std::vector<Item> items_; // the scene taken last, in drawing order
    qint64 drawnKey_ = 0;     // the cache key of the picture render() left
};

} // namespace clockrender
