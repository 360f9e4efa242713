// The clock's time against real time: a stalled event loop loses no
// seconds, a pause still stops time. Real time is the fake platform's
// monotonic clock.
#include "clockfixture.h"
#include "testenv.h"
#include <limits>

using namespace variables;
using namespace clockfx;

class TestClockTime : public QObject, public ClockFixture {
    Q_OBJECT

  private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void secondsDue_data();
    void secondsDue();
    void stallIsCaughtUp_data();
    void stallIsCaughtUp();
    void pauseStopsTimeThroughAStall();
    void ticksRealignAfterAStall();
};

void TestClockTime::secondsDue_data() {
    QTest::addColumn<qint64>("lastApplied");
    QTest::addColumn<qint64>("periodStart");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<qint64>("due");
    QTest::newRow("on time") << qint64(5000) << qint64(0) << qint64(6000) << qint64(1);
    QTest::newRow("a little late") << qint64(5000) << qint64(0) << qint64(6990) << qint64(1);
    QTest::newRow("a hair early") << qint64(5000) << qint64(0) << qint64(5999) << qint64(1);
    QTest::newRow("10 s stall") << qint64(5000) << qint64(0) << qint64(15000) << qint64(10);
    QTest::newRow("10.9 s stall") << qint64(5000) << qint64(0) << qint64(15900) << qint64(10);
    QTest::newRow("resumed: a fresh second")
        << qint64(5000) << qint64(600000) << qint64(601000) << qint64(1);
    QTest::newRow("first tick") << std::numeric_limits<qint64>::min() << qint64(700) << qint64(1700)
                                << qint64(1);
    QTest::newRow("a week stopped: a day at most")
        << qint64(0) << qint64(0) << qint64(7LL * 24 * 3600 * 1000) << qint64(24 * 3600);
}

void TestClockTime::secondsDue() {
    QFETCH(qint64, lastApplied);
    QFETCH(qint64, periodStart);
    QFETCH(qint64, now);
    QFETCH(qint64, due);
    QCOMPARE(ClockCore::secondsDue(lastApplied, periodStart, now), due);
}

namespace {
// Everything a second of the clock can change.
QStringList clockState(timerwindow* w) {
    const ClockCore& c = w->core();
    QStringList s;
    for (qint64 d : {rmins2,
                     rmins1,
                     rsec2,
                     rsec1,
                     mins2,
                     mins1,
                     sec2,
                     sec1,
                     ehour,
                     emins2,
                     emins1,
                     esec2,
                     esec1,
                     currentblind,
                     counter,
                     counter2,
                     c.currentbreak,
                     qint64(onbreak),
                     qint64(c.quitme2),
                     qint64(w->Timer1()->Mode()),
                     qint64(w->Timer2()->Mode())})
        s << QString::number(d);
    s << c.scountdowntext << c.salttext << c.sblindstext << c.sblindstext2 << c.sbottomtext;
    return s;
}
} // namespace

void TestClockTime::stallIsCaughtUp_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("countdown"); // after the 10 s
    QTest::newRow("within a level") << "level"
                                    << "14:50";
    QTest::newRow("across a level change") << "level end"
                                           << "14:53";
    QTest::newRow("into a break") << "break start"
                                  << "09:53";
    QTest::newRow("out of a break") << "break end"
                                    << "14:53";
    QTest::newRow("the two-minute warning") << "warning"
                                            << "01:53";
    QTest::newRow("the schedule's end") << "last level"
                                        << "";
}

// A tick that comes after a 10 s stall moves the clock by 10 s, with the
// effects of ten ticks on the way.
void TestClockTime::stallIsCaughtUp() {
    QFETCH(QString, where);
    QFETCH(QString, countdown);
    QStringList after[2];
    QStringList played[2];
    for (int run = 0; run < 2; ++run) {
        fake->played.clear();
        // The first tournament of a run rotates its bottom line differently.
        for (QString& p : payoutt)
            p.clear();
        enablebreaks = true;
        breaksafterevery = 4;
        bmins = 10;
        timerwindow* w = open();
        if (where == QLatin1String("level end")) remaining(0, 0, 0, 3);
        if (where == QLatin1String("break start")) {
            currentblind = 4;
            remaining(0, 0, 0, 3);
        }
        if (where == QLatin1String("break end") || where == QLatin1String("warning")) {
            currentblind = 4;
            w->doincrease(); // the break starts now
            if (where == QLatin1String("break end"))
                remaining(0, 0, 0, 3);
            else
                remaining(0, 2, 0, 3);
        }
        if (where == QLatin1String("last level")) {
            enablebreaks = false;
            currentblind = 26;
            remaining(0, 0, 0, 3);
        }
        fake->played.clear();
        if (run == 0) {
            for (int i = 0; i < 10 && timerwindow::current(); ++i) {
                fake->pass(1000);
                tick(w);
            }
        } else {
            fake->pass(10000);
            tick(w);
        }
        played[run] = fake->played;
        if (where == QLatin1String("last level")) {
            QVERIFY(!timerwindow::current() || !timerwindow::current()->isVisible());
            QVERIFY(!gameon);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            continue;
        }
        after[run] = clockState(w);
        QCOMPARE(w->core().scountdowntext, countdown);
        QCOMPARE(clockdigits::elapsedText(), QStringLiteral("Elapsed Time: 0:00:10"));
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(after[1], after[0]);
    QCOMPARE(played[1], played[0]);
}

// A paused clock loses no time and gains none: a stall while paused changes
// nothing, and resuming starts a fresh second.
void TestClockTime::pauseStopsTimeThroughAStall() {
    timerwindow* w = open();
    fake->pass(1000);
    tick(w);
    QCOMPARE(w->core().scountdowntext, QStringLiteral("14:59"));
    fake->pass(400);
    QVERIFY(w->core().pauseOrResume()); // paused
    fake->pass(60000);
    QVERIFY(!w->core().pauseOrResume()); // running again
    fake->pass(1000);
    tick(w);
    QCOMPARE(w->core().scountdowntext, QStringLiteral("14:58"));
    fake->pass(10000);
    tick(w);
    QCOMPARE(w->core().scountdowntext, QStringLiteral("14:48"));
    QCOMPARE(clockdigits::elapsedText(), QStringLiteral("Elapsed Time: 0:00:12"));
}

// Qt ticks on from a stall's end, part-way into a second; the next tick is
// moved to the end of that second, so the shown time keeps no lag.
void TestClockTime::ticksRealignAfterAStall() {
    timerwindow* w = open();
    const qint64 start = w->Timer1()->startedAt();
    fake->pass(10400);
    tick(w);
    QCOMPARE(w->core().scountdowntext, QStringLiteral("14:50"));
    // The level clock's period now ends 600 ms on, at second 11.
    QCOMPARE(w->Timer1()->startedAt(), start + 10000);
    fake->pass(600);
    tick(w);
    QCOMPARE(w->core().scountdowntext, QStringLiteral("14:49"));
    QCOMPARE(w->Timer1()->startedAt(), start + 10000); // ticks at the period again
    // The same across a change of clock: the break clock takes the grid.
    enablebreaks = true;
    breaksafterevery = 1;
    remaining(0, 0, 0, 2);
    fake->pass(3300);
    tick(w);
    QVERIFY(onbreak);
    QCOMPARE(w->Timer2()->Mode(), 2);
    QCOMPARE(w->Timer2()->startedAt(), start + 14000);
}

KESTROVA_TEST_MAIN(TestClockTime)
#include "tst_time.moc"
