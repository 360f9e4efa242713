#include "app/builtin.h"
#include "app/windows.h"
#include "appearance/audio.h"
#include "clock/timerwindow.h"
#include "platform/fakeplatform.h"
#include "platform/platform.h"
#include "settings/settingsfile.h"
#include "setup/Window1.h"
#include "state/variables.h"
#include "testenv.h"
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMediaPlayer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <sys/stat.h>

namespace {

QString fixture(const QString& name) {
    return QStringLiteral(KESTROVA_TEST_DATA "/sounds/") + name;
}

QString gong() {
    return QStringLiteral(":/res/gong.wav");
}

// A FIFO in a fresh folder: opening it for reading would wait for a writer.
QString makeFifo(const QString& dirName) {
    const QString path = testenv::freshDir(dirName) + QStringLiteral("/pipe.mp3");
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0) return QString();
    return path;
}

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestAudio : public QObject {
    Q_OBJECT
    platform::FakeGuard* guard = nullptr;
    platform::FakePlatform* fake = nullptr;

    // The window as the director opens it, from the settings as they stand.
    audio* open() { return audio::reach(); }

  private slots:
    void init();
    void cleanup();

    void formatCheck_data();
    void formatCheck();
    void customSoundsPlayThroughTheMediaPlayer();

    void states_data();
    void states();
    void noneKeepsTheLoadedSound();
    void cancelAndNotASoundAlike_data();
    void cancelAndNotASoundAlike();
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
    void realPlayerLoadsAndRestarts_data();
    void realPlayerLoadsAndRestarts();
    void quitAfterAlertsExitsCleanly_data();
    void quitAfterAlertsExitsCleanly();
};

void TestAudio::init() {
    variables::resetToStartValues();
    guard = new platform::FakeGuard;
    fake = &**guard;
    builtin::setFolder(QStringLiteral(":/res/")); // the gong is loaded anew for this fake
}

void TestAudio::cleanup() {
    if (audio::current()) audio::current()->close();
    if (timerwindow::current()) {
        variables::gameon = false;
        timerwindow::current()->close();
    }
    flushDeletes();
    variables::tune.reset();
    variables::tune2.reset();
    builtin::setFolder(QStringLiteral(":/res/"));
    delete guard;
    guard = nullptr;
    fake = nullptr;
}

void TestAudio::formatCheck_data() {
    QTest::addColumn<QString>("path"); // "%fifo", "%dir", "%empty", "%renamed" are made here
    QTest::addColumn<bool>("sound");
    QTest::newRow("wav") << fixture("tone.wav") << true;
    QTest::newRow("ogg") << fixture("tone.ogg") << true;
    QTest::newRow("flac") << fixture("tone.flac") << true;
    QTest::newRow("mp3 with id3") << fixture("tone.mp3") << true;
    QTest::newRow("bare mp3 frames") << fixture("bare.mp3") << true;
    QTest::newRow("built-in gong") << gong() << true;
    QTest::newRow("ogg named .txt") << "%renamed" << true;
    QTest::newRow("text named .mp3") << fixture("text.mp3") << false;
    QTest::newRow("empty file") << "%empty" << false;
    QTest::newRow("missing") << fixture("nothing.wav") << false;
    QTest::newRow("folder") << "%dir" << false;
    QTest::newRow("fifo") << "%fifo" << false;
    QTest::newRow("device") << "/dev/zero" << false;
}

