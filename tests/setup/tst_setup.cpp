/*
 * Exercises the tournament setup window Window1: its fixed layout and placement on screen, and the
 * level-length pop-up tied to variables::mins. It also covers the reading and writing of settings
 * files, and the start, quit and menu flows around it. Many cases install platform::FakeGuard,
 * which records message boxes, file-dialog requests and sound loads for comparison; file dialogs
 * are answered from its saveAnswers and openAnswers queues. init resets the variables and removes
 * the data folder, and cleanup deletes any clock, prefs, RefusingWindow and setup window, so a
 * case finds an auto-save file only if it writes one. Settings files are built from
 * fixtures::defaultLines with single lines replaced through settingsline::at, and every full save
 * is expected to have 219 lines.
 */
#include "app/MenuBar1.h"
#include "app/windows.h"
#include "appearance/audio.h"
#include "appearance/textncolors.h"
#include "clock/timerwindow.h"
#include "fakeplatform.h"
#include "ordinaryuser.h"
#include "payouts/configwindow.h"
#include "platform/bevelbutton.h"
#include "platform/ctl.h"
#include "platform/placement.h"
#include "schedule/breaks.h"
#include "schedule/custominput.h"
#include "settings/prefs.h"
#include "settings/settingsfile.h"
#include "settingsfixture.h"
#include "setup/Window1.h"
#include "shown.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include "unixsocket.h"
#include "watchdog.h"
#include "worksheet/tablelayout.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QWheelEvent>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using fixtures::defaultLines;
namespace sl = settingsline;

// Creates any missing parent folders, then writes the lines joined by fixtures::joined. A file
// that cannot be opened ends the whole run through qFatal rather than failing one case. The path
// is returned, so a call can sit inside another call.
QString writeFile(const QString& path, const QStringList& lines) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write fixture");
    f.write(fixtures::joined(lines));
    return path;
}

// A file that cannot be opened gives an empty list. The one empty entry that a final newline
// leaves after the split is dropped, so a file of 219 lines ending in a newline counts 219.
QStringList readLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList l = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

// Whatever a case left there: a link or a file goes itself, never what a
// link leads to.
void removeDataFolder() {
    const QFileInfo data(defaults::dataFolder());
    if (data.isSymLink() || (data.exists() && !data.isDir()))
        QFile::remove(data.filePath());
    else
        QDir(data.filePath()).removeRecursively();
}

// Stands in for the clock in the quit flow: it refuses the application's
// quit while it is open, as the clock does.
class RefusingWindow : public platform::SingleWindow<RefusingWindow, QWidget> {
  protected:
    // An ordinary close, with appQuitting false, goes through, so cleanup can still delete the
    // window; only the application's quit is refused.
    bool CancelClose(bool appQuitting) override { return appQuitting; }
};

} // namespace

// Each private slot is one QtTest case; a slot with a _data twin runs once per row of that table.
class TestSetup : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void layout_data();
    void layout();
    void windowOpensCentredWithItsBar_data();
    void windowOpensCentredWithItsBar();
    void levelLengthRows_data();
    void levelLengthRows();
    void line161AndThePopup();
    void popupTakesTheWheelOnceTheUserFocusedIt_data();
    void popupTakesTheWheelOnceTheUserFocusedIt();
    void readSettingsRefusesForeignFile();
    void damagedAutoSaveFileGivesDefaults_data();
    void damagedAutoSaveFileGivesDefaults();
    void doubleclickOnUnopenableFile();
    void statusLine_data();
    void statusLine();
    void openReloadsCustomSounds_data();
    void openReloadsCustomSounds();
    void startTournamentSavesFirst();
    void hiddenSetupGivesBackItsBuffer();
    void startTournamentWithoutAutoSave();
    void startTournamentWhenSaveFails();
    void startBoxGivesTheSystemsReasonAsASentence_data();
    void startBoxGivesTheSystemsReasonAsASentence();
    void openAndSaveSettingsCommands();
    void saveRefusesWhatIsNoOrdinaryFile_data();
    void saveRefusesWhatIsNoOrdinaryFile();
    void savesLandWhereTheirLinksLead_data();
    void savesLandWhereTheirLinksLead();
    void tournamentEndRestoresStartSettings();
    void menuCommandsAndActivation();
    void quitIsRefusedWhileClockIsOpen();
    void stepButtonsOpenTheirWindows_data();
    void stepButtonsOpenTheirWindows();
    void closingSetupWindowQuits(); // last: it asks the application to quit
};

void TestSetup::init() {
    // Variables are reset before the folder goes, so a case that then opens Window1 starts from
    // start values with no auto-save file to read.
    variables::resetToStartValues();
    removeDataFolder();
}

void TestSetup::cleanup() {
    delete timerwindow::current(); // "Start Tournament" opens the real clock
    delete prefs::current();
    delete RefusingWindow::current();
    // The setup window goes last, after the windows that can be opened from it.
    delete Window1::current();
}

void TestSetup::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    // The four numbers are left, top, width and height. text defaults to empty, which layout()
    // takes as nothing to compare.
    auto row = [](const char* n, int l, int t, int w, int h, const char* text = "") {
        QTest::newRow(n) << QString::fromLatin1(n) << QRect(l, t, w, h) << QString::fromUtf8(text);
    };
    row("Canvas1", 0, 0, 368, 152);
    row("StaticText1", 20, 157, 328, 15, "Tournament Setup Options");
    row("Separator1", 20, 176, 330, 4);
    row("StaticText4", 20, 184, 45, 20, "Step 1");
    row("StaticText2", 94, 184, 95, 20, "Blind Increase:");
    row("popupMenu1", 201, 183, 144, 19);
    row("Separator2", 20, 208, 330, 4);
    row("StaticText5", 20, 225, 45, 20, "Step 2");
    row("PushButton1", 92, 219, 256, 32, "Blinds and Ante Schedule...");
    row("Separator3", 20, 257, 330, 4);
    row("StaticText6", 20, 275, 45, 20, "Step 3");
    row("PushButton2", 92, 269, 256, 32, "Players and Payout Setup...");
    row("Separator4", 20, 307, 330, 4);
    row("StaticText7", 20, 326, 45, 20, "Step 4");
    row("PushButton3", 92, 320, 256, 32, "Audio Alert Setup Options...");
    row("Separator5", 20, 359, 330, 4);
    row("StaticText8", 20, 377, 45, 20, "Step 5");
    row("PushButton4", 92, 371, 256, 32, "Tournament Breaks Setup...");
    row("Separator6", 20, 409, 330, 4);
    row("StaticText9", 20, 427, 45, 20, "Step 6");
    row("PushButton5", 92, 421, 256, 32, "Appearance/Display Setup...");
    row("Separator7", 20, 460, 330, 4);
    row("StaticText11", 20, 480, 45, 20, "Step 7");
    row("PushButton6", 92, 474, 256, 32, "Players/Table Worksheet (Optional)");
    row("Separator8", 20, 514, 330, 4);
    row("start", 92, 530, 256, 32, "Start Tournament");
    row("StaticText10", 20, 574, 328, 20, "Label:");
}

