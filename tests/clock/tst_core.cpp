// The clock's rules without its window: levels, breaks, pause, advance and
// players, driven tick by tick on two bare timers.
#include "app/builtin.h"
#include "clock/clockcore.h"
#include "platform/fakeplatform.h"
#include "platform/modetimer.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include <memory>

using namespace variables;

class TestClockCore : public QObject {
    Q_OBJECT

    std::unique_ptr<platform::FakeGuard> guard;
    std::unique_ptr<platform::ModeTimer> level, brk;
    std::unique_ptr<ClockCore> core;

    // One second of whichever clock runs, as the window's ticks do it.
    void tick() {
        if (level->Mode() == 2) {
            core->levelTick();
            if (core->advancewhilepaused) core->settleAdvance(false);
        } else if (brk->Mode() == 2) {
            core->breakTick();
            if (core->advancewhilepaused) core->settleAdvance(true);
        }
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            tick();
    }

  private slots:
    void init() {
        resetToStartValues();
        builtin::setFolder(QStringLiteral(":/res/"));
        guard = std::make_unique<platform::FakeGuard>();
        defaults::setBuiltin(nullptr);
        level = std::make_unique<platform::ModeTimer>(1000, 2);
        brk = std::make_unique<platform::ModeTimer>(1000, 0);
        core = std::make_unique<ClockCore>(level.get(), brk.get());
        mins = 3;
        bmins = 5;
        nplayers = 10;
        core->start();
        core->startingtimertext();
    }
    void cleanup() {
        core.reset();
        level.reset();
        brk.reset();
        guard.reset();
    }

    void startsAtLevelOne() {
        smallblind[1] = 25;
        bigblind[1] = 50;
        ShowBlindNumber = true;
        core->start();
        QCOMPARE(currentblind, qint64(1));
        QCOMPARE(core->playersleft, qint64(10));
        QCOMPARE(core->scountdowntext, QStringLiteral("03:00"));
        QCOMPARE(core->sblindstext, QStringLiteral("Blinds (1): 25 - 50"));
        QVERIFY(!onbreak && !core->quitme2);
    }

    void levelsAndBreaks_data() {
        QTest::addColumn<bool>("breaksOn");
        QTest::addColumn<qint64>("every");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<qint64>("level");
        QTest::addColumn<bool>("onBreak");
        QTest::addColumn<QString>("countdown");
        QTest::newRow("one second") << false << qint64(1) << 1 << qint64(1) << false << "02:59";
        QTest::newRow("level ends") << false << qint64(1) << 180 << qint64(2) << false << "03:00";
        QTest::newRow("two levels") << false << qint64(1) << 360 << qint64(3) << false << "03:00";
        QTest::newRow("break after level 1")
            << true << qint64(1) << 180 << qint64(1) << true << "05:00";
        QTest::newRow("break ends") << true << qint64(1) << 480 << qint64(2) << false << "03:00";
        QTest::newRow("no break after 1 of 2")
            << true << qint64(2) << 180 << qint64(2) << false << "03:00";
    }
    void levelsAndBreaks() {
        QFETCH(bool, breaksOn);
        QFETCH(qint64, every);
        QFETCH(int, seconds);
        enablebreaks = breaksOn;
        breaksafterevery = every;
        ticks(seconds);
        QTEST(currentblind, "level");
        QTEST(onbreak, "onBreak");
        QTEST(core->scountdowntext, "countdown");
        QCOMPARE(level->Mode(), onbreak ? 0 : 2);
        QCOMPARE(brk->Mode(), onbreak ? 2 : 0);
    }

    // A break after every level runs all 25 breaks; level 26 is the last,
    // with no break after it, and the schedule then ends.
    void everyLevelToTheEnd() {
        enablebreaks = true;
        breaksafterevery = 1;
        int breaksSeen = 0;
        bool wasOnBreak = false;
        for (int s = 0; s < 26 * 480 && !core->quitme2; ++s) {
            tick();
            if (onbreak && !wasOnBreak) ++breaksSeen;
            wasOnBreak = onbreak;
        }
        QVERIFY(core->quitme2);
        QCOMPARE(breaksSeen, 25);
        QCOMPARE(currentblind, qint64(27));
    }

    void pauseStopsTheRunningClock() {
        QVERIFY(core->pauseOrResume());
        QCOMPARE(level->Mode(), 0);
        QVERIFY(!core->pauseOrResume());
        QCOMPARE(level->Mode(), 2);
        // On a break it is the break clock that stops.
        enablebreaks = true;
        breaksafterevery = 1;
        ticks(180);
        QVERIFY(onbreak);
        QVERIFY(core->pauseOrResume());
        QCOMPARE(brk->Mode(), 0);
        QCOMPARE(level->Mode(), 0);
    }

    void advanceWhilePausedStaysPaused_data() {
        QTest::addColumn<bool>("breaksOn");
        QTest::addColumn<bool>("onBreakAfter");
        QTest::addColumn<QString>("countdown");
        QTest::newRow("into the next level") << false << false << "03:00";
        QTest::newRow("into a break") << true << true << "05:00";
    }
    void advanceWhilePausedStaysPaused() {
        QFETCH(bool, breaksOn);
        enablebreaks = breaksOn;
        breaksafterevery = 1;
        ticks(10);
        QVERIFY(core->pauseOrResume());
        core->advance(true);
        // The advance is settled by the next tick of the clock it started.
        if (level->Mode() == 2) {
            core->levelTick();
            core->settleAdvance(false);
        } else if (brk->Mode() == 2) {
            core->breakTick();
            core->settleAdvance(true);
        }
        QTEST(onbreak, "onBreakAfter");
        QTEST(core->scountdowntext, "countdown");
        QCOMPARE(level->Mode(), 0);
        QCOMPARE(brk->Mode(), 0);
        // Resuming starts the phase reached, as a fresh one.
        QVERIFY(!core->pauseOrResume());
        QVERIFY(!core->advancewhilepaused);
        QCOMPARE(onbreak ? brk->Mode() : level->Mode(), 2);
    }

    void playersStayWithinTheField() {
        QVERIFY(!core->playersUp()); // already the field's size
        core->playersDown();
        QCOMPARE(core->playersleft, qint64(9));
        QVERIFY(core->playersUp());
        QCOMPARE(core->playersleft, qint64(10));
        core->playersleft = 1;
        core->playersDown();
        QCOMPARE(core->playersleft, qint64(1));
    }

    void breakWarningPlaysTheBreakAlert() {
        enablebreaks = true;
        breaksafterevery = 1;
        bmins = 10;
        audiosetting = 1;  // no level sound
        audiosetting2 = 0; // the gong for breaks
        ticks(180);        // the break starts: one gong
        const int atStart = (*guard)->played.size();
        ticks(8 * 60 - 1);
        QCOMPARE((*guard)->played.size(), atStart);
        tick(); // 02:00 left
        QCOMPARE((*guard)->played.size(), atStart + 1);
    }
};

KESTROVA_TEST_MAIN(TestClockCore)
#include "tst_core.moc"
