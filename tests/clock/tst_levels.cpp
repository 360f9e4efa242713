// Levels, breaks, alerts and the end of the schedule in the clock window.
#include "clockfixture.h"
#include "testenv.h"

using namespace variables;
using namespace clockfx;

// Each slot opens the clock window through the fixture, drives it by calling its timer handlers
// and level methods directly, and then checks the texts held in its core, the sounds the fake
// platform recorded and the messages it showed.
class TestClockLevels : public QObject, public ClockFixture {
    Q_OBJECT

  private slots:
    // Runs before every test function, so each test starts from what setUp establishes rather than
    // from settings another test changed.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void opensAtLevelOne();
    void firstBlindsLine_data();
    void firstBlindsLine();
    void levelTickCountsDown();
    void playersLine_data();
    void playersLine();
    void blindsLines_data();
    void blindsLines();
    void alertSounds_data();
    void alertSounds();
    void bottomItemDurations();
    void firstTournamentEmptyPayouts_data();
    void firstTournamentEmptyPayouts();
    void breaksComeAndGo();
    void breakWarning_data();
    void breakWarning();
    void advanceWhilePausedIntoBreak();
    void advanceWhilePausedOutOfBreak();
    void scheduleRunsOutAtLevelTick();
    void scheduleRunsOutAfterLastBreak();
    void levelsPastTheArraysEnd();
};

// A newly opened clock runs full screen at 1920 x 1080 with no close button or menu bar, Timers 1
// and 3 in mode 2, Timer 2 stopped, and level 1 and break 1 as current.
void TestClockLevels::opensAtLevelOne() {
    nplayers = 0; // copied as it is
    timerwindow* w = open();
    QCOMPARE(timerwindow::reach(), w);
    QVERIFY(w->FullScreen());
    QVERIFY(windows::clockFullScreen());
    QCOMPARE(w->size(), QSize(1920, 1080));
    QCOMPARE(w->windowTitle(), QStringLiteral("Tournament Stats"));
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!w->MenuBarVisible());
    QCOMPARE(w->Timer1()->Mode(), 2);
    QCOMPARE(w->Timer2()->Mode(), 0);
    QCOMPARE(w->Timer3()->Mode(), 2);
    // Only the frame timer's period is checked here, because its mode follows BackgroundAnimation.
    QCOMPARE(w->Timer4()->Period(), 33);
    QCOMPARE(currentblind, qint64(1));
    QCOMPARE(w->core().currentbreak, qint64(1));
    QCOMPARE(w->core().playersleft, qint64(0));
    QCOMPARE(w->core().salttext, QStringLiteral("Start"));
    // The opening countdown shows the default level length, the same 15 that mins holds again
    // after the schedule ends.
    QCOMPARE(w->core().scountdowntext, QStringLiteral("15:00"));
    QCOMPARE(w->core().sstatictext1, QStringLiteral("Time Remaining This Period"));
    QCOMPARE(w->core().sblindstext, QStringLiteral("Blinds: 25 - 25"));
    QVERIFY(w->core().sbottomtext.isEmpty());
    QVERIFY(w->core().sblindstext2.isEmpty());
    QVERIFY(!w->core().quitme2 && !w->core().advancewhilepaused && !w->core().ctrl);
    QCOMPARE(w->countdowntext()->y(), 89);
    QCOMPARE(w->txtTimeRemaining()->y(), 85);
    QCOMPARE(w->toptext()->text(), welcometext);
    // The bottom line sits 84 pixels above the window's lower edge at any height.
    QCOMPARE(w->bottomtext()->y(), 1080 - 84);
    QCOMPARE(shownPicture(w).size(), QSize(1920, 1080));
    QVERIFY(w->lastMouseMoveTime.isValid());
    QVERIFY(w->myBubble);

    // After the clock has closed, a reach builds a fresh one.
    w->core().ctrl = true;
    // ctrl is set before closing so the rebuilt clock can be shown to start with it cleared.
    w->close();
    // Flushes the deferred deletion before isOpen is checked, so the check does not depend on an
    // event loop running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!timerwindow::isOpen());
    QVERIFY(!windows::clockFullScreen());
    windows::startClock();
    QVERIFY(timerwindow::isOpen());
    QVERIFY(!timerwindow::current()->core().ctrl);
}

