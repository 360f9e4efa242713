/*
 * These tests cover the settings file: the writer, and the two readers that put a file's lines
 * back into the global variables. They also test the preferences window and the load-error notice.
 * settingsfile::compose turns the current variables into the file's 219 lines. Comparing compose
 * before and after a read therefore checks the whole saved state at once, and most tests use it
 * that way. The helpers feed either reader bytes from memory, collecting the pop-up rows its
 * callback reports. ReadSettings and doubleclick take the same readers through real files. init
 * resets every variable to its start value, and cleanup deletes any windows a test left open.
 */
#include "app/startup.h"
#include "fakeplatform.h"
#include "settings/FileTypes.h"
#include "settings/ewin.h"
#include "settings/prefs.h"
#include "settings/settingsfile.h"
#include "settingsfixture.h"
#include "setup/Window1.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include "watchdog.h"
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <csignal>
#include <limits>
#include <memory>
#include <sys/resource.h>

namespace {

using fixtures::defaultLines;
using fixtures::joined;
namespace sl = settingsline;

// Puts a fixture file under the test home folder and returns its path. The test stops at once if
// the file cannot be opened.
QString writeFile(const QString& name, const QByteArray& data) {
    const QString path = testenv::home() + QLatin1Char('/') + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write fixture");
    f.write(data);
    return path;
}

// Wraps the bytes in a read-only QBuffer so the checking reader sees a device, as it does with a
// file. It returns whether the reader accepted the data and appends each reported row when a list
// is given.
bool readChecking(const QByteArray& data, QList<int>* rows = nullptr) {
    QBuffer b;
    b.setData(data);
    b.open(QIODevice::ReadOnly);
    return settingsfile::readChecking(b, [rows](int r) {
        if (rows) *rows << r;
    });
}

// The same wrapper for the desktop reader, which reports no acceptance, so only its effects on the
// variables and the collected rows can be checked.
void readDesktop(const QByteArray& data, QList<int>* rows = nullptr) {
    QBuffer b;
    b.setData(data);
    b.open(QIODevice::ReadOnly);
    settingsfile::readDesktop(b, [rows](int r) {
        if (rows) *rows << r;
    });
}

// Gives every saved setting a value of its own, so a swapped or lost line
// shows up.
void distinctiveSettings() {
    using namespace variables;
    versiontext = QStringLiteral("1.0 - Kestrova Data File");
    for (size_t i = 1; i <= 26; ++i) {
        // Level i gets i*1000 plus 1, 2 or 3, so level 7 is 7001 / 7002 / 7003, and no two blind
        // or ante lines are equal.
        smallblind[i] = qint64(i) * 1000 + 1;
        bigblind[i] = qint64(i) * 1000 + 2;
        currentante[i] = qint64(i) * 1000 + 3;
    }
    nnumberpayouts = 17;
    for (size_t p = 1; p <= 30; ++p) {
        // Payout p is "3p.25" and its percent is "p.50": p = 2 gives "6.25" and "2.50".
        npayout[p] = QStringLiteral("%1.25").arg(p * 3);
        npercents[p] = QStringLiteral("%1.50").arg(p);
    }
    nplayers = 123;
    ntotalchips = 246000;
    ntotalprize = 1230;
    playaudio = true;
    scrolltext = QStringLiteral("Good luck, ünïcode €");
    for (size_t j = 1; j <= 5; ++j)
        thetextcolor[j] = QColor(int(j) * 10, int(j) * 20, int(j) * 30 + 1);
    // 45 minutes is the value that makes the checking reader report pop-up row 9 in the round
    // trip.
    mins = 45;
    bmins = 20;
    enablebreaks = true;
    breaksafterevery = 3;
    for (size_t k = 1; k <= 25; ++k)
        breaktext[k] = QStringLiteral("Pause %1").arg(k);
    welcometext = QStringLiteral("Friday Night");
    rebuyamount = 11;
    rebuychips = 1100;
    addonamount = 12;
    addonchips = 1200;
    saveallsettings = 0;
    bkc = 5;
    picabs = QStringLiteral("/pics/felt.png");
    audiosetting = 2;
    sndabs = QStringLiteral("/sounds/level.wav");
    nbuyin = 40;
    nccp = 3000;
    for (size_t n = 1; n <= 5; ++n)
        textsize[n] = 50 + qint64(n);
    playaudio2 = true;
    audiosetting2 = 1;
    sndabs2 = QStringLiteral("/sounds/break.wav");
    for (size_t n = 1; n <= 5; ++n)
        textv[n] = 100 + qint64(n);
    gcurrency = QStringLiteral("EUR");
    noerror = 1;
    BackgroundAnimation = 1;
    ShowBlindNumber = true;
    HideTimeRemaining = true;
}

QStringList distinctiveLines() {
    // Starts from the start values so that nothing an earlier step set leaks into the composed
    // lines.
    variables::resetToStartValues();
    distinctiveSettings();
    return settingsfile::compose();
}

// Nothing outside the used index ranges may ever be written.
void verifyUnusedIndicesUntouched() {
    using namespace variables;
    // Index 0 and the first index past each used range (27 for the levels, 31 for the payouts)
    // must stay at their start values. So must index 100 of bigblind.
    QCOMPARE(smallblind[0], qint64(0));
    QCOMPARE(smallblind[27], qint64(0));
    QCOMPARE(bigblind[100], qint64(0));
    QCOMPARE(currentante[27], qint64(0));
    QVERIFY(npayout[0].isEmpty() && npayout[31].isEmpty());
    QVERIFY(npercents[31].isEmpty());
    QVERIFY(breaktext[0].isEmpty());
    QCOMPARE(textsize[0], qint64(0));
    QCOMPARE(textv[0], qint64(0));
    // Every colour slot must stay valid, the unused ones included, so no reader left an invalid
    // colour behind.
    for (const QColor& c : thetextcolor)
        QVERIFY(c.isValid());
}

} // namespace