void TestSetup::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    Window1 w; // laid out, not opened
    auto* c = w.findChild<QWidget*>(name);
    QVERIFY(c);
    QCOMPARE(c->geometry(), geometry);
    // Canvas1 and the separators have no text and skip this block. StaticText2, the "Blind
    // Increase:" caption, is the only text label not held to the bold 12-pixel heading style.
    if (auto* l = qobject_cast<QLabel*>(c); l && !text.isEmpty()) {
        QCOMPARE(l->text(), text);
        if (name.startsWith(QLatin1String("StaticText")) && name != QLatin1String("StaticText2")) {
            QVERIFY(l->font().bold());
            QCOMPARE(l->font().pixelSize(), 12);
            QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0, 45, 119));
        }
    }
    // The step and start buttons must not take focus, which leaves popupMenu1 as the window's only
    // focusable control.
    if (auto* b = qobject_cast<BevelButton*>(c)) {
        QCOMPARE(b->text(), text);
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        QVERIFY(!b->isCheckable());
    }
    // Canvas1 is a label that must carry a picture.
    if (name == QLatin1String("Canvas1")) QVERIFY(!qobject_cast<QLabel*>(c)->pixmap().isNull());
}

void TestSetup::windowOpensCentredWithItsBar_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("topLeft");
    // The content is 368 x 612: (1920 - 368) / 2 = 776 and (1080 - 612) / 2 = 234.
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QPoint(776, 234);
    // A screen lower than the content: the top goes above the edge, as
    // computed, truncated toward zero.
    QTest::newRow("1024 x 600") << QSize(1024, 600) << QPoint(328, -6);
    // An odd width and height test the rounding: (1921 - 368) / 2 = 776.5 and (1081 - 612) / 2 =
    // 234.5 come out as 776 and 234.
    QTest::newRow("1921 x 1081") << QSize(1921, 1081) << QPoint(776, 234);
}

void TestSetup::windowOpensCentredWithItsBar() {
    QFETCH(QSize, screen);
    QFETCH(QPoint, topLeft);
    platform::FakeGuard fake;
    fake->screen = screen;
    Window1* w = Window1::reach();
    QCOMPARE(w->windowTitle(), QStringLiteral("Kestrova Setup"));
    QCOMPARE(w->centralWidget()->size(), QSize(368, 612));
    QCOMPARE(w->minimumSize(), w->maximumSize()); // not resizable
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    // The 368 x 612 content is centred; the window, bar included, starts
    // where that content would.
    QCOMPARE(w->geometry().topLeft(), topLeft);
    QCOMPARE(w->PushButton6()->captionOffset(), 0);
    QCOMPARE(w->PushButton6()->iconOffset(), 7);
    QCOMPARE(w->popupMenu1()->currentText(), QStringLiteral("15 Mins"));
    QMenuBar* bar = w->menuBar();
    QVERIFY(bar && bar->isVisibleTo(w));
    QStringList menus;
    for (QAction* a : bar->actions())
        menus << a->text();
    QCOMPARE(menus, (QStringList{"&File", "Edit", "Help"}));
    // The window's quit item is the very item that the shared MenuBar1 holds under "FileQuit".
    QCOMPARE(w->FileQuit(), MenuBar1::shared()->item("FileQuit"));
    QCOMPARE(Window1::reach(), w); // the open window, not opened again

    // A picture of the window is saved to the test output folder; nothing is compared against it.
    w->grab().save(testenv::outputDir() + QStringLiteral("/setup-window.png"));
}

void TestSetup::levelLengthRows_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<QString>("text");
    // The pop-up's 13 rows in order. Row 3, 15 minutes, is the built-in length, and row 12 is 90.
    const int m[] = {3, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 90};
    for (int r = 0; r < 13; ++r)
        QTest::newRow(qPrintable(QString::number(m[r])))
            << r << qint64(m[r]) << QStringLiteral("%1 Mins").arg(m[r]);
}

void TestSetup::levelLengthRows() {
    QFETCH(int, row);
    QFETCH(qint64, minutes);
    QFETCH(QString, text);
    Window1 w;
    QCOMPARE(w.popupMenu1()->count(), 13);
    QCOMPARE(w.popupMenu1()->itemText(row), text);
    variables::mins = 0;
    // Another row is selected first, so the next setCurrentIndex is a real change and the combo
    // box signals it. Row 3 is moved off to 4, since 3 is the usual neighbour: for row 3 the index
    // goes 4 then 3, and mins must become 15.
    w.popupMenu1()->setCurrentIndex(row == 3 ? 4 : 3);
    w.popupMenu1()->setCurrentIndex(row); // as the user picks it
    QCOMPARE(variables::mins, minutes);
    // mins is set to 7, so the check below proves that ctl::setIndex sets mins again even when the
    // row does not change.
    variables::mins = 7;
    ctl::setIndex(w.popupMenu1(), row); // the same row again, from code
    QCOMPARE(variables::mins, minutes);
}

