#pragma once
// The appearance window's rules that need no window: which entry of the
// three appearance arrays each row of its grid edits, the arrow steps, the
// preview's layout and texts, and the background pictures it builds.
#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <optional>

namespace look {

// One row of the grid "Timer Window Text Colors and Position:". The three
// arrays number the clock's texts in three orders, so one row carries a
// different index in each column; a position index of 0 means the row has
// no position controls.
struct GridRow {
    const char* captionName;
    const char* caption;
    int captionTop, captionHeight;
    int colour, colourTop;                          // Oval1(colour), thetextcolor(colour)
    int size, sizeArrowTop, sizeBoxTop;             // LittleArrows1 / sizebox, textsize(size)
    int position, positionArrowTop, positionBoxTop; // LittleArrows2 / posbox, textv(position)
};

// From top to bottom.
inline constexpr std::array<GridRow, 5> kGrid{{
    {"StaticText5", "Top Text", 185, 23, 4, 186, 1, 186, 186, 4, 186, 186},
    {"StaticText2", "Timer Text", 217, 20, 1, 216, 2, 216, 216, 1, 216, 216},
    {"StaticText4", "Blinds Text", 248, 20, 3, 246, 3, 247, 246, 2, 247, 247},
    {"StaticText3", "Players Text", 277, 21, 2, 276, 4, 276, 276, 3, 276, 278},
    {"StaticText12", "Bottom Text", 305, 23, 5, 306, 5, 305, 306, 0, 0, 0},
}};

// The preview shows the clock at a quarter of its text sizes, fraction kept.
double sampleSize(qint64 clockSize);

// The size arrows: Up has no bound; Down stops at 14 and leaves any size at
// or below it alone (nothing then).
std::optional<qint64> sizeStep(qint64 size, bool up);
// The position arrows: Up moves the text 8 pixels up, Down 8 down, unbounded.
qint64 positionStep(qint64 position, bool up);

// Tops of the preview's samples in window pixels, from the clock's positions
// (textv entries 1 to 4): a third of each plus an offset, truncated toward
// zero. The caption takes the countdown's top.
struct PreviewTops {
    int top, caption, timer, blinds, players;
};
PreviewTops previewTops(const std::array<qint64, 6>& textv);

// The blinds sample: its first line with or without the level number, then
// the ante line.
QString blindsSample(bool showBlindNumber);

// What the bottom sample shows for a bottom message: the message, or the
// rotating line's first item while there is none.
inline const QString kElapsedSample = QStringLiteral("Elapsed Time: 1:13:45");
QString bottomSample(const QString& message);

// The pop-up row for a stored code: a code that has no row shows row 0.
int rowForCode(qint64 code, int rows);

// The preview's picture of a background: the whole picture squeezed to
// 280 x 200.
inline constexpr QSize kPreviewSize{280, 200};
QImage previewPicture(const QImage& background);
// A built-in background as the pop-up builds it: a 640 x 425 picture with
// the built-in one drawn at its own size in its top-left corner.
inline constexpr QSize kPopupSize{640, 425};
QImage popupPicture(const QImage* builtin);

// "OK" while a tournament runs: rebuilds `variables.custompic` for the code
// (6 keeps it) and `variables.custompic3` from it at the screen's size.
// A custom path that names no file, a custom file that is no picture or no
// picture at all to stretch gives "Brushed Metal" instead, and then the clock
// is left to show it at its next repaint: returns whether to repaint now.
bool rebuildForClock(qint64 code, QSize screen);

} // namespace look