// Each test changes the global variables, so init resets them, and every window a test opens is
// deleted in cleanup.
class TestSettings : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void fileTypes();
    void roundTripOfAll219Values();
    void defaultsFileHasItsLinesInPlace();
    void lineBreakInTextIsWrittenAsSpace();
    void shortFileWith216Lines();
    void parseRules_data();
    void parseRules();
    void headerTest_data();
    void headerTest();
    void damagedFiles_data();
    void damagedFiles();
    void fuzzBothReaders();
    void readersRefuseWhatIsNoSettingsFile_data();
    void readersRefuseWhatIsNoSettingsFile();
    void failedWriteKeepsPreviousFile();
    void largestTypedTextsReadBackWhole();
    void writerKeepsWithinTheReadersCap_data();
    void writerKeepsWithinTheReadersCap();
    void autoSaveCutShort_data();
    void autoSaveCutShort();
    void desktopReaderSoundFallback_data();
    void desktopReaderSoundFallback();
    void prefsWithDefaults();
    void prefsChanges();
    void prefsOddStoredValues();
    void prefsCloseBoxActsAsOk();
    void ewinNotice();
};

void TestSettings::init() {
    variables::resetToStartValues();
}

void TestSettings::cleanup() {
    delete prefs::current();
    delete ewin::current();
    delete Window1::current();
}

void TestSettings::fileTypes() {
    // The table must be built before any accessor is used. The same call then returns the same
    // pointer each time, as the next compare shows.
    FileTypes::_Initialize();
    const FileType* kvr = FileTypes::VantoroVantoro();
    QCOMPARE(kvr, FileTypes::VantoroVantoro());
    QCOMPARE(kvr->Name, QStringLiteral("Kestrova"));
    QCOMPARE(kvr->Extensions, QStringLiteral(".kvr"));
    QCOMPARE(kvr->MacType, QStringLiteral("QKVR"));
    QCOMPARE(kvr->MacCreator, QStringLiteral("QKVR"));
    QCOMPARE(kvr->filter().text(), QStringLiteral("Kestrova (*.kvr)"));
    QStringList names;
    // The list keeps this order of seven types, and every one is marked imported with no MIME
    // type.
    for (const FileType* t : FileTypes::pAllFileTypes()) {
        names << t->Name;
        QVERIFY(t->Imported);
        QVERIFY(t->MimeType.isEmpty());
    }
    QCOMPARE(names, (QStringList{"text", "GIF", "JPEG", "BMP", "PICT", "Kestrova", "PNG"}));
    QCOMPARE(FileTypes::Text()->MacCreator, QStringLiteral("R*ch"));
    QCOMPARE(FileTypes::PICT()->MacCreator, QStringLiteral("????"));
}

void TestSettings::roundTripOfAll219Values() {
    distinctiveSettings();
    const QStringList before = settingsfile::compose();
    // 219 lines make the current format. More than 150 distinct lines mean a swapped or dropped
    // line would change the composed result.
    QCOMPARE(before.size(), 219);
    QCOMPARE(QSet<QString>(before.begin(), before.end()).size() > 150, true);
    const QString path = testenv::home() + QStringLiteral("/roundtrip.kvr");
    settingsfile::write(path);

    variables::resetToStartValues();
    QFile f(path);
    QCOMPARE(settingsfile::openForReading(f), platform::Opened::Yes);
    QList<int> rows;
    // Reads back through a real file after the reset, so every value compared afterwards comes
    // from the file and not from memory.
    QVERIFY(settingsfile::readChecking(f, [&](int r) { rows << r; }));
    QCOMPARE(settingsfile::compose(), before);
    QCOMPARE(rows, QList<int>{9}); // 45 minutes
    QCOMPARE(variables::scrolltext, QStringLiteral("Good luck, ünïcode €"));
    QCOMPARE(variables::thetextcolor[5], QColor(50, 100, 151));
    QVERIFY(variables::ShowBlindNumber && variables::HideTimeRemaining);
    QCOMPARE(variables::versiontext, QStringLiteral("1.0 - Kestrova Data File"));
    verifyUnusedIndicesUntouched();
}

void TestSettings::defaultsFileHasItsLinesInPlace() {
    const QStringList l = defaultLines();
    // sl::at turns a setting's line number into its index in the list, so each check names the
    // setting rather than a position.
    auto line = [&](int n) { return l.at(sl::at(n)); };
    QCOMPARE(line(sl::versiontext), QStringLiteral("1.0 - Kestrova Data File"));
    QCOMPARE(line(sl::smallblind(1)), QStringLiteral("25"));
    QCOMPARE(line(sl::bigblind(1)), QStringLiteral("25"));
    QCOMPARE(line(sl::bigblind(26)), QStringLiteral("400000"));
    QCOMPARE(line(sl::currentante(26)), QStringLiteral("10000"));
    QCOMPARE(line(sl::nnumberpayouts), QStringLiteral("1"));
    QCOMPARE(line(sl::npayout(1)), QStringLiteral("100.00"));
    QCOMPARE(line(sl::npercents(30)), QStringLiteral("0.00"));
    QCOMPARE(line(sl::nplayers), QStringLiteral("10"));
    QCOMPARE(line(sl::scrolltext), QStringLiteral("Shuffle Up And Deal"));
    QCOMPARE(line(sl::textRed(1)), QStringLiteral("255"));
    QCOMPARE(line(sl::mins), QStringLiteral("15"));
    QCOMPARE(line(sl::breaktext(1)), QStringLiteral("This Is Break # 1"));
    QCOMPARE(line(sl::breaktext(25)), QStringLiteral("This Is Break # 25"));
    QCOMPARE(line(sl::welcometext), QStringLiteral("Hold'em Tournament"));
    QCOMPARE(line(sl::saveallsettings), QStringLiteral("1"));
    QCOMPARE(line(sl::bkc), QStringLiteral("2"));
    QCOMPARE(line(sl::textsize(2)), QStringLiteral("140"));
    QCOMPARE(line(sl::textv(5)), QStringLiteral("520"));
    QCOMPARE(line(sl::gcurrency), QStringLiteral("$"));
    QCOMPARE(line(sl::HideTimeRemaining), QStringLiteral("0"));
}