void TestAudio::formatCheck() {
    QFETCH(QString, path);
    QFETCH(bool, sound);
    const QString dir = testenv::freshDir(QStringLiteral("formats"));
    if (path == "%fifo") {
        path = makeFifo(QStringLiteral("formats-fifo"));
        QVERIFY(!path.isEmpty());
    } else if (path == "%dir") {
        path = dir;
    } else if (path == "%empty") {
        path = dir + "/empty.wav";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (path == "%renamed") {
        path = dir + "/notes.txt";
        QVERIFY(QFile::copy(fixture("tone.ogg"), path));
    }
    QCOMPARE(platform::looksLikeSound(path), sound);
    // Loading follows the same answer.
    QCOMPARE(bool(platform::loadCustomSound(path)), sound);
}

void TestAudio::customSoundsPlayThroughTheMediaPlayer() {
    platform::loadCustomSound(fixture("tone.mp3"));
    builtin::_x_gong();
    QCOMPARE(fake->loaded, (QStringList{fixture("tone.mp3"), gong()}));
    QCOMPARE(fake->loadedKinds,
             (QList<platform::SoundKind>{platform::SoundKind::Media, platform::SoundKind::Effect}));
}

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
    sound = platform::loadCustomSound(path);
    const platform::SoundRef custom = sound;

    audio* w = open();
    QLabel* label = breakGroup ? w->dirtext2() : w->dirtext();
    const QString labelBefore = label->text();
    QAbstractButton* member = breakGroup ? static_cast<QAbstractButton*>(w->radioButton2(to))
                                         : static_cast<QAbstractButton*>(w->radioButton1(to));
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

void TestAudio::noneKeepsTheLoadedSound() {
    audio* w = open();
    w->test_Action();
    QCOMPARE(fake->played, QStringList{gong()});
    w->radioButton1(1)->click();
    QCOMPARE(variables::tune, builtin::_x_gong());
    w->test_Action(); // the flag is off now
    QCOMPARE(fake->played, QStringList{gong()});
}

void TestAudio::cancelAndNotASoundAlike_data() {
    QTest::addColumn<bool>("breakGroup");
    QTest::addColumn<QString>("answer"); // "" cancels; "%fifo" is made here
    for (bool brk : {false, true}) {
        const char* g = brk ? "break: " : "level: ";
        QTest::newRow(QByteArray(g) + "cancel") << brk << "";
        QTest::newRow(QByteArray(g) + "text file") << brk << fixture("text.mp3");
        QTest::newRow(QByteArray(g) + "fifo") << brk << "%fifo";
        QTest::newRow(QByteArray(g) + "folder") << brk << QString(KESTROVA_TEST_DATA);
    }
}

void TestAudio::cancelAndNotASoundAlike() {
    QFETCH(bool, breakGroup);
    QFETCH(QString, answer);
    if (answer == "%fifo") answer = makeFifo(QStringLiteral("choose-fifo"));
    qint64& code = breakGroup ? variables::audiosetting2 : variables::audiosetting;
    QString& path = breakGroup ? variables::sndabs2 : variables::sndabs;
    code = 2;
    path = QStringLiteral("/music/old.mp3");

    audio* w = open();
    QLabel* label = breakGroup ? w->dirtext2() : w->dirtext();
    label->setToolTip(QStringLiteral("/music/old.mp3"));
    fake->openAnswers.enqueue(answer);
    breakGroup ? w->choose2_Action() : w->choose_Action();

    QCOMPARE(fake->openFilters.size(), 1);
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
}

void TestAudio::chosenFileSetsLabelTooltipAndPath() {
    variables::audiosetting2 = 2;
    audio* w = open();
    const QString picked = fixture("tone.ogg");
    fake->openAnswers.enqueue(picked);
    w->choose2_Action();
    QVERIFY(variables::tune2);
    QCOMPARE(variables::tune2->path(), picked);
    QVERIFY(variables::playaudio2);
    QCOMPARE(variables::sndabs2, QDir::toNativeSeparators(picked));
    QCOMPARE(w->dirtext2()->text(), picked);
    QCOMPARE(w->dirtext2()->toolTip(), picked);
    QCOMPARE(variables::audiosetting2, qint64(2));
    QVERIFY(w->radioButton2(2)->isChecked());
    QCOMPARE(variables::tune, builtin::_x_gong()); // the level alert keeps its own
    w->test2_Action();
    QCOMPARE(fake->played, QStringList{picked});
}

void TestAudio::eachTestButtonReadsItsOwnAlert() {
    variables::audiosetting = 2;
    variables::audiosetting2 = 2;
    variables::tune = platform::loadCustomSound(fixture("tone.mp3"));
    audio* w = open(); // code 2 on both: flags on, nothing for the break alert
    w->test2()->click();
    QVERIFY(fake->played.isEmpty());
    w->test()->click();
    QCOMPARE(fake->played, QStringList{fixture("tone.mp3")});

    // A loaded break sound with its flag off plays nothing either.
    variables::tune2 = platform::loadCustomSound(fixture("tone.flac"));
    variables::playaudio2 = false;
    w->test2()->click();
    QCOMPARE(fake->played, QStringList{fixture("tone.mp3")});
    // Played again while it may still play: one more start, nothing piles up.
    w->test()->click();
    QCOMPARE(fake->played, QStringList(2, fixture("tone.mp3")));
}

void TestAudio::freshInstallTestPlaysTheGong() {
    // Code 0 on both, nothing loaded, flags off: the defaults of a new install.
    audio* w = open();
    QVERIFY(variables::playaudio && variables::playaudio2);
    QCOMPARE(variables::tune, builtin::_x_gong());
    QCOMPARE(variables::tune2, builtin::_x_gong());
    w->test()->click();
    w->test2()->click();
    QCOMPARE(fake->played, QStringList(2, gong()));

    // Without a gong to load the test stays silent.
    w->close();
    flushDeletes();
    variables::resetToStartValues();
    builtin::setFolder(testenv::freshDir(QStringLiteral("no-res")));
    fake->played.clear();
    w = open();
    QVERIFY(!variables::tune);
    w->test()->click();
    QVERIFY(fake->played.isEmpty());
}

void TestAudio::outOfRangeCodeSelectsNothing_data() {
    QTest::addColumn<qint64>("code");
    QTest::newRow("3") << qint64(3);
    QTest::newRow("-1") << qint64(-1);
    QTest::newRow("huge") << std::numeric_limits<qint64>::max();
}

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
    QVERIFY(!w->radioButton1(code));
    QVERIFY(!w->choose()->isEnabled() && !w->choose2()->isEnabled());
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
    QTest::addColumn<qint64>("code");
    QTest::addColumn<bool>("flag");
    QTest::newRow("built-in") << qint64(0) << true;
    QTest::newRow("none") << qint64(1) << false;
    QTest::newRow("custom") << qint64(2) << true;
}

