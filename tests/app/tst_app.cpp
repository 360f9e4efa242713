/*
 * Qt Test cases for the application layer. They cover number formatting and parsing, message
 * boxes, built-in pictures and the gong, and the shared menu bar. They also cover the one-time
 * copy of the data folder from the preferences place, documents opened from the desktop, and the
 * hand-over of document paths from a second start to the running program over a local socket.
 * platform::FakeGuard stands in for the platform and records boxes, loads and plays. CopyFolders
 * clears both data folder places around each copy case. The hand-over cases drive an in-process
 * Receiver with QLocalSocket clients, raw Unix sockets and threads, and, when run as root, forked
 * children under another user id.
 */
#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Module1.h"
#include "app/builtin.h"
#include "app/handover.h"
#include "app/modINICheck.h"
#include "app/num.h"
#include "fakeplatform.h"
#include "settings/ewin.h"
#include "settings/settingsfile.h"
#include "settingsfixture.h"
#include "setup/Window1.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include "unixsocket.h"
#include "watchdog.h"
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <limits>
#include <memory>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Each private slot is one test case. A slot ending in _data supplies the rows for the slot of the
// same name without it, and Qt Test runs the slots in the order they are declared here.
class TestApp : public QObject {
    Q_OBJECT
  private slots:
    void bignums_data();
    void bignums();
    void bignums2_data();
    void bignums2();
    void grouped_data();
    void grouped();
    void val_data();
    void val();
    void isNumber_data();
    void isNumber();
    void toInteger_data();
    void toInteger();
    void saturatingArithmetic();
    void messageBoxHasOneOkButtonAndNoTitle();
    void picturesAreCachedAndRetriedWhenMissing();
    void gongIsTriedOncePerRun();
    // Must run before applicationOpenMakesIconSeeThrough, which makes the shared about picture
    // see-through for the rest of the run.
    void logoIsTransparentFromFirstUse();
    void builtinResourcesAreShipped();
    void menuBarHasItsItemsInOrder();
    void menuCommandsReachTheWindowInFront();
    void dataFolderCopy_data();
    void dataFolderCopy();
    void dataFolderCopyFollowsNoLinks_data();
    void dataFolderCopyFollowsNoLinks();
    void dataFolderCopyTakesOnlyWhatCanBeRead();
    void documentFromTheDesktop();
    void documentDuringTournamentGetsNotice();
    void unhandledErrorsShowTheirMessage();
    void secondStartHandsOverItsDocuments();
    void handOverFolderIsPrivate_data();
    void handOverFolderIsPrivate();
    void handOverIsCappedAndTimesOut();
    void idleConnectionsAreCapped();
    void liveSocketIsNeverTaken_data();
    void liveSocketIsNeverTaken();
    void manyPathsOpenOneBox();
    void handOverSurvivesRunningOutOfDescriptors();
    void handOverOnlyFromThisUser();
    void applicationOpenMakesIconSeeThrough();
    void dataFolderCopyCaps_data();
    void dataFolderCopyCaps();
    void dataFolderCopyCanBeWritten();
    void senderHandsOverOnlyToThisUser();
    void idleOrSlowConnectionsDoNotKeepASenderOut_data();
    void idleOrSlowConnectionsDoNotKeepASenderOut();
    void overlappingHandOversArriveWholeInOrder();
    void handOverCapHoldsToTheByte_data();
    void handOverCapHoldsToTheByte();
};

// No row may show grouping marks, not even the largest qint64.
void TestApp::bignums_data() {
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("small") << qint64(25) << "25";
    QTest::newRow("no grouping") << qint64(200000) << "200000";
    QTest::newRow("fifteen nines") << qint64(999999999999999) << "999999999999999";
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("negative") << qint64(-150) << "-150";
    // Nineteen digits, shown in full and not cut to fifteen.
    QTest::newRow("beyond 15 digits")
        << std::numeric_limits<qint64>::max() << "9223372036854775807";
}

void TestApp::bignums() {
    QFETCH(qint64, n);
    QFETCH(QString, text);
    QCOMPARE(App::bignums(n), text);
    // The shown text must read back to the same count, the largest qint64 included, so a count
    // written into a field survives being parsed again.
    QCOMPARE(num::intVal(App::bignums(n)), n); // reads back as shown
}

// Two decimals, rounded half away from zero: 66.666666 gives 66.67.
void TestApp::bignums2_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    QTest::newRow("third") << 33.333333 << "33.33";
    QTest::newRow("hundred") << 100.0 << "100.00";
    QTest::newRow("half") << 12.5 << "12.50";
    QTest::newRow("zero") << 0.0 << "0.00";
    QTest::newRow("rounds up") << 66.666666 << "66.67";
    QTest::newRow("negative") << -3.25 << "-3.25";
    // -0.001 rounds to zero and is shown with no minus sign.
    QTest::newRow("negative zero") << -0.001 << "0.00";
    // Values that are not finite are shown as zero rather than as text such as inf or nan.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "0.00";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "0.00";
}

void TestApp::bignums2() {
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(App::bignums2(x), text);
}

// Thousands are grouped with a comma every three digits, the sign kept in front.
void TestApp::grouped_data() {
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("three digits") << qint64(999) << "999";
    QTest::newRow("four digits") << qint64(1000) << "1,000";
    QTest::newRow("field limit") << qint64(10000) << "10,000";
    // 4194304 is 4 × 1024 × 1024, shown as 4,194,304.
    QTest::newRow("settings cap") << qint64(4194304) << "4,194,304";
    QTest::newRow("negative") << qint64(-1234) << "-1,234";
}

// Counts in messages read the same in every locale.
void TestApp::grouped() {
    QFETCH(qint64, n);
    QFETCH(QString, text);
    // The default locale is switched to one that groups with dots, to show that grouped() does not
    // follow it.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString shown = num::grouped(n);
    // The old default is restored before the compare, because a failing QCOMPARE returns at once
    // and would leave the German locale in force for every later test.
    QLocale::setDefault(before);
    QCOMPARE(shown, text);
}

// Reads the leading number and stops at the first character that cannot continue it. So "1,500"
// gives 1 and "4 2" gives 4. Leading blanks are skipped, and text with no number gives 0.
void TestApp::val_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("plain") << "1500" << 1500.0;
    QTest::newRow("negative") << "-25" << -25.0;
    QTest::newRow("plus") << "+7" << 7.0;
    QTest::newRow("trailing letters") << "12abc" << 12.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("leading blanks") << "  42" << 42.0;
    QTest::newRow("inner blank stops") << "4 2" << 4.0;
    QTest::newRow("comma stops") << "1,500" << 1.0;
    QTest::newRow("decimals") << "12.75" << 12.75;
    QTest::newRow("leading point") << ".5" << 0.5;
    // An exponent is read; a bare e after the digits is dropped, so "5e" gives 5.
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("bare e") << "5e" << 5.0;
    // Sixteen digits stay exact, since the value is below 2^53.
    QTest::newRow("sixteen digits") << "1234567890123456" << 1234567890123456.0;
    // The spelled-out special values give 0, as for any letters.
    QTest::newRow("inf is not a number") << "inf" << 0.0;
    QTest::newRow("nan is not a number") << "nan" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
}

void TestApp::val() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(num::val(text), value);
}

// Unlike val(), the whole text must be a plain decimal. No blanks, commas, letters or exponent are
// allowed, and there must be at least one digit.
void TestApp::isNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("zero") << "0" << true;
    QTest::newRow("digits") << "1500" << true;
    QTest::newRow("decimal") << "12.7" << true;
    QTest::newRow("negative") << "-25" << true;
    QTest::newRow("comma") << "1,500" << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("trailing letter") << "12a" << false;
    QTest::newRow("leading blank") << " 12" << false;
    QTest::newRow("inner blank") << "1 2" << false;
    QTest::newRow("exponent") << "1e3" << false;
    QTest::newRow("point alone") << "." << false;
    QTest::newRow("two points") << "1.2.3" << false;
    QTest::newRow("sign alone") << "-" << false;
    QTest::newRow("infinity") << "inf" << false;
    QTest::newRow("not a number") << "nan" << false;
    // A point with nothing after it still counts, since digits stand before it.
    QTest::newRow("trailing point") << "12." << true;
}

void TestApp::isNumber() {
    QFETCH(QString, text);
    QFETCH(bool, number);
    QCOMPARE(num::isNumber(text), number);
}

