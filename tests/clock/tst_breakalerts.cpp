// The alerts and breaks of a running tournament with the level alert and the
// break alert set apart, so that one cannot pass for the other, and with
// breaks as often as the schedule allows them.
#include "clockfixture.h"
#include "testenv.h"

using namespace variables;
using namespace clockfx;

class TestBreakAlerts : public QObject, public ClockFixture {
    Q_OBJECT

    QString levelSound, breakSound;

  private slots:
    void init();
    void cleanup();

    void eachAlertItsOwnSetting_data();
    void eachAlertItsOwnSetting();
    void twoMinuteWarning_data();
    void twoMinuteWarning();
    void breaksThroughTheSchedule_data();
    void breaksThroughTheSchedule();
};

void TestBreakAlerts::init() {
    setUp();
    // Two custom sounds of different names: what plays tells which alert it was.
    const QString dir = testenv::freshDir(QStringLiteral("sounds"));
    levelSound = dir + QStringLiteral("/level.wav");
    breakSound = dir + QStringLiteral("/break.wav");
    QVERIFY(QFile::copy(QStringLiteral(":/res/gong.wav"), levelSound));
    QVERIFY(QFile::copy(QStringLiteral(":/res/gong.wav"), breakSound));
    tune = fake->loadSound(levelSound);
    tune2 = fake->loadSound(breakSound);
}

void TestBreakAlerts::cleanup() {
    // The sounds came from this case's fake: gone before it goes.
    tune = tune2 = nullptr;
    tearDown();
}

void TestBreakAlerts::eachAlertItsOwnSetting_data() {
    QTest::addColumn<qint64>("levelSetting");
    QTest::addColumn<qint64>("breakSetting");
    QTest::addColumn<QStringList>("played"); // at the break's start, then at the next level's
    QTest::newRow("level custom, break none") << qint64(2) << qint64(1) << QStringList{"level"};
    QTest::newRow("level none, break custom") << qint64(1) << qint64(2) << QStringList{"break"};
    QTest::newRow("level built-in, break custom")
        << qint64(0) << qint64(2) << QStringList{"break", "gong"};
    QTest::newRow("level custom, break built-in")
        << qint64(2) << qint64(0) << QStringList{"gong", "level"};
}

// A level ends into a break, and the break into the next level: the break's
// start follows the break setting, the new level the level setting.
void TestBreakAlerts::eachAlertItsOwnSetting() {
    QFETCH(qint64, levelSetting);
    QFETCH(qint64, breakSetting);
    QFETCH(QStringList, played);
    audiosetting = levelSetting;
    audiosetting2 = breakSetting;
    enablebreaks = true;
    breaksafterevery = 1;
    bmins = 5;
    timerwindow* w = open();
    remaining(0, 0, 0, 1);
    w->Timer1_Action();
    QVERIFY(onbreak);
    remaining(0, 0, 0, 1);
    w->Timer2_Action();
    QVERIFY(!onbreak);
    QStringList expected;
    for (const QString& p : played)
        expected << (p == QLatin1String("level")   ? levelSound
                     : p == QLatin1String("break") ? breakSound
                                                   : QStringLiteral(":/res/gong.wav"));
    QCOMPARE(fake->played, expected);
}

void TestBreakAlerts::twoMinuteWarning_data() {
    QTest::addColumn<qint64>("levelSetting");
    QTest::addColumn<qint64>("breakSetting");
    QTest::addColumn<QString>("played"); // "" nothing, "gong", "break"
    QTest::newRow("both custom") << qint64(2) << qint64(2) << "break";
    QTest::newRow("break custom, level built-in") << qint64(0) << qint64(2) << "break";
    QTest::newRow("break built-in, level none") << qint64(1) << qint64(0) << "gong";
    QTest::newRow("break none, level built-in") << qint64(0) << qint64(1) << "";
    QTest::newRow("break none, level custom") << qint64(2) << qint64(1) << "";
}

// Two minutes before the end of a long break the break's alert plays, never
// the level's.
void TestBreakAlerts::twoMinuteWarning() {
    QFETCH(qint64, levelSetting);
    QFETCH(qint64, breakSetting);
    QFETCH(QString, played);
    audiosetting = levelSetting;
    audiosetting2 = breakSetting;
    bmins = 10;
    gameon = true;
    timerwindow* w = timerwindow::reach();
    w->Timer1()->setMode(0);
    w->Timer2()->setMode(2);
    onbreak = true;
    remaining(0, 2, 0, 1);
    w->Timer2_Action();
    QCOMPARE(w->core().scountdowntext, QStringLiteral("02:00"));
    const QStringList expected = played == QLatin1String("break") ? QStringList{breakSound}
                                 : played == QLatin1String("gong")
                                     ? QStringList{QStringLiteral(":/res/gong.wav")}
                                     : QStringList{};
    QCOMPARE(fake->played, expected);
}

void TestBreakAlerts::breaksThroughTheSchedule_data() {
    QTest::addColumn<qint64>("every");
    QTest::addColumn<QList<qint64>>("breakLevels"); // the levels a break follows
    QList<qint64> all, even;
    for (qint64 l = 1; l <= 25; ++l)
        all << l;
    for (qint64 l = 2; l <= 26; l += 2)
        even << l;
    QTest::newRow("after every level") << qint64(1) << all;
    QTest::newRow("after every 2nd, the last after level 26") << qint64(2) << even;
    QTest::newRow("after every 3rd") << qint64(3) << QList<qint64>{3, 6, 9, 12, 15, 18, 21, 24};
    QTest::newRow("after every 10th") << qint64(10) << QList<qint64>{10, 20};
}

// A whole tournament, each level and break cut to its last second: a break
// follows every level that is the break interval times 1 to 25, each with
// its own message and the break's alert, and every new level plays the
// level's alert, to the end of the schedule.
void TestBreakAlerts::breaksThroughTheSchedule() {
    QFETCH(qint64, every);
    QFETCH(QList<qint64>, breakLevels);
    audiosetting = audiosetting2 = 2;
    enablebreaks = true;
    breaksafterevery = every;
    gameon = true;
    timerwindow* w = timerwindow::reach();

    QList<qint64> seenBreaks;
    QStringList messages, expectedMessages, expectedSounds;
    for (qint64 level = 1; level <= 26; ++level) {
        if (breakLevels.contains(level)) {
            expectedSounds << breakSound;
            expectedMessages
                << QStringLiteral("This Is Break # %1").arg(breakLevels.indexOf(level) + 1);
        }
        expectedSounds << levelSound; // the next level's, past the last one too
    }

    int ticks = 0;
    while (timerwindow::isOpen() && ticks < 1000) {
        remaining(0, 0, 0, 1);
        const bool wasOnBreak = onbreak;
        const qint64 level = currentblind;
        if (w->Timer2()->Mode() == 2)
            w->Timer2_Action();
        else
            w->Timer1_Action();
        ++ticks;
        if (timerwindow::isOpen() && onbreak && !wasOnBreak) {
            seenBreaks << level;
            messages << w->core().salttext;
        }
    }
    QCOMPARE(seenBreaks, breakLevels);
    QCOMPARE(messages, expectedMessages);
    QCOMPARE(fake->played, expectedSounds);
    QCOMPARE(ticks, 26 + int(breakLevels.size()));
    QCOMPARE(fake->messageTexts(), QStringList{QStringLiteral("26 Blind Limit Reached")});
    QVERIFY(!gameon);
}

KESTROVA_TEST_MAIN(TestBreakAlerts)
#include "tst_breakalerts.moc"