// Reading a file sets both mins and the pop-up. A length the pop-up lists selects its row. A
// length it lacks, 7 here, sets mins but leaves the pop-up where it was, and the next save then
// takes the pop-up's length instead.
void TestSetup::line161AndThePopup() {
    Window1 w;
    QStringList lines = defaultLines();
    const QString path = testenv::home() + QStringLiteral("/line161.kvr");
    writeFile(path, lines);
    // The pop-up is moved off 15 first, so the read is seen to select that row.
    ctl::setIndex(w.popupMenu1(), 0);
    w.ReadSettings(path);
    QCOMPARE(w.popupMenu1()->currentText(), QStringLiteral("15 Mins"));
    QCOMPARE(variables::mins, qint64(15));

    lines[sl::at(sl::mins)] = QStringLiteral("7");
    writeFile(path, lines);
    // Row 12, 90 Mins, stays selected, because 7 minutes is in no row of the pop-up.
    ctl::setIndex(w.popupMenu1(), 12);
    w.ReadSettings(path);
    QCOMPARE(w.popupMenu1()->currentIndex(), 12);
    QCOMPARE(variables::mins, qint64(7));
    // The next save takes the pop-up's minutes.
    const QString out = testenv::home() + QStringLiteral("/after161.kvr");
    w.SaveSettings(out);
    QCOMPARE(variables::mins, qint64(90));
    QCOMPARE(readLines(out).at(sl::at(sl::mins)), QStringLiteral("90"));
    // The save writes every line, 219 in all, not only the changed one.
    QCOMPARE(readLines(out).size(), 219);
}

void TestSetup::popupTakesTheWheelOnceTheUserFocusedIt_data() {
    QTest::addColumn<bool>("byClick");
    QTest::newRow("click") << true;
    QTest::newRow("Tab") << false;
}

void TestSetup::popupTakesTheWheelOnceTheUserFocusedIt() {
    QFETCH(bool, byClick);
    // Sends one wheel notch downward, an angle delta of -120, to the centre of the widget; a combo
    // box that takes it steps to the next row, from 15 to 20 Mins.
    auto turnWheel = [](QWidget* w) {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    };
    Window1* w = Window1::reach();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QComboBox* popup = w->popupMenu1();
    // The window hands its only focusable control the focus as it opens;
    // nothing shows it, so a wheel turned over the window changes nothing.
    QVERIFY(popup->hasFocus());
    turnWheel(popup);
    QCOMPARE(popup->currentText(), QStringLiteral("15 Mins"));
    QCOMPARE(variables::mins, qint64(15));

    // Focus by click opens the list, which is closed again before the wheel turns. The Tab path
    // first clears focus, so that Tab is what gives the focus back.
    if (byClick) {
        QTest::mouseClick(popup, Qt::LeftButton);
        popup->hidePopup();
    } else {
        popup->clearFocus();
        QTest::keyClick(w, Qt::Key_Tab);
    }
    QVERIFY(popup->hasFocus());
    turnWheel(popup);
    QCOMPARE(popup->currentText(), QStringLiteral("20 Mins"));
    QCOMPARE(variables::mins, qint64(20));
}

// A file whose version line is not the program's is refused whole: its small blind of 5 is not
// taken, and smallblind[1] keeps the built-in 25.
void TestSetup::readSettingsRefusesForeignFile() {
    platform::FakeGuard fake;
    Window1 w;
    QStringList lines = defaultLines();
    lines[sl::at(sl::versiontext)] = QStringLiteral("Some Other Program");
    lines[sl::at(sl::smallblind(1))] = QStringLiteral("5");
    const QString path = writeFile(testenv::home() + QStringLiteral("/foreign.kvr"), lines);
    defaultLines();
    w.ReadSettings(path);
    // Exactly one Stop box with this text, trailing space included.
    QCOMPARE(fake->messageTexts(), QStringList{QStringLiteral("Invalid Settings File. ")});
    QCOMPARE(fake->messages[0].icon, platform::Icon::Stop);
    QCOMPARE(variables::smallblind[1], qint64(25));
    QCOMPARE(variables::versiontext, QStringLiteral("1.0 - Kestrova Data File"));
    // A file that cannot be opened at all is passed over in silence.
    w.ReadSettings(testenv::home() + QStringLiteral("/missing.kvr"));
    // A folder is passed over like a missing file, so the message count stays at 1.
    w.ReadSettings(testenv::home()); // a folder
    QCOMPARE(fake->messages.size(), 1);
}

void TestSetup::damagedAutoSaveFileGivesDefaults_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("empty") << "empty";
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("far too large") << "huge";
    // Root can read a file whatever its mode bits, so the unreadable row is added only for other
    // users.
    if (::geteuid() != 0) QTest::newRow("unreadable") << "unreadable";
}

// A damaged auto-save file at start-up: the built-in settings apply, auto-save
// among them, the message names the file, and the next save mends it.
void TestSetup::damagedAutoSaveFileGivesDefaults() {
    QFETCH(QString, kind);
    platform::FakeGuard fake;
    const QString file = defaults::autoSaveFile();
    QDir().mkpath(defaults::dataFolder());
    // Each kind puts something else at the auto-save path. It may be a folder, a FIFO or an empty
    // file, or a line of junk. It may be a sparse file one byte over settingsfile::maxFileBytes
    // that begins like a valid file, so only its size can refuse it. The last kind is a valid file
    // whose mode lets the owner write but not read.
    if (kind == QLatin1String("folder")) QDir().mkpath(file);
    if (kind == QLatin1String("fifo")) testenv::bareFifo(file);
    if (kind == QLatin1String("empty")) writeFile(file, {});
    if (kind == QLatin1String("garbage")) writeFile(file, {QStringLiteral("\x01\x02 junk")});
    if (kind == QLatin1String("huge"))
        testenv::sparseFile(file, settingsfile::maxFileBytes + 1, "1.0 - Kestrova Data File\n0\n");
    if (kind == QLatin1String("unreadable")) {
        writeFile(file, defaultLines());
        QFile(file).setPermissions(QFileDevice::WriteOwner);
    }
    // The reset comes right before start-up, so the values checked below are the ones start-up
    // produced.
    variables::resetToStartValues();

    Window1* w = nullptr;
    {
        // A FIFO with no writer or an oversized file could stall the read, so start-up runs under
        // a Watchdog named for it.
        const testenv::Watchdog dog("the start-up with a damaged auto-save file");
        w = Window1::reach();
    }
    QCOMPARE(fake->messages.size(), 1);
    const QString text = fake->messages[0].text;
    // The box opens like the refusal of a foreign file, and it names the path with native
    // separators.
    QVERIFY2(text.startsWith(QStringLiteral("Invalid Settings File. ")), qPrintable(text));
    QVERIFY2(text.contains(QDir::toNativeSeparators(file)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("built-in settings are used")), qPrintable(text));
    QCOMPARE(fake->messages[0].icon, platform::Icon::Stop);
    QCOMPARE(variables::smallblind[1], qint64(25));
    QCOMPARE(variables::bigblind[26], qint64(400000));
    QCOMPARE(variables::mins, qint64(15));
    QCOMPARE(w->popupMenu1()->currentText(), QStringLiteral("15 Mins"));
    // Auto-save is on in the built-in settings, and the status line says so.
    QCOMPARE(variables::saveallsettings, qint64(1));
    QCOMPARE(w->StaticText10()->text(), QStringLiteral("Auto-Save All Settings Upon Start: On"));

    // The FIFO is removed so the save below writes an ordinary file. The folder case removes the
    // folder and ends without the save check.
    if (kind == QLatin1String("fifo")) QFile::remove(file);
    if (kind == QLatin1String("folder")) {
        QDir(file).removeRecursively();
        return;
    }
    // "Start Tournament" writes a good file over the damaged one.
    w->savedefaults();
    // The file written over the damaged one must read back as a valid settings file of 219 lines.
    QCOMPARE(settingsfile::readCheckingFile(file, nullptr), settingsfile::FileRead::Read);
    QCOMPARE(readLines(file).size(), 219);
}