void TestSettings::lineBreakInTextIsWrittenAsSpace() {
    defaultLines();
    variables::welcometext = QStringLiteral("Friday\nNight");
    variables::scrolltext = QStringLiteral("a\r\nb");
    variables::breaktext[3] = QStringLiteral("x\ry");
    const QString path = testenv::home() + QStringLiteral("/breaks.kvr");
    settingsfile::write(path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    // One '\n' per line and no '\r' at all show that every embedded break became a space and added
    // no line. "a\r\nb" becomes a single space, so CRLF counts as one break.
    QCOMPARE(data.count('\n'), 219);
    QVERIFY(!data.contains('\r'));
    variables::resetToStartValues();
    QVERIFY(readChecking(data));
    QCOMPARE(variables::welcometext, QStringLiteral("Friday Night"));
    QCOMPARE(variables::scrolltext, QStringLiteral("a b"));
    QCOMPARE(variables::breaktext[3], QStringLiteral("x y"));
    QCOMPARE(variables::rebuyamount, qint64(10)); // the line after stays in place
}

void TestSettings::shortFileWith216Lines() {
    // Cuts the built-in lines off before noerror, which leaves the 216 lines of the older format.
    const QByteArray data = joined(defaultLines().mid(0, sl::noerror));
    using namespace variables;
    // Both readers get the same short file. The checking reader clears the two display flags it
    // found no lines for, while the desktop reader leaves them as they were. Both leave
    // BackgroundAnimation at 1, and noerror ends at 0 with the currency at "$".
    for (int desktop = 0; desktop <= 1; ++desktop) {
        BackgroundAnimation = 1;
        ShowBlindNumber = true;
        HideTimeRemaining = true;
        if (desktop) {
            readDesktop(data);
            QVERIFY(ShowBlindNumber && HideTimeRemaining);
        } else {
            QVERIFY(readChecking(data));
            QVERIFY(!ShowBlindNumber && !HideTimeRemaining);
        }
        QCOMPARE(BackgroundAnimation, qint64(1));
        QCOMPARE(noerror, qint64(0));
        QCOMPARE(gcurrency, QStringLiteral("$"));
    }
}

// Flags take 0 as false and a value that truncates to 1 as true, and keep their previous value for
// anything else, such as 2 or -1. The two display flags are true only for exactly 1 (or "1.0").
// Numbers truncate toward zero and use a leading number. They give 0 for no number, inf or nan,
// and saturate at the 64-bit bounds. Colours clamp to 0 to 255. A length with no pop-up row is
// still stored.
void TestSettings::parseRules_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<qint64>("before");
    QTest::addColumn<qint64>("after");
    const qint64 top = std::numeric_limits<qint64>::max();
    const qint64 bottom = std::numeric_limits<qint64>::min();
    QTest::newRow("flag 2 keeps True") << sl::playaudio << "2"
                                       << "playaudio" << qint64(1) << qint64(1);
    QTest::newRow("flag 2 keeps False") << sl::playaudio << "2"
                                        << "playaudio" << qint64(0) << qint64(0);
    QTest::newRow("flag 1.9 is True") << sl::playaudio << "1.9"
                                      << "playaudio" << qint64(0) << qint64(1);
    QTest::newRow("flag 0") << sl::playaudio << "0"
                            << "playaudio" << qint64(1) << qint64(0);
    QTest::newRow("flag -1 keeps") << sl::enablebreaks << "-1"
                                   << "enablebreaks" << qint64(1) << qint64(1);
    QTest::newRow("exact one 1.9") << sl::ShowBlindNumber << "1.9"
                                   << "ShowBlindNumber" << qint64(1) << qint64(0);
    QTest::newRow("exact one 1") << sl::ShowBlindNumber << "1"
                                 << "ShowBlindNumber" << qint64(0) << qint64(1);
    QTest::newRow("exact one 1.0") << sl::HideTimeRemaining << "1.0"
                                   << "HideTimeRemaining" << qint64(0) << qint64(1);
    QTest::newRow("exact one 2") << sl::HideTimeRemaining << "2"
                                 << "HideTimeRemaining" << qint64(1) << qint64(0);
    QTest::newRow("truncates") << sl::smallblind(1) << "12.9"
                               << "smallblind1" << qint64(0) << qint64(12);
    QTest::newRow("toward zero") << sl::smallblind(1) << "-3.7"
                                 << "smallblind1" << qint64(0) << qint64(-3);
    QTest::newRow("leading number") << sl::smallblind(1) << "12abc"
                                    << "smallblind1" << qint64(0) << qint64(12);
    QTest::newRow("no number") << sl::smallblind(1) << "abc"
                               << "smallblind1" << qint64(5) << qint64(0);
    QTest::newRow("beyond 64 bits") << sl::smallblind(1) << "123456789012345678901234567890"
                                    << "smallblind1" << qint64(0) << top;
    QTest::newRow("below 64 bits") << sl::smallblind(1) << "-99999999999999999999999"
                                   << "smallblind1" << qint64(0) << bottom;
    QTest::newRow("huge exponent") << sl::nplayers << "1e400"
                                   << "nplayers" << qint64(0) << top;
    QTest::newRow("inf") << sl::nplayers << "inf"
                         << "nplayers" << qint64(7) << qint64(0);
    QTest::newRow("nan") << sl::nplayers << "nan"
                         << "nplayers" << qint64(7) << qint64(0);
    QTest::newRow("negative code") << sl::bkc << "-5"
                                   << "bkc" << qint64(0) << qint64(-5);
    QTest::newRow("colour above 255") << sl::textRed(1) << "300"
                                      << "red1" << qint64(0) << qint64(255);
    QTest::newRow("colour below 0") << sl::textBlue(5) << "-4"
                                    << "blue5" << qint64(9) << qint64(0);
    QTest::newRow("level length off the list") << sl::mins << "7"
                                               << "mins" << qint64(0) << qint64(7);
}

