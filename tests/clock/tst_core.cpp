// The clock's rules without its window: levels, breaks, pause, advance and
// players, driven tick by tick on two bare timers.
#include "app/builtin.h"
#include "clock/clockcore.h"
#include "fakeplatform.h"
#include "platform/modetimer.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include <limits>
#include <memory>

using namespace variables;

// Each test gets a fresh core from init on two one-second timers it owns, and steps it by calling
// tick by hand, so no real time passes and every count of ticks is a count of clock seconds.
class TestClockCore : public QObject {
    Q_OBJECT

    std::unique_ptr<platform::FakeGuard> guard;
    // The tests read Mode 2 as a running timer and 0 as a stopped one; init starts the level timer
    // running and the break timer stopped.
    std::unique_ptr<platform::ModeTimer> level, brk;
    // The core holds raw pointers into level and brk, so it must be destroyed before them, as
    // cleanup does.
    std::unique_ptr<ClockCore> core;

    // One second of whichever clock runs, as the window's ticks do it.
    ClockCore::Ticked tick() {
        // The level timer is checked first, so if both timers were running only the level clock
        // would advance; the flag tells the core which clock ticked.
        if (level->Mode() == 2) return core->tick(false);
        if (brk->Mode() == 2) return core->tick(true);
        // With neither timer running, as when paused or ended, the tick is a no-op that returns a
        // default Ticked, so ticks(n) then changes nothing.
        return {};
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            tick();
    }

  private slots:
    // Globals are reset before the timers and core are built, and mins, bmins and nplayers are set
    // before start, so start reads a 3-minute level, 5-minute break and a field of 10.
    void init() {
        resetToStartValues();
        builtin::setFolder(QStringLiteral(":/res/"));
        guard = std::make_unique<platform::FakeGuard>();
        defaults::setBuiltin(nullptr);
        level = std::make_unique<platform::ModeTimer>(1000, 2);
        brk = std::make_unique<platform::ModeTimer>(1000, 0);
        core = std::make_unique<ClockCore>(level.get(), brk.get());
        // Three minutes make 180 ticks per level; with a break after every level, a level plus its
        // break is 180 + 300 = 480 ticks, the figures the tests below use.
        mins = 3;
        bmins = 5;
        nplayers = 10;
        core->start();
        core->startingtimertext();
    }
    void cleanup() {
        // Torn down in reverse order of init, the core first because it points at both timers.
        core.reset();
        level.reset();
        brk.reset();
        guard.reset();
    }

    void startsAtLevelOne() {
        smallblind[1] = 25;
        bigblind[1] = 50;
        ShowBlindNumber = true;
        // start runs again because the one in init ran before the blinds and ShowBlindNumber were
        // set.
        core->start();
        QCOMPARE(currentblind, qint64(1));
        QCOMPARE(core->playersleft, qint64(10));
        QCOMPARE(core->scountdowntext, QStringLiteral("03:00"));
        QCOMPARE(core->sblindstext, QStringLiteral("Blinds (1): 25 - 50"));
        QVERIFY(!onbreak && !core->quitme2);
    }

    void blindsLine_data() {
        QTest::addColumn<qint64>("blindLevel");
        QTest::addColumn<qint64>("small");
        QTest::addColumn<qint64>("big");
        QTest::addColumn<bool>("number");
        QTest::addColumn<QString>("line");
        QTest::newRow("level 1") << qint64(1) << qint64(25) << qint64(50) << false
                                 << "Blinds: 25 - 50";
        QTest::newRow("level 1 numbered")
            << qint64(1) << qint64(25) << qint64(50) << true << "Blinds (1): 25 - 50";
        QTest::newRow("level 7") << qint64(7) << qint64(150) << qint64(300) << false
                                 << "Blinds: 150 - 300";
        QTest::newRow("level 7 numbered")
            << qint64(7) << qint64(150) << qint64(300) << true << "Blinds (7): 150 - 300";
        // From level 8 on, the "Blinds" prefix is dropped and only the number in parentheses is
        // kept when numbering is on; level 7 still has the full prefix.
        QTest::newRow("level 8") << qint64(8) << qint64(200) << qint64(400) << false << "200 - 400";
        QTest::newRow("level 8 numbered")
            << qint64(8) << qint64(200) << qint64(400) << true << "(8): 200 - 400";
        QTest::newRow("big amounts") << qint64(26) << qint64(5000000000) << qint64(10000000000)
                                     << true << "(26): 5000000000 - 10000000000";
        // The largest qint64 must print in full, with no grouping and no overflow into a negative
        // value.
        QTest::newRow("largest amount") << qint64(3) << std::numeric_limits<qint64>::max()
                                        << qint64(0) << false << "Blinds: 9223372036854775807 - 0";
        QTest::newRow("past the schedule")
            << qint64(27) << qint64(0) << qint64(0) << true << "(27): 0 - 0";
    }
    void blindsLine() {
        QFETCH(qint64, blindLevel);
        QFETCH(qint64, small);
        QFETCH(qint64, big);
        QFETCH(bool, number);
        QTEST(ClockCore::blindsLine(blindLevel, small, big, number), "line");
    }