void TestSetup::doubleclickOnUnopenableFile() {
    platform::FakeGuard fake;
    Window1 w;
    defaultLines();
    // The composed settings before the open. Double-clicking a missing file must leave them as
    // they were and show an error box whose only button is OK.
    const QStringList before = settingsfile::compose();
    w.doubleclick(testenv::home() + QStringLiteral("/missing.kvr"));
    QCOMPARE(fake->messageTexts(), QStringList{QStringLiteral("Error opening file.")});
    QCOMPARE(fake->messages[0].action, QStringLiteral("OK"));
    QCOMPARE(settingsfile::compose(), before);
}

void TestSetup::statusLine_data() {
    QTest::addColumn<qint64>("flag");
    QTest::addColumn<QString>("text");
    QTest::newRow("on") << qint64(1) << "Auto-Save All Settings Upon Start: On";
    QTest::newRow("off") << qint64(0) << "Auto-Save All Settings Upon Start: Off";
    // Only 1 counts as on; a 2 shows Off, like 0.
    QTest::newRow("any other value") << qint64(2) << "Auto-Save All Settings Upon Start: Off";
}

void TestSetup::statusLine() {
    QFETCH(qint64, flag);
    QFETCH(QString, text);
    QStringList lines = defaultLines();
    lines[sl::at(sl::saveallsettings)] = QString::number(flag);
    writeFile(defaults::autoSaveFile(), lines);
    Window1* w = Window1::reach();
    QCOMPARE(variables::saveallsettings, flag);
    QCOMPARE(w->StaticText10()->text(), text);
    // Reading settings later leaves the line as it is.
    lines[sl::at(sl::saveallsettings)] = flag == 1 ? QStringLiteral("0") : QStringLiteral("1");
    const QString doc = writeFile(testenv::home() + QStringLiteral("/flip.kvr"), lines);
    w->ReadSettings(doc);
    w->doubleclick(doc);
    w->setupdefaults();
    QCOMPARE(w->StaticText10()->text(), text);
}

void TestSetup::openReloadsCustomSounds_data() {
    QTest::addColumn<qint64>("level");
    QTest::addColumn<QString>("levelPath"); // %wav: an existing sound; %dir: the sounds folder
    QTest::addColumn<qint64>("brk");
    QTest::addColumn<QString>("breakPath");
    QTest::addColumn<qint64>("levelAfter");
    QTest::addColumn<qint64>("breakAfter");
    QTest::addColumn<bool>("message");
    QTest::addColumn<int>("loads");
    // Columns are given in this order. First come the level and break audio settings with the
    // paths written for them. Next come the settings expected after start-up, whether the
    // not-found box appears, and how many sounds the fake loaded. In both rows with a box, both
    // settings come back as 0, even the one whose file exists. A deleted file in an existing
    // folder resets only its own setting, without a box.
    QTest::newRow("both present") << qint64(2) << "%wav" << qint64(2) << "%wav" << qint64(2)
                                  << qint64(2) << false << 2;
    QTest::newRow("level file deleted, break present")
        << qint64(2) << "%dir/deleted.wav" << qint64(2) << "%wav" << qint64(0) << qint64(2) << false
        << 1;
    QTest::newRow("level path leads nowhere") << qint64(2) << "no/folder/level.wav" << qint64(2)
                                              << "%wav" << qint64(0) << qint64(0) << true << 0;
    QTest::newRow("break path leads nowhere")
        << qint64(2) << "%wav" << qint64(2) << "" << qint64(0) << qint64(0) << true << 1;
    QTest::newRow("none and built-in touch nothing")
        << qint64(1) << "%wav" << qint64(0) << "%wav" << qint64(1) << qint64(0) << false << 0;
}

void TestSetup::openReloadsCustomSounds() {
    QFETCH(qint64, level);
    QFETCH(QString, levelPath);
    QFETCH(qint64, brk);
    QFETCH(QString, breakPath);
    QFETCH(qint64, levelAfter);
    QFETCH(qint64, breakAfter);
    QFETCH(bool, message);
    QFETCH(int, loads);
    platform::FakeGuard fake;
    const QString dir = testenv::freshDir(QStringLiteral("alerts"));
    // The resource gong.wav is copied to a real file that both paths can point to.
    QVERIFY(QFile::copy(QStringLiteral(":/res/gong.wav"), dir + QStringLiteral("/alert.wav")));
    // The placeholders in both paths are replaced before the paths go into the file.
    for (QString* p : {&levelPath, &breakPath}) {
        p->replace(QStringLiteral("%wav"), dir + QStringLiteral("/alert.wav"));
        p->replace(QStringLiteral("%dir"), dir);
    }
    QStringList lines = defaultLines();
    lines[sl::at(sl::audiosetting)] = QString::number(level);
    lines[sl::at(sl::sndabs)] = levelPath;
    lines[sl::at(sl::audiosetting2)] = QString::number(brk);
    lines[sl::at(sl::sndabs2)] = breakPath;
    writeFile(defaults::autoSaveFile(), lines);
    variables::resetToStartValues();

    Window1::reach();
    QCOMPARE(variables::audiosetting, levelAfter);
    QCOMPARE(variables::audiosetting2, breakAfter);
    QCOMPARE(fake->loaded.size(), loads);
    if (message) {
        QCOMPARE(fake->messageTexts(),
                 QStringList{QStringLiteral("Your custom audio file could not be found")});
        QCOMPARE(fake->messages[0].icon, platform::Icon::Stop);
    } else {
        QVERIFY(fake->messages.isEmpty());
    }
    // A custom setting kept at 2 must leave its sound loaded in tune or tune2.
    if (levelAfter == 2) QVERIFY(variables::tune);
    if (breakAfter == 2) QVERIFY(variables::tune2);
}

