/*
 * Tests the audio alerts window and the sound loading behind it, mostly against a fake platform
 * that records loads, plays, file dialogs and screen size and answers file dialogs from a queue.
 * Each test starts from the start values in init and ends in cleanup, which closes the windows,
 * flushes deferred deletes, drops both sounds and deletes the fake's guard. Two alerts run side by
 * side: the level alert uses audiosetting, playaudio, tune, sndabs, radioButton1, choose, dirtext
 * and test, and the break alert uses the same names with a 2. Many data rows cover both alerts
 * through a breakGroup column that binds references to one alert's variables. A few tests use the
 * real Qt platform with a watchdog, and main also serves as the child program that
 * quitAfterAlertsExitsCleanly starts.
 */
#include "app/builtin.h"
#include "app/windows.h"
#include "appearance/audio.h"
#include "clock/timerwindow.h"
#include "fakeplatform.h"
#include "platform/platform.h"
#include "settings/settingsfile.h"
#include "setup/Window1.h"
#include "state/variables.h"
#include "testenv.h"
#include "watchdog.h"
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <memory>

namespace {

// Joins the compile-time data folder with the sounds subfolder, so fixture("tone.wav") gives
// "<data>/sounds/tone.wav".
QString fixture(const QString& name) {
    return QStringLiteral(KESTROVA_TEST_DATA "/sounds/") + name;
}

// The resource path of the built-in gong; with the builtin folder at ":/res/" this is the path the
// fake records for every load and play of the gong.
QString gong() {
    return QStringLiteral(":/res/gong.wav");
}

// A FIFO in a fresh folder with no writer: opening it for reading would
// wait for ever; a watchdog around the calls turns that into a failure.
QString makeFifo(const QString& dirName) {
    // The name ends in .mp3, so a check by extension alone would take the pipe for a sound.
    return testenv::bareFifo(testenv::freshDir(dirName) + QStringLiteral("/pipe.mp3"));
}

// Finds a child by object name, cast to B; a missing control aborts the whole test binary through
// qFatal rather than failing only one test.
template <class B> B* button(QWidget* w, const char* name) {
    B* b = w->findChild<B*>(QString::fromLatin1(name));
    if (!b) qFatal("no control named %s", name);
    return b;
}

// A press of the control found by its name, as the director makes it.
void press(QWidget* w, const char* name) {
    // QTest::mouseClick with no position clicks the control's centre.
    QTest::mouseClick(button<QAbstractButton>(w, name), Qt::LeftButton);
}

// A click on the round mark, which takes it wherever the caption ends.
void clickRadio(QAbstractButton* b) {
    // For a button 20 pixels high the click lands at (8, 10), left of any caption text.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

void flushDeletes() {
    // Delivers pending deleteLater events now; okStoresNothingFurther needs this before
    // audio::current() can read null after OK.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Each private slot is one test run by QTest::qExec in main; a slot ending in _data fills the rows
// that its namesake reads with QFETCH.
class TestAudio : public QObject {
    Q_OBJECT
    platform::FakeGuard* guard = nullptr;
    // Points into the object the guard owns, so it is valid only between init and cleanup.
    platform::FakePlatform* fake = nullptr;

    // The window as the director opens it, from the settings as they stand.
    audio* open() { return audio::reach(); }

  private slots:
    void init();
    void cleanup();

    void formatCheck_data();
    void formatCheck();
    void customAndBuiltInSoundsLoadAlike();

    void states_data();
    void states();
    void noneKeepsTheLoadedSound();
    void cancelAndNotASoundAlike_data();
    void cancelAndNotASoundAlike();
    void chosenFileSetsLabelTooltipAndPath_data();
    void chosenFileSetsLabelTooltipAndPath();
    void eachTestButtonReadsItsOwnAlert();
    void freshInstallTestPlaysTheGong();
    void outOfRangeCodeSelectsNothing_data();
    void outOfRangeCodeSelectsNothing();
    void openingShowsStoredChoice_data();
    void openingShowsStoredChoice();
    void placement_data();
    void placement();
    void okStoresNothingFurther();
    void form();
    void setupStepReachesTheOneWindow();

    void storedFifoPathNeverBlocks();
    void realPlayerTakesPlaysOneAfterAnother_data();
    void realPlayerTakesPlaysOneAfterAnother();
    void quitAfterAlertsExitsCleanly_data();
    void quitAfterAlertsExitsCleanly();

    void testButtonsPlayTheChosenSoundOfASwappedFile_data();
    void testButtonsPlayTheChosenSoundOfASwappedFile();
    void pathTooltipShowsTheNameAsTyped_data();
    void pathTooltipShowsTheNameAsTyped();
    void levelAndBreakKeepTheirOwnChoice_data();
    void levelAndBreakKeepTheirOwnChoice();
};

// The guard is created before the builtin folder is set, so that the gong load which follows goes
// through this test's fake.
void TestAudio::init() {
    variables::resetToStartValues();
    guard = new platform::FakeGuard;
    fake = &**guard;
    builtin::setFolder(QStringLiteral(":/res/")); // the gong is loaded anew for this fake
}

// The audio window closes first, and tune and tune2 are reset before the guard is deleted, so no
// sound held in these variables outlives the fake that loaded it.
void TestAudio::cleanup() {
    if (audio::current()) audio::current()->close();
    if (timerwindow::current()) {
        variables::gameon = false;
        timerwindow::current()->close();
    }
    flushDeletes();
    variables::tune.reset();
    variables::tune2.reset();
    // Restores the resource folder, which freshInstallTestPlaysTheGong points at an empty folder.
    builtin::setFolder(QStringLiteral(":/res/"));
    delete guard;
    guard = nullptr;
    fake = nullptr;
}

// Rows with sound false but looksLikeOne true show that the quick look accepts a sound's first
// bytes while the full decode turns the file down.
void TestAudio::formatCheck_data() {
    QTest::addColumn<QString>("path"); // "%fifo", "%dir", "%empty", "%renamed" are made here
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("looksLikeOne"); // the test platform's quick look agrees
    QTest::newRow("wav") << fixture("tone.wav") << true << true;
    QTest::newRow("ogg") << fixture("tone.ogg") << true << true;
    QTest::newRow("flac") << fixture("tone.flac") << true << true;
    QTest::newRow("mp3 with id3") << fixture("tone.mp3") << true << true;
    QTest::newRow("bare mp3 frames") << fixture("bare.mp3") << true << true;
    QTest::newRow("built-in gong") << gong() << true << true;
    QTest::newRow("ogg named .txt") << "%renamed" << true << true;
    // A sound's first bytes with no audio behind them.
    QTest::newRow("wav header, then junk") << fixture("header-junk.wav") << false << true;
    QTest::newRow("bare id3 tag") << fixture("id3-only.mp3") << false << true;
    QTest::newRow("wav without samples") << fixture("no-samples.wav") << false << true;
    QTest::newRow("text named .mp3") << fixture("text.mp3") << false << false;
    QTest::newRow("empty file") << "%empty" << false << false;
    QTest::newRow("missing") << fixture("nothing.wav") << false << false;
    QTest::newRow("folder") << "%dir" << false << false;
    QTest::newRow("fifo") << "%fifo" << false << false;
    QTest::newRow("device") << "/dev/zero" << false << false;
}

// The placeholder paths are replaced by real objects made in fresh folders, then three checks must
// each agree with the row: the decode decision, the real platform's load and the quick look.
void TestAudio::formatCheck() {
    QFETCH(QString, path);
    QFETCH(bool, sound);
    QFETCH(bool, looksLikeOne);
    // A fresh folder for each row, so a file made by an earlier row never leaks into this one.
    const QString dir = testenv::freshDir(QStringLiteral("formats"));
    if (path == "%fifo") {
        path = makeFifo(QStringLiteral("formats-fifo"));
    } else if (path == "%dir") {
        path = dir;
    } else if (path == "%empty") {
        path = dir + "/empty.wav";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (path == "%renamed") {
        path = dir + "/notes.txt";
        // Ogg content under a .txt name, so only a check by content can call it a sound.
        QVERIFY(QFile::copy(fixture("tone.ogg"), path));
    }
    // The watchdog lives to the end of the function, so it also covers the real platform's load
    // below.
    const testenv::Watchdog dog("the decision whether a file is a sound");
    QCOMPARE(platform::decodesToSound(path), sound);
    // The program's platform loads by the same answer.
    auto real = platform::makeQtPlatform();
    // loadSound yields a SoundRef; its truth value tells whether anything was loaded.
    QCOMPARE(bool(real->loadSound(path)), sound);
    QCOMPARE(platform::looksLikeSound(path), looksLikeOne);
}

// Both kinds of load go through the same fake loader, which records their paths in call order.
void TestAudio::customAndBuiltInSoundsLoadAlike() {
    platform::loadCustomSound(fixture("tone.mp3"));
    builtin::_x_gong();
    QCOMPARE(fake->loaded, (QStringList{fixture("tone.mp3"), gong()}));
}

// Each row clicks member to of a group whose stored code is from; chooseOn is true only for Custom
// (2), and gongLoaded is true where opening with code 0 or choosing the built-in sound leaves the
// gong in the variable.
void TestAudio::states_data() {
    QTest::addColumn<bool>("breakGroup");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("chooseOn");
    QTest::addColumn<bool>("gongLoaded"); // otherwise the custom sound stays loaded
    for (bool brk : {false, true}) {
        const char* g = brk ? "break: " : "level: ";
        QTest::newRow(QByteArray(g) + "custom -> built-in")
            << brk << qint64(2) << 0 << true << false << true;
        QTest::newRow(QByteArray(g) + "custom -> none")
            << brk << qint64(2) << 1 << false << false << false;
        QTest::newRow(QByteArray(g) + "none -> custom")
            << brk << qint64(1) << 2 << true << true << false;
        QTest::newRow(QByteArray(g) + "built-in -> custom")
            << brk << qint64(0) << 2 << true << true << true;
        QTest::newRow(QByteArray(g) + "built-in -> none")
            << brk << qint64(0) << 1 << false << false << true;
    }
}

// One body serves both alerts: the four references below are bound to the chosen group's variables
// before anything else runs.
void TestAudio::states() {
    QFETCH(bool, breakGroup);
    QFETCH(qint64, from);
    QFETCH(int, to);
    QFETCH(bool, flag);
    QFETCH(bool, chooseOn);
    QFETCH(bool, gongLoaded);
    qint64& code = breakGroup ? variables::audiosetting2 : variables::audiosetting;
    bool& testFlag = breakGroup ? variables::playaudio2 : variables::playaudio;
    platform::SoundRef& sound = breakGroup ? variables::tune2 : variables::tune;
    QString& path = breakGroup ? variables::sndabs2 : variables::sndabs;
    code = from;
    path = fixture("tone.ogg");
    // The custom sound is loaded before the window opens, so it is what the window finds.
    sound = platform::loadCustomSound(path);
    // A second reference to the same sound, kept to compare after the click has possibly replaced
    // the variable.
    const platform::SoundRef custom = sound;

    audio* w = open();
    QLabel* label = breakGroup ? w->dirtext2() : w->dirtext();
    const QString labelBefore = label->text();
    QAbstractButton* member = breakGroup ? static_cast<QAbstractButton*>(w->radioButton2(to))
                                         : static_cast<QAbstractButton*>(w->radioButton1(to));
    // click() emits the button's clicked signal without a mouse.
    member->click(); // as the director does
    QCOMPARE(code, qint64(to));
    QCOMPARE(testFlag, flag);
    QCOMPARE((breakGroup ? w->choose2() : w->choose())->isEnabled(), chooseOn);
    QCOMPARE(sound, gongLoaded ? builtin::_x_gong() : custom);
    QCOMPARE(label->text(), labelBefore); // no choice but a file touches the label
    QCOMPARE(path, fixture("tone.ogg"));
    QVERIFY(fake->openFilters.isEmpty()); // "Custom" opens no dialog
    // The other group is left alone.
    QCOMPARE(breakGroup ? variables::audiosetting : variables::audiosetting2, qint64(0));
}

// With start values, opening loads the gong and turns the flag on, so the first test plays it;
// None leaves the gong loaded but clears the flag, so the second test is silent.
void TestAudio::noneKeepsTheLoadedSound() {
    audio* w = open();
    w->test_Action();
    QCOMPARE(fake->played, QStringList{gong()});
    w->radioButton1(1)->click();
    QCOMPARE(variables::tune, builtin::_x_gong());
    w->test_Action(); // the flag is off now
    QCOMPARE(fake->played, QStringList{gong()});
}

// Every row is a pick that yields no sound, and each must leave the group reset to the built-in
// sound.
void TestAudio::cancelAndNotASoundAlike_data() {
    QTest::addColumn<bool>("breakGroup");
    QTest::addColumn<QString>("answer"); // "" cancels; "%fifo" is made here
    for (bool brk : {false, true}) {
        const char* g = brk ? "break: " : "level: ";
        QTest::newRow(QByteArray(g) + "cancel") << brk << "";
        QTest::newRow(QByteArray(g) + "text file") << brk << fixture("text.mp3");
        QTest::newRow(QByteArray(g) + "fifo") << brk << "%fifo";
        QTest::newRow(QByteArray(g) + "folder") << brk << QString(KESTROVA_TEST_DATA);
        QTest::newRow(QByteArray(g) + "wav header, then junk") << brk << fixture("header-junk.wav");
        QTest::newRow(QByteArray(g) + "bare id3 tag") << brk << fixture("id3-only.mp3");
        QTest::newRow(QByteArray(g) + "wav without samples") << brk << fixture("no-samples.wav");
    }
}

// The expected end for every row: code 0 with its member checked, Choose disabled, the gong
// loaded, the flag on, an empty label, and the old tooltip and path kept, with no message shown.
void TestAudio::cancelAndNotASoundAlike() {
    QFETCH(bool, breakGroup);
    QFETCH(QString, answer);
    if (answer == "%fifo") answer = makeFifo(QStringLiteral("choose-fifo"));
    const testenv::Watchdog dog("a choice of a file");
    fake->decodeSounds = true; // the program's own decision
    qint64& code = breakGroup ? variables::audiosetting2 : variables::audiosetting;
    QString& path = breakGroup ? variables::sndabs2 : variables::sndabs;
    code = 2;
    // A stored path that must survive the failed pick.
    path = QStringLiteral("/music/old.mp3");
    // The other alert holds values of its own, which stay.
    (breakGroup ? variables::audiosetting : variables::audiosetting2) = 1;
    (breakGroup ? variables::sndabs : variables::sndabs2) = QStringLiteral("/music/other.ogg");

    audio* w = open();
    QLabel* label = breakGroup ? w->dirtext2() : w->dirtext();
    // A tooltip set by hand, to see that a failed pick leaves it as it was.
    label->setToolTip(QStringLiteral("/music/old.mp3"));
    // The fake dialog takes its answer from this queue at the next open.
    fake->openAnswers.enqueue(answer);
    press(w, breakGroup ? "choose2" : "choose");

    QCOMPARE(fake->openFilters.size(), 1);
    // An empty filter pattern lets the dialog list every file.
    QVERIFY(fake->openFilters[0].pattern.isEmpty()); // any file may be picked
    QCOMPARE(code, qint64(0));
    QVERIFY(breakGroup ? w->radioButton2(0)->isChecked() : w->radioButton1(0)->isChecked());
    QVERIFY(!(breakGroup ? w->choose2() : w->choose())->isEnabled());
    QCOMPARE(breakGroup ? variables::tune2 : variables::tune, builtin::_x_gong());
    QVERIFY(breakGroup ? variables::playaudio2 : variables::playaudio);
    QCOMPARE(label->text(), QString());
    QCOMPARE(label->toolTip(), QStringLiteral("/music/old.mp3"));
    QCOMPARE(path, QStringLiteral("/music/old.mp3"));
    QVERIFY(fake->messages.isEmpty());
    QCOMPARE(breakGroup ? variables::audiosetting : variables::audiosetting2, qint64(1));
    QCOMPARE(breakGroup ? variables::sndabs : variables::sndabs2,
             QStringLiteral("/music/other.ogg"));
}

void TestAudio::chosenFileSetsLabelTooltipAndPath_data() {
    QTest::addColumn<bool>("breakGroup");
    QTest::addColumn<QString>("file");
    QTest::newRow("level: wav") << false << "tone.wav";
    QTest::newRow("level: mp3") << false << "tone.mp3";
    QTest::newRow("break: ogg") << true << "tone.ogg";
    QTest::newRow("break: flac") << true << "tone.flac";
}

// A file that is a sound, picked through Choose, must load into the group's variable, set its
// flag, path, label text and tooltip, and leave the other group untouched.
void TestAudio::chosenFileSetsLabelTooltipAndPath() {
    QFETCH(bool, breakGroup);
    QFETCH(QString, file);
    fake->decodeSounds = true; // the program's own decision
    // The group under test starts on Custom, so its Choose button is enabled; the other starts on
    // built-in.
    variables::audiosetting = breakGroup ? 0 : 2;
    variables::audiosetting2 = breakGroup ? 2 : 0;
    variables::sndabs = QStringLiteral("/music/level.mp3");
    variables::sndabs2 = QStringLiteral("/music/break.ogg");
    audio* w = open();
    const QString picked = fixture(file);
    fake->openAnswers.enqueue(picked);
    press(w, breakGroup ? "choose2" : "choose");

    const platform::SoundRef& chosen = breakGroup ? variables::tune2 : variables::tune;
    QLabel* label = breakGroup ? w->dirtext2() : w->dirtext();
    QVERIFY(chosen);
    QCOMPARE(chosen->path(), picked);
    QVERIFY(breakGroup ? variables::playaudio2 : variables::playaudio);
    // The stored path uses native separators while the label shows the path as picked; on a system
    // whose separator is "/" both are the same string.
    QCOMPARE(breakGroup ? variables::sndabs2 : variables::sndabs, QDir::toNativeSeparators(picked));
    QCOMPARE(label->text(), picked);
    QCOMPARE(label->toolTip(), picked);
    QCOMPARE(breakGroup ? variables::audiosetting2 : variables::audiosetting, qint64(2));
    QVERIFY(breakGroup ? w->radioButton2(2)->isChecked() : w->radioButton1(2)->isChecked());
    // The other alert keeps its own sound and path.
    QCOMPARE(breakGroup ? variables::tune : variables::tune2, builtin::_x_gong());
    QCOMPARE(breakGroup ? variables::sndabs : variables::sndabs2,
             breakGroup ? QStringLiteral("/music/level.mp3") : QStringLiteral("/music/break.ogg"));
    // The test button now plays the picked file, which is the fake's first play.
    press(w, breakGroup ? "test2" : "test");
    QCOMPARE(fake->played, QStringList{picked});
}

// Code 2 on both alerts, but only the level alert has a sound loaded before opening.
void TestAudio::eachTestButtonReadsItsOwnAlert() {
    variables::audiosetting = 2;
    variables::audiosetting2 = 2;
    variables::tune = platform::loadCustomSound(fixture("tone.mp3"));
    audio* w = open(); // code 2 on both: flags on, nothing for the break alert
    press(w, "test2");
    QVERIFY(fake->played.isEmpty());
    press(w, "test");
    QCOMPARE(fake->played, QStringList{fixture("tone.mp3")});

    // A loaded break sound with its flag off plays nothing either.
    variables::tune2 = platform::loadCustomSound(fixture("tone.flac"));
    variables::playaudio2 = false;
    // click() goes through the button's signal just as a press does, with the flag off.
    w->test2()->click();
    QCOMPARE(fake->played, QStringList{fixture("tone.mp3")});
    // Played again while it may still play: one more start, nothing piles up.
    w->test()->click();
    // A second play of the same sound counts as a new start, so the fake records two entries of
    // one path.
    QCOMPARE(fake->played, QStringList(2, fixture("tone.mp3")));
}

void TestAudio::freshInstallTestPlaysTheGong() {
    // Code 0 on both, nothing loaded, flags off: the defaults of a new install.
    audio* w = open();
    // Opening with code 0 turns both flags on and loads the gong into both variables.
    QVERIFY(variables::playaudio && variables::playaudio2);
    QCOMPARE(variables::tune, builtin::_x_gong());
    QCOMPARE(variables::tune2, builtin::_x_gong());
    w->test()->click();
    w->test2()->click();
    QCOMPARE(fake->played, QStringList(2, gong()));

    // Without a gong to load the test stays silent.
    w->close();
    // The closed window is gone before the window is opened again from the reset values.
    flushDeletes();
    variables::resetToStartValues();
    // An empty fresh folder holds no gong, so opening loads nothing into tune.
    builtin::setFolder(testenv::freshDir(QStringLiteral("no-res")));
    fake->played.clear();
    w = open();
    QVERIFY(!variables::tune);
    w->test()->click();
    QVERIFY(fake->played.isEmpty());
}

// Codes outside 0 to 2, including the largest qint64, which cannot be an index of any member.
void TestAudio::outOfRangeCodeSelectsNothing_data() {
    QTest::addColumn<qint64>("code");
    QTest::newRow("3") << qint64(3);
    QTest::newRow("-1") << qint64(-1);
    QTest::newRow("huge") << std::numeric_limits<qint64>::max();
}

// Out-of-range stored codes must check no member, enable no Choose button, load nothing, and leave
// the stored code as it was until the director clicks a member.
void TestAudio::outOfRangeCodeSelectsNothing() {
    QFETCH(qint64, code);
    variables::audiosetting = code;
    variables::audiosetting2 = code;
    variables::sndabs = QStringLiteral("/music/level.mp3");
    audio* w = open();
    for (int i = 0; i <= 2; ++i) {
        QVERIFY(!w->radioButton1(i)->isChecked());
        QVERIFY(!w->radioButton2(i)->isChecked());
    }
    // The member lookup returns null for an index outside 0 to 2.
    QVERIFY(!w->radioButton1(code));
    QVERIFY(!w->choose()->isEnabled() && !w->choose2()->isEnabled());
    // A single space is the label text for any code that is not Custom, as
    // openingShowsStoredChoice shows for codes 0 and 1.
    QCOMPARE(w->dirtext()->text(), QStringLiteral(" "));
    QCOMPARE(variables::audiosetting, code);
    QVERIFY(!variables::tune);
    w->test()->click();
    QVERIFY(fake->played.isEmpty());
    // The director can still pick a choice.
    w->radioButton1(1)->click();
    QCOMPARE(variables::audiosetting, qint64(1));
}

void TestAudio::openingShowsStoredChoice_data() {
    QTest::addColumn<qint64>("level");
    QTest::addColumn<qint64>("brk");
    QTest::newRow("built-in, custom") << qint64(0) << qint64(2);
    QTest::newRow("none, built-in") << qint64(1) << qint64(0);
    QTest::newRow("custom, none") << qint64(2) << qint64(1);
}

void TestAudio::openingShowsStoredChoice() {
    QFETCH(qint64, level);
    QFETCH(qint64, brk);
    variables::audiosetting = level;
    variables::audiosetting2 = brk;
    // The stored flags are set to the opposite of what the window must compute, so the checks
    // below show that opening sets them from the code.
    variables::playaudio = level == 1;
    variables::playaudio2 = brk == 1;
    variables::sndabs = QStringLiteral("/music/level.mp3");
    variables::sndabs2 = QStringLiteral("/music/break.ogg");
    audio* w = open();
    QVERIFY(w->radioButton1(level)->isChecked());
    QVERIFY(w->radioButton2(brk)->isChecked());
    // Built-in and custom set the test flag, none clears it.
    QCOMPARE(variables::playaudio, level != 1);
    QCOMPARE(variables::playaudio2, brk != 1);
    QCOMPARE(w->choose()->isEnabled(), level == 2);
    QCOMPARE(w->choose2()->isEnabled(), brk == 2);
    // Only a Custom code puts the stored path in the label; any other shows a single space.
    QCOMPARE(w->dirtext()->text(),
             level == 2 ? QStringLiteral("/music/level.mp3") : QStringLiteral(" "));
    QCOMPARE(w->dirtext2()->text(),
             brk == 2 ? QStringLiteral("/music/break.ogg") : QStringLiteral(" "));
    // Opening sets no tooltip; only a file picked through Choose sets one.
    QVERIFY(w->dirtext()->toolTip().isEmpty());
    QVERIFY(w->dirtext2()->toolTip().isEmpty());
    QVERIFY(fake->played.isEmpty()); // opening plays nothing
}

// screen is the size the fake reports; centred tells whether the window's top left must match the
// centred position, and menuBar whether the menu bar stays visible.
void TestAudio::placement_data() {
    QTest::addColumn<int>("clock"); // 0 none, 1 full screen, 2 in a window
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<bool>("menuBar");
    QTest::newRow("no tournament") << 0 << QSize(1920, 1080) << true << true;
    // Odd differences are halved with integer division: (1001 - 316) / 2 is 342 and (801 - 436) /
    // 2 is 182.
    QTest::newRow("odd difference") << 0 << QSize(1001, 801) << true << true;
    // A main screen other than the one the platform centres new windows on.
    QTest::newRow("clock full screen") << 1 << QSize(1000, 700) << false << false;
    QTest::newRow("clock in a window") << 2 << QSize(1000, 700) << false << true;
}

// With a clock wanted, the game is marked on and the clock window is opened and toggled until its
// full-screen state matches the row.
void TestAudio::placement() {
    QFETCH(int, clock);
    QFETCH(QSize, screen);
    QFETCH(bool, centred);
    QFETCH(bool, menuBar);
    fake->screen = screen;
    if (clock) {
        variables::gameon = true;
        timerwindow* t = timerwindow::reach();
        if (t->FullScreen() != (clock == 1)) t->tog();
        QCOMPARE(t->FullScreen(), clock == 1);
    }
    audio* w = open();
    // The window is 316 x 436 pixels.
    const QPoint centre((screen.width() - 316) / 2, (screen.height() - 436) / 2);
    // While the clock runs the window stays where the platform puts it.
    QCOMPARE(w->geometry().topLeft() == centre, centred);
    QCOMPARE(w->MenuBarVisible(), menuBar);
}

// Clicks store the codes at once; OK only closes the window, and reopening shows the stored
// choices, with Choose enabled only for the Custom group.
void TestAudio::okStoresNothingFurther() {
    audio* w = open();
    w->radioButton1(1)->click();
    w->radioButton2(2)->click();
    press(w, "done");
    flushDeletes();
    QVERIFY(!audio::current());
    QCOMPARE(variables::audiosetting, qint64(1));
    QCOMPARE(variables::audiosetting2, qint64(2));
    w = open();
    QVERIFY(w->radioButton1(1)->isChecked());
    QVERIFY(w->radioButton2(2)->isChecked());
    QVERIFY(w->choose2()->isEnabled());
    QVERIFY(!w->choose()->isEnabled());
}

// Checks the window's size, titles, captions and the positions of its controls in pixels against
// fixed values.
void TestAudio::form() {
    audio* w = open();
    QCOMPARE(w->windowTitle(), QStringLiteral("Audio Alerts"));
    QCOMPARE(w->size(), QSize(316, 436));
    QCOMPARE(w->GroupBox1()->geometry(), QRect(20, 14, 276, 165));
    QCOMPARE(w->GroupBox2()->geometry(), QRect(20, 191, 276, 161));
    QCOMPARE(w->radioButton2(2)->mapTo(w, QPoint()), QPoint(48, 271));
    QCOMPARE(w->choose()->mapTo(w, QPoint()), QPoint(132, 91));
    QCOMPARE(w->dirtext2()->mapTo(w, QPoint()), QPoint(25, 298));
    QCOMPARE(w->dirtext()->font().pixelSize(), 9);
    QCOMPARE(w->done()->geometry(), QRect(227, 394, 69, 22));
    QCOMPARE(w->GroupBox1()->title(), QStringLiteral("Blind Increase Notification Alert:"));
    QCOMPARE(w->GroupBox2()->title(), QStringLiteral("Break Alert and Two Minute Break Warning:"));
    const char* const captions[3] = {"Use Built In Sound", "None", "Custom"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(w->radioButton1(i)->text(), QString::fromLatin1(captions[i]));
        QCOMPARE(w->radioButton2(i)->text(), QString::fromLatin1(captions[i]));
    }
    QCOMPARE(button<QPushButton>(w, "choose")->text(), QStringLiteral("Choose Sound..."));
    QCOMPARE(button<QPushButton>(w, "choose2")->text(), QStringLiteral("Choose Sound..."));
    QCOMPARE(button<QPushButton>(w, "test")->text(), QStringLiteral("Test Blind Audio"));
    QCOMPARE(button<QPushButton>(w, "test2")->text(), QStringLiteral("Test Break Audio"));
    QCOMPARE(button<QPushButton>(w, "done")->text(), QStringLiteral("OK"));
    // No push button is default or auto-default.
    for (auto* b : w->findChildren<QPushButton*>())
        QVERIFY(!b->isDefault() && !b->autoDefault());
    // Members carry their index and are found by name.
    const auto members = w->findChildren<QRadioButton*>(QStringLiteral("RadioButton1"));
    QCOMPARE(members.size(), 3);
    for (QRadioButton* r : members)
        QCOMPARE(r->property("Index").toLongLong(), qint64(members.indexOf(r)));
    // A long path without blanks stays inside its label.
    w->dirtext()->setText(QStringLiteral("/home/director/") + QString(200, QLatin1Char('x')));
    // grab renders the label with its long unbroken text; the pixmap must not be null.
    QVERIFY(!w->dirtext()->grab().isNull());
}

// The setup step opens the audio window; the panel's way then finds that same window, and the
// click made in between is still shown.
void TestAudio::setupStepReachesTheOneWindow() {
    Window1* setup = Window1::reach();
    setup->hide();
    setup->PushButton3_Action();
    audio* w = audio::current();
    QVERIFY(w && w->isVisible());
    w->radioButton1(1)->click();
    windows::openAudio(); // the panel's way: the same window, nothing reloaded
    QCOMPARE(audio::current(), w);
    QVERIFY(w->radioButton1(1)->isChecked());
}

// A stored path that is a FIFO must neither block nor load: the code stays 2, the sound is cleared
// and the file is reported present.
void TestAudio::storedFifoPathNeverBlocks() {
    const QString pipe = makeFifo(QStringLiteral("stored-fifo"));
    const testenv::Watchdog dog("the reload of a stored sound path");
    qint64 code = 2;
    platform::SoundRef sound = platform::loadCustomSound(fixture("tone.wav"));
    // The reload used at launch and for desktop documents: returns at once
    // and leaves no sound, as for any file that is not a sound.
    QCOMPARE(settingsfile::reloadSound(code, pipe, sound), settingsfile::SoundFile::Present);
    QVERIFY(!sound);
    QCOMPARE(code, qint64(2));
    // Through the real platform too.
    auto real = platform::makeQtPlatform();
    QVERIFY(!real->loadSound(pipe));
}

void TestAudio::realPlayerTakesPlaysOneAfterAnother_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("ogg") << fixture("tone.ogg");
    QTest::newRow("mp3") << fixture("tone.mp3");
    QTest::newRow("gong") << gong();
}

// Two plays of one real sound in a row must not leave it marked as failed.
void TestAudio::realPlayerTakesPlaysOneAfterAnother() {
    QFETCH(QString, file);
    auto real = platform::makeQtPlatform();
    platform::SoundRef sound = real->loadSound(file);
    QVERIFY(sound);
    QCOMPARE(sound->path(), file);
    // Pressed twice: two plays of their own, neither taken for a failure.
    sound->play();
    sound->play();
    QVERIFY(sound->status() != platform::Sound::Status::Failed);
    QCoreApplication::processEvents();
    // The test drops its reference while the sound may still be playing.
    sound.reset(); // what still plays goes on under the sound owner
}

void TestAudio::quitAfterAlertsExitsCleanly_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("quit") << "--play-and-quit";
    QTest::newRow("return without quit") << "--play-and-return";
}

// Each run starts this same binary as a child in the given mode; it must end on its own, normally
// and with exit code 0.
void TestAudio::quitAfterAlertsExitsCleanly() {
    QFETCH(QString, mode);
    // Several runs: the fault showed in some runs only.
    for (int run = 0; run < 4; ++run) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {mode});
        // After 30 seconds without an end the child is killed, and its error output goes into the
        // failure message.
        if (!child.waitForFinished(30000)) {
            child.kill();
            child.waitForFinished(5000);
            QFAIL(qPrintable(QStringLiteral("run %1 did not end; it said:\n").arg(run) +
                             QString::fromLocal8Bit(child.readAllStandardError())));
        }
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
}

// Six rows: each alert with the file replaced by a FIFO, replaced by a link to a FIFO, or removed.
void TestAudio::testButtonsPlayTheChosenSoundOfASwappedFile_data() {
    QTest::addColumn<bool>("breakGroup");
    QTest::addColumn<QString>("swap");
    for (bool brk : {false, true})
        for (const char* swap : {"fifo", "symlink to fifo", "gone"})
            QTest::newRow(QByteArray(brk ? "break: " : "level: ") + swap)
                << brk << QString::fromLatin1(swap);
}

// The chosen file is swapped for a FIFO (or removed) after it was loaded:
// the test button returns at once and plays the sound that was chosen, held
// in memory since.
void TestAudio::testButtonsPlayTheChosenSoundOfASwappedFile() {
    QFETCH(bool, breakGroup);
    QFETCH(QString, swap);
    const QString dir = testenv::freshDir(QStringLiteral("swapped"));
    const QString path = dir + QStringLiteral("/alert.wav");
    // A copy is used, so the fixture itself is never removed or replaced.
    QVERIFY(QFile::copy(fixture("tone.wav"), path));
    // The group under test holds the file; the other plays nothing.
    (breakGroup ? variables::audiosetting2 : variables::audiosetting) = 2;
    (breakGroup ? variables::audiosetting : variables::audiosetting2) = 1;
    (breakGroup ? variables::sndabs2 : variables::sndabs) = path;
    (breakGroup ? variables::tune2 : variables::tune) = platform::loadCustomSound(path);
    audio* w = open();
    press(w, breakGroup ? "test2" : "test");
    QCOMPARE(fake->played, QStringList{path});

    // Removing the file is the whole swap for the "gone" row.
    QVERIFY(QFile::remove(path));
    if (swap == QLatin1String("fifo"))
        testenv::bareFifo(path);
    else if (swap == QLatin1String("symlink to fifo"))
        QVERIFY(QFile::link(testenv::bareFifo(dir + QStringLiteral("/pipe")), path));
    {
        const testenv::Watchdog dog("a test button with the sound file swapped");
        press(w, breakGroup ? "test2" : "test");
        // The other alert's button is pressed inside the watchdog too, with code None.
        press(w, breakGroup ? "test" : "test2"); // the other alert: none
    }
    // Only the group under test played, twice, and both plays record the path chosen before the
    // swap.
    QCOMPARE(fake->played, (QStringList{path, path}));
    QCOMPARE(breakGroup ? variables::audiosetting2 : variables::audiosetting, qint64(2));
}

void TestAudio::pathTooltipShowsTheNameAsTyped_data() {
    QTest::addColumn<bool>("breakGroup");
    QTest::newRow("level") << false;
    QTest::newRow("break") << true;
}

// A file name that looks like markup: the tooltip shows it character for
// character, as the label's text does.
void TestAudio::pathTooltipShowsTheNameAsTyped() {
    QFETCH(bool, breakGroup);
    // A folder "<b>x<" holding the file "b> &lt; a&amp;b  two.wav".
    const QString folder = testenv::freshDir(QStringLiteral("markup")) + QStringLiteral("/<b>x<");
    QVERIFY(QDir().mkpath(folder));
    const QString picked = folder + QStringLiteral("/b> &lt; a&amp;b  two.wav");
    QVERIFY(QFile::copy(fixture("tone.wav"), picked));
    // Qt's own check must take this path for markup, or the test would prove nothing.
    QVERIFY(Qt::mightBeRichText(picked)); // what Qt would take for markup
    audio* w = open();
    // A press by object name finds a member named RadioButton1 or RadioButton2, which is member 0.
    press(w, breakGroup ? "RadioButton2" : "RadioButton1"); // member 0; then "Custom"
    QAbstractButton* custom = breakGroup ? static_cast<QAbstractButton*>(w->radioButton2(2))
                                         : static_cast<QAbstractButton*>(w->radioButton1(2));
    // A click on Custom's round mark enables its Choose button.
    clickRadio(custom);
    fake->openAnswers.enqueue(picked);
    press(w, breakGroup ? "choose2" : "choose");
    QLabel* label = breakGroup ? w->dirtext2() : w->dirtext();
    QCOMPARE(label->text(), picked);
    QCOMPARE(label->toolTip(), picked);

    // A tooltip help event sent to the label's centre makes Qt show the label's tooltip, which
    // QToolTip::text then reads back.
    const QPoint at = label->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, label->mapToGlobal(at));
    QApplication::sendEvent(label, &help);
    const QString shown = QToolTip::text();
    QVERIFY(!shown.isEmpty());
    // The shown text is read the way Qt would read it, as markup or plain text, and what it
    // displays must equal the picked path character for character.
    QTextDocument doc;
    if (Qt::mightBeRichText(shown))
        doc.setHtml(shown);
    else
        doc.setPlainText(shown);
    QCOMPARE(doc.toPlainText(), picked);
    QToolTip::hideText();
}

