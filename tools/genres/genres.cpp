// genres: renders Kestrova's bundled artwork and sounds from code.
//
// The clock ships a handful of bitmaps, icons and one sound. Keeping them as
// code instead of binary blobs means they can be regenerated, reviewed and
// tweaked like any other source. Every run must produce byte-identical files,
// so all noise comes from fixed seeds through our own hashing and shuffling
// (std::uniform_*_distribution and std::shuffle are not portable across
// standard libraries, raw std::mt19937 output is).
//
// Usage: genres <outdir>
//
// The file names come from src/app/builtin.files (as builtinfiles.h), the
// list the build and the program read them by.

#include "builtinfiles.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------------------
// Deterministic noise

// Uniform float in [0,1) from raw engine output; the library distributions
// are implementation-defined and would make the files differ between systems.
float unit(std::mt19937& g) {
    return static_cast<float>(g() >> 8) * (1.0f / 16777216.0f);
}

// Stateless per-pixel grain.
float hash01(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

class ValueNoise {
  public:
    explicit ValueNoise(uint32_t seed) {
        std::mt19937 g(seed);
        std::array<int, 256> p{};
        for (int i = 0; i < 256; ++i)
            p[i] = i;
        for (int i = 255; i > 0; --i)
            std::swap(p[i], p[g() % static_cast<uint32_t>(i + 1)]);
        for (int i = 0; i < 512; ++i)
            perm_[i] = static_cast<uint8_t>(p[i & 255]);
        for (float& v : val_)
            v = unit(g);
    }

    // Smoothly interpolated lattice noise in [0,1].
    float at(float x, float y) const {
        const float fx = std::floor(x), fy = std::floor(y);
        const int xi = static_cast<int>(fx) & 255, yi = static_cast<int>(fy) & 255;
        float tx = x - fx, ty = y - fy;
        tx = tx * tx * (3.0f - 2.0f * tx);
        ty = ty * ty * (3.0f - 2.0f * ty);
        const float a = val_[perm_[perm_[xi] + yi]];
        const float b = val_[perm_[perm_[xi + 1] + yi]];
        const float c = val_[perm_[perm_[xi] + yi + 1]];
        const float d = val_[perm_[perm_[xi + 1] + yi + 1]];
        const float top = a + (b - a) * tx;
        const float bot = c + (d - c) * tx;
        return top + (bot - top) * ty;
    }

    // Fractional Brownian motion, normalised back into [0,1].
    float fbm(float x, float y, int octaves, float gain = 0.5f) const {
        float sum = 0.0f, amp = 1.0f, norm = 0.0f;
        for (int o = 0; o < octaves; ++o) {
            sum += amp * at(x, y);
            norm += amp;
            amp *= gain;
            // Rotating and offsetting each octave hides the lattice grid.
            const float nx = x * 1.6f - y * 1.2f + 17.3f;
            const float ny = x * 1.2f + y * 1.6f + 3.7f;
            x = nx;
            y = ny;
        }
        return sum / norm;
    }

  private:
    std::array<uint8_t, 512> perm_{};
    std::array<float, 256> val_{};
};

int clamp255(float v) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Linear colour ramp through sorted stops.
struct Stop {
    float pos;
    float r, g, b;
};

QRgb ramp(const Stop* stops, int n, float t) {
    t = clamp01(t);
    int i = 1;
    while (i < n - 1 && t > stops[i].pos)
        ++i;
    const Stop& a = stops[i - 1];
    const Stop& b = stops[i];
    const float u = clamp01((t - a.pos) / (b.pos - a.pos));
    return qRgb(clamp255(a.r + (b.r - a.r) * u), clamp255(a.g + (b.g - a.g) * u),
                clamp255(a.b + (b.b - a.b) * u));
}

// Running-mean blur along one row, clamped at the ends. Used for the brush
// streaks, where only horizontal smearing is wanted.
void boxBlurRow(std::vector<float>& row, int radius) {
    const int n = static_cast<int>(row.size());
    std::vector<float> out(row.size());
    float sum = 0.0f;
    auto at = [&](int i) { return row[std::clamp(i, 0, n - 1)]; };
    for (int i = -radius; i <= radius; ++i)
        sum += at(i);
    const float inv = 1.0f / static_cast<float>(2 * radius + 1);
    for (int i = 0; i < n; ++i) {
        out[i] = sum * inv;
        sum += at(i + radius + 1) - at(i - radius);
    }
    row.swap(out);
}

// ---------------------------------------------------------------------------
// Backgrounds

// Luminance field of brushed steel, roughly zero-mean with unit-ish spread:
// every row is white noise smeared sideways, so neighbouring rows differ
// while each row carries long streaks, like metal drawn past an abrasive.
std::vector<float> brushedField(int w, int h, uint32_t seed) {
    std::mt19937 g(seed);
    std::vector<float> field(static_cast<size_t>(w) * h);
    // Rows are generated wider than the picture and cropped, so the blur's
    // clamped ends never show up as calmer or busier strips at the borders.
    const int pad = 200;
    std::vector<float> fine(w + 2 * pad), coarse(w + 2 * pad);
    for (int y = 0; y < h; ++y) {
        for (size_t x = 0; x < fine.size(); ++x) {
            fine[x] = unit(g) - 0.5f;
            coarse[x] = unit(g) - 0.5f;
        }
        boxBlurRow(fine, 12);
        boxBlurRow(fine, 12);
        boxBlurRow(coarse, 90);
        boxBlurRow(coarse, 90);
        const float rowTone = unit(g) - 0.5f;
        float* dst = &field[static_cast<size_t>(y) * w];
        for (int x = 0; x < w; ++x) {
            // Blurring shrinks the spread by ~sqrt(radius); scale back so the
            // terms have comparable weight.
            dst[x] = fine[x + pad] * 9.0f + coarse[x + pad] * 20.0f + rowTone * 0.55f +
                     (hash01(x, y, seed) - 0.5f) * 0.35f;
        }
    }
    return field;
}

// Soft diagonal sheen so the plate looks lit rather than flat.
float sheen(int x, int y, int w, int h) {
    const float u = static_cast<float>(x) / w;
    const float v = static_cast<float>(y) / h;
    const float d = u * 0.6f + v * 0.4f;
    return 0.5f + 0.5f * std::cos(static_cast<float>(kPi) * 2.0f * (d - 0.3f));
}

QImage brushedMetal(int w, int h) {
    const std::vector<float> f = brushedField(w, h, 0x5eed0001u);
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float l =
                150.0f + 32.0f * sheen(x, y, w, h) + 12.0f * f[static_cast<size_t>(y) * w + x];
            // A hint of blue keeps the grey from looking like dirty paper.
            line[x] = qRgb(clamp255(l - 3.0f), clamp255(l), clamp255(l + 6.0f));
        }
    }
    return img;
}