void TestSetup::startTournamentSavesFirst() {
    platform::FakeGuard fake;
    Window1* w = Window1::reach();
    // Values changed after the window opened must be the ones saved, and the ones copied into the
    // starting values.
    variables::nplayers = 42;
    variables::ntotalprize = 420;
    variables::ntotalchips = 84000;
    // Row 6 is 30 Mins, which must then appear on the saved mins line.
    ctl::setIndex(w->popupMenu1(), 6);
    removeDataFolder(); // gone since the window opened: created again
    QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("start")), Qt::LeftButton);
    QVERIFY(variables::gameon);
    QVERIFY(!w->isVisible());
    QVERIFY(Window1::isOpen()); // hidden, not closed
    QCOMPARE(variables::startingplayers, qint64(42));
    QCOMPARE(variables::startingprizepool, qint64(420));
    QCOMPARE(variables::startingchips, qint64(84000));
    const QStringList saved = readLines(defaults::autoSaveFile());
    QCOMPARE(saved.size(), 219);
    QCOMPARE(saved.at(sl::at(sl::nplayers)), QStringLiteral("42"));
    QCOMPARE(saved.at(sl::at(sl::mins)), QStringLiteral("30"));
    QVERIFY(fake->messages.isEmpty());
}

void TestSetup::hiddenSetupGivesBackItsBuffer() {
    platform::FakeGuard fake;
    Window1* w = Window1::reach();
    w->show();
    // The picture of the shown window before the tournament, compared with the one after.
    const QImage before = shownPicture(w);
    QCOMPARE(before.size(), w->size());
    w->start_Action();
    QVERIFY(!w->isVisible());
    // While hidden, the backing store has shrunk to at most one pixel, for example 1 x 1 or 0 x 0.
    QVERIFY(w->backingStore()->size().width() * w->backingStore()->size().height() <= 1);
    // Shown again after the tournament: painted whole at its size.
    windows::clockClosed();
    QVERIFY(w->isVisible());
    QCOMPARE(shownPicture(w), before);
}

void TestSetup::startTournamentWithoutAutoSave() {
    Window1* w = Window1::reach();
    // The file is removed first, so that its absence afterwards proves start did not write it.
    QFile::remove(defaults::autoSaveFile());
    variables::saveallsettings = 0;
    w->start_Action();
    QVERIFY(variables::gameon);
    QVERIFY(!QFile::exists(defaults::autoSaveFile()));
}

void TestSetup::startTournamentWhenSaveFails() {
    platform::FakeGuard fake;
    Window1* w = Window1::reach();
    // Something that is not a folder stands where the data folder belongs.
    removeDataFolder();
    // An empty ordinary file named like the data folder stops the folder from being created, so
    // the auto-save cannot be written.
    QFile blocker(defaults::dataFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    w->start_Action();
    QVERIFY(!variables::gameon);
    QVERIFY(w->isVisible());
    QCOMPARE(fake->messages.size(), 1);
    QCOMPARE(fake->messages[0].icon, platform::Icon::Stop);
    QVERIFY(fake->messages[0].text.contains(QStringLiteral("could not be saved")));
    QVERIFY2(fake->messages[0].text.endsWith(
                 QStringLiteral(" A tournament can start without saving its settings: turn off "
                                "\"Save All Settings When Tournament Starts\" in the window "
                                "\"Kestrova Prefs\" (File menu, \"Preferences...\"), then press "
                                "\"Start Tournament\" again.")),
             qPrintable(fake->messages[0].text));
    // startingplayers stays 0, because no part of the start went ahead.
    QCOMPARE(variables::startingplayers, qint64(0));
    // Doing as the box says starts the tournament.
    MenuBar1::shared()->dispatch("FilePreferences", w);
    QVERIFY(prefs::current());
    QCOMPARE(prefs::current()->windowTitle(), QStringLiteral("Kestrova Prefs"));
    auto* box = prefs::current()->findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
    QCOMPARE(box->text(), QStringLiteral("Save All Settings When Tournament Starts"));
    QVERIFY(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QVERIFY(!box->isChecked());
    QTest::mouseClick(prefs::current()->findChild<QWidget*>(QStringLiteral("PushButton1")),
                      Qt::LeftButton);
    QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("start")), Qt::LeftButton);
    QVERIFY(variables::gameon);
    // Still one message: the second start, with auto-save off, raises none.
    QCOMPARE(fake->messages.size(), 1);
    QFile::remove(defaults::dataFolder());
}

void TestSetup::startBoxGivesTheSystemsReasonAsASentence_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // as the box gives it
    // As a full disk does, the system takes no byte and gives a reason with
    // no full stop; here a limit on file sizes makes it do so.
    QTest::newRow("a write the system refuses") << "size limit"
                                                << "File too large.";
    // The save file's own text for this names the path a second time.
    QTest::newRow("a read-only auto-save file, as an ordinary user")
        << "read-only"
        << "Its permissions do not let it be written.";
}