// Truncates toward zero and clamps at the qint64 limits. Infinity clamps to the top, and NaN gives
// 0.
void TestApp::toInteger_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<qint64>("n");
    QTest::newRow("truncates") << 12.7 << qint64(12);
    QTest::newRow("toward zero") << -12.7 << qint64(-12);
    QTest::newRow("huge") << 1e30 << std::numeric_limits<qint64>::max();
    QTest::newRow("huge negative") << -1e30 << std::numeric_limits<qint64>::min();
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity()
                              << std::numeric_limits<qint64>::max();
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
}

void TestApp::toInteger() {
    QFETCH(double, x);
    QFETCH(qint64, n);
    QCOMPARE(num::toInteger(x), n);
}

void TestApp::saturatingArithmetic() {
    const qint64 top = std::numeric_limits<qint64>::max();
    QCOMPARE(num::addSat(top, 1), top);
    QCOMPARE(num::addSat(-top, -5), std::numeric_limits<qint64>::min());
    // top / 2 + 1 doubled is one past the largest qint64, so the product is clamped to top.
    QCOMPARE(num::mulSat(top / 2 + 1, 2), top);
    // -(top / 2 + 1) × 3 lies far below the smallest qint64 and is clamped to it.
    QCOMPARE(num::mulSat(-(top / 2 + 1), 3), std::numeric_limits<qint64>::min());
    QCOMPARE(num::mulSat(1500, 2), qint64(3000));
    // 1e300 read as a count does not wrap but clamps to the largest qint64.
    QCOMPARE(num::intVal(QStringLiteral("1e300")), top);
}

void TestApp::messageBoxHasOneOkButtonAndNoTitle() {
    platform::FakeGuard fake;
    // The second argument picks the icon: the rows below expect Note for 0 and Stop for 2.
    Module1::ShowMessageBox(QStringLiteral("26 Blind Limit Reached"), 0);
    Module1::ShowMessageBox(QStringLiteral("Invalid Settings File. "), 2);
    // The fake records each box rather than showing it, so both calls return without anyone
    // pressing OK.
    QCOMPARE(fake->messages.size(), 2);
    const auto& first = fake->messages[0];
    QCOMPARE(first.text, QStringLiteral("26 Blind Limit Reached"));
    QCOMPARE(first.icon, platform::Icon::Note);
    QCOMPARE(first.action, QStringLiteral("OK"));
    QVERIFY(first.alternate.isEmpty());
    QVERIFY(first.cancel.isEmpty());
    QVERIFY(first.title.isEmpty());
    QCOMPARE(fake->messages[1].icon, platform::Icon::Stop);
    QCOMPARE(fake->messages[1].text, QStringLiteral("Invalid Settings File. "));
}

// Writes an 8 × 8 picture of one colour, enough to tell which file was read from its corner pixel.
static void writeBmp(const QString& path, QColor c) {
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(c);
    QVERIFY(img.save(path, "BMP"));
}

// A missing picture yields null and the miss is not remembered, so the next call reads the file
// once it appears. A picture once read stays cached even after its file is removed.
void TestApp::picturesAreCachedAndRetriedWhenMissing() {
    const QString dir = testenv::freshDir(QStringLiteral("res-missing"));
    builtin::setFolder(dir);
    // The fresh folder holds no pictures yet.
    QVERIFY(builtin::_x_bk1() == nullptr);
    writeBmp(dir + QStringLiteral("/bk1d.bmp"), Qt::red);
    QImage* first = builtin::_x_bk1();
    QVERIFY(first != nullptr);
    QCOMPARE(first->pixelColor(0, 0), QColor(Qt::red));
    QFile::remove(dir + QStringLiteral("/bk1d.bmp"));
    QCOMPARE(builtin::_x_bk1(), first); // cached: no second read
    // Only the background asked for last stays cached: the clock's rotation
    // would otherwise keep all four full pictures.
    writeBmp(dir + QStringLiteral("/bk2b.bmp"), Qt::blue);
    // Asking for a second background releases the first.
    QCOMPARE(builtin::_x_bk2b()->pixelColor(0, 0), QColor(Qt::blue));
    // With its file gone, the released first background now yields null.
    QVERIFY(builtin::_x_bk1() == nullptr); // released, read anew, and its file is gone
    // Points back at the built-in resources so that later tests find their pictures.
    builtin::setFolder(QStringLiteral(":/res/"));
}

// A gong that fails to load is not tried again in the same folder. Pointing at another folder lets
// it be tried there.
void TestApp::gongIsTriedOncePerRun() {
    platform::FakeGuard fake;
    const QString dir = testenv::freshDir(QStringLiteral("res-gong"));
    builtin::setFolder(dir);
    QVERIFY(!builtin::_x_gong());
    QVERIFY(QFile::copy(QStringLiteral(":/res/gong.wav"), dir + QStringLiteral("/gong.wav")));
    QVERIFY(!builtin::_x_gong()); // present now, but the run already gave up
    // Only one load was attempted across both calls.
    QCOMPARE(fake->loaded.size(), 1);

    builtin::setFolder(QStringLiteral(":/res/"));
    auto g = builtin::_x_gong();
    QVERIFY(g);
    // Once loaded, the same object is handed out each time.
    QCOMPARE(builtin::_x_gong(), g);
    g->play();
    // The fake records the resource path that was played.
    QCOMPARE(fake->played, QStringList{QStringLiteral(":/res/gong.wav")});
}

void TestApp::logoIsTransparentFromFirstUse() {
    builtin::setFolder(QStringLiteral(":/res/"));
    QImage* logo = builtin::_x_QZMLogo2x1();
    QVERIFY(logo);
    // The logo's corner pixel is fully transparent on its first use.
    QCOMPARE(qAlpha(logo->pixel(0, 0)), 0);
    QImage* icon = builtin::_x_pAbout2();
    QVERIFY(icon);
    QCOMPARE(qAlpha(icon->pixel(0, 0)), 255); // only the application makes it see-through
}

void TestApp::builtinResourcesAreShipped() {
    builtin::setFolder(QStringLiteral(":/res/"));
    // A getter together with the size in pixels its picture must have.
    struct Want {
        QImage* (*get)();
        int w, h;
    };
    const Want wants[] = {
        {builtin::_x_kvrtitle, 368, 152},  {builtin::_x_Blinds24, 24, 24},
        {builtin::_x_Players24, 24, 24},   {builtin::_x_Audio24, 24, 24},
        {builtin::_x_Breaks24, 24, 24},    {builtin::_x_Display24, 24, 24},
        {builtin::_x_Table24, 24, 24},     {builtin::_x_play24, 24, 24},
        {builtin::_x_settings, 36, 28},    {builtin::_x_pAbout2, 64, 64},
        {builtin::_x_QZMLogo2x1, 156, 36}, {builtin::_x_Players16, 16, 16},
        {builtin::_x_Blinds16, 16, 16},    {builtin::_x_Breaks16, 16, 16},
        {builtin::_x_Table16, 16, 16},     {builtin::_x_Audio16, 16, 16},
        {builtin::_x_Display16, 16, 16},
    };
    for (const Want& w : wants) {
        QImage* img = w.get();
        QVERIFY(img);
        QCOMPARE(img->size(), QSize(w.w, w.h));
    }
    // The four backgrounds must be at least 1024 pixels wide, and bk4d must be at least 1920 ×
    // 1080.
    for (auto get : {builtin::_x_bk1, builtin::_x_bk2b, builtin::_x_feltb, builtin::_x_bk4d}) {
        QVERIFY(get());
        QVERIFY(get()->width() >= 1024);
    }
    QVERIFY(builtin::_x_bk4d()->width() >= 1920 && builtin::_x_bk4d()->height() >= 1080);

    // A contact sheet for people to look at.
    QImage sheet(1000, 420, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(200, 200, 200));
    QPainter p(&sheet);
    p.drawImage(10, 10, *builtin::_x_kvrtitle());
    int x = 400, y = 10;
    for (const Want& w : wants) {
        // Only the icons, 24 pixels or less, are drawn at three times their size in rows.
        if (w.w > 24) continue;
        p.drawImage(QRect(x, y, w.w * 3, w.h * 3), *w.get());
        x += w.w * 3 + 8;
        // Wraps past x 920 to a new row 80 pixels down; the largest enlarged icon is 72 pixels
        // tall.
        if (x > 920) x = 400, y += 80;
    }
    p.drawImage(400, 150, *builtin::_x_pAbout2());
    p.drawImage(480, 160, *builtin::_x_settings());
    p.drawImage(530, 160, *builtin::_x_QZMLogo2x1());
    int bx = 10;
    for (auto get : {builtin::_x_bk1, builtin::_x_bk2b, builtin::_x_feltb, builtin::_x_bk4d}) {
        // Backgrounds are scaled down to 240 × 150 thumbnails side by side.
        p.drawImage(QRect(bx, 230, 240, 150), *get());
        bx += 245;
    }
    p.end();
    // Written to the test output folder for people to look at; only the save itself is checked.
    QVERIFY(sheet.save(testenv::outputDir() + QStringLiteral("/builtin-resources.png")));
}

