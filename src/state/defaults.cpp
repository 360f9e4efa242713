/*
 * Supplies the program's data-folder paths and a function that overwrites the shared tournament
 * globals with the built-in settings. The two path functions chain: autoSaveFile builds on
 * dataFolder and is empty whenever dataFolder is. setBuiltin writes the globals directly and
 * reaches the window only through the row-selecting callback it is given.
 */
#include "state/defaults.h"
#include "state/variables.h"
#include <QDir>
#include <QStandardPaths>

namespace defaults {

QString dataFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // When there is no writable location, the path is empty, and callers and setBuiltin treat that
    // as having no data folder.
    if (base.isEmpty()) return QString();
    return QDir(base).filePath(QStringLiteral("Kestrova"));
}

QString autoSaveFile() {
    const QString folder = dataFolder();
    if (folder.isEmpty()) return QString();
    return QDir(folder).filePath(QStringLiteral("allsettings.config"));
}

namespace {
struct Level {
    qint64 small, big, ante;
};
// Level k of the schedule is entry k - 1 here, because the globals are indexed from 1.
constexpr Level builtinLevels[26] = {
    {25, 25, 0},
    {25, 50, 0},
    {50, 75, 0},
    {50, 100, 0},
    {75, 150, 0},
    {100, 200, 25},
    {150, 300, 25},
    {200, 400, 50},
    {400, 800, 50},
    {500, 1000, 50},
    {500, 1500, 50},
    {1000, 2000, 100},
    {1500, 3000, 100},
    {2000, 4000, 100},
    {3000, 6000, 200},
    {5000, 10000, 200},
    {5000, 15000, 500},
    {10000, 20000, 500},
    {15000, 30000, 500},
    {20000, 40000, 1000},
    {30000, 60000, 1000},
    {50000, 100000, 2000},
    {50000, 150000, 2000},
    {100000, 200000, 10000},
    {150000, 300000, 10000},
    {200000, 400000, 10000},
};
} // namespace

void setBuiltin(const std::function<void(int row)>& selectMinutesRow) {
    using namespace variables;
    textsize[1] = 64;
    textsize[2] = 140;
    textsize[3] = 64;
    textsize[4] = 60;
    textsize[5] = 64;
    nbuyin = 10;
    nccp = 2000;
    const QString folder = dataFolder();
    // Skipped when there is no data folder; mkpath also succeeds when the folder already exists.
    if (!folder.isEmpty()) QDir().mkpath(folder);
    versiontext = QStringLiteral("1.0 - Kestrova Data File");
    bkc = 2;
    scrolltext = QStringLiteral("Shuffle Up And Deal");
    for (int i = 1; i <= 5; ++i)
        thetextcolor[size_t(i)] = QColor(255, 255, 255);
    nplayers = 10;
    ntotalprize = 100;
    ntotalchips = 20000;
    nnumberpayouts = 1;
    npayout[1] = QStringLiteral("100.00");
    npercents[1] = QStringLiteral("100.00");
    for (int i = 2; i <= 30; ++i)
        npayout[size_t(i)] = QStringLiteral("0.00");
    for (int i = 2; i <= 30; ++i)
        npercents[size_t(i)] = QStringLiteral("0.00");
    // Row 3 of minutechoices is 15, which matches the mins value set next. mins is also assigned
    // directly, so it is 15 even when no callback is given.
    if (selectMinutesRow) selectMinutesRow(3);
    mins = 15;
    // Slots 27 onward of the 101-entry schedule arrays keep whatever they held before.
    for (int i = 1; i <= 26; ++i) {
        smallblind[size_t(i)] = builtinLevels[i - 1].small;
        bigblind[size_t(i)] = builtinLevels[i - 1].big;
        currentante[size_t(i)] = builtinLevels[i - 1].ante;
    }
    bmins = 5;
    enablebreaks = false;
    breaksafterevery = 4;
    // Texts 1 to 25 are filled, so breaktext[0] is never touched here.
    for (int k = 1; k <= 25; ++k)
        breaktext[size_t(k)] = QStringLiteral("This Is Break # ") + QString::number(k);
    welcometext = QStringLiteral("Hold'em Tournament");
    rebuyamount = 10;
    rebuychips = 1000;
    addonamount = 10;
    addonchips = 1000;
    saveallsettings = 1;
    audiosetting = 0;
    sndabs.clear();
    audiosetting2 = 0;
    sndabs2.clear();
    textv[1] = 89;
    textv[2] = 264;
    textv[3] = 417;
    textv[5] = 520;
    textv[4] = 1;
    gcurrency = QStringLiteral("$");
    noerror = 0;
}

} // namespace defaults