void TestSettings::parseRules() {
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QString, probe);
    QFETCH(qint64, before);
    QFETCH(qint64, after);
    QStringList lines = defaultLines();
    lines[sl::at(line)] = text;
    const QByteArray data = joined(lines);

    using namespace variables;
    // Only the four flags get a previous value set, because only their "keeps" cases depend on
    // what the variable held before the read.
    auto set = [&](qint64 v) {
        if (probe == "playaudio")
            playaudio = v;
        else if (probe == "enablebreaks")
            enablebreaks = v;
        else if (probe == "ShowBlindNumber")
            ShowBlindNumber = v;
        else if (probe == "HideTimeRemaining")
            HideTimeRemaining = v;
    };
    auto get = [&]() -> qint64 {
        if (probe == "playaudio") return playaudio;
        if (probe == "enablebreaks") return enablebreaks;
        if (probe == "ShowBlindNumber") return ShowBlindNumber;
        if (probe == "HideTimeRemaining") return HideTimeRemaining;
        if (probe == "smallblind1") return smallblind[1];
        if (probe == "nplayers") return nplayers;
        if (probe == "bkc") return bkc;
        if (probe == "red1") return thetextcolor[1].red();
        if (probe == "blue5") return thetextcolor[5].blue();
        if (probe == "mins") return mins;
        // An unknown probe returns -999, which no expected value in the table equals.
        return -999;
    };
    set(before);
    QList<int> rows;
    QVERIFY(readChecking(data, &rows));
    QCOMPARE(get(), after);
    if (probe == "mins") QVERIFY(rows.isEmpty()); // no pop-up row for 7 minutes

    // Lines past lastDesktopLine are checked against the checking reader only, so the desktop
    // reader is run just for lines up to it.
    if (line <= sl::lastDesktopLine) { // the desktop reader parses the same way
        set(before);
        readDesktop(data);
        QCOMPARE(get(), after);
    }
}

// The header is accepted when it contains "Kestrova Data File" anywhere, in exactly this letter
// case.
void TestSettings::headerTest_data() {
    QTest::addColumn<QString>("header");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("built-in") << "1.0 - Kestrova Data File" << true;
    QTest::newRow("bare words") << "Kestrova Data File" << true;
    QTest::newRow("words inside") << "v2 Kestrova Data File (copy)" << true;
    QTest::newRow("other letter case") << "kestrova data file" << false;
    QTest::newRow("other program") << "1.0 - Some Data File" << false;
    QTest::newRow("empty first line") << "" << false;
}

void TestSettings::headerTest() {
    QFETCH(QString, header);
    QFETCH(bool, accepted);
    QStringList lines = defaultLines();
    lines[sl::at(sl::versiontext)] = header;
    // The 777 marker and a different stored version text make both outcomes visible. An accepted
    // file must take both from the file, and a refused one must leave all 219 composed lines as
    // they were.
    lines[sl::at(sl::smallblind(1))] = QStringLiteral("777");
    distinctiveSettings();
    variables::versiontext = QStringLiteral("previous header");
    const QStringList before = settingsfile::compose();
    QCOMPARE(readChecking(joined(lines)), accepted);
    if (accepted) {
        QCOMPARE(variables::versiontext, header);
        QCOMPARE(variables::smallblind[1], qint64(777));
    } else {
        QCOMPARE(settingsfile::compose(), before); // nothing changed
    }
    // The desktop reader takes any first line.
    readDesktop(joined(lines));
    QCOMPARE(variables::versiontext, header);
    QCOMPARE(variables::smallblind[1], qint64(777));
}

void TestSettings::damagedFiles_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("expected"); // settings afterwards; empty: only safety

    QStringList lines = distinctiveLines();
    // With an empty expected list, only the reader's result, the untouched index ranges and the
    // message count are checked.
    QTest::newRow("empty file") << QByteArray() << false << QStringList();
    QByteArray garbage(4096, '\0');
    // A fixed seed makes the same "random" 4,096 bytes on every run, so a failure repeats.
    QRandomGenerator gen(7);
    for (char& c : garbage)
        c = char(gen.bounded(256));
    QTest::newRow("binary garbage") << garbage << false << QStringList();
    QTest::newRow("header then garbage")
        << (QByteArray("Kestrova Data File\n") + garbage) << true << QStringList();
    QStringList many = lines;
    // Pads the file out to 10,000 lines of "999". The lines past the 219th must change nothing.
    for (int i = 0; i < 10000 - 219; ++i)
        many << QStringLiteral("999");
    QTest::newRow("10,000 lines, the rest ignored") << joined(many) << true << lines;
    QStringList longLine = lines;
    // 10,000 euro signs is the most a field takes, so this one line is 30,000 bytes in UTF-8.
    longLine[sl::at(sl::welcometext)] = QString(10000, QChar(0x20AC));
    QTest::newRow("a line as long as a field takes") << joined(longLine) << true << longLine;
    QTest::newRow("no trailing line end") << joined(lines, "\n", false) << true << lines;
    QTest::newRow("CRLF line ends") << joined(lines, "\r\n") << true << lines;
    QStringList nul = lines;
    // A tab and a NUL inside a text must survive the read as they are.
    nul[sl::at(sl::scrolltext)] =
        QStringLiteral("tab\tand nul") + QChar(0) + QStringLiteral("inside");
    QTest::newRow("control characters in a text") << joined(nul) << true << nul;
    QTest::newRow("header only") << QByteArray("Kestrova Data File") << true << QStringList();
}

void TestSettings::damagedFiles() {
    QFETCH(QByteArray, data);
    QFETCH(bool, accepted);
    QFETCH(QStringList, expected);
    // Records every message box. Two reads through a real file may raise at most one between them.
    platform::FakeGuard fake;
    variables::resetToStartValues();
    QCOMPARE(readChecking(data), accepted);
    if (!expected.isEmpty()) QCOMPARE(settingsfile::compose(), expected);
    verifyUnusedIndicesUntouched();
    variables::resetToStartValues();
    readDesktop(data);
    if (!expected.isEmpty())
        QCOMPARE(settingsfile::compose().mid(0, sl::lastDesktopLine),
                 expected.mid(0, sl::lastDesktopLine));
    verifyUnusedIndicesUntouched();
    // Both readers also go through a real file.
    const QString path = writeFile(QStringLiteral("damaged.kvr"), data);
    Window1 w;
    w.ReadSettings(path);
    w.doubleclick(path);
    QVERIFY(fake->messages.size() <= 1);
}

