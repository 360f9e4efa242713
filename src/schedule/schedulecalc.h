#pragma once
// The arithmetic and text rules behind the schedule editor and the break
// window, kept apart from the windows so they can be checked on their own.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>

namespace schedule {

inline constexpr int kLevels = 26;
inline constexpr int kBreaks = 25;

// Whether a whole field text reads as a number: an optional sign, digits and
// at most one decimal point, nothing else (no blanks, letters, commas or
// exponents). An empty text passes and counts as 0, so a schedule that was
// loaded with empty or zero antes can be confirmed unchanged.
bool isNumber(const QString& text);

// The text with every comma taken out.
QString withoutCommas(const QString& text);

// Twice the number a text reads as, truncated toward zero; saturates at the
// 64-bit limits instead of overflowing.
qint64 doubled(const QString& text);

// A tenth of the number a text reads as, truncated toward zero.
qint64 tenth(const QString& text);

// The three level columns, in the order they are checked.
enum class Column { Small, Big, Ante };

// The message a level field shows for a text that is not a number.
QString fieldMessage(Column c);

// " 3 7 7": one blank and the level number for every field of levels 1 to 26
// that is not a number, small, big and ante in turn. Empty when all pass.
// The texts are indexed by level, from 1; index 0 is ignored.
using LevelTexts = std::array<QString, kLevels + 1>;
QString failingLevels(const LevelTexts& small, const LevelTexts& big, const LevelTexts& ante);

// The message "OK" shows for a non-empty failing-level list.
QString okRefusal(const QString& failing);

// The preset pop-up's rows, row 0 first.
QStringList presetRows();

// The small-blind texts of preset rows 1 to 3, levels 1 to 26 (26 texts), or
// an empty list for any other row.
QStringList presetSmallBlinds(int row);
// The ante texts of preset rows 1 and 2, or an empty list for other rows.
QStringList presetAntes(int row);

// The ante start label stepped up or down: "No Antes", 1, 2, .. 26.
QString antesStartUp(const QString& shown);
QString antesStartDown(const QString& shown);
inline const QString kNoAntes = QStringLiteral("No Antes");

// Auto fill refuses unless the first big blind is at least the first small
// blind and the first small blind is not 0.
bool autoFillAccepts(const QString& firstSmall, const QString& firstBig);
inline const QString kAutoFillRefusal =
    QStringLiteral("The Big Blind Must Be Larger Than The Small Blind.");

// The level count between breaks after one arrow click, or nothing when the
// count shown is already at its bound (1 below, 10 above). The step is made on
// the stored value, which the window keeps equal to the one shown.
std::optional<qint64> breakCountStep(qint64 shown, qint64 stored, bool up);

// The break number after one arrow click, or nothing at 1 (down) or 25 (up).
std::optional<qint64> breakNumberStep(qint64 shown, bool up);

} // namespace schedule