QImage brushedBlue(int w, int h) {
    // Darker than the silver plate: this is the default clock face and white
    // digits must stay crisp on every part of it.
    const std::vector<float> f = brushedField(w, h, 0x5eed0002u);
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float l =
                0.78f + 0.30f * sheen(x, y, w, h) + 0.07f * f[static_cast<size_t>(y) * w + x];
            line[x] = qRgb(clamp255(30.0f * l), clamp255(62.0f * l), clamp255(112.0f * l));
        }
    }
    return img;
}

QImage feltTable(int w, int h) {
    std::vector<float> fib(static_cast<size_t>(w) * h, 0.0f);
    std::mt19937 g(0x5eed0003u);

    // Short stray fibres in every direction; each one nudges the pixels it
    // crosses lighter or darker, which reads as woven wool up close.
    const int fibres = w * h / 6;
    for (int i = 0; i < fibres; ++i) {
        float x = unit(g) * w, y = unit(g) * h;
        const float ang = unit(g) * static_cast<float>(kPi);
        const int len = 2 + static_cast<int>(unit(g) * 6.0f);
        const float tone = (unit(g) - 0.5f) * 0.9f;
        const float dx = std::cos(ang), dy = std::sin(ang);
        for (int s = 0; s < len; ++s) {
            const int px = static_cast<int>(x), py = static_cast<int>(y);
            if (px >= 0 && py >= 0 && px < w && py < h)
                fib[static_cast<size_t>(py) * w + px] += tone;
            x += dx;
            y += dy;
        }
    }

    const ValueNoise mottle(0x5eed0004u);
    QImage img(w, h, QImage::Format_RGB32);
    const float cx = w * 0.5f, cy = h * 0.5f;
    const float rmax2 = cx * cx + cy * cy;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float m = mottle.fbm(x / 160.0f, y / 160.0f, 3) - 0.5f;
            const float grain = hash01(x, y, 77) - 0.5f;
            const float dx = x - cx, dy = y - cy;
            const float r2 = (dx * dx + dy * dy) / rmax2;
            const float vignette = 1.0f - 0.45f * r2 * r2 - 0.15f * r2;
            const float l = vignette * (1.0f + 0.14f * m + 0.08f * grain +
                                        0.18f * fib[static_cast<size_t>(y) * w + x]);
            line[x] = qRgb(clamp255(22.0f * l), clamp255(108.0f * l), clamp255(48.0f * l));
        }
    }
    return img;
}

QImage fieryClouds(int w, int h) {
    const ValueNoise warpA(0x5eed0005u), warpB(0x5eed0006u), base(0x5eed0007u);
    const float scale = 1.0f / 380.0f;

    // A light domain warp turns plain fBm blobs into billows. It only moves
    // things on a large scale, so it is sampled on a coarse grid and
    // interpolated, which keeps the picture fast even in unoptimised builds.
    const int step = 4;
    const int gw = w / step + 2, gh = h / step + 2;
    std::vector<float> qx(static_cast<size_t>(gw) * gh), qy(qx.size());
    for (int j = 0; j < gh; ++j)
        for (int i = 0; i < gw; ++i) {
            const float px = i * step * scale, py = j * step * scale;
            qx[static_cast<size_t>(j) * gw + i] = warpA.fbm(px, py, 3) - 0.5f;
            qy[static_cast<size_t>(j) * gw + i] = warpB.fbm(px + 5.2f, py + 1.3f, 3) - 0.5f;
        }

    // Tops out at orange-gold rather than white so large captions in white
    // stay readable even over the brightest billows.
    static const Stop fire[] = {
        {0.00f, 0, 0, 0},    {0.22f, 30, 3, 0},     {0.45f, 110, 16, 2},
        {0.65f, 190, 52, 6}, {0.82f, 232, 110, 20}, {1.00f, 250, 170, 60},
    };

    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const int j = y / step;
        const float fy = static_cast<float>(y % step) / step;
        // Glow rises from the bottom edge; the top stays darker for titles.
        const float lift = 0.70f + 0.25f * static_cast<float>(y) / h;
        for (int x = 0; x < w; ++x) {
            const int i = x / step;
            const float fx = static_cast<float>(x % step) / step;
            const size_t k = static_cast<size_t>(j) * gw + i;
            auto bil = [&](const std::vector<float>& q) {
                const float a = q[k] + (q[k + 1] - q[k]) * fx;
                const float b = q[k + gw] + (q[k + gw + 1] - q[k + gw]) * fx;
                return a + (b - a) * fy;
            };
            const float px = x * scale + 0.45f * bil(qx);
            const float py = y * scale + 0.45f * bil(qy);
            const float f = base.fbm(px, py, 6, 0.5f);
            float t = clamp01((f - 0.24f) / 0.52f);
            t = t * t * (3.0f - 2.0f * t) * lift;
            // A little dither keeps the dark gradients from banding.
            t += (hash01(x, y, 99) - 0.5f) * 0.006f;
            line[x] = ramp(fire, std::size(fire), t);
        }
    }
    return img;
}