// A deterministic random-file loop over both readers: whatever they meet, they
// end, stay inside the arrays, and what they read writes back as 219 lines
// that read back to the same values.
void TestSettings::fuzzBothReaders() {
    // 300 runs, each a fresh file from the seeded generator.
    const int fuzzRuns = 300;
    QRandomGenerator gen(20240611u);
    const QStringList pieces = {"0",
                                "1",
                                "2",
                                "-1",
                                "15",
                                "7",
                                "1.9",
                                "12.5",
                                "-3.7",
                                "1e3",
                                "1e400",
                                "-1e400",
                                "inf",
                                "nan",
                                "-",
                                "+",
                                ".",
                                "99999999999999999999999",
                                "-9223372036854775808",
                                "9223372036854775807",
                                "abc",
                                "12abc",
                                " 42",
                                "",
                                "Kestrova Data File",
                                "$",
                                "€",
                                "\t"};
    // A fixed count, not a time budget: the same files on every machine, as
    // many on a slow or sanitized build as on a fast one.
    for (int run = 0; run < fuzzRuns; ++run) {
        QByteArray data;
        // Seven runs in ten start with a valid header, so most files get past the checking
        // reader's header test.
        if (gen.bounded(10) < 7) data += "1.0 - Kestrova Data File\n";
        // Up to 259 lines, so files fall both short of and beyond the 219 a full file has.
        const int lineCount = int(gen.bounded(260));
        for (int i = 0; i < lineCount; ++i) {
            // One line in six is up to 39 raw bytes, one is a run of up to 1,999 copies of one
            // digit, and the other four pick a piece from the list.
            switch (gen.bounded(6)) {
            case 0: { // raw bytes
                const int n = int(gen.bounded(40));
                for (int k = 0; k < n; ++k)
                    data += char(gen.bounded(256));
                break;
            }
            case 1:
                data += QByteArray(int(gen.bounded(2000)), char('0' + gen.bounded(10)));
                break;
            default:
                data += pieces.at(int(gen.bounded(pieces.size()))).toUtf8();
                break;
            }
            const quint32 end = gen.bounded(10);
            // Line ends are LF seven times in ten, CRLF twice and a lone CR once.
            data += end < 7 ? "\n" : end < 9 ? "\r\n" : "\r";
        }
        // A quarter of the files lose their last byte, either a line end or part of a line.
        if (gen.bounded(4) == 0 && !data.isEmpty()) data.chop(1);

        variables::resetToStartValues();
        QList<int> rows;
        const bool accepted = readChecking(data, &rows);
        readDesktop(data, &rows);
        // Rows from both readers must lie in 0 to 12 for every file, accepted or not.
        for (int r : rows)
            QVERIFY(r >= 0 && r <= 12);
        verifyUnusedIndicesUntouched();
        if (!accepted) continue;
        // The desktop reader ran last, so the checking reader reads again to leave its own result
        // as the state that gets written.
        readChecking(data);
        // Read twice more through the writer: the values settle at once.
        const QByteArray first = joined(settingsfile::compose());
        // Whatever was read, the writer gives exactly 219 lines. After one more write and read the
        // composed lines must stop changing.
        QCOMPARE(first.count('\n'), 219);
        QVERIFY(readChecking(first));
        const QStringList settled = settingsfile::compose();
        QVERIFY(readChecking(joined(settled)));
        QCOMPARE(settingsfile::compose(), settled);
    }
}

void TestSettings::readersRefuseWhatIsNoSettingsFile_data() {
    // A FIFO and a device are refused without a message from the checking reader. A 4 GiB file
    // gets "Invalid Settings File. ". A file exactly at the size cap is read.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("checkingMessage"); // what "Open Settings..." says
    QTest::addColumn<bool>("read");
    QTest::newRow("FIFO") << "fifo"
                          << "" << false;
    QTest::newRow("device") << "device"
                            << "" << false;
    QTest::newRow("far too large") << "huge"
                                   << "Invalid Settings File. " << false;
    QTest::newRow("at the size cap") << "at cap"
                                     << "" << true;
}

// Both readers open only ordinary files of a settings file's size, without
// waiting and without reading what they refuse.
void TestSettings::readersRefuseWhatIsNoSettingsFile() {
    QFETCH(QString, kind);
    QFETCH(QString, checkingMessage);
    QFETCH(bool, read);
    const QString dir = testenv::freshDir(QStringLiteral("nosettings"));
    const QByteArray head = joined(distinctiveLines());
    // The "device" case keeps /dev/zero, which would never end if it were read through.
    QString path = QStringLiteral("/dev/zero");
    if (kind == QLatin1String("fifo")) path = testenv::bareFifo(dir + QStringLiteral("/pipe.kvr"));
    // A 4 GiB sparse file whose start is a valid settings file, so only its size can make the
    // readers refuse it.
    if (kind == QLatin1String("huge"))
        path = testenv::sparseFile(dir + QStringLiteral("/huge.kvr"),
                                   qint64(4) * 1024 * 1024 * 1024, head);
    if (kind == QLatin1String("at cap"))
        path =
            testenv::sparseFile(dir + QStringLiteral("/cap.kvr"), settingsfile::maxFileBytes, head);
    platform::FakeGuard fake;
    Window1 w;
    defaultLines();
    const QStringList before = settingsfile::compose();
    const qint64 readBefore = testenv::bytesRead();
    const testenv::Watchdog dog("a reader of settings files");
    w.ReadSettings(path);
    QCOMPARE(fake->messageTexts().join(QString()), checkingMessage);
    // The settings change exactly when the file is read, and a refused file leaves every composed
    // line as it was.
    QCOMPARE(settingsfile::compose() != before, read);
    fake->messages.clear();
    // Back to the built-in lines, so the desktop reader's effect is judged from the same starting
    // state.
    defaultLines();
    w.doubleclick(path);
    // Neither reader reads more than a settings file may hold.
    QVERIFY(testenv::bytesRead() - readBefore < 4 * settingsfile::maxFileBytes);
    // The desktop path reports "Error opening file." for every refused kind and nothing for the
    // file at the cap.
    QCOMPARE(fake->messageTexts(),
             read ? QStringList() : QStringList{QStringLiteral("Error opening file.")});
    QCOMPARE(settingsfile::compose() != before, read);
}