// The box a refused auto-save brings up names the file once, then gives the
// reason and the way on as sentences of their own.
void TestSetup::startBoxGivesTheSystemsReasonAsASentence() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // A data folder an ordinary user can reach, write into, and read the
    // auto-save file of.
    const testenv::OrdinaryUserDataHome base;
    QVERIFY(base.isValid());
    const QString file = base.path() + QStringLiteral("/Kestrova/allsettings.config");
    // The test's data home must be where defaults::autoSaveFile looks; otherwise start would write
    // somewhere else.
    QCOMPARE(defaults::autoSaveFile(), file);
    const QByteArray old = fixtures::joined(defaultLines());
    testenv::writeFile(file, old);
    ::chmod(QFile::encodeName(QFileInfo(file).path()).constData(), 0777);
    ::chmod(QFile::encodeName(file).constData(), kind == QLatin1String("read-only") ? 0444 : 0666);
    platform::FakeGuard fake;
    Window1* w = Window1::reach();
    QCOMPARE(fake->messageTexts(), QStringList());
    variables::welcometext = QStringLiteral("Not saved");
    QWidget* start = w->findChild<QWidget*>(QStringLiteral("start"));

    QString shown;
    if (kind == QLatin1String("size limit")) {
        // The file-size limit is set to 0 so the system refuses to write a byte. SIGXFSZ, which by
        // default ends the process, is ignored so the write fails with the EFBIG error, "File too
        // large", instead.
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit none = saved;
        none.rlim_cur = 0;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &none), 0);
        QTest::mouseClick(start, Qt::LeftButton);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldSignal);
        QCOMPARE(fake->messages.size(), 1);
        shown = fake->messages[0].text;
        QVERIFY(!variables::gameon);
    } else {
        // The box's text comes back through a pipe; 1 when no tournament
        // started.
        int fds[2];
        QCOMPARE(::pipe(fds), 0);
        // The click runs as an ordinary user, for whom the read-only mode holds. Its message texts
        // come back through the pipe, joined by '|', and 3 marks a short write.
        const int answer = testenv::asOrdinaryUser([&] {
            QTest::mouseClick(start, Qt::LeftButton);
            const QByteArray text = fake->messageTexts().join(QLatin1Char('|')).toUtf8();
            if (::write(fds[1], text.constData(), size_t(text.size())) != text.size()) return 3;
            return variables::gameon ? 2 : 1;
        });
        ::close(fds[1]);
        QByteArray text;
        char buffer[4096];
        for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, qsizetype(n));
        ::close(fds[0]);
        // 1 means the box came up and no tournament started.
        QCOMPARE(answer, 1);
        shown = QString::fromUtf8(text);
    }
    // The box names the file once, in quotes, then gives the reason from the data row as a
    // sentence, then the way on. For example, the size-limit row gives ": File too large. A
    // tournament can start...".
    QCOMPARE(shown,
             QStringLiteral("The settings could not be saved to \"%1\": %2 A tournament can start "
                            "without saving its settings: turn off \"Save All Settings When "
                            "Tournament Starts\" in the window \"Kestrova Prefs\" (File menu, "
                            "\"Preferences...\"), then press \"Start Tournament\" again.")
                 .arg(file, reason));
    QVERIFY(w->isVisible());
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The refused save left the old bytes in place and put nothing beside them: the folder holds
    // only allsettings.config.
    QCOMPARE(f.readAll(), old);
    QCOMPARE(QDir(QFileInfo(file).path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"allsettings.config"});
}

void TestSetup::openAndSaveSettingsCommands() {
    platform::FakeGuard fake;
    Window1* w = Window1::reach();
    MenuBar1* bar = MenuBar1::shared();
    const QString doc = testenv::home() + QStringLiteral("/friday.kvr");
    QFile::remove(doc);

    // Cancelled dialogs change nothing.
    const QStringList before = settingsfile::compose();
    QVERIFY(!bar->dispatch("FileSaveAllSettings", w));
    QVERIFY(!bar->dispatch("FileLoadAllSettings", w));
    QCOMPARE(settingsfile::compose(), before);
    QVERIFY(!QFile::exists(doc));
    // One save request is recorded, proposing the name "saved" with the .kvr filter, and the open
    // dialog uses the same filter.
    QCOMPARE(fake->saveRequests.size(), 1);
    QCOMPARE(fake->saveRequests[0].first, QStringLiteral("saved"));
    QCOMPARE(fake->saveRequests[0].second.text(), QStringLiteral("Kestrova (*.kvr)"));
    QCOMPARE(fake->openFilters[0].text(), QStringLiteral("Kestrova (*.kvr)"));

    variables::welcometext = QStringLiteral("Friday Night");
    variables::smallblind[26] = 123456;
    // Row 12, 90 Mins, is set before the save, so it is in the file.
    ctl::setIndex(w->popupMenu1(), 12);
    fake->saveAnswers.enqueue(doc);
    bar->dispatch("FileSaveAllSettings", w);
    QCOMPARE(readLines(doc).size(), 219);
    const QStringList saved = settingsfile::compose();

    defaultLines();
    // The pop-up is moved to row 0, so the load is seen to bring back 90 Mins.
    ctl::setIndex(w->popupMenu1(), 0);
    fake->openAnswers.enqueue(doc);
    bar->dispatch("FileLoadAllSettings", w);
    QCOMPARE(settingsfile::compose(), saved);
    QCOMPARE(w->popupMenu1()->currentText(), QStringLiteral("90 Mins"));
    QVERIFY(fake->messages.isEmpty());

    // A save that cannot be written is reported, not passed over.
    fake->saveAnswers.enqueue(testenv::home() + QStringLiteral("/no/folder/x.kvr"));
    bar->dispatch("FileSaveAllSettings", w);
    QCOMPARE(fake->messages.size(), 1);
    QCOMPARE(fake->messages[0].icon, platform::Icon::Stop);
}

void TestSetup::saveRefusesWhatIsNoOrdinaryFile_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message"); // SAVE: the name saved to; DIR: the test's folder
    QTest::newRow("Start, auto-save a link to a FIFO")
        << "start"
        << "link to fifo"
        << "The settings could not be saved to \"SAVE\": It is a link to \"DIR/pipe\", a FIFO, "
           "not an ordinary file; both are left as they are. A tournament can start without saving "
           "its settings: turn off "
           "\"Save All Settings When Tournament Starts\" in the window \"Kestrova Prefs\" (File "
           "menu, \"Preferences...\"), then press \"Start Tournament\" again.";
    QTest::newRow("Start, auto-save a link to nothing")
        << "start"
        << "dangling"
        << "The settings could not be saved to \"SAVE\": It is a link to \"DIR/nothing\", which "
           "does not exist; the link is left as it is. A tournament can start without saving its "
           "settings: turn off "
           "\"Save All Settings When Tournament Starts\" in the window \"Kestrova Prefs\" (File "
           "menu, \"Preferences...\"), then press \"Start Tournament\" again.";
    QTest::newRow("Save As onto a socket")
        << "save as"
        << "socket"
        << "The settings could not be saved to \"SAVE\": It is a socket, not an ordinary file, "
           "and is left as it is.";
    QTest::newRow("Save As onto a link to a folder")
        << "save as"
        << "link to folder"
        << "The settings could not be saved to \"SAVE\": It is a link to \"DIR/folder\", a "
           "folder, not an ordinary file; both are left as they are.";
}