// ShowBlindNumber puts the level in brackets, and a nonzero first-level ante is added after the
// big blind on the same line, which leaves the separate ante line empty.
void TestClockLevels::firstBlindsLine_data() {
    QTest::addColumn<bool>("number");
    QTest::addColumn<qint64>("ante");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << false << qint64(0) << "Blinds: 25 - 25";
    QTest::newRow("numbered") << true << qint64(0) << "Blinds (1): 25 - 25";
    QTest::newRow("ante on the line") << false << qint64(5) << "Blinds: 25 - 25 - 5";
}

void TestClockLevels::firstBlindsLine() {
    QFETCH(bool, number);
    QFETCH(qint64, ante);
    QFETCH(QString, line);
    ShowBlindNumber = number;
    // currentante is indexed by level, so index 1 is the first level's ante.
    currentante[1] = ante;
    timerwindow* w = open();
    QCOMPARE(w->core().sblindstext, line);
    QVERIFY(w->core().sblindstext2.isEmpty());
}

// One Timer1 tick takes a second off the level, adds one to the total elapsed time and adds one to
// the level's own elapsed count in timetext[8].
void TestClockLevels::levelTickCountsDown() {
    timerwindow* w = open();
    w->Timer1_Action();
    QCOMPARE(w->core().scountdowntext, QStringLiteral("14:59"));
    QCOMPARE(clockdigits::elapsedText(), QStringLiteral("Elapsed Time: 0:00:01"));
    QCOMPARE(timetext[8], qint64(1)); // level elapsed

    // 00:01 ends the level in the same tick: the new level is what it draws.
    remaining(0, 0, 0, 1);
    // 00:01 reaches zero in this tick, which moves to level 2, plays the gong once and shows the
    // new level's full 15:00.
    w->Timer1_Action();
    QCOMPARE(currentblind, qint64(2));
    QCOMPARE(w->core().scountdowntext, QStringLiteral("15:00"));
    QCOMPARE(w->core().sblindstext, QStringLiteral("Blinds: 25 - 50"));
    QCOMPARE(fake->played, QStringList{gong()});
    QCOMPARE(mins2 + mins1 + sec2 + sec1, qint64(0));
    QCOMPARE(clockdigits::elapsedText(), QStringLiteral("Elapsed Time: 0:00:02"));

    // A new length applies from the next level on.
    mins = 90;
    // The level already running keeps counting from its old length; only the next level change
    // reads mins, which gives 90:00.
    w->Timer1_Action();
    QCOMPARE(w->core().scountdowntext, QStringLiteral("14:59"));
    remaining(0, 0, 0, 1);
    w->Timer1_Action();
    QCOMPARE(w->core().scountdowntext, QStringLiteral("90:00"));
}

// With 10 entrants, more than two left shows "left / 10 Players", two shows HEADS UP!, one shows
// Game Over, and zero keeps the opening Start.
void TestClockLevels::playersLine_data() {
    QTest::addColumn<qint64>("left");
    QTest::addColumn<QString>("line");
    QTest::newRow("3 of 10") << qint64(3) << "3 / 10 Players";
    QTest::newRow("heads up") << qint64(2) << "HEADS UP!";
    QTest::newRow("game over") << qint64(1) << "Game Over";
    QTest::newRow("none") << qint64(0) << "Start";
}

void TestClockLevels::playersLine() {
    QFETCH(qint64, left);
    QFETCH(QString, line);
    timerwindow* w = open();
    // playersleft is set directly on the core, and the next tick rebuilds salttext from it.
    w->core().playersleft = left;
    w->Timer1_Action();
    QCOMPARE(w->core().salttext, line);
    QCOMPARE(w->Timer1()->Mode(), 2); // the clock goes on, also at "Game Over"
}

// From level 8 on, the "Blinds" prefix is dropped and only "(8):" remains when numbered; levels 6
// to 8 carry an ante, shown on the second line.
void TestClockLevels::blindsLines_data() {
    QTest::addColumn<bool>("number");
    QTest::addColumn<qint64>("level"); // the level reached
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("ante");
    QTest::newRow("level 5") << false << qint64(5) << "Blinds: 75 - 150"
                             << "";
    QTest::newRow("level 6 ante") << false << qint64(6) << "Blinds: 100 - 200"
                                  << "Ante: 25";
    QTest::newRow("level 7 numbered") << true << qint64(7) << "Blinds (7): 150 - 300"
                                      << "Ante: 25";
    QTest::newRow("level 8 numbered") << true << qint64(8) << "(8): 200 - 400"
                                      << "Ante: 50";
    QTest::newRow("level 8") << false << qint64(8) << "200 - 400"
                             << "Ante: 50";
}