void TestAudio::levelAndBreakKeepTheirOwnChoice_data() {
    // The file sits in one alert and the other uses the built-in sound, then the order is swapped
    // in the second row.
    QTest::addColumn<bool>("levelCustom"); // else the break alert holds the file
    QTest::newRow("level custom, break built-in") << true;
    QTest::newRow("level built-in, break custom") << false;
}

// The two alerts never share a value, so that one read for the other shows:
// the opening, both test buttons, and every member of both rows clicked.
void TestAudio::levelAndBreakKeepTheirOwnChoice() {
    QFETCH(bool, levelCustom);
    const QString file = fixture("tone.ogg");
    variables::audiosetting = levelCustom ? 2 : 0;
    variables::audiosetting2 = levelCustom ? 0 : 2;
    (levelCustom ? variables::sndabs : variables::sndabs2) = file;
    (levelCustom ? variables::tune : variables::tune2) = platform::loadCustomSound(file);
    audio* w = open();
    QCOMPARE(w->radioButton1(2)->isChecked(), levelCustom);
    QCOMPARE(w->radioButton1(0)->isChecked(), !levelCustom);
    QCOMPARE(w->radioButton2(2)->isChecked(), !levelCustom);
    QCOMPARE(w->radioButton2(0)->isChecked(), levelCustom);
    QCOMPARE(w->choose()->isEnabled(), levelCustom);
    QCOMPARE(w->choose2()->isEnabled(), !levelCustom);
    QCOMPARE(w->dirtext()->text(), levelCustom ? file : QStringLiteral(" "));
    QCOMPARE(w->dirtext2()->text(), levelCustom ? QStringLiteral(" ") : file);
    press(w, "test");
    press(w, "test2");
    // test plays first and test2 second, so the file and the gong appear in that order.
    QCOMPARE(fake->played, levelCustom ? (QStringList{file, gong()}) : (QStringList{gong(), file}));

    // Each member of each row, clicked: only its own alert's code follows.
    const qint64 breakBefore = variables::audiosetting2;
    // The sequence ends on None, so the break loop below can check the level code stays 1.
    for (int i : {1, 2, 0, 1}) {
        clickRadio(w->radioButton1(i));
        QCOMPARE(variables::audiosetting, qint64(i));
        QCOMPARE(variables::playaudio, i != 1);
        QCOMPARE(w->choose()->isEnabled(), i == 2);
        QCOMPARE(variables::audiosetting2, breakBefore);
    }
    // Each click on a break member must change only the break code, flag and Choose button.
    for (int i : {2, 1, 0}) {
        clickRadio(w->radioButton2(i));
        QCOMPARE(variables::audiosetting2, qint64(i));
        QCOMPARE(variables::playaudio2, i != 1);
        QCOMPARE(w->choose2()->isEnabled(), i == 2);
        QCOMPARE(variables::audiosetting, qint64(1));
    }
}

