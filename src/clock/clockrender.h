#pragma once
// Draws the clock's whole picture: the background stretched over it, the
// panel icon, the bubble and the text lines, each centred on its own at a
// given baseline in "Arial" bold at its pixel size.
//
// Everything is drawn anew on every call, but the work that does not change
// between calls is kept: the background already stretched to the picture's
// size, and each text line already rasterised for its text, size and
// colour. So a frame of the animation costs a copy of the background plus a
// few small blits.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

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

// The font of every clock text.
QFont font(int pixelSize);
// Left edge that centres a line of the measured width in the given width,
// truncated toward zero.
int centredX(int width, qreal measured);
// The measured width of a text at a size, as the centring uses it.
qreal measure(const QString& text, int pixelSize);

class Renderer {
public:
    // Draws the scene into target, which gets the scene's size (its buffer
    // is kept when it already has it). With no background the target is
    // left blank and false is returned.
    bool render(QImage& target, const Scene& scene);

    // Drops everything kept between calls.
    void clear();

private:
    struct Sprite {
        QImage image;
        QPoint offset; // of the image's corner from (left edge, baseline)
        qreal advance = 0;
    };
    const Sprite& sprite(const QString& text, int pixelSize, const QColor& colour);
    const QImage& prepared(const QImage& background, QSize size);

    QHash<QString, Sprite> sprites_;
    QImage prepared_;
    qint64 preparedKey_ = 0;
};

} // namespace clockrender