void TestApp::menuBarHasItsItemsInOrder() {
    MenuBar1* bar = MenuBar1::shared();
    // shared() hands back the same instance on every call.
    QCOMPARE(MenuBar1::shared(), bar);
    QStringList names, captions;
    for (const auto& i : bar->items()) {
        names << i.name;
        captions << i.caption;
    }
    // Names and captions come out in declaration order, separators and menu titles included.
    QCOMPARE(names,
             (QStringList{"FileMenu", "FilePreferences", "FileLoadAllSettings",
                          "FileSaveAllSettings", "UntitledMenu6", "FileQuit", "EditMenu",
                          "EditCopy", "EditPaste", "HelpMenu", "Instructions", "AppleAbout"}));
    QCOMPARE(captions, (QStringList{"&File", "Preferences...", "Open Settings...",
                                    "Save Settings As...", "-", "&Quit", "Edit", "Copy", "Paste",
                                    "Help", "Instructions...", "About..."}));
    // The shortcuts are given as Ctrl; Qt shows Ctrl as Command on the Mac.
    QCOMPARE(bar->item("FileLoadAllSettings")->shortcut(), QKeySequence("Ctrl+O"));
    QCOMPARE(bar->item("FileQuit")->shortcut(), QKeySequence("Ctrl+Q"));
    QVERIFY(bar->item("FilePreferences")->shortcut().isEmpty());
    QVERIFY(bar->item("AppleAbout")->shortcut().isEmpty());
    QVERIFY(bar->item("UntitledMenu6")->isSeparator());
    QVERIFY(bar->item("UntitledMenu6")->text().isEmpty()); // a menu would draw it

    QMainWindow w;
    // Each call builds a new bar for the given window over the shared actions.
    QMenuBar* mb = bar->buildBar(&w);
    const auto menus = mb->actions();
    // Three top-level menus. File holds five actions: Preferences, Open, Save, the separator and
    // Quit.
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
    QCOMPARE(menus[0]->menu()->actions().size(), 5);
    QCOMPARE(menus[2]->menu()->actions().last()->text(), QStringLiteral("About..."));
}

// Handlers are bound per window and per command name. dispatch runs only the handler of the window
// it is given and passes back the handler's result.
void TestApp::menuCommandsReachTheWindowInFront() {
    MenuBar1* bar = MenuBar1::shared();
    QWidget setup, clock;
    int setupQuit = 0, clockQuit = 0, opened = 0;
    bar->bind(&setup, "FileQuit", [&] {
        ++setupQuit;
        return false;
    });
    bar->bind(&setup, "FileLoadAllSettings", [&] {
        ++opened;
        return false;
    });
    bar->bind(&clock, "FileQuit", [&] {
        ++clockQuit;
        return true;
    });
    QVERIFY(!bar->dispatch("FileQuit", &setup));
    QVERIFY(bar->dispatch("FileQuit", &clock));
    // A window with no handler for the command gets false and runs nothing.
    QVERIFY(!bar->dispatch("FileLoadAllSettings", &clock)); // the clock binds no open handler
    bar->dispatch("FileLoadAllSettings", &setup);
    QCOMPARE(setupQuit, 1);
    QCOMPARE(clockQuit, 1);
    QCOMPARE(opened, 1);
    {
        QWidget gone;
        // A binding made for a widget that has since been destroyed.
        bar->bind(&gone, "FileQuit", [] { return true; });
    }
    QVERIFY(!bar->dispatch("FileQuit", nullptr)); // nothing active, nothing run
}

namespace {
// The writable generic data place, the parent of the data folder.
QString dataBase() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}
// The writable generic configuration place, where the data folder used to live.
QString prefsBase() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// The data folder and its old place, for a test of the one-time copy: gone
// before the test and after it, whatever the test left there.
struct CopyFolders {
    const QString target = dataBase() + QStringLiteral("/Kestrova");
    const QString source = prefsBase() + QStringLiteral("/Kestrova");
    CopyFolders() { clear(); }
    ~CopyFolders() { clear(); }
    CopyFolders(const CopyFolders&) = delete;
    CopyFolders& operator=(const CopyFolders&) = delete;
    // Each place is removed both as a folder and as a file, because one row puts a plain file
    // where the data folder goes.
    void clear() const {
        for (const QString& path : {target, source}) {
            QDir(path).removeRecursively();
            QFile::remove(path);
        }
    }
};

using fixtures::defaultLines;
using fixtures::joined;
namespace sl = settingsline;
} // namespace

// The copy happens only when the old folder exists and nothing at all stands at the new place, not
// even an empty folder or a file.
void TestApp::dataFolderCopy_data() {
    QTest::addColumn<bool>("inPrefs");
    QTest::addColumn<QString>("inData"); // "", "empty folder" or "file"
    QTest::addColumn<bool>("copied");
    QTest::newRow("only in the preferences folder") << true << "" << true;
    QTest::newRow("both, data folder empty") << true << "empty folder" << false;
    QTest::newRow("a file in its place") << true << "file" << false;
    QTest::newRow("neither") << false << "" << false;
}

void TestApp::dataFolderCopy() {
    QFETCH(bool, inPrefs);
    QFETCH(QString, inData);
    QFETCH(bool, copied);
    const CopyFolders folders;
    const QString& target = folders.target;
    const QString& source = folders.source;
    if (inPrefs) {
        testenv::writeFile(source + QStringLiteral("/allsettings.config"),
                           "1.0 - Kestrova Data File\n");
        // A hidden file in a subfolder shows that hidden and nested items come along too.
        testenv::writeFile(source + QStringLiteral("/sub/.hidden"), "x");
    }
    if (inData == QLatin1String("empty folder")) QDir().mkpath(target);
    if (inData == QLatin1String("file")) testenv::writeFile(target, "not a folder");

    modINICheck::CheckINILocation(QStringLiteral("Kestrova"));
    QCOMPARE(QFile::exists(target + QStringLiteral("/allsettings.config")), copied);
    QCOMPARE(QFile::exists(target + QStringLiteral("/sub/.hidden")), copied);
    if (inPrefs)
        QVERIFY(QFile::exists(source + QStringLiteral("/allsettings.config"))); // left in place
    // With nothing to copy, no data folder is made either.
    if (inData.isEmpty() && !inPrefs) QVERIFY(!QFileInfo::exists(target));
}

// Each row adds one kind of item to an old folder that also holds the settings file.
void TestApp::dataFolderCopyFollowsNoLinks_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("links to the folder and above") << "loops";
    QTest::newRow("link to a folder elsewhere") << "outside";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("very deep folders") << "deep";
}