// Through the real writer: what stands at the name is named in the box,
// left as it was, and a refused auto-save starts no tournament.
void TestSetup::saveRefusesWhatIsNoOrdinaryFile() {
    QFETCH(QString, command);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    platform::FakeGuard fake;
    Window1* w = Window1::reach();
    w->show();
    QVERIFY(fake->messages.isEmpty());
    const QString dir = testenv::freshDir(QStringLiteral("inthewayofsave"));
    // Start is tested on the auto-save file, Save As on a name in the fresh folder; SAVE and DIR
    // in the expected text are then filled in.
    const QString save = command == QLatin1String("start") ? defaults::autoSaveFile()
                                                           : dir + QStringLiteral("/friday.kvr");
    message.replace(QStringLiteral("SAVE"), save).replace(QStringLiteral("DIR"), dir);
    testenv::bareFifo(dir + QStringLiteral("/pipe"));
    QVERIFY(QDir().mkpath(dir + QStringLiteral("/folder")));
    int socket = -1;
    // The scope guard closes the listening socket on every way out of the case, including a failed
    // check.
    const auto closeSocket = qScopeGuard([&socket] {
        if (socket >= 0) ::close(socket);
    });
    QString target; // where the link leads
    if (kind == QLatin1String("link to fifo")) target = dir + QStringLiteral("/pipe");
    if (kind == QLatin1String("dangling")) target = dir + QStringLiteral("/nothing");
    if (kind == QLatin1String("link to folder")) target = dir + QStringLiteral("/folder");
    if (kind == QLatin1String("socket")) {
        // A socket file is created at the save name; each other kind replaces the name with a link
        // to its target.
        socket = unixsocket::listener(save, 1);
        QVERIFY(socket >= 0);
    } else {
        QFile::remove(save);
        QVERIFY(QFile::link(target, save));
    }
    // stat follows links, so it fails only for the dangling link.
    const bool leadsSomewhere = kind != QLatin1String("dangling");
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(save).constData(), &before) == 0, leadsSomewhere);

    const testenv::Watchdog dog("a refused save");
    if (command == QLatin1String("start")) {
        QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("start")), Qt::LeftButton);
        QVERIFY(!variables::gameon);
        QVERIFY(w->isVisible());
    } else {
        fake->saveAnswers.enqueue(save);
        MenuBar1::shared()->dispatch("FileSaveAllSettings", w);
    }
    QCOMPARE(fake->messageTexts(), QStringList{message});
    QCOMPARE(fake->messages[0].icon, platform::Icon::Stop);

    // Type for type, link for link.
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(save).constData(), &after) == 0, leadsSomewhere);
    // After the refused save the name is still the same kind of thing, with the same inode. It is
    // still a link to the same target, which is empty for the socket. The dangling link's target
    // was not created, and nothing was written into the linked folder.
    QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(QFileInfo(save).symLinkTarget(), target);
    QVERIFY(!QFile::exists(dir + QStringLiteral("/nothing")));
    QCOMPARE(QDir(dir + QStringLiteral("/folder"))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
    // Removes the link or the socket file; the socket itself is closed by the scope guard.
    QFile::remove(save);
}

void TestSetup::savesLandWhereTheirLinksLead_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("decoy"); // a file where the link's text leads from the folder's name
    QTest::newRow("Start, nothing at the named place") << "start" << false;
    QTest::newRow("Start, a file at the named place") << "start" << true;
    QTest::newRow("Save As, nothing at the named place") << "save as" << false;
    QTest::newRow("Save As, a file at the named place") << "save as" << true;
}

// The folder of the settings is kept elsewhere and reached through a link,
// and the settings file in it is a relative link up and across
// ("../shared/..."). The save writes the file that a read of the name opens,
// the links are followed as the system follows them; the place the text
// would name from the folder's link is left as it was.
void TestSetup::savesLandWhereTheirLinksLead() {
    QFETCH(QString, command);
    QFETCH(bool, decoy);
    platform::FakeGuard fake;
    Window1* w = Window1::reach();
    w->show();
    const bool start = command == QLatin1String("start");
    // The canonical path keeps the link targets comparable when the temporary folder itself lies
    // behind a link.
    const QString dir =
        QFileInfo(testenv::freshDir(QStringLiteral("linkedsave"))).canonicalFilePath();
    const QString named = start ? defaults::dataFolder() : dir + QStringLiteral("/documents");
    const QString real = dir + QStringLiteral("/kept/kestrova");
    const QString name =
        start ? QStringLiteral("allsettings.config") : QStringLiteral("friday.kvr");
    const QString file = named + QLatin1Char('/') + name;
    const QString target = dir + QStringLiteral("/kept/shared/") + name;
    // This is where the text "../shared/<name>" would lead if it were read from the folder link's
    // own place. For Save As, DIR/documents gives DIR/shared/friday.kvr, while the system resolves
    // the text from DIR/kept/kestrova to DIR/kept/shared/friday.kvr.
    const QString textPlace = QFileInfo(named).absolutePath() + QStringLiteral("/shared/") + name;
    // On every exit: removes the folder link, any decoy and its folder, then the whole test
    // folder.
    const auto tidy = qScopeGuard([&] {
        QFile::remove(named); // the link itself
        QFile::remove(textPlace);
        QDir().rmdir(QFileInfo(textPlace).path());
        QDir(dir).removeRecursively();
    });
    QVERIFY(QDir().mkpath(real));
    // The folder is cleared, so the link can take its name.
    removeDataFolder(); // the one the window made
    QVERIFY(QFile::link(real, named));
    QVERIFY(QFile::link(QStringLiteral("../shared/") + name, real + QLatin1Char('/') + name));
    // The target starts as an old two-line file that the save must replace.
    testenv::writeFile(target, "1.0 - Kestrova Data File\nold\n");
    if (decoy) testenv::writeFile(textPlace, "not the settings\n");

    variables::welcometext = QStringLiteral("Friday Deepstack");
    if (start) {
        QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("start")), Qt::LeftButton);
        QVERIFY(variables::gameon);
    } else {
        fake->saveAnswers.enqueue(file);
        MenuBar1::shared()->dispatch("FileSaveAllSettings", w);
    }
    QCOMPARE(fake->messageTexts(), QStringList());
    // The save wrote through both links and left them as links.
    QVERIFY(QFileInfo(named).isSymLink());
    QVERIFY(QFileInfo(file).isSymLink());
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The saved welcome text sits on its own line, at the line index that settingsline gives it.
    QCOMPARE(saved.readAll().split('\n').value(settingsline::at(settingsline::welcometext)),
             QByteArray("Friday Deepstack"));
    if (decoy) {
        QFile other(textPlace);
        QVERIFY(other.open(QIODevice::ReadOnly));
        QCOMPARE(other.readAll(), QByteArray("not the settings\n"));
    } else {
        QVERIFY(!QFileInfo::exists(textPlace));
    }
    // The name reads back what was saved.
    variables::welcometext = QStringLiteral("Changed since");
    // For Start, ending the tournament reads the auto-save file back; for Save As, the file is
    // read by its name.
    if (start)
        windows::endTournament(windows::Ending::Exit);
    else
        w->ReadSettings(file);
    QCOMPARE(variables::welcometext, QStringLiteral("Friday Deepstack"));
}