// ---------------------------------------------------------------------------
// Shapes shared by several pictures

QPainterPath circle(QPointF c, qreal r) {
    QPainterPath p;
    p.addEllipse(c, r, r);
    return p;
}

// Card suits in a unit box [0,1]^2, mapped onto `box`.
enum class Suit { Spade, Heart, Diamond, Club };

QPainterPath suitPath(Suit s, const QRectF& box) {
    QPainterPath p;
    switch (s) {
    case Suit::Heart: {
        p.moveTo(0.5, 0.26);
        p.cubicTo(0.5, 0.0, 0.0, -0.04, 0.02, 0.34);
        p.cubicTo(0.04, 0.62, 0.36, 0.78, 0.5, 0.98);
        p.cubicTo(0.64, 0.78, 0.96, 0.62, 0.98, 0.34);
        p.cubicTo(1.0, -0.04, 0.5, 0.0, 0.5, 0.26);
        break;
    }
    case Suit::Spade: {
        p.moveTo(0.5, 0.0);
        p.cubicTo(0.36, 0.22, 0.02, 0.36, 0.02, 0.6);
        p.cubicTo(0.02, 0.84, 0.34, 0.86, 0.46, 0.7);
        p.cubicTo(0.44, 0.84, 0.38, 0.94, 0.28, 1.0);
        p.lineTo(0.72, 1.0);
        p.cubicTo(0.62, 0.94, 0.56, 0.84, 0.54, 0.7);
        p.cubicTo(0.66, 0.86, 0.98, 0.84, 0.98, 0.6);
        p.cubicTo(0.98, 0.36, 0.64, 0.22, 0.5, 0.0);
        break;
    }
    case Suit::Diamond: {
        p.moveTo(0.5, 0.0);
        p.quadTo(0.7, 0.28, 0.88, 0.5);
        p.quadTo(0.7, 0.72, 0.5, 1.0);
        p.quadTo(0.3, 0.72, 0.12, 0.5);
        p.quadTo(0.3, 0.28, 0.5, 0.0);
        break;
    }
    case Suit::Club: {
        p = circle({0.5, 0.25}, 0.22)
                .united(circle({0.25, 0.58}, 0.22))
                .united(circle({0.75, 0.58}, 0.22))
                .united(circle({0.5, 0.5}, 0.12));
        QPainterPath stem;
        stem.moveTo(0.46, 0.55);
        stem.cubicTo(0.45, 0.8, 0.38, 0.92, 0.28, 1.0);
        stem.lineTo(0.72, 1.0);
        stem.cubicTo(0.62, 0.92, 0.55, 0.8, 0.54, 0.55);
        stem.closeSubpath();
        p = p.united(stem);
        break;
    }
    }
    QTransform t;
    t.translate(box.x(), box.y());
    t.scale(box.width(), box.height());
    return t.map(p);
}

QFont uiFont(qreal pixelSize, int weight) {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Poker chip seen face-on: coloured disc with white edge inserts and an
// inner ring. Inserts use near-white so they survive white-key transparency.
void drawChipFace(QPainter& p, QPointF c, qreal r, const QColor& body, int inserts) {
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.35), r * 1.3);
    g.setColorAt(0.0, body.lighter(135));
    g.setColorAt(1.0, body.darker(125));
    p.setPen(QPen(body.darker(190), r * 0.05));
    p.setBrush(g);
    p.drawEllipse(c, r, r);

    const QColor insert(246, 244, 238);
    p.setPen(Qt::NoPen);
    p.setBrush(insert);
    for (int i = 0; i < inserts; ++i) {
        const qreal a0 = 2.0 * kPi * i / inserts;
        const qreal half = kPi / inserts * 0.42;
        QPainterPath seg;
        const qreal ro = r * 0.93, ri = r * 0.70;
        seg.moveTo(c + QPointF(std::cos(a0 - half) * ro, std::sin(a0 - half) * ro));
        seg.lineTo(c + QPointF(std::cos(a0 + half) * ro, std::sin(a0 + half) * ro));
        seg.lineTo(c + QPointF(std::cos(a0 + half) * ri, std::sin(a0 + half) * ri));
        seg.lineTo(c + QPointF(std::cos(a0 - half) * ri, std::sin(a0 - half) * ri));
        seg.closeSubpath();
        p.drawPath(seg);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(insert, r * 0.05, Qt::DashLine));
    p.drawEllipse(c, r * 0.62, r * 0.62);
}

// ---------------------------------------------------------------------------
// Setup window banner

