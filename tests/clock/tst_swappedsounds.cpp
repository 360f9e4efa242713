// A running tournament whose custom alert file is swapped, after it was
// chosen, for a FIFO (or a link to one) or removed: the level change, the
// break's start and the two-minute warning go on at once and play the sound
// that was chosen, held in memory since. A watchdog guards each tick: one
// that opened the FIFO would never return.
#include "clockfixture.h"
#include "testenv.h"
#include "watchdog.h"

using namespace variables;
using namespace clockfx;

class TestSwappedSounds : public QObject, public ClockFixture {
    Q_OBJECT

  private slots:
    void init() { setUp(); }
    void cleanup() {
        tune = tune2 = nullptr; // from this case's fake: gone before it goes
        tearDown();
    }

    void alertsPlayTheChosenSound_data();
    void alertsPlayTheChosenSound();
};

void TestSwappedSounds::alertsPlayTheChosenSound_data() {
    QTest::addColumn<bool>("breakAlert"); // the break alert holds the file, else the level's
    QTest::addColumn<QString>("swap");
    for (bool brk : {false, true})
        for (const char* swap : {"fifo", "symlink to fifo", "gone"})
            QTest::newRow(QByteArray(brk ? "break: " : "level: ") + swap)
                << brk << QString::fromLatin1(swap);
}

void TestSwappedSounds::alertsPlayTheChosenSound() {
    QFETCH(bool, breakAlert);
    QFETCH(QString, swap);
    const QString dir = testenv::freshDir(QStringLiteral("swapped"));
    const QString path = dir + QStringLiteral("/alert.wav");
    QVERIFY(QFile::copy(gong(), path));
    // The alert under test holds the file; the other one plays nothing.
    audiosetting = breakAlert ? 1 : 2;
    audiosetting2 = breakAlert ? 2 : 1;
    (breakAlert ? tune2 : tune) = fake->loadSound(path);
    enablebreaks = true;
    breaksafterevery = 2;
    bmins = 10;
    timerwindow* w = open();
    remaining(0, 0, 0, 1);
    w->Timer1_Action(); // level 1 ends: level 2, no break
    QCOMPARE(fake->played, breakAlert ? QStringList{} : QStringList{path});

    QVERIFY(QFile::remove(path));
    if (swap == QLatin1String("fifo"))
        testenv::bareFifo(path);
    else if (swap == QLatin1String("symlink to fifo"))
        QVERIFY(QFile::link(testenv::bareFifo(dir + QStringLiteral("/pipe")), path));
    fake->played.clear();
    {
        const testenv::Watchdog dog("the clock's alerts with the sound file swapped");
        remaining(0, 0, 0, 1);
        w->Timer1_Action(); // level 2 ends: a break
        QVERIFY(onbreak);
        remaining(0, 2, 0, 1);
        w->Timer2_Action(); // two minutes left
        remaining(0, 0, 0, 1);
        w->Timer2_Action(); // the break ends: level 3
        QVERIFY(!onbreak);
    }
    QCOMPARE(currentblind, qint64(3));
    QCOMPARE(fake->played, breakAlert ? QStringList(2, path) : QStringList{path});
}

KESTROVA_TEST_MAIN(TestSwappedSounds)
#include "tst_swappedsounds.moc"