    // The first level carries its ante on the blinds line; every later level
    // on a line of its own, the blinds line then built by the same rule.
    void antePlacement_data() {
        QTest::addColumn<bool>("number");
        QTest::addColumn<qint64>("ante");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondAnte");
        QTest::newRow("no ante") << false << qint64(0) << "Blinds: 25 - 50"
                                 << "Blinds: 30 - 60"
                                 << "";
        QTest::newRow("ante") << false << qint64(5) << "Blinds: 25 - 50 - 5"
                              << "Blinds: 30 - 60"
                              << "Ante: 10";
        QTest::newRow("ante numbered") << true << qint64(5) << "Blinds (1): 25 - 50 - 5"
                                       << "Blinds (2): 30 - 60"
                                       << "Ante: 10";
        QTest::newRow("big ante") << true << qint64(7000000000)
                                  << "Blinds (1): 25 - 50 - 7000000000"
                                  << "Blinds (2): 30 - 60"
                                  << "Ante: 10";
    }
    void antePlacement() {
        QFETCH(bool, number);
        QFETCH(qint64, ante);
        ShowBlindNumber = number;
        smallblind[1] = 25;
        bigblind[1] = 50;
        currentante[1] = ante;
        smallblind[2] = 30;
        bigblind[2] = 60;
        // The second level has an ante only when the first one does, so the "no ante" row expects
        // an empty second ante line.
        currentante[2] = ante > 0 ? 10 : 0;
        core->start();
        QTEST(core->sblindstext, "first");
        // At the first level the ante is on the blinds line, so the separate ante line stays empty
        // until increaseblinds.
        QVERIFY(core->sblindstext2.isEmpty());
        core->increaseblinds();
        QTEST(core->sblindstext, "second");
        QTEST(core->sblindstext2, "secondAnte");
    }

    // Level 26 is the last: the tick that ends level 25 runs on into level
    // 26, the one that ends level 26 stops the level clock and ends the
    // tournament, after building the line of level 27.
    void lastLevel_data() {
        QTest::addColumn<qint64>("last");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<int>("levelClock");
        QTest::newRow("level 25 ends") << qint64(25) << false << 2;
        QTest::newRow("level 26 ends") << qint64(26) << true << 0;
    }
    void lastLevel() {
        QFETCH(qint64, last);
        currentblind = last;
        // One second is left on the level clock, so the single tick below ends level last and
        // moves currentblind to last + 1.
        rmins2 = rmins1 = rsec2 = 0;
        rsec1 = 1;
        const ClockCore::Ticked t = tick();
        QTEST(t.ended, "ended");
        QTEST(level->Mode(), "levelClock");
        QCOMPARE(currentblind, last + 1);
        // The tick that ends a level asks for a redraw whether or not the tournament ends.
        QVERIFY(t.draw);
        // After level 25 ends, the next tick, one second into level 26, must not end the
        // tournament.
        if (!t.ended) QVERIFY(!tick().ended);
    }

    // The director advances a paused clock past level 26: the tournament
    // ends at the first tick after the resume, which counts the second.
    void advancedPastTheLastLevelWhilePaused() {
        currentblind = 26;
        QVERIFY(core->pauseOrResume());
        // Advancing the paused clock past level 26 marks the end at once but does not restart the
        // level timer.
        core->advance(true);
        QVERIFY(core->quitme2);
        QCOMPARE(level->Mode(), 0);
        // pauseOrResume returns true when it pauses and false when it resumes.
        QVERIFY(!core->pauseOrResume());
        // The resume starts the level clock again; its first tick reports the end and leaves both
        // timers stopped.
        const ClockCore::Ticked t = tick();
        QVERIFY(t.ended);
        QCOMPARE(level->Mode(), 0);
        QCOMPARE(brk->Mode(), 0);
    }