QImage titleBanner() {
    const int w = 368, h = 152;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Felt: lit from the upper left like a table under a lamp.
    QRadialGradient felt(QPointF(w * 0.35, h * 0.35), w * 0.8);
    felt.setColorAt(0.0, QColor(34, 120, 62));
    felt.setColorAt(0.6, QColor(18, 80, 40));
    felt.setColorAt(1.0, QColor(7, 38, 19));
    p.fillRect(img.rect(), felt);
    p.end();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float n = (hash01(x, y, 5) - 0.5f) * 10.0f;
            const QRgb c = line[x];
            line[x] = qRgb(clamp255(qRed(c) + n * 0.4f), clamp255(qGreen(c) + n),
                           clamp255(qBlue(c) + n * 0.5f));
        }
    }
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QColor goldLight(250, 224, 140), gold(212, 168, 64), goldDark(128, 92, 24);

    // Double gold rule framing the banner.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 2.0));
    p.drawRoundedRect(QRectF(4, 4, w - 8, h - 8), 8, 8);
    p.setPen(QPen(QColor(212, 168, 64, 120), 1.0));
    p.drawRoundedRect(QRectF(8.5, 8.5, w - 17, h - 17), 5, 5);

    // Fan of cards on the right.
    struct FannedCard {
        qreal angle;
        Suit suit;
        const char* rank;
    };
    const FannedCard cards[] = {
        {-16.0, Suit::Club, "K"},
        {0.0, Suit::Heart, "A"},
        {16.0, Suit::Spade, "A"},
    };
    const QRectF cardRect(-24, -34, 48, 68);
    for (const FannedCard& c : cards) {
        p.save();
        p.translate(300, 112);
        p.rotate(c.angle);
        p.translate(0, -38);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRoundedRect(cardRect.translated(2.5, 3), 5, 5);
        QLinearGradient face(cardRect.topLeft(), cardRect.bottomRight());
        face.setColorAt(0.0, QColor(255, 253, 246));
        face.setColorAt(1.0, QColor(226, 220, 204));
        p.setBrush(face);
        p.setPen(QPen(QColor(90, 80, 60), 0.8));
        p.drawRoundedRect(cardRect, 5, 5);
        const bool red = c.suit == Suit::Heart || c.suit == Suit::Diamond;
        const QColor ink = red ? QColor(196, 24, 36) : QColor(24, 24, 28);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(suitPath(c.suit, QRectF(-13, -10, 26, 28)));
        p.drawPath(suitPath(c.suit, QRectF(-20.5, -18, 8, 8.5)));
        p.setPen(ink);
        p.setFont(uiFont(11, QFont::Bold));
        p.drawText(QRectF(-22, -33, 12, 14), Qt::AlignCenter, QString::fromLatin1(c.rank));
        p.restore();
    }

    // Word mark: gold gradient lettering with a dark bevel and drop shadow.
    const QFont titleFont = uiFont(50, QFont::Black);
    QPainterPath title;
    title.addText(0, 0, titleFont, QStringLiteral("Kestrova"));
    const QRectF tb = title.boundingRect();
    title.translate(22 - tb.left(), 66 - 0.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(title.translated(2.5, 3));
    QLinearGradient goldFill(0, 66 - tb.height() * 0.75, 0, 66);
    goldFill.setColorAt(0.0, goldLight);
    goldFill.setColorAt(0.55, gold);
    goldFill.setColorAt(1.0, QColor(170, 120, 36));
    p.setBrush(goldFill);
    p.setPen(QPen(goldDark, 1.2));
    p.drawPath(title);

    // Subtitle, tracked out and underlined by a thin gold rule.
    QFont sub = uiFont(17, QFont::Bold);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
    p.setFont(sub);
    p.setPen(QColor(236, 228, 200));
    p.drawText(QPointF(25, 92), QStringLiteral("Tournament Clock"));
    const qreal subW = QFontMetricsF(sub).horizontalAdvance(QStringLiteral("Tournament Clock"));
    QLinearGradient rule(25, 0, 25 + subW, 0);
    rule.setColorAt(0.0, gold);
    rule.setColorAt(1.0, QColor(212, 168, 64, 0));
    p.setPen(QPen(QBrush(rule), 1.2));
    p.drawLine(QPointF(25, 100), QPointF(25 + subW, 100));

    // Row of suits beneath.
    const Suit row[] = {Suit::Spade, Suit::Heart, Suit::Diamond, Suit::Club};
    for (int i = 0; i < 4; ++i) {
        const bool red = row[i] == Suit::Heart || row[i] == Suit::Diamond;
        const QRectF box(27 + i * 27, 111, 18, 20);
        p.setBrush(red ? QColor(200, 34, 44) : QColor(16, 20, 18));
        p.setPen(QPen(gold, 1.1));
        p.drawPath(suitPath(row[i], box));
    }
    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// Toolbar / tab icons. Drawn as vectors on a 24-unit grid and rendered at the
// requested size, so the 16 px versions are real renderings, not downscales.
// A few details (stroke widths, counts) are thinned for the small size.

using IconFn = void (*)(QPainter&, bool small);

QImage renderIcon(IconFn fn, int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 24.0, size / 24.0);
    fn(p, size < 20);
    p.end();
    return img;
}