// Start, change a setting during the tournament, end: the settings of the
// start come back from the auto-save file.
void TestSetup::tournamentEndRestoresStartSettings() {
    Window1* w = Window1::reach();
    variables::welcometext = QStringLiteral("At the start");
    // Row 5 is 25 Mins, the length that must come back after the end.
    ctl::setIndex(w->popupMenu1(), 5);
    w->start_Action();
    variables::welcometext = QStringLiteral("Changed while running");
    variables::mins = 60;
    // What every ending does.
    variables::gameon = false;
    // setupdefaults brings back the settings saved at start, overwriting the changes made while
    // running.
    w->setupdefaults();
    w->show();
    QCOMPARE(variables::welcometext, QStringLiteral("At the start"));
    QCOMPARE(variables::mins, qint64(25));
    QCOMPARE(w->popupMenu1()->currentText(), QStringLiteral("25 Mins"));
}

void TestSetup::menuCommandsAndActivation() {
    Window1* w = Window1::reach();
    // FilePreferences opens prefs even though dispatch returns false here.
    QVERIFY(!MenuBar1::shared()->dispatch("FilePreferences", w));
    QVERIFY(prefs::isOpen());
    for (const char* name : {"FileLoadAllSettings", "FileSaveAllSettings", "AppleAbout",
                             "FilePreferences", "FileQuit", "Instructions"})
        QVERIFY(MenuBar1::shared()->hasHandler(w, QLatin1String(name)));
    // The setup window has no handler for EditCopy.
    QVERIFY(!MenuBar1::shared()->hasHandler(w, QStringLiteral("EditCopy")));
    delete prefs::current();

    // With the bar hidden, activating the window must show it again.
    w->menuBar()->hide();
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    QVERIFY(w->menuBar()->isVisibleTo(w));
}

void TestSetup::quitIsRefusedWhileClockIsOpen() {
    Window1* w = Window1::reach();
    RefusingWindow::reach();
    // The quit is refused while RefusingWindow is open; every window stays open, and the setup
    // window is still shown.
    w->_FileQuit_Action();
    QVERIFY(Window1::isOpen());
    QVERIFY(RefusingWindow::isOpen());
    QVERIFY(w->isVisible());
}

void TestSetup::closingSetupWindowQuits() {
    Window1* w = Window1::reach();
    prefs::reach();
    // Closing the setup window asks the application to quit, which closes prefs as well.
    w->close();
    QVERIFY(!Window1::isOpen());
    QVERIFY(!prefs::isOpen()); // the quit closed the other windows too
}

namespace {
// The window each step button must open, and nothing else.
struct StepWindow {
    const char* button;
    bool (*open)();
    QWidget* (*current)();
};
template <class W> QWidget* currentOf() {
    return W::current();
}
// The same button order as kSteps; each row pairs a button with the isOpen and current of the
// window it must open.
const StepWindow kStepWindows[] = {
    {"PushButton1", &custominput::isOpen, &currentOf<custominput>},
    {"PushButton2", &configwindow::isOpen, &currentOf<configwindow>},
    {"PushButton3", &audio::isOpen, &currentOf<audio>},
    {"PushButton4", &breaks::isOpen, &currentOf<breaks>},
    {"PushButton5", &textncolors::isOpen, &currentOf<textncolors>},
    {"PushButton6", &tablelayout::isOpen, &currentOf<tablelayout>},
};
} // namespace

void TestSetup::stepButtonsOpenTheirWindows_data() {
    QTest::addColumn<int>("step");
    for (int i = 0; i < int(std::size(kStepWindows)); ++i)
        QTest::newRow(kStepWindows[i].button) << i;
}

void TestSetup::stepButtonsOpenTheirWindows() {
    QFETCH(int, step);
    platform::FakeGuard fake;
    Window1* w = Window1::reach();
    QTest::mouseClick(w->findChild<QWidget*>(QLatin1String(kStepWindows[step].button)),
                      Qt::LeftButton);
    // After one click only the matching window is open; every other isOpen must be false.
    for (int i = 0; i < int(std::size(kStepWindows)); ++i)
        QCOMPARE(kStepWindows[i].open(), i == step);
    QWidget* opened = kStepWindows[step].current();
    QVERIFY(opened->isVisible());
    opened->close();
    // Runs the pending deferred deletions, so a window that deletes itself after close is gone
    // before current() is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete kStepWindows[step].current(); // one that only hides on close
}

KESTROVA_TEST_MAIN(TestSetup)
#include "tst_setup.moc"
