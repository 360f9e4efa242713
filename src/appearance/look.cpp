/*
 * Computes the appearance window's values that need no widgets: preview sample sizes and tops from
 * the clock's text sizes and positions, the arrow steps, the sample texts, the pop-up row for a
 * stored code, and the background pictures for the preview, the pop-up and the running clock.
 * rebuildForClock also writes variables::custompic and variables::custompic3.
 */
#include "appearance/look.h"
#include "app/builtin.h"
#include "app/num.h"
#include "clock/background.h"
#include "state/variables.h"
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace look {

namespace {

// A third of a stored position plus an offset, truncated toward zero, kept
// within what a widget can be moved to.
int third(qint64 position, int offset) {
    // For example, position 30 with offset 40 gives 30/3 + 40 = 50, and -31 with offset 10 gives
    // -10.333 + 10 = -0.333, which truncates to 0.
    const double top = std::trunc(double(position) / 3.0 + double(offset));
    // The clamp keeps the cast to int defined even for huge stored positions.
    constexpr double limit = double(std::numeric_limits<int>::max() / 2);
    return int(std::clamp(top, -limit, limit));
}

} // namespace

double sampleSize(qint64 clockSize) {
    return double(clockSize) / 4.0;
}

std::optional<qint64> sizeStep(qint64 size, bool up) {
    if (up) return num::addSat(size, 1);
    // For example, 15 steps down to 14, but 14 or 12 gives nullopt, so the caller leaves the size
    // alone.
    if (size > 14) return size - 1;
    return std::nullopt;
}

qint64 positionStep(qint64 position, bool up) {
    // Up subtracts 8, since a smaller position puts the text higher.
    return num::addSat(position, up ? -8 : 8);
}

PreviewTops previewTops(const std::array<qint64, 6>& textv) {
    PreviewTops t{};
    t.top = third(textv[4], 40);
    t.timer = third(textv[1], 25);
    t.caption = t.timer;
    t.blinds = third(textv[2], 10);
    t.players = third(textv[3], 10);
    return t;
}

QString blindsSample(bool showBlindNumber) {
    return (showBlindNumber ? QStringLiteral("Blinds (1): 100 - 200")
                            : QStringLiteral("Blinds: 100 - 200")) +
           QStringLiteral("\nAnte: 10");
}

QString bottomSample(const QString& message) {
    return message.isEmpty() ? kElapsedSample : message;
}

int rowForCode(qint64 code, int rows) {
    return (code >= 0 && code < rows) ? int(code) : 0;
}

QImage previewPicture(const QImage& bg) {
    return background::stretched(bg, kPreviewSize);
}

QImage popupPicture(const QImage* builtin) {
    QImage img = background::newPicture(kPopupSize);
    if (builtin && !builtin->isNull()) {
        QPainter p(&img);
        p.drawImage(0, 0, *builtin);
    }
    return img;
}

bool rebuildForClock(qint64 code, QSize screen) {
    using variables::custompic;
    bool repaint = true;
    // Code 6 keeps the picture already in custompic. Any other code goes to background::choose,
    // and a MissingObject thrown from it means no repaint now.
    if (code != 6) {
        try {
            background::choose(code);
        } catch (const background::MissingObject&) {
            repaint = false;
        }
    }
    // Falls back to the built-in picture when choose failed or left custompic null, so custompic3
    // is stretched from that picture.
    if (!repaint || custompic.isNull()) {
        custompic = background::copyOf(builtin::_x_bk1());
        repaint = false;
    }
    variables::custompic3 = background::stretched(custompic, screen);
    return repaint;
}

} // namespace look