void TestClockLevels::blindsLines() {
    QFETCH(bool, number);
    QFETCH(qint64, level);
    QFETCH(QString, line);
    QFETCH(QString, ante);
    ShowBlindNumber = number;
    timerwindow* w = open();
    // increaseblinds moves up one level, so starting one below reaches the row's level.
    currentblind = level - 1;
    w->increaseblinds();
    QCOMPARE(w->core().sblindstext, line);
    QCOMPARE(w->core().sblindstext2, ante);
    // A level without an ante after one with it clears the ante line.
    currentante[size_t(level + 1)] = 0;
    // Moves on to level + 1, whose ante was just set to zero.
    w->increaseblinds();
    QVERIFY(w->core().sblindstext2.isEmpty());
}

// 0 plays the built-in gong, 1 plays nothing, and 2 plays the loaded custom sounds, or nothing
// when none were loaded; the same value goes to both the level and the break setting.
void TestClockLevels::alertSounds_data() {
    QTest::addColumn<qint64>("setting");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("played"); // "" nothing, "gong", "custom"
    QTest::newRow("built-in") << qint64(0) << true << "gong";
    QTest::newRow("none") << qint64(1) << true << "";
    QTest::newRow("custom") << qint64(2) << true << "custom";
    QTest::newRow("custom missing") << qint64(2) << false << "";
}

void TestClockLevels::alertSounds() {
    QFETCH(qint64, setting);
    QFETCH(bool, custom);
    QFETCH(QString, played);
    // Two copies of the gong under different names let the recorded paths show which custom sound
    // played.
    const QString dir = testenv::freshDir(QStringLiteral("sounds"));
    const QString level = dir + "/level.wav", brk = dir + "/break.wav";
    QVERIFY(QFile::copy(gong(), level));
    QVERIFY(QFile::copy(gong(), brk));
    if (custom) {
        tune = fake->loadSound(level);
        tune2 = fake->loadSound(brk);
    }
    audiosetting = audiosetting2 = setting;
    enablebreaks = true;
    breaksafterevery = 1;
    timerwindow* w = open();
    w->doincrease(); // a break starts: the break alert
    // The break is ended by hand (timer stopped, paused advance and onbreak cleared), so
    // increaseblinds acts as an ordinary level change.
    w->Timer2()->setMode(0);
    w->core().advancewhilepaused = false;
    onbreak = false;
    w->increaseblinds(); // the level alert
    const QString g = gong();
    // The break alert comes first and the level alert second, so with custom sounds the break file
    // comes before the level file.
    const QStringList expected = played == "gong"     ? QStringList{g, g}
                                 : played == "custom" ? QStringList{brk, level}
                                                      : QStringList{};
    QCOMPARE(fake->played, expected);
    // The tune pointers are cleared so no later test plays sounds loaded from this test's
    // directory.
    tune = tune2 = nullptr;
}