// One chip of a stack seen from slightly above: rim band plus top face.
void stackChip(QPainter& p, qreal cx, qreal top, qreal w, qreal eh, qreal thick, const QColor& col,
               bool showFace, bool small) {
    const qreal x0 = cx - w / 2;
    QPainterPath side;
    side.moveTo(x0, top + eh / 2);
    side.lineTo(x0, top + eh / 2 + thick);
    side.arcTo(QRectF(x0, top + thick, w, eh), 180, 180);
    side.lineTo(x0 + w, top + eh / 2);
    side.arcTo(QRectF(x0, top, w, eh), 0, -180);
    side.closeSubpath();
    const QColor edge = col.darker(230);
    p.setPen(QPen(edge, small ? 0.9 : 0.7));
    p.setBrush(col.darker(125));
    p.drawPath(side);

    // White stripes on the rim are what makes a disc read as a chip.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 240));
    const qreal stripeW = small ? 2.2 : 1.5;
    for (qreal fx : {-0.32, 0.32}) {
        const qreal sx = cx + fx * w;
        p.drawRect(QRectF(sx - stripeW / 2, top + eh / 2 + thick * 0.15 + std::abs(fx) * eh * 0.45,
                          stripeW, thick * 0.75));
    }
    p.drawRect(QRectF(cx - stripeW / 2, top + eh + thick * 0.1, stripeW, thick * 0.75));

    p.setPen(QPen(edge, small ? 0.9 : 0.7));
    QLinearGradient face(x0, top, x0 + w, top + eh);
    face.setColorAt(0.0, col.lighter(130));
    face.setColorAt(1.0, col);
    p.setBrush(face);
    p.drawEllipse(QRectF(x0, top, w, eh));
    if (showFace) {
        p.setPen(QPen(QColor(245, 245, 240), small ? 1.2 : 1.0, Qt::DashLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(x0 + w * 0.2, top + eh * 0.2, w * 0.6, eh * 0.6));
    }
}

void iconBlinds(QPainter& p, bool small) {
    const QColor red(206, 36, 40), blue(40, 90, 200), green(30, 150, 70);
    // Stacks are described by the y of their lowest rim, bottom chip first.
    auto stack = [&](qreal cx, qreal bottom, qreal w, qreal eh, qreal thick,
                     std::initializer_list<QColor> cols) {
        int i = 0;
        const int n = static_cast<int>(cols.size());
        for (const QColor& c : cols) {
            stackChip(p, cx, bottom - eh - thick - i * thick, w, eh, thick, c, i == n - 1, small);
            ++i;
        }
    };
    if (small) {
        // At 16 px two stacks turn into mush; one fat stack reads instantly.
        stack(12.0, 22.6, 20.0, 8.0, 4.4, {red, blue, red});
    } else {
        // Taller stack behind and to the right, shorter stack in front.
        stack(15.2, 17.2, 15.0, 6.0, 3.0, {blue, blue, green, blue});
        stack(8.8, 22.8, 15.0, 6.0, 3.0, {red, red, red});
    }
}

void iconPlayers(QPainter& p, bool small) {
    auto person = [](QPointF head, qreal hr, const QRectF& body) {
        QPainterPath path = circle(head, hr);
        QPainterPath torso;
        torso.moveTo(body.left(), body.bottom());
        torso.lineTo(body.left(), body.top() + body.height() * 0.55);
        torso.cubicTo(body.left(), body.top(), body.right(), body.top(), body.right(),
                      body.top() + body.height() * 0.55);
        torso.lineTo(body.right(), body.bottom());
        torso.closeSubpath();
        return path.united(torso);
    };
    const QPainterPath back = person({15.8, 6.2}, 3.7, QRectF(9.6, 11.6, 12.8, 9.6));
    const QPainterPath front = person({8.6, 9.0}, 4.1, QRectF(1.6, 14.6, 14.0, 8.4));

    QLinearGradient gb(0, 2, 0, 21);
    gb.setColorAt(0.0, QColor(140, 160, 190));
    gb.setColorAt(1.0, QColor(80, 98, 128));
    p.setPen(QPen(QColor(50, 62, 84), small ? 1.0 : 0.8));
    p.setBrush(gb);
    p.drawPath(back);

    // Punch a thin transparent gap around the front figure so the two
    // silhouettes stay separate even when the icon is tiny.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(QPen(Qt::black, small ? 3.0 : 2.6));
    p.setBrush(Qt::black);
    p.drawPath(front);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    QLinearGradient gf(0, 4, 0, 23);
    gf.setColorAt(0.0, QColor(80, 150, 235));
    gf.setColorAt(1.0, QColor(28, 88, 176));
    p.setPen(QPen(QColor(16, 54, 112), small ? 1.0 : 0.8));
    p.setBrush(gf);
    p.drawPath(front);
}

void iconAudio(QPainter& p, bool small) {
    QPainterPath spk;
    spk.moveTo(2.5, 8.8);
    spk.lineTo(7.0, 8.8);
    spk.lineTo(12.5, 3.5);
    spk.lineTo(12.5, 20.5);
    spk.lineTo(7.0, 15.2);
    spk.lineTo(2.5, 15.2);
    spk.closeSubpath();
    QLinearGradient g(0, 3, 0, 21);
    g.setColorAt(0.0, QColor(150, 160, 176));
    g.setColorAt(1.0, QColor(70, 78, 94));
    p.setPen(
        QPen(QColor(30, 34, 42), small ? 1.1 : 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(spk);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(36, 110, 210), small ? 2.2 : 1.8, Qt::SolidLine, Qt::RoundCap));
    const QPointF c(12.5, 12.0);
    const qreal radii[] = {4.0, 7.2, 10.4};
    const int waves = small ? 2 : 3;
    for (int i = 0; i < waves; ++i) {
        const qreal r = small ? 4.6 + i * 4.8 : radii[i];
        const qreal span = 90.0 - i * 6.0;
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), static_cast<int>(-span / 2 * 16),
                  static_cast<int>(span * 16));
    }
}

void iconBreaks(QPainter& p, bool small) {
    const QColor outline(70, 40, 20);
    const qreal pw = small ? 1.0 : 0.8;

    // Saucer.
    QLinearGradient sg(0, 19, 0, 23);
    sg.setColorAt(0.0, QColor(236, 236, 232));
    sg.setColorAt(1.0, QColor(160, 160, 156));
    p.setPen(QPen(QColor(90, 90, 90), pw));
    p.setBrush(sg);
    p.drawEllipse(QRectF(1.0, 18.4, 20.5, 4.6));

    // Handle behind the cup body.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, small ? 4.4 : 3.8));
    p.drawEllipse(QRectF(14.2, 10.6, 6.6, 6.2));
    p.setPen(QPen(QColor(200, 110, 50), small ? 2.4 : 2.0));
    p.drawEllipse(QRectF(14.2, 10.6, 6.6, 6.2));

    QPainterPath cup;
    cup.moveTo(3.0, 9.6);
    cup.lineTo(18.0, 9.6);
    cup.cubicTo(18.0, 15.5, 16.5, 20.4, 10.5, 20.4);
    cup.cubicTo(4.5, 20.4, 3.0, 15.5, 3.0, 9.6);
    cup.closeSubpath();
    QLinearGradient cg(3, 0, 18, 0);
    cg.setColorAt(0.0, QColor(170, 80, 30));
    cg.setColorAt(0.35, QColor(236, 140, 70));
    cg.setColorAt(1.0, QColor(150, 66, 24));
    p.setPen(QPen(outline, pw));
    p.setBrush(cg);
    p.drawPath(cup);

    // Coffee surface.
    p.setBrush(QColor(74, 38, 16));
    p.setPen(QPen(outline, pw * 0.8));
    p.drawEllipse(QRectF(3.2, 8.3, 14.6, 2.8));

    // Steam.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(130, 136, 146), small ? 1.5 : 1.2, Qt::SolidLine, Qt::RoundCap));
    const qreal xs[] = {7.5, 11.5, 15.0};
    const int plumes = small ? 2 : 3;
    for (int i = 0; i < plumes; ++i) {
        const qreal x = small ? 8.0 + i * 5.0 : xs[i];
        QPainterPath s;
        s.moveTo(x, 7.0);
        s.cubicTo(x - 1.6, 5.6, x + 1.6, 4.0, x, 1.5);
        p.drawPath(s);
    }
}

