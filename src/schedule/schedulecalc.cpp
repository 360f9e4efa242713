/*
 * Keeps the schedule editor's and break window's rules free of widgets: field texts come in, and
 * messages, preset lists, auto-fill numbers and stepped counter values come back for the windows
 * to show or apply.
 */
#include "schedule/schedulecalc.h"
#include "app/num.h"

namespace schedule {

// "1,000" becomes "1000".
QString withoutCommas(const QString& text) {
    QString t = text;
    t.remove(QLatin1Char(','));
    return t;
}

// "500" gives 1000.
qint64 doubled(const QString& text) {
    return num::toInteger(num::val(text) * 2.0);
}

// "250" gives 25.
qint64 tenth(const QString& text) {
    return num::toInteger(0.1 * num::val(text));
}

// Ante leaves the switch and takes the final return, so every Column gets a message.
QString fieldMessage(Column c) {
    switch (c) {
    case Column::Small:
        return QStringLiteral("Small Blind Fields May Not Contain Spaces, Letters or Commas.");
    case Column::Big:
        return QStringLiteral("Big Blind Fields May Not Contain Spaces, Letters or Commas.");
    case Column::Ante:
        break;
    }
    return QStringLiteral("Ante Fields May Not Contain Spaces, Letters or Commas.");
}

QString failingLevels(const LevelTexts& small, const LevelTexts& big, const LevelTexts& ante) {
    QString list;
    // Each field is checked on its own, so bad big and ante texts at level 7 list that level
    // twice: " 7 7".
    for (int i = 1; i <= kLevels; ++i) {
        const size_t k = size_t(i);
        // An empty field passes and stores 0, so a schedule loaded with empty
        // or zero antes can be confirmed unchanged.
        for (const QString* t : {&small[k], &big[k], &ante[k]})
            if (!t->isEmpty() && !num::isNumber(*t)) list += QLatin1Char(' ') + QString::number(i);
    }
    return list;
}

// QChar(13), a carriage return, splits the two sentences; the failing list already begins with a
// blank.
QString okRefusal(const QString& failing) {
    return QStringLiteral("Blinds and Ante Fields May Not Contain Spaces, Letters or Commas.") +
           QChar(13) + QStringLiteral("Please Review Blind Number(s): ") + failing;
}

QStringList presetRows() {
    return {QStringLiteral("Choose A Preset..."),
            QStringLiteral("Standard WSOP 500 Buy-in Structure"),
            QStringLiteral("Standard WSOP 10000 Buy-in Structure"),
            QStringLiteral("5-10 Blind Structure - No Antes"),
            QStringLiteral("25 - 25 And Then Double Structure - No Antes")};
}

namespace {

// Empty parts are dropped, so doubled blanks in a table cannot make empty entries.
QStringList split(const char* words) {
    return QString::fromLatin1(words).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

QStringList presetSmallBlinds(int row) {
    switch (row) {
    case 1:
        return split("25 50 100 100 150 200 300 500 500 1000 1500 2000 3000 4000 5000 5000 "
                     "10000 15000 20000 25000 30000 35000 40000 45000 50000 55000");
    case 2:
        return split("25 50 100 100 150 200 250 300 400 500 600 800 1000 1200 1500 2000 "
                     "2500 3000 4000 5000 6000 8000 10000 12000 15000 20000");
    case 3:
        return split("5 10 15 25 50 100 200 300 500 1000 2000 3000 5000 10000 20000 30000 "
                     "50000 100000 200000 300000 500000 1000000 2000000 3000000 5000000 10000000");
    default:
        return {};
    }
}

// Row 3 has small blinds but no antes, so it gets an empty list here; rows 0 and 4 get empty lists
// from both tables.
QStringList presetAntes(int row) {
    switch (row) {
    case 1:
        return split("0 0 0 25 25 50 75 100 200 300 500 500 1000 1000 1000 2000 "
                     "3000 4000 5000 5000 6000 7000 8000 9000 10000 11000");
    case 2:
        return split("0 0 0 25 50 50 50 75 100 100 200 200 300 400 500 500 "
                     "500 1000 1000 1000 2000 2000 3000 4000 5000 5000");
    default:
        return {};
    }
}

QString antesStartUp(const QString& shown) {
    const double v = num::val(shown);
    // "3" steps to 4; at "26" v is not below kLevels, and the text comes back unchanged.
    if (v < kLevels) return num::bignums(num::toInteger(v + 1));
    return shown;
}

QString antesStartDown(const QString& shown) {
    QString t = shown;
    const double v = num::val(t);
    if (v > 0) t = num::bignums(num::toInteger(v - 1));
    // "1" steps to 0, which shows as the No Antes text rather than as a number.
    if (t == QLatin1String("0")) t = kNoAntes;
    return t;
}

bool autoFillAccepts(const QString& firstSmall, const QString& firstBig) {
    const double a = num::val(firstSmall);
    const double b = num::val(firstBig);
    // Small 25 with big 50 passes, small 25 with big 20 fails, equal blinds pass, and a first
    // small blind of 0 fails.
    return b >= a && a != 0;
}

std::optional<qint64> breakCountStep(qint64 shown, qint64 stored, bool up) {
    // Shown 10 going up gives nothing; shown 5 going up gives stored plus one through num::addSat.
    if (up && shown < 10) return num::addSat(stored, 1);
    if (!up && shown > 1) return num::addSat(stored, -1);
    return std::nullopt;
}

std::optional<qint64> breakNumberStep(qint64 shown, bool up) {
    // Shown 25 going up, or shown 1 going down, gives nothing.
    if (up && shown < kBreaks) return shown + 1;
    if (!up && shown > 1) return shown - 1;
    return std::nullopt;
}

} // namespace schedule