// The one-time copy takes links as links, passes over FIFOs and stops at a
// depth no data folder has: it always ends, at once, with a small copy.
void TestApp::dataFolderCopyFollowsNoLinks() {
    QFETCH(QString, kind);
    const CopyFolders folders;
    const QString& target = folders.target;
    const QString& source = folders.source;
    testenv::writeFile(source + QStringLiteral("/allsettings.config"),
                       "1.0 - Kestrova Data File\n");
    if (kind == QLatin1String("loops")) {
        // "." and ".." links would loop forever if followed.
        QVERIFY(QFile::link(QStringLiteral("."), source + QStringLiteral("/here")));
        QVERIFY(QFile::link(QStringLiteral(".."), source + QStringLiteral("/up")));
    }
    const QString elsewhere = testenv::freshDir(QStringLiteral("elsewhere"));
    if (kind == QLatin1String("outside")) {
        testenv::writeFile(elsewhere + QStringLiteral("/private.txt"), "not ours");
        // A link to a folder outside that holds a file of its own.
        QVERIFY(QFile::link(elsewhere, source + QStringLiteral("/other")));
    }
    // A FIFO would block any attempt to read it.
    if (kind == QLatin1String("fifo")) testenv::bareFifo(source + QStringLiteral("/pipe"));
    // A chain of 40 nested folders, deeper than the copy goes.
    if (kind == QLatin1String("deep"))
        testenv::writeFile(source + QStringLiteral("/d").repeated(40) + QStringLiteral("/x"),
                           "deep");

    {
        // The watchdog is scoped to the copy call alone.
        const testenv::Watchdog dog("the copy of the data folder");
        modINICheck::CheckINILocation(QStringLiteral("Kestrova"));
    }
    QVERIFY(QFile::exists(target + QStringLiteral("/allsettings.config")));
    int items = 0;
    for (QDirIterator it(target,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext(); it.next())
        ++items;
    // Fewer than 40 items in all shows that the loop links were not followed and that the 40-deep
    // chain was cut short.
    QVERIFY2(items < 40, qPrintable(QString::number(items)));
    if (kind == QLatin1String("loops")) {
        // The "." link is copied with its relative target, so in the new folder it resolves to the
        // new folder itself.
        QCOMPARE(QFileInfo(target + QStringLiteral("/here")).symLinkTarget(), target);
        QVERIFY(QFileInfo(target + QStringLiteral("/up")).isSymLink());
    }
    if (kind == QLatin1String("outside")) {
        QCOMPARE(QFileInfo(target + QStringLiteral("/other")).symLinkTarget(), elsewhere);
        // The outside link stays a link; the folder it points to is not copied in.
        QVERIFY(!QFileInfo(target + QStringLiteral("/other")).isDir() ||
                QFileInfo(target + QStringLiteral("/other")).isSymLink());
    }
    if (kind == QLatin1String("fifo"))
        QVERIFY(!QFileInfo::exists(target + QStringLiteral("/pipe")));
    // The top of the deep chain is still copied; dataFolderCopyCaps shows that 16 levels are kept.
    if (kind == QLatin1String("deep")) QVERIFY(QDir(target + QStringLiteral("/d/d/d")).exists());
}

// The copy takes the files the program can read back; a huge (sparse) file
// stays behind instead of filling the disk on the first start.
void TestApp::dataFolderCopyTakesOnlyWhatCanBeRead() {
    const CopyFolders folders;
    const QString& target = folders.target;
    const QString& source = folders.source;
    QDir().mkpath(source + QStringLiteral("/sub"));
    const QByteArray header("1.0 - Kestrova Data File\n");
    testenv::writeFile(source + QStringLiteral("/allsettings.config"), header);
    const qint64 fourMiB = 4 * 1024 * 1024;
    // A 4 GiB sparse file, qint64(4) << 30 bytes, takes next to no disk in the old folder.
    testenv::sparseFile(source + QStringLiteral("/huge.kvr"), qint64(4) << 30, header);
    // One byte over 4 MiB is left behind, while exactly 4 MiB is copied.
    testenv::sparseFile(source + QStringLiteral("/sub/over.kvr"), fourMiB + 1, header);
    testenv::sparseFile(source + QStringLiteral("/sub/at.kvr"), fourMiB, header);

    modINICheck::CheckINILocation(QStringLiteral("Kestrova"));
    QCOMPARE(QFileInfo(target + QStringLiteral("/allsettings.config")).size(), header.size());
    QCOMPARE(QFileInfo(target + QStringLiteral("/sub/at.kvr")).size(), fourMiB);
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/huge.kvr")));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/sub/over.kvr")));
    // Left in the old folder.
    QCOMPARE(QFileInfo(source + QStringLiteral("/huge.kvr")).size(), qint64(4) << 30);
}

void TestApp::documentFromTheDesktop() {
    platform::FakeGuard fake;
    // Settings lines are edited by their index in the settings layout, starting from the defaults.
    QStringList lines = defaultLines();
    lines[sl::at(sl::welcometext)] = QStringLiteral("From the desktop");
    lines[sl::at(sl::mins)] = QStringLiteral("60");
    const QString doc = testenv::home() + QStringLiteral("/desk.kvr");
    testenv::writeFile(doc, joined(lines));
    // With the data folder removed and the variables reset, the start values do not come from an
    // earlier test.
    QDir(defaults::dataFolder()).removeRecursively();
    variables::resetToStartValues();
    QVERIFY(!Window1::isOpen());
    // The setup window is not open yet: it opens (defaults) and then reads.
    App::Event_OpenDocument(doc);
    QVERIFY(Window1::isOpen());
    QCOMPARE(variables::welcometext, QStringLiteral("From the desktop"));
    // A value of 60 minutes shows in the popup as "60 Mins".
    QCOMPARE(Window1::current()->popupMenu1()->currentText(), QStringLiteral("60 Mins"));
    // An error-free load puts up no box.
    QVERIFY(fake->messages.isEmpty());
    // Closes the setup window so that later tests see it shut.
    delete Window1::current();
}

// While a tournament runs, an opened document only brings up a notice. It never replaces the
// running settings, and a second open reuses the same notice.
void TestApp::documentDuringTournamentGetsNotice() {
    platform::FakeGuard fake;
    const QString doc = testenv::home() + QStringLiteral("/during.kvr");
    QStringList lines = defaultLines();
    lines[sl::at(sl::welcometext)] = QStringLiteral("Should not load");
    testenv::writeFile(doc, joined(lines));
    variables::welcometext = QStringLiteral("Running");
    variables::gameon = true;
    // The settings as they would be saved, taken before the open, to prove that nothing from the
    // document was read.
    const QStringList before = settingsfile::compose();
    App::Event_OpenDocument(doc);
    ewin* notice = ewin::current();
    QVERIFY(notice && notice->isVisible());
    App::Event_OpenDocument(doc);
    QCOMPARE(ewin::current(), notice); // one notice, brought forward
    // Nothing from the document reached the running settings.
    QCOMPARE(settingsfile::compose(), before);
    QVERIFY(!Window1::isOpen());
    delete notice;
    // Later tests start outside a tournament.
    variables::gameon = false;
}

// guarded() passes back the callable's result. On any exception it shows one Stop box with only OK
// and returns false.
void TestApp::unhandledErrorsShowTheirMessage() {
    platform::FakeGuard fake;
    QVERIFY(!App::guarded([]() -> bool { throw std::runtime_error("Out of memory"); }));
    QVERIFY(!App::guarded([]() -> bool { throw 42; }));
    QVERIFY(App::guarded([] { return true; }));
    // A std::exception shows its message; a thrown int shows an empty text.
    QCOMPARE(fake->messageTexts(), (QStringList{QStringLiteral("Out of memory"), QString()}));
    for (const auto& m : fake->messages) {
        QCOMPARE(m.icon, platform::Icon::Stop);
        QCOMPARE(m.action, QStringLiteral("OK"));
        QVERIFY(m.cancel.isEmpty() && m.alternate.isEmpty());
    }
}

void TestApp::secondStartHandsOverItsDocuments() {
    const QString name = testenv::home() + QStringLiteral("/runtime/handover-test");
    // With no receiver at the name, sending fails at once.
    QVERIFY(!handover::sendToRunning({QStringLiteral("/x.kvr")}, name)); // nobody runs
    // A file left at the socket name does not stop listen() from taking the name.
    testenv::writeFile(name, "left behind by a crash");
    handover::Receiver running;
    QVERIFY(running.listen(name));
    QSignalSpy spy(&running, &handover::Receiver::documents);
    // A blank and a newline inside the paths arrive intact, so they are not used to separate
    // paths.
    const QStringList files{testenv::home() + QStringLiteral("/a b.kvr"),
                            testenv::home() + QStringLiteral("/odd\nname.kvr")};
    QVERIFY(handover::sendToRunning(files, name));
    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toStringList(), files);
    // A start without documents still counts as a hand-over and arrives as an empty list.
    QVERIFY(handover::sendToRunning({}, name)); // a start without documents
    QTRY_COMPARE(spy.size(), 2);
    QVERIFY(spy.at(1).at(0).toStringList().isEmpty());
    // The socket name lies under the test's home, not in a shared place.
    QVERIFY(handover::serverName().startsWith(testenv::home()));
}