// Measures how many ticks each bottom-line item stays up; counter 4 makes the next tick change the
// item, and counter2 6 makes that change pick the first payout line.
void TestClockLevels::bottomItemDurations() {
    // A filled payoutt[1] counts as payouts already built, so the first item waits the usual five
    // ticks.
    payoutt[1] = QStringLiteral("x"); // built by an earlier tournament
    timerwindow* w = open();
    // The elapsed time comes at the fifth tick and keeps counting.
    for (int i = 0; i < 4; ++i)
        w->Timer1_Action();
    QVERIFY(w->core().sbottomtext.isEmpty());
    w->Timer1_Action();
    QCOMPARE(w->core().sbottomtext, QStringLiteral("Elapsed Time: 0:00:05"));
    w->Timer1_Action();
    QCOMPARE(w->core().sbottomtext, QStringLiteral("Elapsed Time: 0:00:06"));

    // A payout line stays 3 level ticks...
    counter2 = 6;
    counter = 4;
    w->Timer1_Action();
    const QString prize = QStringLiteral("Prize Pool:   1 - $100.00");
    QCOMPARE(w->core().sbottomtext, prize);
    int shown = 1;
    // The comma expression ticks before it tests, so shown counts the payout's first tick plus
    // each later tick that still shows it.
    while ((w->Timer1_Action(), w->core().sbottomtext == prize))
        ++shown;
    QCOMPARE(shown, 3);
    // ...and every other item 5 (the elapsed time counts on meanwhile).
    QVERIFY(w->core().sbottomtext.startsWith(QStringLiteral("Elapsed Time: ")));
    shown = 1;
    while ((w->Timer1_Action(), w->core().sbottomtext.startsWith(QStringLiteral("Elapsed Time: "))))
        ++shown;
    QCOMPARE(shown, 5);
    QCOMPARE(w->core().sbottomtext, QStringLiteral("Next: 25 - 50"));

    // During a break a payout line stays 5 ticks too.
    w->Timer1()->setMode(0);
    w->Timer2()->setMode(2);
    onbreak = true;
    remaining(5, 0, 0, 0);
    counter2 = 6;
    counter = 4;
    w->Timer2_Action();
    QCOMPARE(w->core().sbottomtext, prize);
    shown = 1;
    while ((w->Timer2_Action(), w->core().sbottomtext == prize))
        ++shown;
    QCOMPARE(shown, 5);
}

// With no payout texts from an earlier tournament, more paid places bring the first item sooner: 3
// ticks for one place, 2 for two or three, 1 for four; with texts already built it takes the usual
// 5.
void TestClockLevels::firstTournamentEmptyPayouts_data() {
    QTest::addColumn<qint64>("places");
    QTest::addColumn<bool>("built"); // payout texts left by an earlier tournament
    QTest::addColumn<int>("firstTick");
    QTest::newRow("1 place") << qint64(1) << false << 3;
    QTest::newRow("2 places") << qint64(2) << false << 2;
    QTest::newRow("3 places") << qint64(3) << false << 2;
    QTest::newRow("4 places") << qint64(4) << false << 1;
    QTest::newRow("later tournament") << qint64(4) << true << 5;
}

void TestClockLevels::firstTournamentEmptyPayouts() {
    QFETCH(qint64, places);
    QFETCH(bool, built);
    QFETCH(int, firstTick);
    nnumberpayouts = places;
    if (built)
        for (int i = 1; i <= 4; ++i)
            payoutt[size_t(i)] = QStringLiteral("Prize Pool:   ") + QString::number(i);
    timerwindow* w = open();
    int ticks = 0;
    // The ten-tick cap ends the loop if the line never fills, so that failure shows as a wrong
    // count and not as a hang.
    while (w->core().sbottomtext.isEmpty() && ticks < 10) {
        w->Timer1_Action();
        ++ticks;
    }
    QCOMPARE(ticks, firstTick);
    QVERIFY(w->core().sbottomtext.startsWith(QStringLiteral("Elapsed Time: ")));
}