void iconDisplay(QPainter& p, bool small) {
    // Stand first so the bezel overlaps its neck.
    p.setPen(QPen(QColor(40, 44, 52), small ? 1.0 : 0.8));
    p.setBrush(QColor(120, 126, 136));
    p.drawRect(QRectF(10.2, 16.0, 3.6, 4.6));
    p.drawRoundedRect(QRectF(5.5, 19.8, 13.0, 2.8), 1.2, 1.2);

    p.setBrush(QColor(42, 46, 54));
    p.setPen(QPen(QColor(20, 22, 26), small ? 1.0 : 0.8));
    p.drawRoundedRect(QRectF(1.0, 2.5, 22.0, 15.5), 1.8, 1.8);

    QLinearGradient scr(3, 4, 21, 16);
    scr.setColorAt(0.0, QColor(110, 190, 250));
    scr.setColorAt(1.0, QColor(22, 90, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(scr);
    const QRectF screen(small ? 3.0 : 2.8, small ? 4.5 : 4.3, small ? 18.0 : 18.4,
                        small ? 11.6 : 11.9);
    p.drawRect(screen);
    // Glare wedge across the glass.
    QPainterPath glare;
    glare.moveTo(screen.topLeft());
    glare.lineTo(screen.left() + screen.width() * 0.55, screen.top());
    glare.lineTo(screen.left(), screen.top() + screen.height() * 0.8);
    glare.closeSubpath();
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawPath(glare);
}

void iconTable(QPainter& p, bool small) {
    const QRectF rail(0.8, 4.2, 22.4, 15.6);
    QRadialGradient wood(rail.center() - QPointF(3, 3), 14);
    wood.setColorAt(0.0, QColor(170, 108, 56));
    wood.setColorAt(1.0, QColor(98, 56, 22));
    p.setPen(QPen(QColor(56, 32, 12), small ? 1.0 : 0.8));
    p.setBrush(wood);
    p.drawEllipse(rail);

    const qreal inset = small ? 3.0 : 2.6;
    const QRectF felt = rail.adjusted(inset, inset, -inset, -inset);
    QRadialGradient fg(felt.center() - QPointF(2, 2), 11);
    fg.setColorAt(0.0, QColor(70, 190, 96));
    fg.setColorAt(1.0, QColor(20, 112, 48));
    p.setPen(QPen(QColor(14, 70, 30), small ? 0.8 : 0.6));
    p.setBrush(fg);
    p.drawEllipse(felt);

    if (!small) {
        // Betting line and a couple of cards in the middle.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(170, 230, 180, 150), 0.6));
        p.drawEllipse(felt.adjusted(2.4, 2.0, -2.4, -2.0));
    }
    p.setPen(QPen(QColor(80, 80, 80), small ? 0.6 : 0.5));
    p.setBrush(QColor(250, 250, 246));
    const qreal cw = small ? 3.4 : 2.8, ch = small ? 4.4 : 3.8;
    p.drawRect(QRectF(12.0 - cw - 0.4, 12.0 - ch / 2, cw, ch));
    p.drawRect(QRectF(12.0 + 0.4, 12.0 - ch / 2, cw, ch));
}

void iconPlay(QPainter& p, bool) {
    QPainterPath tri;
    tri.moveTo(5.5, 3.0);
    tri.lineTo(21.0, 12.0);
    tri.lineTo(5.5, 21.0);
    tri.closeSubpath();
    QLinearGradient g(0, 3, 0, 21);
    g.setColorAt(0.0, QColor(120, 226, 110));
    g.setColorAt(1.0, QColor(24, 140, 40));
    p.setPen(QPen(QColor(14, 96, 26), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(tri);
}

// ---------------------------------------------------------------------------
// Director's panel button

QPainterPath gearPath(QPointF c, qreal rOuter, qreal rRoot, qreal rHole, int teeth) {
    QPolygonF poly;
    const qreal step = 2.0 * kPi / teeth;
    // Each tooth is a trapezoid: narrower at the tip than at the root.
    for (int i = 0; i < teeth; ++i) {
        const qreal a = i * step;
        const qreal root = step * 0.30, tip = step * 0.18;
        auto pt = [&](qreal ang, qreal r) {
            return c + QPointF(std::cos(ang) * r, std::sin(ang) * r);
        };
        poly << pt(a - step * 0.5 + 0.001, rRoot) << pt(a - root, rRoot) << pt(a - tip, rOuter)
             << pt(a + tip, rOuter) << pt(a + root, rRoot);
    }
    QPainterPath gear;
    gear.addPolygon(poly);
    gear.closeSubpath();
    return gear.subtracted(circle(c, rHole));
}

QImage settingsIcon() {
    const int w = 36, h = 28;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Dark plate with a faint light rim: the rim keeps it visible on dark
    // clock backgrounds, the dark fill on light ones.
    QLinearGradient bg(0, 0, 0, h);
    bg.setColorAt(0.0, QColor(52, 56, 62));
    bg.setColorAt(1.0, QColor(22, 24, 28));
    p.fillRect(img.rect(), bg);
    p.setPen(QPen(QColor(120, 126, 134), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));

    const QPointF c(18.0, 14.0);
    const QPainterPath gear = gearPath(c, 11.6, 8.6, 3.4, 8);
    QLinearGradient metal(c.x() - 10, c.y() - 10, c.x() + 10, c.y() + 10);
    metal.setColorAt(0.0, QColor(246, 247, 250));
    metal.setColorAt(0.5, QColor(190, 194, 200));
    metal.setColorAt(1.0, QColor(120, 125, 134));
    p.setPen(QPen(QColor(12, 12, 14), 1.0));
    p.setBrush(metal);
    p.drawPath(gear);
    // Inner ring gives the hub some depth.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 114, 122), 1.0));
    p.drawEllipse(c, 5.6, 5.6);
    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// Images whose pure white is keyed out by the program at start-up.

// Antialiased edges against white would leave a pale fringe once white turns
// transparent, so edges are snapped: mostly-covered pixels become opaque,
// the rest pure white. Opaque pixels that happen to be exactly white are
// nudged so they are not punched out.
QImage flattenOnWhiteKey(const QImage& argb) {
    QImage out(argb.size(), QImage::Format_RGB32);
    const QImage src = argb.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < src.height(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            if (qAlpha(s[x]) < 128) {
                d[x] = qRgb(255, 255, 255);
            } else {
                QRgb c = qRgb(qRed(s[x]), qGreen(s[x]), qBlue(s[x]));
                if (c == qRgb(255, 255, 255)) c = qRgb(254, 254, 254);
                d[x] = c;
            }
        }
    }
    return out;
}

QImage appIcon() {
    const int s = 64;
    QImage img(s, s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    const QPointF c(32.0, 35.5);
    const QColor steel(70, 74, 82);

    // Stopwatch crown and start button sit behind the chip/case.
    p.setPen(QPen(QColor(30, 32, 36), 1.2));
    p.setBrush(steel);
    p.drawRoundedRect(QRectF(28.5, 4.5, 7, 6), 1.2, 1.2);
    p.drawRoundedRect(QRectF(25.0, 1.0, 14, 4.5), 1.5, 1.5);
    p.save();
    p.translate(c);
    p.rotate(45);
    p.drawRoundedRect(QRectF(-3, -31.5, 6, 7), 1.2, 1.2);
    p.restore();

    // The chip is the watch case.
    drawChipFace(p, c, 27.5, QColor(200, 30, 36), 8);

    // Watch face.
    const qreal fr = 15.5;
    QRadialGradient face(c - QPointF(4, 5), fr * 1.4);
    face.setColorAt(0.0, QColor(252, 252, 250));
    face.setColorAt(1.0, QColor(214, 216, 220));
    p.setPen(QPen(QColor(40, 40, 46), 1.6));
    p.setBrush(face);
    p.drawEllipse(c, fr, fr);

    for (int i = 0; i < 12; ++i) {
        const qreal a = 2.0 * kPi * i / 12.0;
        const bool major = i % 3 == 0;
        const qreal r0 = fr - (major ? 4.6 : 3.0), r1 = fr - 1.6;
        p.setPen(QPen(QColor(30, 30, 36), major ? 1.8 : 1.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(c + QPointF(std::sin(a) * r0, -std::cos(a) * r0),
                   c + QPointF(std::sin(a) * r1, -std::cos(a) * r1));
    }

    // Minute hand up, sweep hand just past two o'clock.
    p.setPen(QPen(QColor(24, 24, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, -11.0));
    const qreal sa = 2.0 * kPi * 0.19;
    p.setPen(QPen(QColor(210, 24, 30), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c - QPointF(std::sin(sa) * 3.5, -std::cos(sa) * 3.5),
               c + QPointF(std::sin(sa) * 12.5, -std::cos(sa) * 12.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 24, 30));
    p.drawEllipse(c, 2.0, 2.0);
    p.end();
    return flattenOnWhiteKey(img);
}

QImage makerLogo() {
    const int w = 156, h = 36;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QColor navy(22, 40, 78), slate(60, 70, 86), accent(28, 120, 150);

    // Emblem: a ring broken by a tail, a nod to the Q.
    const QPointF ec(17.0, 18.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(navy, 4.0, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(ec.x() - 12, ec.y() - 12, 24, 24), 30 * 16, 300 * 16);
    p.setPen(QPen(accent, 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(ec + QPointF(4.0, 4.0), ec + QPointF(13.0, 13.0));
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawEllipse(ec, 4.0, 4.0);

    // Word mark fitted into the space right of the emblem.
    const qreal left = 35.0, right = w - 2.0;
    qreal px = 22.0;
    QFont bold, light;
    qreal boldW = 0, gap = 0, lightW = 0;
    for (;; px -= 0.5) {
        bold = uiFont(px, QFont::Black);
        light = uiFont(px, QFont::Normal);
        boldW = QFontMetricsF(bold).horizontalAdvance(QStringLiteral("QZM"));
        gap = px * 0.28;
        lightW = QFontMetricsF(light).horizontalAdvance(QStringLiteral("Software"));
        if (boldW + gap + lightW <= right - left || px <= 10.0) break;
    }
    const qreal baseline = 18.0 + QFontMetricsF(bold).capHeight() / 2.0;
    QPainterPath text;
    text.addText(left, baseline, bold, QStringLiteral("QZM"));
    p.setBrush(navy);
    p.drawPath(text);
    QPainterPath text2;
    text2.addText(left + boldW + gap, baseline, light, QStringLiteral("Software"));
    p.setBrush(slate);
    p.drawPath(text2);
    p.end();

    // Text edges stay antialiased here: this sits on light dialog chrome,
    // where a soft grey fringe is invisible and jagged glyphs are not.
    QImage out(w, h, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter q(&out);
    q.drawImage(0, 0, img);
    q.end();
    return out;
}

// ---------------------------------------------------------------------------
// Gong

QByteArray gongWav() {
    constexpr int rate = 44100;
    constexpr int n = rate * 2;
    constexpr double f0 = 123.0;

    struct Partial {
        double ratio, amp, tau, beat;
        bool blooms; // upper modes swell briefly as energy spreads to them
    };
    static const Partial partials[] = {
        {1.00, 1.00, 1.10, 0.35, false}, {1.51, 0.72, 0.85, 0.60, false},
        {2.03, 0.55, 0.70, 0.85, false}, {2.76, 0.46, 0.58, 1.10, true},
        {3.42, 0.36, 0.48, 1.45, true},  {4.15, 0.28, 0.40, 1.70, true},
        {5.03, 0.17, 0.32, 2.10, true},  {6.27, 0.11, 0.26, 2.40, true},
    };

    std::mt19937 g(0x5eed0008u);
    std::vector<double> buf(n, 0.0);
    for (const Partial& pt : partials) {
        const double ph1 = unit(g) * 2.0 * kPi, ph2 = unit(g) * 2.0 * kPi;
        const double fa = f0 * pt.ratio - pt.beat / 2.0, fb = f0 * pt.ratio + pt.beat / 2.0;
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / rate;
            double env = pt.amp * std::exp(-t / pt.tau);
            if (pt.blooms) env *= 1.0 - 0.55 * std::exp(-t / 0.12);
            buf[i] += env * 0.5 *
                      (std::sin(2.0 * kPi * fa * t + ph1) + std::sin(2.0 * kPi * fb * t + ph2));
        }
    }

    // Mallet thump: a short burst of smoothed noise.
    double lp = 0.0;
    const int thump = rate * 40 / 1000;
    for (int i = 0; i < thump; ++i) {
        lp += 0.08 * ((unit(g) - 0.5) * 2.0 - lp);
        buf[i] += 1.1 * lp * std::exp(-static_cast<double>(i) / (rate * 0.010));
    }

    const int attack = rate * 5 / 1000;
    const int fade = rate * 50 / 1000;
    for (int i = 0; i < attack; ++i)
        buf[i] *= 0.5 - 0.5 * std::cos(kPi * i / attack);
    for (int i = 0; i < fade; ++i)
        buf[n - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * i / fade);
    buf[n - 1] = 0.0;

    double peak = 0.0;
    for (double v : buf)
        peak = std::max(peak, std::abs(v));
    const double gain = std::pow(10.0, -3.0 / 20.0) * 32767.0 / peak;

    QByteArray out;
    out.reserve(44 + n * 2);
    auto u32 = [&](uint32_t v) {
        for (int b = 0; b < 4; ++b)
            out.append(static_cast<char>((v >> (8 * b)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        out.append(static_cast<char>(v & 0xff));
        out.append(static_cast<char>(v >> 8));
    };
    const uint32_t dataBytes = n * 2;
    out.append("RIFF", 4);
    u32(36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.append("data", 4);
    u32(dataBytes);
    for (double v : buf) {
        const auto s = static_cast<int16_t>(std::clamp<long>(std::lround(v * gain), -32768, 32767));
        u16(static_cast<uint16_t>(s));
    }
    return out;
}

// ---------------------------------------------------------------------------
// Output

struct Writer {
    QDir dir;
    QStringList failures;
    QStringList written;

    void image(const QImage& img, const char* file) {
        const QString name = QString::fromLatin1(file);
        written << name;
        const bool bmp = name.endsWith(QLatin1String(".bmp"));
        // BMP readers in the clock expect plain 24-bit RGB; icons need alpha.
        const QImage out = img.convertToFormat(bmp ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        if (!out.save(dir.filePath(name), bmp ? "BMP" : "PNG")) failures << name;
    }

    void bytes(const QByteArray& data, const char* file) {
        const QString name = QString::fromLatin1(file);
        written << name;
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
            failures << name;
        f.close();
        if (f.error() != QFileDevice::NoError && !failures.contains(name)) failures << name;
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <outdir>\n", argc > 0 ? argv[0] : "genres");
        return 2;
    }
    // Text needs a font database, which needs a platform plugin; offscreen
    // works on build machines without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString outDir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "genres: cannot create directory %s\n", argv[1]);
        return 1;
    }
    Writer out{QDir(outDir), {}, {}};
    namespace file = builtin::file;

    out.image(titleBanner(), file::kvrtitle);

    struct Icon {
        IconFn fn;
        const char* at24;
        const char* at16;
    };
    const Icon icons[] = {
        {iconBlinds, file::Blinds24, file::Blinds16},
        {iconPlayers, file::Players24, file::Players16},
        {iconAudio, file::Audio24, file::Audio16},
        {iconBreaks, file::Breaks24, file::Breaks16},
        {iconDisplay, file::Display24, file::Display16},
        {iconTable, file::Table24, file::Table16},
    };
    for (const Icon& ic : icons) {
        out.image(renderIcon(ic.fn, 24), ic.at24);
        out.image(renderIcon(ic.fn, 16), ic.at16);
    }
    out.image(renderIcon(iconPlay, 24), file::play24);

    out.image(settingsIcon(), file::settings);
    out.image(brushedMetal(1280, 800), file::bk1);
    out.image(brushedBlue(1280, 800), file::bk2b);
    out.image(feltTable(1280, 800), file::feltb);
    out.image(fieryClouds(1920, 1080), file::bk4d);
    out.image(appIcon(), file::pAbout2);
    out.image(makerLogo(), file::QZMLogo2x1);
    out.bytes(gongWav(), file::gong);

    // A name added to the list but made by nobody would otherwise surface
    // as a missing resource much later in the build.
    for (const char* name : file::all)
        if (!out.written.contains(QString::fromLatin1(name)))
            out.failures << QString::fromLatin1(name) + QStringLiteral(" (listed, never made)");

    if (!out.failures.isEmpty()) {
        std::fprintf(stderr, "genres: failed to write in %s: %s\n", argv[1],
                     qPrintable(out.failures.join(QStringLiteral(", "))));
        return 1;
    }
    return 0;
}