// Each row names what stands at the private folder's place beforehand and whether a hand-over may
// go through it.
void TestApp::handOverFolderIsPrivate_data() {
    QTest::addColumn<QString>("before"); // what stands at the private folder's name
    QTest::addColumn<bool>("handOver");
    QTest::newRow("nothing: made private") << "" << true;
    QTest::newRow("our private folder") << "private" << true;
    QTest::newRow("a folder open to all") << "open" << false;
    QTest::newRow("a link to our folder") << "link" << false;
    // Giving a folder to another user needs root, so that row exists only when running as root.
    if (::geteuid() == 0) QTest::newRow("another user's folder") << "foreign" << false;
}

// With no usable runtime folder, the socket goes into a folder only we can
// reach, or nowhere: never a predictable name in the shared temporary folder.
void TestApp::handOverFolderIsPrivate() {
    QFETCH(QString, before);
    QFETCH(bool, handOver);
    // Both variables are changed below and restored at the end.
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTmp = qgetenv("TMPDIR");
    const QString tmp = testenv::freshDir(QStringLiteral("sharedtmp"));
    ::chmod(QFile::encodeName(tmp).constData(), 01777);
    // The runtime folder and Qt's own fallback for it are both unusable.
    const QString runtime = testenv::freshDir(QStringLiteral("openruntime"));
    ::chmod(QFile::encodeName(runtime).constData(), 0755);
    const passwd* pw = ::getpwuid(::geteuid());
    QVERIFY(pw);
    const QString qtFallback =
        tmp + QStringLiteral("/runtime-") + QString::fromLocal8Bit(pw->pw_name);
    QDir().mkpath(qtFallback);
    ::chmod(QFile::encodeName(qtFallback).constData(), 0777);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qputenv("TMPDIR", tmp.toLocal8Bit());
    // The one place the program may fall back to: a per-user name in the temporary folder.
    const QString own = tmp + QStringLiteral("/kestrova-%1").arg(::geteuid());
    const QByteArray native = QFile::encodeName(own);
    if (before == QLatin1String("private")) ::mkdir(native.constData(), 0700);
    if (before == QLatin1String("open")) {
        ::mkdir(native.constData(), 0700);
        ::chmod(native.constData(), 0777);
    }
    if (before == QLatin1String("link")) {
        const QString mine = testenv::freshDir(QStringLiteral("mine"));
        ::chmod(QFile::encodeName(mine).constData(), 0700);
        // A link to a private folder is refused even though its target is private, since a link at
        // that name could point anywhere.
        QVERIFY(QFile::link(mine, own));
    }
    if (before == QLatin1String("foreign")) {
        ::mkdir(native.constData(), 0700);
        // Handed to another user id while keeping mode 0700.
        QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
    }

    const QString name = handover::serverName();
    if (handOver) {
        QCOMPARE(QFileInfo(name).absolutePath(), own);
        struct stat st {};
        // lstat, not stat, so a link at the name is seen as a link and not as its target.
        QCOMPARE(::lstat(native.constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        // Exactly 0700: only the owner may enter.
        QCOMPARE(int(st.st_mode & 0777), 0700);
        handover::Receiver running;
        QVERIFY(running.listen(name));
        QVERIFY(handover::sendToRunning({}, name));
    } else {
        // An empty name means no hand-over at all.
        QVERIFY2(name.isEmpty(), qPrintable(name));
        // Without a safe place the program runs on its own.
        QVERIFY(!handover::sendToRunning({QStringLiteral("/x.kvr")}, name));
        handover::Receiver running;
        QVERIFY(!running.listen(name));
    }
    // The environment is restored before the next test reads it.
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    if (savedTmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTmp);
    // The name is removed first, as in the link row it is a link that only QFile::remove takes
    // away.
    QFile::remove(own);
    QDir(tmp).removeRecursively();
}

// A hand-over is bounded in size and in time; nothing of a refused one
// arrives.
void TestApp::handOverIsCappedAndTimesOut() {
    // The timeout is kept short so that the slow sender below is dropped quickly.
    const QString name = testenv::home() + QStringLiteral("/runtime/handover-limits");
    handover::Receiver running;
    running.setTimeout(200);
    QVERIFY(running.listen(name));
    QSignalSpy spy(&running, &handover::Receiver::documents);

    QLocalSocket flood;
    flood.connectToServer(name);
    QVERIFY(flood.waitForConnected(1000));
    // One byte over maxBytes gets the connection closed.
    flood.write(QByteArray(handover::maxBytes + 1, 'a'));
    QTRY_COMPARE(flood.state(), QLocalSocket::UnconnectedState);

    QLocalSocket slow;
    slow.connectToServer(name);
    QVERIFY(slow.waitForConnected(1000));
    // Half a path with no end mark is closed once the 200 ms timeout passes.
    slow.write("/half/a/path");
    slow.flush();
    QTRY_COMPARE(slow.state(), QLocalSocket::UnconnectedState);
    // Neither refused hand-over emitted anything.
    QCOMPARE(spy.size(), 0);

    // A start with more paths than fit sends whole paths up to the cap. Its
    // connection gets the program's own time: the short one above is for the
    // slow sender, and a busy machine takes longer for the whole cap.
    running.setTimeout(5000);
    QStringList many;
    for (int i = 0; i < 5000; ++i)
        many << testenv::home() + QStringLiteral("/%1.kvr").arg(i, 90, 10, QLatin1Char('0'));
    // From a thread of its own, as from another process: the receiver reads
    // while the sender writes.
    bool sent = false;
    std::thread sender([&] { sent = handover::sendToRunning(many, name, 30000); });
    // Joined on every way out, a failed check included.
    const auto joined = qScopeGuard([&] {
        if (sender.joinable()) sender.join();
    });
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 30000);
    // Joined before sent is read, since the thread writes it.
    sender.join();
    QVERIFY(sent);
    const QStringList got = spy.at(0).at(0).toStringList();
    // More than 1000 paths fit under the cap, but not all 5000.
    QVERIFY(got.size() > 1000 && got.size() < many.size());
    // What arrives is a prefix of the list in order, with no path cut in half.
    QCOMPARE(got, many.mid(0, got.size()));
}

// A flood of idle connections cannot use up the program's descriptors: past
// a few, the oldest are closed at once, and the rest go at their timeout.
void TestApp::idleConnectionsAreCapped() {
    const QString name = testenv::home() + QStringLiteral("/runtime/handover-flood");
    handover::Receiver running;
    // Held far longer than the check below can take on a busy machine, so
    // what goes first goes for the cap, not for its time.
    running.setTimeout(60000);
    QVERIFY(running.listen(name));
    QSignalSpy spy(&running, &handover::Receiver::documents);
    // The number of idle connections the receiver keeps open.
    const int cap = 8;
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    auto connectIdle = [&](int count) {
        for (int i = 0; i < count; ++i) {
            idle.push_back(std::make_unique<QLocalSocket>());
            idle.back()->connectToServer(name);
            QVERIFY(idle.back()->waitForConnected(10000));
        }
    };
    auto refused = [&] {
        int n = 0;
        for (const auto& s : idle)
            n += s->state() == QLocalSocket::UnconnectedState;
        return n;
    };
    // 40 idle connections: the receiver keeps 8 and closes the other 32 at once.
    connectIdle(40);
    QTRY_COMPARE_WITH_TIMEOUT(refused(), 40 - cap, 30000);
    QCOMPARE(running.connections(), cap);
    // Destroying the client sockets disconnects them, and the receiver drops all eight.
    idle.clear();
    QTRY_COMPARE_WITH_TIMEOUT(running.connections(), 0, 30000);

    // Held ones go at their timeout, closed by the receiver while their
    // senders stay: the receiver is free again.
    running.setTimeout(300);
    // With a 300 ms timeout, eight fresh idle connections are all closed by the receiver while the
    // test still holds their sockets.
    connectIdle(cap);
    QTRY_COMPARE_WITH_TIMEOUT(refused(), cap, 30000);
    QCOMPARE(running.connections(), 0);
    QCOMPARE(spy.size(), 0);
    // The receiver still takes a real hand-over after the flood.
    QVERIFY(handover::sendToRunning({QStringLiteral("/after.kvr")}, name, 30000));
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 30000);
    QCOMPARE(spy.at(0).at(0).toStringList(), QStringList{QStringLiteral("/after.kvr")});
}