// Level 4 ending, with breaks after every fourth level, starts a 5-minute break: Timer1 stops,
// Timer2 runs, the level stays at 4 and the break counter moves to 2.
void TestClockLevels::breaksComeAndGo() {
    enablebreaks = true;
    breaksafterevery = 4;
    bmins = 5;
    timerwindow* w = open();
    currentblind = 4;
    w->core().sblindstext2 = QStringLiteral("Ante: 9"); // kept through the break
    remaining(0, 0, 0, 1);
    w->Timer1_Action();
    QCOMPARE(w->core().sblindstext, QStringLiteral("BREAK"));
    QCOMPARE(w->core().sblindstext2, QStringLiteral("Ante: 9"));
    QCOMPARE(w->core().salttext, QStringLiteral("This Is Break # 1"));
    QCOMPARE(w->core().scountdowntext, QStringLiteral("05:00"));
    QCOMPARE(w->Timer1()->Mode(), 0);
    QCOMPARE(w->Timer2()->Mode(), 2);
    QVERIFY(onbreak);
    QCOMPARE(currentblind, qint64(4));
    QCOMPARE(w->core().currentbreak, qint64(2));
    QCOMPARE(fake->played, QStringList{gong()}); // the break alert only

    // A 5-minute break is 300 ticks; 299 of them leave 00:01 and the last one ends the break.
    for (int i = 0; i < 299; ++i)
        tick(w);
    QCOMPARE(w->core().scountdowntext, QStringLiteral("00:01"));
    tick(w);
    QVERIFY(!onbreak);
    QCOMPARE(w->Timer1()->Mode(), 2);
    QCOMPARE(w->Timer2()->Mode(), 0);
    QCOMPARE(currentblind, qint64(5));
    QCOMPARE(w->core().sblindstext, QStringLiteral("Blinds: 75 - 150"));
    QCOMPARE(w->core().sblindstext2, QString());
    QCOMPARE(w->core().scountdowntext, QStringLiteral("15:00"));
    QCOMPARE(fake->played.size(), 2);
    QCOMPARE(w->core().salttext, QStringLiteral("This Is Break # 1")); // until the next level tick
    tick(w);
    QCOMPARE(w->core().salttext, QStringLiteral("10 / 10 Players"));

    // The next break shows the next message; with breaks off none starts.
    currentblind = 8;
    w->doincrease();
    QCOMPARE(w->core().salttext, QStringLiteral("This Is Break # 2"));
    // Break 2 is ended by hand before breaks are turned off.
    w->Timer2()->setMode(0);
    onbreak = false;
    enablebreaks = false;
    currentblind = 12;
    w->core().sblindstext = QString();
    // With breaks off, doincrease only raises the level, from 12 to 13.
    w->doincrease();
    QCOMPARE(currentblind, qint64(13));
    QVERIFY(!onbreak);

    // A break past the 25th has no message.
    enablebreaks = true;
    // Break 26 is past the 25 messages, so salttext stays empty while the blinds line still reads
    // BREAK.
    w->core().currentbreak = 26;
    currentblind = 16;
    w->doincrease();
    QCOMPARE(w->core().sblindstext, QStringLiteral("BREAK"));
    QVERIFY(w->core().salttext.isEmpty());
}

// A break of 10 minutes or more sounds one alert when it reaches 02:00; shorter breaks sound none,
// and the next tick adds nothing.
void TestClockLevels::breakWarning_data() {
    QTest::addColumn<qint64>("length");
    QTest::addColumn<int>("alerts");
    QTest::newRow("10 minutes") << qint64(10) << 1;
    QTest::newRow("9 minutes") << qint64(9) << 0;
    QTest::newRow("5 minutes") << qint64(5) << 0;
}

void TestClockLevels::breakWarning() {
    QFETCH(qint64, length);
    QFETCH(int, alerts);
    bmins = length;
    timerwindow* w = open();
    w->Timer1()->setMode(0);
    w->Timer2()->setMode(2);
    onbreak = true;
    // 02:01 left, so one break tick lands exactly on 02:00.
    remaining(0, 2, 0, 1);
    w->Timer2_Action();
    QCOMPARE(w->core().scountdowntext, QStringLiteral("02:00"));
    QCOMPARE(fake->played.size(), alerts);
    w->Timer2_Action();
    QCOMPARE(fake->played.size(), alerts);
}

// What the panel does to advance a paused clock.
void TestClockLevels::advanceWhilePausedIntoBreak() {
    enablebreaks = true;
    breaksafterevery = 1;
    bmins = 10;
    timerwindow* w = open();
    remaining(0, 7, 0, 0);
    w->Timer1()->setMode(0); // paused
    // With advancewhilepaused set, the next tick shows the new period and then stops both timers
    // and clears the flag, so the clock stays paused but is now inside the break.
    w->core().advancewhilepaused = true;
    w->doincrease();
    QCOMPARE(w->Timer2()->Mode(), 2);
    // This single tick shows the break's full 10:00, not 09:59, while the total elapsed time still
    // moves on by a second.
    tick(w);
    QCOMPARE(w->core().scountdowntext, QStringLiteral("10:00"));
    QCOMPARE(w->Timer1()->Mode(), 0);
    QCOMPARE(w->Timer2()->Mode(), 0);
    QVERIFY(!w->core().advancewhilepaused);
    QVERIFY(onbreak);
    QCOMPARE(clockdigits::elapsedText(), QStringLiteral("Elapsed Time: 0:00:01"));
}