    void levelsAndBreaks_data() {
        QTest::addColumn<bool>("breaksOn");
        QTest::addColumn<qint64>("every");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<qint64>("level");
        QTest::addColumn<bool>("onBreak");
        QTest::addColumn<QString>("countdown");
        QTest::newRow("one second") << false << qint64(1) << 1 << qint64(1) << false << "02:59";
        // 180 ticks end level 1 and the countdown restarts at 03:00 for level 2; 360 ticks end
        // level 2 as well.
        QTest::newRow("level ends") << false << qint64(1) << 180 << qint64(2) << false << "03:00";
        QTest::newRow("two levels") << false << qint64(1) << 360 << qint64(3) << false << "03:00";
        // With a break after every level, tick 180 opens a 05:00 break while currentblind stays 1;
        // tick 480 ends that break and starts level 2.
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
        // Exactly one timer runs at a time, and it is the one for the current phase.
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
        // 26 levels of 180 seconds and 25 breaks of 300 seconds take 12180 ticks, so the bound of
        // 12480 leaves room; the loop stops once quitme2 is set.
        for (int s = 0; s < 26 * 480 && !core->quitme2; ++s) {
            tick();
            // A break is counted on the tick where onbreak turns true, so each break counts once
            // however long it lasts.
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
        // The first break starts on tick 180, when level 1 ends.
        ticks(180);
        QVERIFY(onbreak);
        QVERIFY(core->pauseOrResume());
        QCOMPARE(brk->Mode(), 0);
        // The level timer was already stopped by the break, so pausing leaves both stopped.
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
        // Ten seconds into level 1, so the advance starts from a part-run level.
        ticks(10);
        QVERIFY(core->pauseOrResume());
        core->advance(true);
        // The advance is settled by the next tick of the clock it started.
        tick();
        // Both rows show the countdown of the new phase in full: 03:00 for level 2, or 05:00 for
        // the break after level 1.
        QTEST(onbreak, "onBreakAfter");
        QTEST(core->scountdowntext, "countdown");
        // Both timers are stopped again after that tick, so the clock is still paused.
        QCOMPARE(level->Mode(), 0);
        QCOMPARE(brk->Mode(), 0);
        // Resuming starts the phase reached, as a fresh one.
        QVERIFY(!core->pauseOrResume());
        // The resume clears advancewhilepaused and starts only the timer of the phase reached.
        QVERIFY(!core->advancewhilepaused);
        QCOMPARE(onbreak ? brk->Mode() : level->Mode(), 2);
    }

    void playersStayWithinTheField() {
        // playersUp returns false and changes nothing once playersleft equals nplayers.
        QVERIFY(!core->playersUp()); // already the field's size
        core->playersDown();
        QCOMPARE(core->playersleft, qint64(9));
        QVERIFY(core->playersUp());
        QCOMPARE(core->playersleft, qint64(10));
        core->playersleft = 1;
        // Going down from 1 leaves playersleft at 1, the lower bound.
        core->playersDown();
        QCOMPARE(core->playersleft, qint64(1));
    }

    void breakWarningPlaysTheBreakAlert() {
        enablebreaks = true;
        breaksafterevery = 1;
        // A 10-minute break is 600 seconds, so the warning at 02:00 left falls 480 ticks after the
        // break starts.
        bmins = 10;
        audiosetting = 1;  // no level sound
        audiosetting2 = 0; // the gong for breaks
        ticks(180);        // the break starts: one gong
        // Counted after the break's opening gong, so only later sounds are compared.
        const int atStart = (*guard)->played.size();
        // 479 ticks leave 02:01 on the break, and no sound may play yet.
        ticks(8 * 60 - 1);
        QCOMPARE((*guard)->played.size(), atStart);
        tick(); // 02:00 left
        QCOMPARE((*guard)->played.size(), atStart + 1);
    }
};

KESTROVA_TEST_MAIN(TestClockCore)
#include "tst_core.moc"