// Each row sets up something holding the socket name before a second start tries to listen there.
void TestApp::liveSocketIsNeverTaken_data() {
    QTest::addColumn<QString>("holder");
    QTest::addColumn<bool>("takenOver");
    QTest::newRow("a program that never answers") << "silent" << false;
    QTest::newRow("a program with a full queue") << "full" << false;
    QTest::newRow("a socket nobody listens on") << "stale" << true;
}

// A second start may take the name only from a program that is certainly
// gone; one that is slow to answer keeps it, and the newcomer runs without
// a hand-over of its own.
void TestApp::liveSocketIsNeverTaken() {
    QFETCH(QString, holder);
    QFETCH(bool, takenOver);
    const QString name = testenv::home() + QStringLiteral("/runtime/handover-live");
    QFile::remove(name);
    // A raw bind creates the socket file, which the rows below then keep as they need.
    const sockaddr_un addr = unixsocket::address(name);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    QLocalServer silent; // accepts, reads nothing, answers nothing
    std::vector<int> queued;
    // Bound and then closed: the file stays, but connecting to it is refused.
    if (holder == QLatin1String("stale")) {
        ::close(fd); // the name stays, nothing listens: a crash left it
    } else if (holder == QLatin1String("silent")) {
        ::close(fd);
        QFile::remove(name);
        // The name is taken by a server that accepts and then stays silent.
        QVERIFY(silent.listen(name));
    } else {
        // Never accepts: the queue fills and connecting would wait.
        QCOMPARE(::listen(fd, 0), 0);
        // Four non-blocking connects fill a backlog of 0 that no one drains.
        for (int i = 0; i < 4; ++i) {
            const int c = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(c, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
            queued.push_back(c);
        }
    }

    handover::Receiver newcomer;
    // listen() takes the name only where nothing answers a connect, here only in the stale row.
    QCOMPARE(newcomer.listen(name), takenOver);
    QCOMPARE(newcomer.isListening(), takenOver);
    // The socket file stays in every row; a live holder's name is not removed.
    QVERIFY(QFileInfo::exists(name));
    if (holder == QLatin1String("silent")) {
        // The name still reaches the first program (past the newcomer's
        // own look at it).
        while (silent.waitForNewConnection(0) && silent.hasPendingConnections())
            delete silent.nextPendingConnection();
        QLocalSocket later;
        later.connectToServer(name);
        QVERIFY(later.waitForConnected(1000));
        QVERIFY(silent.waitForNewConnection(1000));
        QVERIFY(silent.hasPendingConnections());
        delete silent.nextPendingConnection();
        // Trying again later does not knock on the first program's door
        // (each knock would count there as a start).
        QVERIFY(!newcomer.keepListening());
        QVERIFY(!silent.waitForNewConnection(0));
        QVERIFY(!silent.hasPendingConnections());
        // Once the first program has gone, the newcomer takes the name.
        silent.close();
        // After the first program has closed, keepListening() takes the name.
        QVERIFY(newcomer.keepListening());
        // So that the shared check below also proves the silent row's takeover.
        takenOver = true;
    }
    if (holder == QLatin1String("full")) {
        for (int c : queued)
            ::close(c);
        ::close(fd);
    }
    if (takenOver) {
        QSignalSpy spy(&newcomer, &handover::Receiver::documents);
        // A real send to the newcomer proves it now receives.
        QVERIFY(handover::sendToRunning({QStringLiteral("/x.kvr")}, name));
        QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 3000);
    }
    silent.close();
    QFile::remove(name);
}

// Many paths at once (or arriving while a box is up) give one box, not one
// per path: each document would replace the one before anyway.
void TestApp::manyPathsOpenOneBox() {
    platform::FakeGuard fake;
    QDir(defaults::dataFolder()).removeRecursively();
    variables::resetToStartValues();
    QStringList missing;
    for (int i = 0; i < 50; ++i)
        missing << testenv::home() + QStringLiteral("/gone%1.kvr").arg(i);
    QStringList opened;
    // The inbox opens each document it takes, in order, and records the path.
    handover::Inbox inbox([&](const QString& f) {
        opened << f;
        App::Event_OpenDocument(f);
    });
    // More hand-overs arrive while the box of the first is up.
    int arrivals = 0;
    // Runs whenever a box goes up. The first three boxes each bring a new hand-over of the same 50
    // paths, while the box is still up.
    fake->onMessage = [&](const platform::Message&) {
        if (arrivals++ < 3) inbox.take(missing);
    };
    inbox.take(missing);
    // 50 missing paths taken four times give four boxes in all, one per take rather than one per
    // path.
    QCOMPARE(fake->messageTexts(), QStringList(4, QStringLiteral("Error opening file.")));
    // Only the last path of each take is opened, since it would replace the ones before it anyway.
    QCOMPARE(opened, QStringList(4, missing.last()));

    // A good document last: its settings are the ones in force.
    fake->messages.clear();
    fake->onMessage = nullptr;
    QStringList lines = defaultLines();
    lines[189] = QStringLiteral("The last one");
    const QString doc = testenv::home() + QStringLiteral("/last.kvr");
    testenv::writeFile(doc, joined(lines));
    // A good document at the end of the list is the one opened, so no box appears and its settings
    // are in force.
    inbox.take(missing + QStringList{doc});
    QVERIFY(fake->messages.isEmpty());
    QCOMPARE(variables::welcometext, QStringLiteral("The last one"));
    delete Window1::current();
}

// Qt closes a local server that cannot accept a connection; out of file
// descriptors for a moment, the program must not lose its hand-over for good.
void TestApp::handOverSurvivesRunningOutOfDescriptors() {
    const QString name = testenv::home() + QStringLiteral("/runtime/handover-fds");
    handover::Receiver running;
    QVERIFY(running.listen(name));
    QSignalSpy spy(&running, &handover::Receiver::documents);
    QLocalSocket waiting;
    // A connection left waiting so the server has something to accept while descriptors run out.
    waiting.connectToServer(name);
    QVERIFY(waiting.waitForConnected(1000));

    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    QList<int> fds;
    {
        // dup returns the lowest free descriptor, which marks where the free ones begin.
        int probe = ::dup(0);
        QVERIFY(probe >= 0);
        ::close(probe);
        rlimit low = saved;
        // The soft limit is set 64 above that point, and dup is then repeated until it fails,
        // leaving no descriptor free.
        low.rlim_cur = rlim_t(probe + 64);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &low), 0);
        for (int fd = ::dup(0); fd >= 0; fd = ::dup(0))
            fds << fd;
    }
    // Up to ten rounds of events let the server try to accept and fail, which makes Qt close it.
    for (int i = 0; i < 10 && running.isListening(); ++i)
        QCoreApplication::processEvents();
    const bool closed = !running.isListening();
    // All descriptors and the limit are put back before the check, so that a failing QVERIFY does
    // not leave the process without descriptors.
    for (int fd : fds)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved);
    QVERIFY(closed);

    // keepListening() opens the server again once descriptors are free.
    QVERIFY(running.keepListening());
    QVERIFY(handover::sendToRunning({QStringLiteral("/after.kvr")}, name));
    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toStringList(), QStringList{QStringLiteral("/after.kvr")});
}

// Even where another user could reach the socket, the running program takes
// nothing from them.
void TestApp::handOverOnlyFromThisUser() {
    // Only root can switch the child to another user id.
    if (::geteuid() != 0) QSKIP("needs another user id to connect from");
    // Outside the test's home, which only we may enter.
    QTemporaryDir open(QDir::tempPath() + QStringLiteral("/kestrova-open-XXXXXX"));
    QVERIFY(open.isValid());
    const QString dir = open.path();
    ::chmod(QFile::encodeName(dir).constData(), 0777);
    const QString name = dir + QStringLiteral("/handover");
    handover::Receiver running;
    QVERIFY(running.listen(name));
    ::chmod(QFile::encodeName(name).constData(), 0777);
    QSignalSpy spy(&running, &handover::Receiver::documents);

    const sockaddr_un addr = unixsocket::address(name);
    // The child connects to this address, so it must hold a path.
    QVERIFY(addr.sun_path[0] != '\0');
    // The child connects as another user and sends a path with its terminating zero. Its exit
    // codes tell apart a failed setuid, connect or write.
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setuid(65534) != 0) ::_exit(2);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0)
            ::_exit(3);
        const char evil[] = "/from/another/user.kvr";
        if (::write(fd, evil, sizeof evil) != ssize_t(sizeof evil)) ::_exit(4);
        ::close(fd);
        ::_exit(0);
    }
    QVERIFY(child > 0);
    int status = -1;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0); // it got through to the socket
    QVERIFY(handover::sendToRunning({QStringLiteral("/ours.kvr")}, name));
    // Only the path sent by this user arrives; the other user's was not taken.
    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toStringList(), QStringList{QStringLiteral("/ours.kvr")});
}