void TestAudio::openingShowsStoredChoice() {
    QFETCH(qint64, code);
    QFETCH(bool, flag);
    variables::audiosetting = variables::audiosetting2 = code;
    variables::playaudio = variables::playaudio2 = !flag;
    variables::sndabs = QStringLiteral("/music/level.mp3");
    variables::sndabs2 = QStringLiteral("/music/break.ogg");
    audio* w = open();
    QVERIFY(w->radioButton1(code)->isChecked());
    QVERIFY(w->radioButton2(code)->isChecked());
    QCOMPARE(variables::playaudio, flag);
    QCOMPARE(variables::playaudio2, flag);
    QCOMPARE(w->choose()->isEnabled(), code == 2);
    QCOMPARE(w->choose2()->isEnabled(), code == 2);
    QCOMPARE(w->dirtext()->text(), code == 2 ? variables::sndabs : QStringLiteral(" "));
    QCOMPARE(w->dirtext2()->text(), code == 2 ? variables::sndabs2 : QStringLiteral(" "));
    QVERIFY(w->dirtext()->toolTip().isEmpty());
    QVERIFY(fake->played.isEmpty()); // opening plays nothing
}

void TestAudio::placement_data() {
    QTest::addColumn<int>("clock"); // 0 none, 1 full screen, 2 in a window
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<bool>("menuBar");
    QTest::newRow("no tournament") << 0 << QSize(1920, 1080) << true << true;
    QTest::newRow("odd difference") << 0 << QSize(1001, 801) << true << true;
    // A main screen other than the one the platform centres new windows on.
    QTest::newRow("clock full screen") << 1 << QSize(1000, 700) << false << false;
    QTest::newRow("clock in a window") << 2 << QSize(1000, 700) << false << true;
}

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
    const QPoint centre((screen.width() - audio::kWidth) / 2,
                        (screen.height() - audio::kHeight) / 2);
    // While the clock runs the window stays where the platform puts it.
    QCOMPARE(w->geometry().topLeft() == centre, centred);
    QCOMPARE(w->MenuBarVisible(), menuBar);
}