// Replays the panel's steps for leaving a paused break: clear onbreak, redraw the starting text,
// raise the level, then let Timer1 run for one tick that shows 15:00 and pauses again.
void TestClockLevels::advanceWhilePausedOutOfBreak() {
    timerwindow* w = open();
    w->Timer1()->setMode(0);
    w->Timer2()->setMode(0); // a paused break
    onbreak = true;
    remaining(0, 3, 0, 0);
    w->core().advancewhilepaused = true;
    w->Timer2()->setMode(0);
    onbreak = false;
    w->startingtimertext();
    w->increaseblinds();
    w->Timer1()->setMode(2);
    tick(w);
    QCOMPARE(w->core().scountdowntext, QStringLiteral("15:00"));
    QCOMPARE(w->Timer1()->Mode(), 0);
    QCOMPARE(w->Timer2()->Mode(), 0);
    QVERIFY(!w->core().advancewhilepaused);
    QCOMPARE(timetext[8], qint64(1)); // the level's elapsed time moved on
    QCOMPARE(clockdigits::elapsedText(), QStringLiteral("Elapsed Time: 0:00:01"));
}

// Level 26 ending is the end of the schedule: the tick closes the clock, clears gameon, restores
// mins and shows the note "26 Blind Limit Reached".
void TestClockLevels::scheduleRunsOutAtLevelTick() {
    timerwindow* w = open();
    currentblind = 26;
    remaining(0, 0, 0, 1);
    counter = 4;
    bool setupShownFirst = false;
    // Records whether the setup window was already visible and the clock already closed when the
    // note appeared.
    fake->onMessage = [&](const platform::Message&) {
        setupShownFirst =
            Window1::current() && Window1::current()->isVisible() && !timerwindow::isOpen();
    };
    // The QPointer turns null only once the window is deleted, which needs the deferred deletes
    // flushed.
    QPointer<timerwindow> closing(w);
    w->Timer1_Action();
    QVERIFY(!timerwindow::isOpen());
    QVERIFY(!gameon);
    QCOMPARE(fake->messageTexts(), QStringList{QStringLiteral("26 Blind Limit Reached")});
    QCOMPARE(fake->messages.first().icon, platform::Icon::Note);
    QVERIFY(setupShownFirst);
    QCOMPARE(fake->played, QStringList{gong()}); // the change past 26 still plays
    QCOMPARE(mins, qint64(15));                  // settings restored
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closing.isNull());
}

// With breaks after every second level, a break follows level 26, and the schedule ends only when
// that break runs out.
void TestClockLevels::scheduleRunsOutAfterLastBreak() {
    enablebreaks = true;
    breaksafterevery = 2;
    timerwindow* w = open();
    currentblind = 26;
    remaining(0, 0, 0, 1);
    w->Timer1_Action(); // the 13th break follows level 26
    QVERIFY(timerwindow::isOpen());
    QVERIFY(onbreak);
    remaining(0, 0, 0, 1);
    w->Timer2_Action();
    QVERIFY(!timerwindow::isOpen());
    QCOMPARE(fake->messageTexts(), QStringList{QStringLiteral("26 Blind Limit Reached")});
}

void TestClockLevels::levelsPastTheArraysEnd() {
    // The panel can advance a paused clock past level 26 again and again.
    timerwindow* w = open();
    w->Timer1()->setMode(0);
    // Five advances from 98 reach 103; past the schedule the blinds read 0 - 0, and quitme2 is set
    // while the clock stays open and paused.
    currentblind = 98;
    for (int i = 0; i < 5; ++i)
        w->doincrease();
    QCOMPARE(currentblind, qint64(103));
    QCOMPARE(w->core().sblindstext, QStringLiteral("0 - 0"));
    QVERIFY(w->core().quitme2);
    // Two bottom-line changes step the rotation past the elapsed time to the next-level item.
    w->changebottomtext();
    w->changebottomtext();
    QCOMPARE(w->core().sbottomtext, QStringLiteral("Next: 0 - 0"));
    // The tournament ends at the first tick after the director resumes.
    w->Timer1()->setMode(2);
    // With quitme2 set, the first running tick closes the clock.
    w->Timer1_Action();
    QVERIFY(!timerwindow::isOpen());
}

KESTROVA_TEST_MAIN(TestClockLevels)
#include "tst_levels.moc"