void TestApp::applicationOpenMakesIconSeeThrough() {
    builtin::setFolder(QStringLiteral(":/res/"));
    // Starting with no data folder.
    QDir(dataBase() + QStringLiteral("/Kestrova")).removeRecursively();
    App::Event_Open();
    // Event_Open makes the program quit when its last window closes.
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    QCOMPARE(qAlpha(builtin::_x_pAbout2()->pixel(0, 0)), 0); // the shared picture itself
}

namespace {

// The items below a folder, as paths relative to it.
QStringList itemsUnder(const QString& folder) {
    QStringList items;
    for (QDirIterator it(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        items << QDir(folder).relativeFilePath(it.next());
    items.sort();
    return items;
}

// Empty files f00000, f00001, ... in folder.
void emptyFiles(const QString& folder, int count) {
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        // Opening for writing creates the file empty.
        QFile f(folder + QStringLiteral("/f%1").arg(i, 5, 10, QLatin1Char('0')));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
}

} // namespace

// Each cap is tested one step within it and one step past it.
void TestApp::dataFolderCopyCaps_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("overTheCap");
    QTest::newRow("folders 16 deep") << "depth" << false;
    QTest::newRow("folders 17 deep") << "depth" << true;
    QTest::newRow("a file of 4 MiB - 1") << "file" << false;
    QTest::newRow("a file of 4 MiB + 1") << "file" << true;
    QTest::newRow("64 MiB in all") << "total" << false;
    QTest::newRow("64 MiB and 1 byte in all") << "total" << true;
    QTest::newRow("10,000 items") << "items" << false;
    QTest::newRow("10,001 items") << "items" << true;
    QTest::newRow("10,001 items, a folder among them") << "items in folders" << true;
}

// Each cap of the one-time copy, just within it and just past it.
void TestApp::dataFolderCopyCaps() {
    QFETCH(QString, kind);
    QFETCH(bool, overTheCap);
    const CopyFolders folders;
    const QString& target = folders.target;
    const QString& source = folders.source;
    const QByteArray header("1.0 - Kestrova Data File\n");
    testenv::writeFile(source + QStringLiteral("/allsettings.config"), header);
    const qint64 mib = 1024 * 1024;
    QString last; // what is copied only within the cap
    if (kind == QLatin1String("depth")) {
        // The old folder itself is depth 0; folder d at depth n holds x.
        const QString chain = QStringLiteral("/d").repeated(overTheCap ? 17 : 16);
        testenv::writeFile(source + chain + QStringLiteral("/x"), "deep");
        // Relative to the folder: no leading slash.
        last = chain.mid(1) + QStringLiteral("/x");
    } else if (kind == QLatin1String("file")) {
        testenv::sparseFile(source + QStringLiteral("/big.kvr"),
                            overTheCap ? 4 * mib + 1 : 4 * mib - 1, header);
        last = QStringLiteral("big.kvr");
    } else if (kind == QLatin1String("total")) {
        // The settings file and 15 files of 4 MiB, then what makes 64 MiB.
        for (int i = 1; i <= 15; ++i)
            testenv::sparseFile(source + QStringLiteral("/p%1.kvr").arg(i, 2, 10, QLatin1Char('0')),
                                4 * mib, header);
        // 64 MiB minus fifteen files of 4 MiB minus the settings file leaves 4 MiB less
        // header.size() bytes, for a total of exactly 64 MiB. One byte more goes past the cap.
        const qint64 rest = 64 * mib - 15 * 4 * mib - header.size();
        testenv::sparseFile(source + QStringLiteral("/zz.kvr"), overTheCap ? rest + 1 : rest,
                            header);
        last = QStringLiteral("zz.kvr");
    } else if (kind == QLatin1String("items")) {
        // With the settings file: 10,000 or 10,001 items.
        emptyFiles(source, overTheCap ? 10000 : 9999);
        last = overTheCap ? QStringLiteral("f09999") : QStringLiteral("f09998");
    } else {
        // Files first, then the folder (item 10,000), then its file.
        emptyFiles(source, 9998);
        testenv::writeFile(source + QStringLiteral("/sub/inner"), "x");
        last = QStringLiteral("sub/inner");
    }

    modINICheck::CheckINILocation(QStringLiteral("Kestrova"));
    QCOMPARE(QFileInfo(target + QStringLiteral("/allsettings.config")).size(), header.size());
    // The item closest to the cap is copied only when it lies within it.
    QCOMPARE(QFileInfo::exists(target + QLatin1Char('/') + last), !overTheCap);
    if (kind == QLatin1String("depth"))
        QVERIFY(QDir(target + QStringLiteral("/d").repeated(16)).exists());
    if (kind == QLatin1String("total"))
        QCOMPARE(QFileInfo(target + QStringLiteral("/p15.kvr")).size(), 4 * mib);
    if (kind == QLatin1String("items")) {
        // Past the item cap, exactly 10,000 items are copied.
        QCOMPARE(itemsUnder(target).size(), 10000);
        QVERIFY(QFileInfo::exists(target + QStringLiteral("/f09998")));
    }
    if (kind == QLatin1String("items in folders")) {
        QVERIFY(QDir(target + QStringLiteral("/sub")).exists());
        QCOMPARE(itemsUnder(target).size(), 10000);
    }
    QVERIFY(QFileInfo::exists(source + QLatin1Char('/') + last)); // the old folder keeps all
}

// The program replaces its settings files later; a copy it may not write
// into would refuse every save.
void TestApp::dataFolderCopyCanBeWritten() {
    // The old files are read-only and the old folders lack write access for the owner.
    const CopyFolders folders;
    const QString& target = folders.target;
    const QString& source = folders.source;
    testenv::writeFile(source + QStringLiteral("/allsettings.config"),
                       "1.0 - Kestrova Data File\n");
    testenv::writeFile(source + QStringLiteral("/saved/my.kvr"), "1.0 - Kestrova Data File\n");
    QVERIFY(QFile::setPermissions(source + QStringLiteral("/allsettings.config"),
                                  QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    QVERIFY(QFile::setPermissions(source + QStringLiteral("/saved"),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QVERIFY(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    modINICheck::CheckINILocation(QStringLiteral("Kestrova"));
    auto mode = [](const QString& path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    };
    // The copy gains owner write, so 0440 becomes 0640.
    QCOMPARE(mode(target + QStringLiteral("/allsettings.config")), 0640);
    // Both new folders can be written into by their owner.
    QVERIFY(mode(target) & 0200);
    QVERIFY(mode(target + QStringLiteral("/saved")) & 0200);
    QCOMPARE(mode(source + QStringLiteral("/allsettings.config")), 0440); // left as it was
    // Write access is given back to the old folders so that CopyFolders can remove them.
    QFile::setPermissions(source,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(source + QStringLiteral("/saved"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The sender's own look at the other end: a socket of another user's gets
// no path of ours, whatever it answers.
void TestApp::senderHandsOverOnlyToThisUser() {
    // Only root can listen as another user.
    if (::geteuid() != 0) QSKIP("needs another user id to listen as");
    QTemporaryDir open(QDir::tempPath() + QStringLiteral("/kestrova-open-XXXXXX"));
    QVERIFY(open.isValid());
    ::chmod(QFile::encodeName(open.path()).constData(), 0777);
    const QString name = open.path() + QStringLiteral("/handover");
    const sockaddr_un addr = unixsocket::address(name);
    QVERIFY(addr.sun_path[0] != '\0');
    int ready[2];
    // The child writes one byte here once it listens, so that the parent does not send before
    // there is a socket.
    QCOMPARE(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // Listens as another user, answers as our program would, and tells
        // how many bytes reached it.
        ::close(ready[0]);
        // Only calls that are safe after a fork, on what was made before it.
        ::alarm(20); // ends it should the test fail to connect
        // From here on the child acts as another user.
        if (::setuid(65534) != 0) ::_exit(2);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(fd, 4) != 0)
            ::_exit(3);
        char one = 1;
        if (::write(ready[1], &one, 1) != 1) ::_exit(4);
        const int c = ::accept(fd, nullptr, nullptr);
        if (c < 0) ::_exit(5);
        // Our sender may have hung up already, which is what it should do:
        // a failed answer is no fault of the sender's.
        ::signal(SIGPIPE, SIG_IGN);
        // Answers the way the real receiver does, with the received byte.
        const char answer = handover::received;
        if (::write(c, &answer, 1) != 1) {
        }
        long got = 0;
        char buf[4096];
        // Counts every byte until the sender closes. Exit 0 means nothing at all arrived.
        for (ssize_t n; (n = ::read(c, buf, sizeof buf)) > 0;)
            got += n;
        ::_exit(got == 0 ? 0 : 7);
    }
    QVERIFY(child > 0);
    ::close(ready[1]);
    char one = 0;
    // Blocks until the child is listening.
    QCOMPARE(::read(ready[0], &one, 1), ssize_t(1));
    ::close(ready[0]);

    // The sender refuses a socket owned by another user, whatever it answers.
    QVERIFY(!handover::sendToRunning({QStringLiteral("/ours.kvr")}, name));
    int status = -1;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0); // listening, and nothing reached it
}

// 40 idle connections are more than the receiver keeps. The trickle rows keep each slot busy with
// data that never ends.
void TestApp::idleOrSlowConnectionsDoNotKeepASenderOut_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("trickle"); // each sends a byte now and then, never the end
    QTest::newRow("8 idle connections") << 8 << false;
    QTest::newRow("40 idle connections") << 40 << false;
    QTest::newRow("8 slow senders") << 8 << true;
    QTest::newRow("20 slow senders") << 20 << true;
}

// Every slot held by a connection that sends nothing useful: a real start
// still hands over, and is answered; the slow ones go at their timeout
// however they trickle.
void TestApp::idleOrSlowConnectionsDoNotKeepASenderOut() {
    QFETCH(int, count);
    QFETCH(bool, trickle);
    const QString name = testenv::home() + QStringLiteral("/runtime/handover-busy");
    handover::Receiver running;
    // Long enough that the slots are still held when the sender comes, on a
    // busy machine too; short enough to see them all go.
    running.setTimeout(8000);
    QVERIFY(running.listen(name));
    QSignalSpy spy(&running, &handover::Receiver::documents);
    std::vector<std::unique_ptr<QLocalSocket>> held;
    for (int i = 0; i < count; ++i) {
        held.push_back(std::make_unique<QLocalSocket>());
        held.back()->connectToServer(name);
        QVERIFY(held.back()->waitForConnected(10000));
        // A path with no end mark.
        if (trickle) held.back()->write("/slow");
    }
    QTimer drip;
    // Every 20 ms each connection still open sends one more byte.
    QObject::connect(&drip, &QTimer::timeout, &drip, [&] {
        for (const auto& s : held)
            if (s->state() == QLocalSocket::ConnectedState) s->write("x");
    });
    if (trickle) drip.start(20);
    // Every slot is held before the real start comes.
    QTRY_COMPARE_WITH_TIMEOUT(running.connections(), handover::Receiver::maxConnections, 30000);

    // A real start still gets through, and gets its answer, while every slot is held.
    QVERIFY(handover::sendToRunning({QStringLiteral("/real.kvr")}, name, 30000));
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 30000);
    QCOMPARE(spy.at(0).at(0).toStringList(), QStringList{QStringLiteral("/real.kvr")});
    QVERIFY(running.connections() <= handover::Receiver::maxConnections);

    // Bounded: all held ones are closed, none of them handed anything over.
    QTRY_COMPARE_WITH_TIMEOUT(running.connections(), 0, 60000);
    for (const auto& s : held)
        QTRY_COMPARE(s->state(), QLocalSocket::UnconnectedState);
    QCOMPARE(spy.size(), 1);
}

// Two starts at once: each hand-over arrives whole, none mixed into the
// other, in the order they were completed, and each start hears back.
void TestApp::overlappingHandOversArriveWholeInOrder() {
    const QString name = testenv::home() + QStringLiteral("/runtime/handover-overlap");
    handover::Receiver running;
    QVERIFY(running.listen(name));
    QSignalSpy spy(&running, &handover::Receiver::documents);
    QLocalSocket first, second;
    first.connectToServer(name);
    second.connectToServer(name);
    QVERIFY(first.waitForConnected(1000) && second.waitForConnected(1000));
    // Both connections are held at once before either sends.
    QTRY_COMPARE(running.connections(), 2);
    // The first sends one whole path and half of a second, with no end mark.
    first.write(QByteArray("/first/a.kvr") + '\0' + "/first/b");
    first.flush();
    // A zero ends each path, and an empty path, that is a second zero, ends the hand-over.
    second.write(QByteArray("/second.kvr") + '\0' + '\0');
    QTRY_COMPARE(second.bytesAvailable(), qint64(1));
    // A finished hand-over is answered with one received byte.
    QCOMPARE(second.readAll(), QByteArray(1, handover::received));
    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toStringList(), QStringList{QStringLiteral("/second.kvr")});
    // The first has not ended yet, so it gets no answer.
    QCOMPARE(first.bytesAvailable(), qint64(0)); // no answer before its end
    // ".kvr" completes "/first/b", and the end mark finishes the hand-over.
    first.write(QByteArray(".kvr") + '\0' + '\0');
    QTRY_COMPARE(first.bytesAvailable(), qint64(1));
    QCOMPARE(first.readAll(), QByteArray(1, handover::received));
    QTRY_COMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1).at(0).toStringList(),
             (QStringList{QStringLiteral("/first/a.kvr"), QStringLiteral("/first/b.kvr")}));

    // Two real starts at the same moment, from threads of their own.
    bool sentA = false, sentB = false;
    std::thread a([&] { sentA = handover::sendToRunning({QStringLiteral("/a.kvr")}, name); });
    std::thread b([&] { sentB = handover::sendToRunning({QStringLiteral("/b.kvr")}, name); });
    QTRY_COMPARE(spy.size(), 4);
    a.join();
    b.join();
    QVERIFY(sentA && sentB);
    QStringList both{spy.at(2).at(0).toStringList().value(0),
                     spy.at(3).at(0).toStringList().value(0)};
    // The two threads may finish in either order, so only the set of paths is compared.
    both.sort();
    QCOMPARE(both, (QStringList{QStringLiteral("/a.kvr"), QStringLiteral("/b.kvr")}));
}

void TestApp::handOverCapHoldsToTheByte_data() {
    // The size counts the slash, the path and both zeros.
    QTest::addColumn<int>("size"); // of the whole hand-over, its end mark included
    QTest::addColumn<bool>("taken");
    QTest::newRow("256 KiB") << 262144 << true;
    QTest::newRow("256 KiB and 1 byte") << 262145 << false;
}

// One path as long as the cap allows is taken and answered; one byte more
// and the hand-over is dropped whole, unanswered.
void TestApp::handOverCapHoldsToTheByte() {
    QFETCH(int, size);
    QFETCH(bool, taken);
    const QString name = testenv::home() + QStringLiteral("/runtime/handover-cap");
    handover::Receiver running;
    QVERIFY(running.listen(name));
    QSignalSpy spy(&running, &handover::Receiver::documents);
    // A slash and size − 3 letters, with two zeros to come, make size bytes in all: 262,144 gives
    // a path of 262,142 bytes.
    const QByteArray path = '/' + QByteArray(size - 3, 'p');
    QLocalSocket start;
    start.connectToServer(name);
    QVERIFY(start.waitForConnected(1000));
    start.write(path + '\0' + '\0');
    if (taken) {
        QTRY_COMPARE(start.bytesAvailable(), qint64(1));
        QCOMPARE(start.readAll(), QByteArray(1, handover::received));
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toStringList(), QStringList{QString::fromLatin1(path)});
    } else {
        // Past the cap, the connection is closed with no answer and nothing is emitted.
        QTRY_COMPARE(start.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(start.bytesAvailable(), qint64(0));
        QCOMPARE(spy.size(), 0);
    }
}

KESTROVA_TEST_MAIN(TestApp)
#include "tst_app.moc"