void TestAudio::okStoresNothingFurther() {
    audio* w = open();
    w->radioButton1(1)->click();
    w->radioButton2(2)->click();
    w->done()->click();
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
    for (auto* b : w->findChildren<QPushButton*>())
        QVERIFY(!b->isDefault() && !b->autoDefault());
    // Members carry their index and are found by name.
    const auto members = w->findChildren<QRadioButton*>(QStringLiteral("RadioButton1"));
    QCOMPARE(members.size(), 3);
    for (QRadioButton* r : members)
        QCOMPARE(r->property("Index").toLongLong(), qint64(members.indexOf(r)));
    // A long path without blanks stays inside its label.
    w->dirtext()->setText(QStringLiteral("/home/director/") + QString(200, QLatin1Char('x')));
    QVERIFY(!w->dirtext()->grab().isNull());
}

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

void TestAudio::storedFifoPathNeverBlocks() {
    const QString pipe = makeFifo(QStringLiteral("stored-fifo"));
    QVERIFY(!pipe.isEmpty());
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

void TestAudio::realPlayerLoadsAndRestarts_data() {
    QTest::addColumn<QString>("file"); // "%garbage" is made here
    QTest::addColumn<bool>("decodes");
    QTest::newRow("ogg") << fixture("tone.ogg") << true;
    QTest::newRow("mp3") << fixture("tone.mp3") << true;
    QTest::newRow("ogg header, then garbage") << "%garbage" << false;
}

void TestAudio::realPlayerLoadsAndRestarts() {
    QFETCH(QString, file);
    QFETCH(bool, decodes);
    {
        QMediaPlayer probe;
        if (!probe.isAvailable()) QSKIP("No audio backend: Qt Multimedia has no media player here");
    }
    if (file == "%garbage") {
        file = testenv::freshDir(QStringLiteral("garbage")) + "/broken.ogg";
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QByteArray junk("OggS");
        for (int i = 0; i < 4000; ++i)
            junk.append(char((i * 7919) % 251));
        f.write(junk);
    }
    auto real = platform::makeQtPlatform();
    platform::SoundRef sound = real->loadSound(file);
    QVERIFY(sound); // the content check passes either way
    using S = platform::Sound::Status;
    if (decodes) {
        QTRY_VERIFY_WITH_TIMEOUT(sound->status() != S::Loading, 10000);
        QCOMPARE(sound->status(), S::Ready);
    } else {
        // GStreamer gives up on some broken files and keeps looking at
        // others; neither ever counts as ready.
        (void)QTest::qWaitFor([&] { return sound->status() != S::Loading; }, 3000);
        QVERIFY(sound->status() != S::Ready);
    }
    // Pressed twice: the second start restarts the one player; a file that
    // failed to decode plays nothing.
    const bool failed = sound->status() == S::Failed;
    sound->play();
    sound->play();
    if (decodes || failed) QCOMPARE(sound->status() == S::Failed, failed);
}

void TestAudio::quitAfterAlertsExitsCleanly_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("quit") << "--play-and-quit";
    QTest::newRow("return without quit") << "--play-and-return";
}

void TestAudio::quitAfterAlertsExitsCleanly() {
    QFETCH(QString, mode);
    // Several runs: the fault showed in some runs only.
    for (int run = 0; run < 4; ++run) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {mode});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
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
    variables::tune = platform::loadCustomSound(fixture("tone.ogg"));
    variables::tune2 = platform::loadCustomSound(fixture("tone.mp3"));
    if (!variables::tune || !variables::tune2) return 4;
    variables::tune->play();
    variables::tune2->play();
    if (!quit) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return 0;
    }
    QTimer::singleShot(300, &app, &QCoreApplication::quit);
    return app.exec();
}

int main(int argc, char** argv) {
    if (argc == 2 && qstrcmp(argv[1], "--play-and-quit") == 0) return playAndEnd(argc, argv, true);
    if (argc == 2 && qstrcmp(argv[1], "--play-and-return") == 0)
        return playAndEnd(argc, argv, false);
    testenv::prepare();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestAudio tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_audio.moc"