void TestSettings::failedWriteKeepsPreviousFile() {
    defaultLines();
    const QString path = testenv::home() + QStringLiteral("/keep.kvr");
    settingsfile::write(path);
    QFile before(path);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();

    // The disk "fills up" half-way through the new file.
    distinctiveSettings();
    // 8,000 characters are far more than the 4,096-byte size limit set below allows, so the write
    // fails part-way through.
    variables::welcometext = QString(8000, QLatin1Char('x'));
    // The program's own start-up step, not the test, keeps the signal from
    // ending the process.
    std::signal(SIGXFSZ, SIG_DFL);
    startup::prepareProcess();
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Limits every file this process writes to 4,096 bytes, which the old file fits within and the
    // new one does not.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    QString error;
    try {
        settingsfile::write(path);
    } catch (const settingsfile::WriteError& e) {
        error = e.message();
    }
    // The old limit is restored before any check can end the test early, so later tests write
    // normally.
    setrlimit(RLIMIT_FSIZE, &saved);
    QVERIFY2(error.contains(path), qPrintable(error));

    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    // The file must still hold exactly its old bytes after the failed write.
    QCOMPARE(after.readAll(), old);
    // A folder that does not exist: reported, nothing created.
    error.clear();
    try {
        // The write throws for the missing folder rather than creating it.
        settingsfile::write(testenv::home() + QStringLiteral("/no/such/folder/x.kvr"));
    } catch (const settingsfile::WriteError& e) {
        error = e.message();
    }
    QVERIFY(!error.isEmpty());
}

// Every text a director can type, at the most a field takes and in
// characters of three bytes each, still makes a file the reader takes whole.
void TestSettings::largestTypedTextsReadBackWhole() {
    distinctiveSettings();
    using namespace variables;
    const QString full(10000, QChar(0x20AC)); // the euro sign
    for (size_t p = 1; p <= 30; ++p) {
        npayout[p] = full;
        npercents[p] = full;
    }
    for (size_t k = 1; k <= 25; ++k)
        breaktext[k] = full;
    scrolltext = full;
    welcometext = full;
    gcurrency = full;
    // Paths come from the file dialogs: at most 4,096 bytes on this system.
    const QString longPath = QLatin1Char('/') + QString(4095, QLatin1Char('p'));
    picabs = sndabs = sndabs2 = longPath;
    const QStringList before = settingsfile::compose();
    const QString path = testenv::home() + QStringLiteral("/largest.kvr");
    settingsfile::write(path);
    // The file made from the largest texts must still be within 4 MiB.
    QVERIFY(QFileInfo(path).size() <= 4 * 1024 * 1024);

    variables::resetToStartValues();
    // readCheckingFile reports Read, and the composed lines match, showing that no text was cut.
    QCOMPARE(settingsfile::readCheckingFile(path, {}), settingsfile::FileRead::Read);
    QCOMPARE(settingsfile::compose(), before);
}

void TestSettings::writerKeepsWithinTheReadersCap_data() {
    QTest::addColumn<int>("line");   // the setting's line, which gets the text
    QTest::addColumn<int>("length"); // characters
    QTest::addColumn<QString>("error");
    // 1.5 million replacement characters (what 0xFF bytes read as) become
    // 4.5 MB when written. The rest of the built-in settings take 2,980 bytes.
    QTest::newRow("1.5 million 3-byte characters in the top message")
        << int(sl::welcometext) << 1500000
        << "they would take 4,501,340 bytes, more than a settings file may hold (4,194,304 "
           "bytes). The longest text is \"Message For Top Of Timer Window\" in the window "
           "\"Appearance Settings\", with 1,500,000 characters: shorten it and try again.";
    QTest::newRow("10,001 characters in the bottom message")
        << int(sl::scrolltext) << 10001
        << "\"Extra Message For Bottom Rotating Text\" in the window \"Appearance Settings\" "
           "holds 10,001 characters, more than a field takes (10,000 characters). Shorten it "
           "and try again.";
    QTest::newRow("10,001 characters in the message of break 25")
        << int(sl::breaktext(25)) << 10001
        << "\"Message For Break # 25\" in the window \"Break Setup\" holds 10,001 characters, "
           "more than a field takes (10,000 characters). Shorten it and try again.";
    QTest::newRow("10,001 characters in the payout of rank 30")
        << int(sl::npayout(30)) << 10001
        << "the payout of rank 30 in the window \"Player and Buy-In Configuration\" holds 10,001 "
           "characters, more than a field takes (10,000 characters). Shorten it and try again.";
    QTest::newRow("10,001 characters in the currency symbol")
        << int(sl::gcurrency) << 10001
        << "\"Currency Symbol\" in the window \"Kestrova Prefs\" holds 10,001 characters, more "
           "than a field takes (10,000 characters). Shorten it and try again.";
    QTest::newRow("10,000 characters are written") << int(sl::welcometext) << 10000 << "";
}

// A text longer than a field takes can only come from code now, yet the
// writer never makes a file its reader would refuse: it keeps the old one
// and names the setting to shorten.
void TestSettings::writerKeepsWithinTheReadersCap() {
    QFETCH(int, line);
    QFETCH(int, length);
    QFETCH(QString, error);
    defaultLines();
    const QString path = testenv::home() + QStringLiteral("/cap.kvr");
    settingsfile::write(path);
    const QByteArray old = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // Without the 18-byte welcome text, the built-in file is 1,340 bytes. 1,500,000 characters of
    // 3 bytes give 4,500,000, and the total becomes 4,501,340, the figure the first message names.
    QCOMPARE(old.size() - QByteArray("Hold'em Tournament").size(), 1340);
    // U+FFFD takes three bytes in UTF-8.
    const QString text(length, QChar(0xFFFD));
    using namespace variables;
    if (line == sl::welcometext) welcometext = text;
    if (line == sl::scrolltext) scrolltext = text;
    if (line == sl::breaktext(25)) breaktext[25] = text;
    if (line == sl::npayout(30)) npayout[30] = text;
    if (line == sl::gcurrency) gcurrency = text;
    const QStringList wanted = settingsfile::compose();
    // compose keeps an over-long text as it is, so the limit must be enforced when writing.
    QCOMPARE(wanted.at(sl::at(line)), text);

    QString message;
    try {
        settingsfile::write(path);
    } catch (const settingsfile::WriteError& e) {
        message = e.message();
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // An empty expected error means the text fits. The write must succeed and read back to the
    // same lines.
    if (error.isEmpty()) {
        QVERIFY2(message.isEmpty(), qPrintable(message));
        variables::resetToStartValues();
        QCOMPARE(settingsfile::readCheckingFile(path, {}), settingsfile::FileRead::Read);
        QCOMPARE(settingsfile::compose(), wanted);
        return;
    }
    // The message names the path first and then the reason, and the file on disk keeps its old
    // bytes.
    QCOMPARE(message,
             QStringLiteral("The settings could not be saved to \"%1\": ").arg(path) + error);
    QCOMPARE(f.readAll(), old);
}

void TestSettings::autoSaveCutShort_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("loads");
    const QStringList lines = distinctiveLines();
    QByteArray garbage(4096, '\0');
    QRandomGenerator gen(11);
    // Bytes from 1 to 255 leave out NUL. Replacing every '\n' with 'n' below makes the garbage one
    // long line after the header.
    for (char& c : garbage)
        c = char(gen.bounded(1, 256));
    QTest::newRow("header only") << joined(lines.mid(0, 1)) << false;
    QTest::newRow("100 lines") << joined(lines.mid(0, 100)) << false;
    QTest::newRow("half a file") << joined(lines).left(joined(lines).size() / 2) << false;
    QTest::newRow("header then garbage")
        << (joined(lines.mid(0, 1)) + garbage.replace('\n', 'n')) << false;
    // 215 lines are refused. 216, the older format, load with or without a final line end, and so
    // do 219.
    QTest::newRow("215 lines") << joined(lines.mid(0, 215)) << false;
    QTest::newRow("216 lines, the older format") << joined(lines.mid(0, 216)) << true;
    QTest::newRow("216 lines, no last line end") << joined(lines.mid(0, 216), "\n", false) << true;
    QTest::newRow("219 lines") << joined(lines) << true;
}