// The child of quitAfterAlertsExitsCleanly: plays the real gong and two
// custom sounds held as the program holds them, then ends.
static int playAndEnd(int argc, char** argv, bool quit) {
    testenv::prepare();
    QApplication app(argc, argv);
    platform::SoundRef gong = builtin::_x_gong();
    if (!gong) return 3;
    gong->play();
    // Two plays of the gong, both still under way when the program ends.
    gong->play(); // still sounding: both plays are under way at the end
    variables::tune = platform::loadCustomSound(fixture("tone.ogg"));
    variables::tune2 = platform::loadCustomSound(fixture("tone.mp3"));
    if (!variables::tune || !variables::tune2) return 4;
    variables::tune->play();
    variables::tune2->play();
    // The end comes once every sound is decoded and its plays have been
    // handed to the outputs, which may still sound when the program ends.
    if (!QTest::qWaitFor(
            [&] {
                return gong->decoded() && variables::tune->decoded() && variables::tune2->decoded();
            },
            30000))
        return 5;
    // In return mode the function ends with the sounds still held in variables, before any event
    // loop has run.
    if (!quit) return 0;
    // The zero timer queues quit, so exec starts the event loop, handles the quit and returns its
    // exit code.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}

// Exactly one argument naming a mode runs the child instead of the tests.
int main(int argc, char** argv) {
    if (argc == 2 && qstrcmp(argv[1], "--play-and-quit") == 0) return playAndEnd(argc, argv, true);
    if (argc == 2 && qstrcmp(argv[1], "--play-and-return") == 0)
        return playAndEnd(argc, argv, false);
    // Otherwise the tests run in a QApplication set to 96 DPI.
    testenv::prepare();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestAudio tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_audio.moc"