// The program writes its auto-save file whole and at once, so one shorter
// than the older format was damaged: the built-in settings apply, with the
// message naming the file. The same file opened as a document still reads.
void TestSettings::autoSaveCutShort() {
    QFETCH(QByteArray, data);
    QFETCH(bool, loads);
    const QString file = defaults::autoSaveFile();
    // The data folder may not exist in a fresh test home, so it is created before the auto-save
    // file is written.
    QDir().mkpath(defaults::dataFolder());
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
    }
    platform::FakeGuard fake;
    variables::resetToStartValues();
    Window1 w;
    // setupdefaults reads the auto-save file, the path this test covers.
    w.setupdefaults();
    // The file is removed before any check can return early, so no later test loads it.
    QFile::remove(file);
    if (loads) {
        QVERIFY(fake->messages.isEmpty());
        QCOMPARE(variables::welcometext, QStringLiteral("Friday Night"));
        // 51 is distinctiveSettings' 50 + 1 for text size 1, which shows the file's values were
        // loaded.
        QCOMPARE(variables::textsize[1], qint64(51));
        return;
    }
    QCOMPARE(fake->messageTexts(),
             QStringList{QStringLiteral("Invalid Settings File. The saved settings in \"%1\" "
                                        "could not be read, so the built-in settings are used.")
                             .arg(file)});
    // The message uses the stop icon, and the built-in welcome text, text size 140 and auto-save 1
    // are in force.
    QCOMPARE(fake->messages[0].icon, platform::Icon::Stop);
    QCOMPARE(variables::welcometext, QStringLiteral("Hold'em Tournament"));
    QCOMPARE(variables::textsize[2], qint64(140));
    QCOMPARE(variables::saveallsettings, qint64(1));

    // "Open Settings..." keeps its rules for short files.
    fake->messages.clear();
    variables::resetToStartValues();
    // The same bytes opened with ReadSettings load without a message, even the files setupdefaults
    // refused.
    w.ReadSettings(writeFile(QStringLiteral("short.kvr"), data));
    QVERIFY(fake->messages.isEmpty());
    QCOMPARE(variables::versiontext, QStringLiteral("1.0 - Kestrova Data File"));
}

void TestSettings::desktopReaderSoundFallback_data() {
    // Only an existing sound at an absolute path keeps audio setting 2 and loads it. A missing
    // file or folder, an empty or relative path, or a file that is not a sound drops the setting
    // to 0 with nothing loaded.
    QTest::addColumn<QString>("path"); // "%wav" an existing sound, "%text" an existing non-sound
    QTest::addColumn<qint64>("setting");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("no such file") << "%dir/gone.wav" << qint64(0) << false;
    QTest::newRow("no such folder") << "/no/such/folder/gone.wav" << qint64(0) << false;
    QTest::newRow("empty path") << "" << qint64(0) << false;
    QTest::newRow("relative path") << "sounds/level.wav" << qint64(0) << false;
    QTest::newRow("a sound") << "%wav" << qint64(2) << true;
    QTest::newRow("not a sound") << "%text" << qint64(2) << false;
}

void TestSettings::desktopReaderSoundFallback() {
    QFETCH(QString, path);
    QFETCH(qint64, setting);
    QFETCH(bool, loaded);
    platform::FakeGuard fake;
    const QString dir = testenv::freshDir(QStringLiteral("sounds"));
    // Copies the bundled gong sound out of the resources, so the path the file names is a real
    // sound on disk.
    QVERIFY(QFile::copy(QStringLiteral(":/res/gong.wav"), dir + QStringLiteral("/level.wav")));
    writeFile(QStringLiteral("sounds/notes.txt"), "not a sound");
    path.replace(QStringLiteral("%wav"), dir + QStringLiteral("/level.wav"));
    path.replace(QStringLiteral("%text"), dir + QStringLiteral("/notes.txt"));
    path.replace(QStringLiteral("%dir"), dir);

    QStringList lines = defaultLines();
    lines[sl::at(sl::audiosetting)] = QStringLiteral("2");
    lines[sl::at(sl::sndabs)] = path;
    lines[sl::at(sl::audiosetting2)] = QStringLiteral("2"); // the break sound too, same path
    lines[sl::at(sl::sndabs2)] = path;
    const QString doc = writeFile(QStringLiteral("sounds.kvr"), joined(lines));
    Window1 w;
    w.doubleclick(doc);
    QCOMPARE(variables::audiosetting, setting);
    QCOMPARE(variables::audiosetting2, setting);
    QCOMPARE(bool(variables::tune), loaded);
    QCOMPARE(bool(variables::tune2), loaded);
    if (loaded) QCOMPARE(variables::tune->path(), path);
    QVERIFY(fake->messages.isEmpty());
}

void TestSettings::prefsWithDefaults() {
    Window1& w = *Window1::reach();
    defaultLines();
    // A placeholder caption, so the text read after OK can only have been written by OK.
    w.StaticText10()->setText(QStringLiteral("Label:"));
    prefs* p = prefs::reach();
    QCOMPARE(p->windowTitle(), QStringLiteral("Kestrova Prefs"));
    QCOMPARE(p->size(), QSize(377, 186));
    QVERIFY(p->CheckBox1()->isChecked());
    // Both boxes start checked: auto-save is 1, and noerror is 0, which checks "Warn Me".
    QVERIFY(p->CheckBox2()->isChecked());
    QCOMPARE(p->EditField1()->text(), QStringLiteral("$"));
    QVERIFY(!p->PushButton1()->isDefault() && !p->PushButton1()->autoDefault());
    QVERIFY(!(p->windowFlags() & Qt::WindowCloseButtonHint));
    p->grab().save(testenv::outputDir() + QStringLiteral("/prefs-window.png"));
    // Escape must neither close nor reload the window, and reach hands back the same window.
    QTest::keyClick(p, Qt::Key_Escape);
    QVERIFY(prefs::isOpen() && p->isVisible());
    QCOMPARE(prefs::reach(), p); // not loaded again
    p->PushButton1()->click();
    QVERIFY(!prefs::isOpen());
    QCOMPARE(variables::saveallsettings, qint64(1));
    QCOMPARE(variables::gcurrency, QStringLiteral("$"));
    // Clicking OK without changes stores each value as the window showed it.
    QCOMPARE(variables::noerror, qint64(0));
    QCOMPARE(w.StaticText10()->text(), QStringLiteral("Auto-Save All Settings Upon Start: On"));
}

void TestSettings::prefsChanges() {
    Window1& w = *Window1::reach();
    defaultLines();
    prefs* p = prefs::reach();
    // CheckBox1 stores its value the moment it is clicked. CheckBox2 and the currency wait for OK.
    p->CheckBox1()->click();
    QCOMPARE(variables::saveallsettings, qint64(0)); // at once
    p->CheckBox2()->click();
    QCOMPARE(variables::noerror, qint64(0)); // waits for OK
    p->EditField1()->setText(QStringLiteral("EUR"));
    QCOMPARE(variables::gcurrency, QStringLiteral("$"));
    p->PushButton1_Action();
    QCOMPARE(variables::noerror, qint64(1));
    QCOMPARE(variables::gcurrency, QStringLiteral("EUR"));
    QCOMPARE(w.StaticText10()->text(), QStringLiteral("Auto-Save Settings Upon Start: Off"));

    // Reopening shows the stored values with both boxes unchecked. An emptied currency field
    // stores an empty currency.
    p = prefs::reach();
    QVERIFY(!p->CheckBox1()->isChecked() && !p->CheckBox2()->isChecked());
    p->EditField1()->clear();
    p->PushButton1_Action();
    QCOMPARE(variables::gcurrency, QString());
}

void TestSettings::prefsOddStoredValues() {
    Window1& w = *Window1::reach();
    defaultLines();
    // CheckBox1 is checked only for exactly 1 and CheckBox2 only for 0, so 3 and 2 both show
    // unchecked. OK then stores noerror as 1 from the unchecked box.
    variables::noerror = 2;
    variables::saveallsettings = 3;
    prefs* p = prefs::reach();
    QVERIFY(!p->CheckBox1()->isChecked());
    QVERIFY(!p->CheckBox2()->isChecked());
    p->PushButton1_Action();
    QCOMPARE(variables::noerror, qint64(1));
    QCOMPARE(w.StaticText10()->text(), QStringLiteral("Auto-Save Settings Upon Start: Off"));
}

void TestSettings::prefsCloseBoxActsAsOk() {
    // The window has no close box of its own; a window manager may add one.
    Window1& w = *Window1::reach();
    defaultLines();
    prefs* p = prefs::reach();
    p->CheckBox1()->click();
    p->CheckBox2()->click();
    p->EditField1()->setText(QStringLiteral("EUR"));
    // close() returns true, so the close is accepted, and it stores all three values as OK does.
    QVERIFY(p->close());
    QVERIFY(!prefs::isOpen());
    QCOMPARE(variables::saveallsettings, qint64(0));
    QCOMPARE(variables::noerror, qint64(1));
    QCOMPARE(variables::gcurrency, QStringLiteral("EUR"));
    QCOMPARE(w.StaticText10()->text(), QStringLiteral("Auto-Save Settings Upon Start: Off"));
}

void TestSettings::ewinNotice() {
    platform::FakeGuard fake;
    // On 1440×900 the 441×96 notice sits at ((1440 - 441) / 2, (900 - 96) / 2), truncated to (499,
    // 402).
    fake->screen = QSize(1440, 900);
    ewin* e = ewin::reach();
    QCOMPARE(e->windowTitle(), QStringLiteral("Error Loading File"));
    QCOMPARE(e->size(), QSize(441, 96));
    QCOMPARE(e->geometry().topLeft(), QPoint(499, 402));
    QCOMPARE(e->StaticText1()->text(),
             QStringLiteral("Data Files May Not Be Loaded When A Tournament Is In Progress."));
    QVERIFY(e->MenuBarVisible()); // the clock is not full screen
    e->grab().save(testenv::outputDir() + QStringLiteral("/ewin-notice.png"));
    // A smaller screen must not move a notice that is already open.
    fake->screen = QSize(800, 600);
    QCOMPARE(ewin::reach(), e); // the open notice, not placed again
    QCOMPARE(e->geometry().topLeft(), QPoint(499, 402));
    QTest::keyClick(e, Qt::Key_Escape);
    QVERIFY(ewin::isOpen());
    e->PushButton1()->click();
    QVERIFY(!ewin::isOpen());
    // Runs pending deferred deletes so the closed notice is gone. The next reach then builds a new
    // one, placed on 800×600 at (179, 252) by the same centring.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ewin* again = ewin::reach();
    QCOMPARE(again->geometry().topLeft(), QPoint(179, 252));
}

KESTROVA_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
