/*
 * Exercises the tournament clock window and the code it relies on: the digit arithmetic in
 * clockdigits, the rotating bottom line, the animated bubble, the timer window's ticks, breaks,
 * pauses, stalls and end of schedule, its backgrounds, idle hiding and full-screen toggle, and the
 * renderer. Each case starts from resetToStartValues under a new FakeGuard, whose FakePlatform
 * records played sounds and shown messages, answers message boxes from a queue and supplies a
 * clock the test moves. Time is driven by calling the Timer actions directly, after fake->pass or
 * fake->advance where the code measures elapsed time. Settings live in the global variables
 * namespace, so each case sets what it needs before open() builds the window.
 */
#include "app/MenuBar1.h"
#include "app/builtin.h"
#include "app/windows.h"
#include "clock/background.h"
#include "clock/bottomline.h"
#include "clock/cBubble.h"
#include "clock/clockdigits.h"
#include "clock/clockrender.h"
#include "clock/timerwindow.h"
#include "panel/controlpanel.h"
#include "platform/fakeplatform.h"
#include "setup/Window1.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSpontaneKeyEvent>
#include <algorithm>
#include <limits>
#include <memory>

using namespace variables;

namespace {

// Resource path of the built-in alert; fake->played records exactly this path whenever the
// built-in sound plays, so expected lists are built from it.
QString gong() {
    return QStringLiteral(":/res/gong.wav");
}

// Sets the remaining time digits, e.g. remaining(0, 0, 0, 1) for 00:01.
void remaining(qint64 m2, qint64 m1, qint64 s2, qint64 s1) {
    // Each argument is a single digit: minutes tens, minutes ones, seconds tens, seconds ones;
    // these four globals are the countdown the clock code reads and decrements.
    rmins2 = m2;
    rmins1 = m1;
    rsec2 = s2;
    rsec1 = s1;
}

// One second of the event loop: the tick of whichever clock timer runs.
void tick(timerwindow* w) {
    // Mode 2 is the running state in every case here; when neither timer runs, as while paused, a
    // tick does nothing.
    if (w->Timer1->Mode() == 2)
        w->Timer1_Action();
    else if (w->Timer2->Mode() == 2)
        w->Timer2_Action();
}

// A one-colour picture in the same premultiplied ARGB format the rendering cases convert resources
// to, so comparisons are not thrown off by format.
QImage solid(QSize size, QColor c) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(c);
    return img;
}

// Rows of a picture holding pixels of exactly this colour.
QPair<int, int> inkRows(const QImage& img, QColor c, int fromRow = 0, int toRow = -1) {
    // toRow below zero means the last row. Each row counts once its first matching pixel is found,
    // then the scan moves on; the result is the first and last matching rows, or -1 and -1 when no
    // pixel matches. Colours compare through rgb(), so alpha plays no part.
    if (toRow < 0) toRow = img.height() - 1;
    int first = -1, last = -1;
    for (int y = fromRow; y <= toRow; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).rgb() == c.rgb()) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

} // namespace

// Holds the fake platform for the current case; open() marks a game as on and reaches the clock
// window, which builds a new one when none is open.
class TestClock : public QObject {
    Q_OBJECT

    std::unique_ptr<platform::FakeGuard> guard;
    // Points into the object owned by guard; cleanup clears it before resetting guard so no case
    // reaches a destroyed fake.
    platform::FakePlatform* fake = nullptr;
    // gameon must be true before reach; several cases check that it turns false when the
    // tournament ends.
    timerwindow* open() {
        gameon = true;
        return timerwindow::reach();
    }

  private slots:
    void init();
    void cleanup();

    // digits
    void elapsedCarries_data();
    void elapsedCarries();
    void countdownBorrows_data();
    void countdownBorrows();
    void levelLengths_data();
    void levelLengths();

    // bottom line
    void bottomLineRotation();
    void bottomLineItems();

    // bubble
    void animationFrames();
    void bubbleLife();
    void bubbleRanges();

    // the window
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
    void secondsDue_data();
    void secondsDue();
    void stallIsCaughtUp_data();
    void stallIsCaughtUp();
    void pauseStopsTimeThroughAStall();
    void ticksRealignAfterAStall();
    void breakWarning_data();
    void breakWarning();
    void advanceWhilePausedIntoBreak();
    void advanceWhilePausedOutOfBreak();
    void scheduleRunsOutAtLevelTick();
    void scheduleRunsOutAfterLastBreak();
    void levelsPastTheArraysEnd();
    void quitCommand();
    void quitAnsweredAfterScheduleEnded();
    void applicationQuitIsRefused();
    void panelFollowsTheClock();
    void closingWithoutPanelBuildsNone();
    void backgrounds_data();
    void backgrounds();
    void customBackgroundMissing();
    void customBackgroundUnreadable();
    void customBackgroundNotAFile_data();
    void customBackgroundNotAFile();
    void rotationEvery900Seconds();
    void idleHiding();
    void togglesFullScreen();

    // rendering
    void renderPlacesLines();
    void renderMatchesDirectDrawing();
    void incrementalFramesMatchFullRenders();
    void renderWithoutBackground();
    void absurdSizesStayBounded();
    void resizeMovesBottomLine();
    void tournamentRunsThroughOnDefaults();
    void screenshot();
};

// custompic and custompic3 are cleared separately from the start values so no case inherits a
// loaded or stretched picture from the one before.
void TestClock::init() {
    resetToStartValues();
    custompic = custompic3 = QImage();
    builtin::setFolder(QStringLiteral(":/res/")); // the gong is loaded anew for this case's fake
    // The builtin folder is set before the guard so the gong can be loaded anew into this case's
    // fake, as the comment above says.
    guard = std::make_unique<platform::FakeGuard>();
    fake = &**guard;
    defaults::setBuiltin(nullptr);
}

// Closes any open clock and flushes the deferred deletes so the window is gone before the fake it
// used is destroyed; the setup window, which the end of a tournament shows, is hidden so the next
// case starts without it.
void TestClock::cleanup() {
    if (timerwindow* w = timerwindow::current()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (Window1* s = Window1::current()) s->hide();
    fake = nullptr;
    guard.reset();
}

// ---- digits ----------------------------------------------------------------

void TestClock::elapsedCarries_data() {
    // Each row gives the five elapsed digits before one countElapsed call and the text after it;
    // the rows cover every carry: 9 s into 10 s, 0:59 into a minute, 59:59 into an hour, and
    // 9:59:59 into 10 hours, so the hour is not limited to one digit.
    QTest::addColumn<QList<qint64>>("before"); // ehour, emins2, emins1, esec2, esec1
    QTest::addColumn<QString>("after");
    QTest::newRow("second") << QList<qint64>{0, 0, 0, 0, 8} << "Elapsed Time: 0:00:09";
    QTest::newRow("ten seconds") << QList<qint64>{0, 0, 0, 0, 9} << "Elapsed Time: 0:00:10";
    QTest::newRow("minute") << QList<qint64>{0, 0, 0, 5, 9} << "Elapsed Time: 0:01:00";
    QTest::newRow("hour") << QList<qint64>{0, 5, 9, 5, 9} << "Elapsed Time: 1:00:00";
    QTest::newRow("ten hours") << QList<qint64>{9, 5, 9, 5, 9} << "Elapsed Time: 10:00:00";
    QTest::newRow("mid") << QList<qint64>{1, 0, 5, 0, 8} << "Elapsed Time: 1:05:09";
}

// elapsedText shows the hour without padding and minutes and seconds as two digits each, so digits
// 1, 0, 5, 0, 8 plus one second read 1:05:09.
void TestClock::elapsedCarries() {
    QFETCH(QList<qint64>, before);
    QFETCH(QString, after);
    ehour = before[0];
    emins2 = before[1];
    emins1 = before[2];
    esec2 = before[3];
    esec1 = before[4];
    clockdigits::countElapsed();
    QCOMPARE(clockdigits::elapsedText(), after);
}

// before holds the four countdown digits; one countDown borrows through them, 10:00 to 09:59 and
// 01:00 to 00:59, and the last row shows the floor.
void TestClock::countdownBorrows_data() {
    QTest::addColumn<QList<qint64>>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("10:00") << QList<qint64>{1, 0, 0, 0} << "09:59";
    QTest::newRow("01:00") << QList<qint64>{0, 1, 0, 0} << "00:59";
    QTest::newRow("00:10") << QList<qint64>{0, 0, 1, 0} << "00:09";
    QTest::newRow("00:01") << QList<qint64>{0, 0, 0, 1} << "00:00";
    QTest::newRow("90:00") << QList<qint64>{9, 0, 0, 0} << "89:59";
    // Never below zero, whatever the length was.
    QTest::newRow("00:00 stays") << QList<qint64>{0, 0, 0, 0} << "00:00";
}

// After countDown, timetext[1] and timetext[4] must equal rmins2 and rsec1, so both copies of the
// countdown agree.
void TestClock::countdownBorrows() {
    QFETCH(QList<qint64>, before);
    QFETCH(QString, after);
    remaining(before[0], before[1], before[2], before[3]);
    clockdigits::countDown();
    QCOMPARE(clockdigits::mirrorCountdown(), after);
    QCOMPARE(timetext[1], rmins2);
    QCOMPARE(timetext[4], rsec1);
}

// The row's length goes to setRemaining once as a level (true) and once as a break (false), each
// time from the same starting digits. A level drops the seconds already there where a break keeps
// them: 15 over 01:23 gives 15:00 and 15:23. A length not on offer leaves a running countdown
// alone but gives an empty one the nearest offered length: 7 gives 05:00, 0 gives 03:00, and the
// largest qint64 gives 90:00.
void TestClock::levelLengths_data() {
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QList<qint64>>("before");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("breakText");
    QTest::newRow("90") << qint64(90) << QList<qint64>{0, 0, 0, 0} << "90:00"
                        << "90:00";
    QTest::newRow("3") << qint64(3) << QList<qint64>{0, 0, 0, 0} << "03:00"
                       << "03:00";
    // A break keeps the seconds it is given.
    QTest::newRow("15 over 01:23") << qint64(15) << QList<qint64>{0, 1, 2, 3} << "15:00"
                                   << "15:23";
    // Not an offered length: a running countdown is left alone...
    QTest::newRow("7 over 12:34") << qint64(7) << QList<qint64>{1, 2, 3, 4} << "12:34"
                                  << "12:34";
    // ...but an empty one takes the nearest offered length instead of
    // counting below zero.
    QTest::newRow("7 over 00:00") << qint64(7) << QList<qint64>{0, 0, 0, 0} << "05:00"
                                  << "05:00";
    QTest::newRow("0 over 00:00") << qint64(0) << QList<qint64>{0, 0, 0, 0} << "03:00"
                                  << "03:00";
    QTest::newRow("huge over 00:00")
        << std::numeric_limits<qint64>::max() << QList<qint64>{0, 0, 0, 0} << "90:00"
        << "90:00";
}

// The digits are loaded again before the second call because the first call has changed them.
void TestClock::levelLengths() {
    QFETCH(qint64, length);
    QFETCH(QList<qint64>, before);
    QFETCH(QString, level);
    QFETCH(QString, breakText);
    remaining(before[0], before[1], before[2], before[3]);
    clockdigits::setRemaining(length, true);
    QCOMPARE(clockdigits::mirrorCountdown(), level);
    remaining(before[0], before[1], before[2], before[3]);
    clockdigits::setRemaining(length, false);
    QCOMPARE(clockdigits::mirrorCountdown(), breakText);
}

// ---- bottom line -----------------------------------------------------------

void TestClock::bottomLineRotation() {
    // Defaults: one paid place, "Shuffle Up And Deal", no rebuys or add-ons.
    currentblind = 1;
    // Elapsed digits of 1:05:09 make the first item readable. The second argument of change is the
    // number of players: with 10 the average is 20000 / 10 = 2000, and later with 3 it is 20000 /
    // 3 = 6666, cut to a whole number.
    ehour = 1;
    emins1 = 5;
    esec1 = 9;
    QStringList seen;
    QString text;
    // Six calls pass once through the five items, elapsed time, next level, average, message and
    // one prize line, and wrap back to the elapsed time.
    for (int i = 0; i < 6; ++i)
        seen << (text = bottomline::change(text, 10));
    QCOMPARE(seen, (QStringList{"Elapsed Time: 1:05:09", "Next: 25 - 50", "Average Chips: 2000",
                                "Shuffle Up And Deal", "Prize Pool:   1 - $100.00",
                                "Elapsed Time: 1:05:09"}));

    // Rebuys and add-ons taken, a blank message, three places.
    counter2 = 0;
    // The blank message drops out while Rebuys and Addons lines join, and one prize line follows
    // per paid place; place 2 shows the 50.00 set here and place 3, with no amount set, shows
    // $0.00.
    scrolltext = QStringLiteral("   ");
    noofrebuys = 2;
    noofaddons = 1;
    nnumberpayouts = 3;
    npayout[2] = QStringLiteral("50.00");
    currentblind = 5; // next is level 6, with an ante
    seen.clear();
    for (int i = 0; i < 8; ++i)
        seen << (text = bottomline::change(text, 3));
    QCOMPARE(seen,
             (QStringList{"Elapsed Time: 1:05:09", "Next: 100 - 200 - 25", "Average Chips: 6666",
                          "Rebuys: 2", "Addons: 1", "Prize Pool:   1 - $100.00",
                          "Prize Pool:   2 - $50.00", "Prize Pool:   3 - $0.00"}));
    // counter2 is back at 0 after the last paid place, so the next call starts the rotation over.
    QCOMPARE(counter2, qint64(0));
}

// nextLevelText takes the level after the current one; 27 and 1000 lie past the schedule and both
// read 0 - 0. averageText with zero players gives 0 rather than dividing.
void TestClock::bottomLineItems() {
    // Level 26: the next level is one no schedule fills.
    QCOMPARE(bottomline::nextLevelText(27), QStringLiteral("Next: 0 - 0"));
    QCOMPARE(bottomline::nextLevelText(1000), QStringLiteral("Next: 0 - 0"));
    QCOMPARE(bottomline::averageText(20000, 3), QStringLiteral("Average Chips: 6666"));
    QCOMPARE(bottomline::averageText(20000, 0), QStringLiteral("Average Chips: 0"));

    // A position past the paid places keeps the text and wraps to the start.
    counter2 = 9;
    QCOMPARE(bottomline::change(QStringLiteral("old"), 10), QStringLiteral("old"));
    QCOMPARE(counter2, qint64(0));

    // More places than the texts can hold stay inside the array.
    nnumberpayouts = 5000;
    // With 5000 places and position 105, the place number shown is held at 100 and no amount
    // follows, so the lookup stays within the payout texts.
    counter2 = 105;
    QCOMPARE(bottomline::change(QString(), 10), QStringLiteral("Prize Pool:   100 - $"));
}

// ---- bubble ------------------------------------------------------------------

void TestClock::bubbleLife() {
    // A new bubble starts fully transparent (100) and fading in (-1). Traced: transparency falls
    // by one per step to 75 after 25 steps and turns, TransDir becoming 1; size grows 5 per step
    // to 50 + 125 = 175, and X and Y move 2 per step to 25 - 50 = -25. The next 24 steps raise
    // transparency to 99.
    cBubble b(800, 600);
    QCOMPARE(b.Transparency, qint64(100));
    QCOMPARE(b.TransDir, qint64(-1));
    b.Size = 50;
    b.X = 25;
    b.Y = 25;
    for (int i = 0; i < 25; ++i)
        b.Animate();
    QCOMPARE(b.Transparency, qint64(75));
    QCOMPARE(b.TransDir, qint64(1));
    QCOMPARE(b.Size, qint64(175));
    QCOMPARE(b.X, qint64(-25));
    QCOMPARE(b.Y, qint64(-25));
    for (int i = 0; i < 24; ++i)
        b.Animate();
    QCOMPARE(b.Transparency, qint64(99));
    b.Animate(); // fades out and starts anew in the same frame
    QCOMPARE(b.Transparency, qint64(100));
    QCOMPARE(b.TransDir, qint64(-1));
    // The restarted bubble gets a size in the same range that bubbleRanges checks for SetNewStats.
    QVERIFY(b.Size >= 50 && b.Size <= 250);
}

// SetNewStats keeps a 25-pixel margin: X in 25..775 for width 800, Y in 25..575 for height 600,
// and size in 50..250; 300 draws must give more than 250 distinct colours.
void TestClock::bubbleRanges() {
    cBubble b(800, 600);
    QSet<QRgb> colours;
    for (int i = 0; i < 300; ++i) {
        b.SetNewStats();
        QVERIFY(b.Size >= 50 && b.Size <= 250);
        QVERIFY(b.X >= 25 && b.X <= 775);
        QVERIFY(b.Y >= 25 && b.Y <= 575);
        colours << b.myColor.rgb();
    }
    QVERIFY(colours.size() > 250); // reseeded: not one bubble over and over
    cBubble tiny(10, 10);          // an area smaller than the margins
    // Where the area is smaller than twice the margin, the position falls back to the margin
    // itself, 25 on both axes.
    QCOMPARE(tiny.X, qint64(25));
    QCOMPARE(tiny.Y, qint64(25));
}

// ---- the window ------------------------------------------------------------

void TestClock::animationFrames() {
    // Timer4 is the frame timer; the bubble's transparency and size and a copy of temppic are
    // taken before a frame so the off case can show that nothing moved or was drawn.
    timerwindow* w = open();
    // Off: the frame timer rests, and a frame changes and draws nothing.
    QCOMPARE(w->Timer4->Mode(), 0);
    const qint64 t = w->myBubble->Transparency, size = w->myBubble->Size;
    const QImage before = w->temppic.copy();
    w->Timer4_Action();
    QCOMPARE(w->myBubble->Transparency, t);
    QCOMPARE(w->myBubble->Size, size);
    QCOMPARE(w->temppic, before);

    // Switched on while the tournament runs: it runs again from the next
    // render (or housekeeping tick on), from where the bubble stood.
    BackgroundAnimation = 1;
    w->Timer3_Action();
    QCOMPARE(w->Timer4->Mode(), 2);
    // Transparency 80 and pure red are set so one frame can be read off: 80 - 1 = 79, size grows
    // by 5, and X goes 702 - 2 = 700; X and Y are placed clear of every text so only the bubble
    // affects the sampled pixel.
    w->myBubble->Transparency = 80;
    w->myBubble->myColor = QColor(255, 0, 0);
    w->myBubble->X = 702; // clear of every text
    w->myBubble->Y = 602;
    w->Timer4_Action();
    QCOMPARE(w->myBubble->Transparency, qint64(79));
    QCOMPARE(w->myBubble->Size, size + 5);
    QCOMPARE(w->myBubble->X, qint64(700));
    const QRect r(int(w->myBubble->X), int(w->myBubble->Y), int(w->myBubble->Size),
                  int(w->myBubble->Size));
    const QColor centre = w->temppic.pixelColor(r.center());
    const QColor under = custompic3.pixelColor(r.center());
    QVERIFY(centre.red() > under.red()); // a translucent red circle over the background

    // Switched off again: the next frame stops Timer4 and leaves the bubble as it stood,
    // transparency still 79.
    BackgroundAnimation = 0;
    w->Timer4_Action();
    QCOMPARE(w->Timer4->Mode(), 0);
    QCOMPARE(w->myBubble->Transparency, qint64(79));
}

void TestClock::opensAtLevelOne() {
    nplayers = 0; // copied as it is
    // A freshly opened clock: full screen at the fake screen's 1920 x 1080, titled, no close box
    // or menu bar, the level timer and Timer3 running with the break timer stopped, Timer4 set to
    // a 33 ms period, level 1 at 15:00 with its blinds, the break counter at 1, and the holders at
    // their laid-out positions.
    timerwindow* w = open();
    QCOMPARE(timerwindow::reach(), w);
    QVERIFY(w->FullScreen());
    QVERIFY(windows::clockFullScreen());
    QCOMPARE(w->size(), QSize(1920, 1080));
    QCOMPARE(w->windowTitle(), QStringLiteral("Tournament Stats"));
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!w->MenuBarVisible());
    QCOMPARE(w->Timer1->Mode(), 2);
    QCOMPARE(w->Timer2->Mode(), 0);
    QCOMPARE(w->Timer3->Mode(), 2);
    QCOMPARE(w->Timer4->Period(), 33);
    QCOMPARE(currentblind, qint64(1));
    QCOMPARE(w->core().currentbreak, qint64(1));
    QCOMPARE(w->core().playersleft, qint64(0));
    QCOMPARE(w->core().salttext, QStringLiteral("Start"));
    QCOMPARE(w->core().scountdowntext, QStringLiteral("15:00"));
    QCOMPARE(w->core().sstatictext1, QStringLiteral("Time Remaining This Period"));
    QCOMPARE(w->core().sblindstext, QStringLiteral("Blinds: 25 - 25"));
    QVERIFY(w->core().sbottomtext.isEmpty());
    QVERIFY(w->core().sblindstext2.isEmpty());
    QVERIFY(!w->core().quitme2 && !w->core().advancewhilepaused && !w->core().ctrl);
    QCOMPARE(w->countdowntext->y(), 89);
    QCOMPARE(w->txtTimeRemaining->y(), 85);
    QCOMPARE(w->toptext->text(), welcometext);
    // The bottom line sits 84 pixels above the bottom edge; the toggle and resize cases check the
    // same offset at other sizes.
    QCOMPARE(w->bottomtext->y(), 1080 - 84);
    QCOMPARE(w->temppic.size(), QSize(1920, 1080));
    QVERIFY(w->lastMouseMoveTime.isValid());
    QVERIFY(w->myBubble);

    // After the clock has closed, a reach builds a fresh one.
    w->core().ctrl = true;
    // ctrl is set on the old window so the check below can show it does not carry into the clock
    // that startClock builds afterwards.
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!timerwindow::isOpen());
    QVERIFY(!windows::clockFullScreen());
    windows::startClock();
    QVERIFY(timerwindow::isOpen());
    QVERIFY(!timerwindow::current()->core().ctrl);
}

// ShowBlindNumber puts the level in brackets after Blinds; at open, a level-1 ante is appended to
// the blinds line itself and sblindstext2 stays empty.
void TestClock::firstBlindsLine_data() {
    QTest::addColumn<bool>("number");
    QTest::addColumn<qint64>("ante");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << false << qint64(0) << "Blinds: 25 - 25";
    QTest::newRow("numbered") << true << qint64(0) << "Blinds (1): 25 - 25";
    QTest::newRow("ante on the line") << false << qint64(5) << "Blinds: 25 - 25 - 5";
}

void TestClock::firstBlindsLine() {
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

// One level tick takes 15:00 to 14:59 and counts both the tournament's elapsed time and the
// level's, the latter kept in timetext[8].
void TestClock::levelTickCountsDown() {
    timerwindow* w = open();
    w->Timer1_Action();
    QCOMPARE(w->core().scountdowntext, QStringLiteral("14:59"));
    QCOMPARE(clockdigits::elapsedText(), QStringLiteral("Elapsed Time: 0:00:01"));
    QCOMPARE(timetext[8], qint64(1)); // level elapsed

    // 00:01 ends the level in the same tick: the new level is what it draws.
    remaining(0, 0, 0, 1);
    w->Timer1_Action();
    QCOMPARE(currentblind, qint64(2));
    QCOMPARE(w->core().scountdowntext, QStringLiteral("15:00"));
    QCOMPARE(w->core().sblindstext, QStringLiteral("Blinds: 25 - 50"));
    QCOMPARE(fake->played, QStringList{gong()});
    // The second set of digits, mins2 to sec1, reads zero after the level change.
    QCOMPARE(mins2 + mins1 + sec2 + sec1, qint64(0));
    QCOMPARE(clockdigits::elapsedText(), QStringLiteral("Elapsed Time: 0:00:02"));

    // A new length applies from the next level on.
    mins = 90;
    // The new mins does not touch the running level, which goes from 15:00 to 14:59; the level
    // after it starts at 90:00.
    w->Timer1_Action();
    QCOMPARE(w->core().scountdowntext, QStringLiteral("14:59"));
    remaining(0, 0, 0, 1);
    w->Timer1_Action();
    QCOMPARE(w->core().scountdowntext, QStringLiteral("90:00"));
}

// salttext by players left: three reads 3 / 10 Players against the 10 entrants, 2 reads HEADS UP!,
// 1 Game Over, and 0 the opening Start.
void TestClock::playersLine_data() {
    QTest::addColumn<qint64>("left");
    QTest::addColumn<QString>("line");
    QTest::newRow("3 of 10") << qint64(3) << "3 / 10 Players";
    QTest::newRow("heads up") << qint64(2) << "HEADS UP!";
    QTest::newRow("game over") << qint64(1) << "Game Over";
    QTest::newRow("none") << qint64(0) << "Start";
}

void TestClock::playersLine() {
    QFETCH(qint64, left);
    QFETCH(QString, line);
    timerwindow* w = open();
    // playersleft is set on the core directly; the next level tick rebuilds the line from it.
    w->core().playersleft = left;
    w->Timer1_Action();
    QCOMPARE(w->core().salttext, line);
    QCOMPARE(w->Timer1->Mode(), 2); // the clock goes on, also at "Game Over"
}

// Levels 6 and 7 carry an ante, shown on the second line; at level 8 the blinds line loses its
// Blinds: word and keeps the number in brackets when numbering is on.
void TestClock::blindsLines_data() {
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

void TestClock::blindsLines() {
    QFETCH(bool, number);
    QFETCH(qint64, level);
    QFETCH(QString, line);
    QFETCH(QString, ante);
    ShowBlindNumber = number;
    timerwindow* w = open();
    // increaseblinds moves currentblind on by one, so starting one below gives the row's level.
    currentblind = level - 1;
    w->increaseblinds();
    QCOMPARE(w->core().sblindstext, line);
    QCOMPARE(w->core().sblindstext2, ante);
    // A level without an ante after one with it clears the ante line.
    currentante[size_t(level + 1)] = 0;
    // This second call reaches level + 1, whose ante was just zeroed, so the ante line must empty.
    w->increaseblinds();
    QVERIFY(w->core().sblindstext2.isEmpty());
}

// Setting 0 plays the built-in gong, 1 plays nothing, 2 plays the custom sounds loaded into tune
// and tune2; setting 2 with no custom sound loaded plays nothing.
void TestClock::alertSounds_data() {
    QTest::addColumn<qint64>("setting");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("played"); // "" nothing, "gong", "custom"
    QTest::newRow("built-in") << qint64(0) << true << "gong";
    QTest::newRow("none") << qint64(1) << true << "";
    QTest::newRow("custom") << qint64(2) << true << "custom";
    QTest::newRow("custom missing") << qint64(2) << false << "";
}

void TestClock::alertSounds() {
    QFETCH(qint64, setting);
    QFETCH(bool, custom);
    QFETCH(QString, played);
    const QString dir = testenv::freshDir(QStringLiteral("sounds"));
    // Two copies of the gong under different names let fake->played tell the break alert from the
    // level alert.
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
    // Stopping the break timer and clearing advancewhilepaused and onbreak turns the following
    // increaseblinds into a plain level change.
    w->Timer2->setMode(0);
    w->core().advancewhilepaused = false;
    onbreak = false;
    w->increaseblinds(); // the level alert
    const QString g = gong();
    // The break alert comes first, then the level alert: for custom sounds, tune2's file before
    // tune's.
    const QStringList expected = played == "gong"     ? QStringList{g, g}
                                 : played == "custom" ? QStringList{brk, level}
                                                      : QStringList{};
    QCOMPARE(fake->played, expected);
    // The sounds were loaded into this case's fake, so the globals are cleared before cleanup
    // destroys it.
    tune = tune2 = nullptr;
}

// With payoutt already filled this counts as a later tournament, whose bottom line starts at the
// fifth tick; firstTournamentEmptyPayouts covers the earlier start of a first tournament.
void TestClock::bottomItemDurations() {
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
    // These counters put the next tick onto the first prize line, so its length on screen can be
    // counted from there.
    counter = 4;
    w->Timer1_Action();
    const QString prize = QStringLiteral("Prize Pool:   1 - $100.00");
    QCOMPARE(w->core().sbottomtext, prize);
    int shown = 1;
    // The comma expression ticks first and then compares, so shown counts every tick the prize
    // stayed, the first included.
    while ((w->Timer1_Action(), w->core().sbottomtext == prize))
        ++shown;
    QCOMPARE(shown, 3);
    // ...and every other item 5 (the elapsed time counts on meanwhile).
    QVERIFY(w->core().sbottomtext.startsWith(QStringLiteral("Elapsed Time: ")));
    shown = 1;
    while ((w->Timer1_Action(), w->core().sbottomtext.startsWith(QStringLiteral("Elapsed Time: "))))
        ++shown;
    QCOMPARE(shown, 5);
    // After five elapsed-time ticks the rotation moves to the next level's blinds.
    QCOMPARE(w->core().sbottomtext, QStringLiteral("Next: 25 - 50"));

    // During a break a payout line stays 5 ticks too.
    w->Timer1->setMode(0);
    w->Timer2->setMode(2);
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

// With no payout texts from an earlier tournament, the first bottom item comes sooner the more
// places are paid: after 3 ticks for one place, 2 for two or three, 1 for four; texts left from
// before bring back the 5 ticks.
void TestClock::firstTournamentEmptyPayouts_data() {
    QTest::addColumn<qint64>("places");
    QTest::addColumn<bool>("built"); // payout texts left by an earlier tournament
    QTest::addColumn<int>("firstTick");
    QTest::newRow("1 place") << qint64(1) << false << 3;
    QTest::newRow("2 places") << qint64(2) << false << 2;
    QTest::newRow("3 places") << qint64(3) << false << 2;
    QTest::newRow("4 places") << qint64(4) << false << 1;
    QTest::newRow("later tournament") << qint64(4) << true << 5;
}

void TestClock::firstTournamentEmptyPayouts() {
    QFETCH(qint64, places);
    QFETCH(bool, built);
    QFETCH(int, firstTick);
    nnumberpayouts = places;
    if (built)
        for (int i = 1; i <= 4; ++i)
            payoutt[size_t(i)] = QStringLiteral("Prize Pool:   ") + QString::number(i);
    timerwindow* w = open();
    int ticks = 0;
    // At most 10 ticks, so a bottom line that never fills fails the compare instead of looping.
    while (w->core().sbottomtext.isEmpty() && ticks < 10) {
        w->Timer1_Action();
        ++ticks;
    }
    QCOMPARE(ticks, firstTick);
    QVERIFY(w->core().sbottomtext.startsWith(QStringLiteral("Elapsed Time: ")));
}

// Arguments are in ms. From a last applied second at 5000, now 6000, 6990 and 5999 each owe 1
// second, 15000 owes 10 and 15900 still 10. A period starting at 600000 makes 601000 a fresh
// second. lastApplied at the qint64 minimum counts from the period start, 700 to 1700 owing 1. A
// week stopped owes one day at most, 86400 seconds.
void TestClock::secondsDue_data() {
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

void TestClock::secondsDue() {
    QFETCH(qint64, lastApplied);
    QFETCH(qint64, periodStart);
    QFETCH(qint64, now);
    QFETCH(qint64, due);
    QCOMPARE(ClockCore::secondsDue(lastApplied, periodStart, now), due);
}

namespace {
// Everything a second of the clock can change.
QStringList clockState(timerwindow* w) {
    // Collects as text every digit, counter, flag and line a tick can change, including which
    // timers run, so two runs compare with one QCOMPARE.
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
                     qint64(w->Timer1->Mode()),
                     qint64(w->Timer2->Mode())})
        s << QString::number(d);
    s << c.scountdowntext << c.salttext << c.sblindstext << c.sblindstext2 << c.sbottomtext;
    return s;
}
} // namespace

void TestClock::stallIsCaughtUp_data() {
    // Each row puts the clock three seconds before an event, or mid-level, and gives the countdown
    // after 10 s: 15:00 becomes 14:50; across a level change 7 s fall on the new 15:00 level,
    // 14:53; into a 10-minute break, 09:53; from 02:03 in a break, 01:53. The last level ends the
    // tournament, so no countdown is read.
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
void TestClock::stallIsCaughtUp() {
    QFETCH(QString, where);
    QFETCH(QString, countdown);
    QStringList after[2];
    QStringList played[2];
    // Run 0 ticks once a second ten times, run 1 passes 10 s and ticks once; both start from the
    // same state, and their final states and played sounds must match.
    for (int run = 0; run < 2; ++run) {
        fake->played.clear();
        // The first tournament of a run rotates its bottom line differently.
        for (QString& p : payoutt)
            p.clear();
        enablebreaks = true;
        // Breaks after every fourth level, 10 minutes long, so currentblind 4 with 3 s left puts
        // the first break three seconds ahead.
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
        // Sounds from setting up, such as the break alert from doincrease, are dropped so only
        // those of the ten seconds count.
        fake->played.clear();
        if (run == 0) {
            // current() is checked each time because the last-level row closes the window within
            // the ten ticks.
            for (int i = 0; i < 10 && timerwindow::current(); ++i) {
                fake->pass(1000);
                tick(w);
            }
        } else {
            fake->pass(10000);
            tick(w);
        }
        played[run] = fake->played;
        // At the schedule's end the window is closed or hidden and gameon false; flushing the
        // deferred delete lets the next run open a new clock.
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
void TestClock::pauseStopsTimeThroughAStall() {
    // Traced: a 1 s tick gives 14:59; 400 ms later the clock pauses, 60 s pass, it resumes, and 1
    // s more gives 14:58; 10 s then give 14:48. Elapsed time is 1 + 1 + 10 = 12 s, none of the
    // paused minute.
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
void TestClock::ticksRealignAfterAStall() {
    // startedAt is the start of Timer1's current period; 10.4 s apply ten whole seconds, 14:50,
    // and the period start moves to start + 10000.
    timerwindow* w = open();
    const qint64 start = w->Timer1->startedAt();
    fake->pass(10400);
    tick(w);
    QCOMPARE(w->core().scountdowntext, QStringLiteral("14:50"));
    // The level clock's period now ends 600 ms on, at second 11.
    QCOMPARE(w->Timer1->startedAt(), start + 10000);
    // 600 ms more completes second 11, giving 14:49, and the period start stays where it was.
    fake->pass(600);
    tick(w);
    QCOMPARE(w->core().scountdowntext, QStringLiteral("14:49"));
    QCOMPARE(w->Timer1->startedAt(), start + 10000); // ticks at the period again
    // The same across a change of clock: the break clock takes the grid.
    enablebreaks = true;
    breaksafterevery = 1;
    // Two seconds left and a break after every level: 3.3 s later three whole seconds, 12 to 14,
    // apply; the level ends and the break begins, and the break timer's period is set on the same
    // grid at start + 14000.
    remaining(0, 0, 0, 2);
    fake->pass(3300);
    tick(w);
    QVERIFY(onbreak);
    QCOMPARE(w->Timer2->Mode(), 2);
    QCOMPARE(w->Timer2->startedAt(), start + 14000);
}

void TestClock::breaksComeAndGo() {
    // Breaks after every fourth level, 5 minutes long; at level 4 with 00:01 left, one level tick
    // starts break 1.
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
    QCOMPARE(w->Timer1->Mode(), 0);
    QCOMPARE(w->Timer2->Mode(), 2);
    QVERIFY(onbreak);
    QCOMPARE(currentblind, qint64(4));
    // currentbreak already names the next break, 2, once break 1 starts, while currentblind stays
    // 4 through the break.
    QCOMPARE(w->core().currentbreak, qint64(2));
    QCOMPARE(fake->played, QStringList{gong()}); // the break alert only

    // 299 ticks take 05:00 to 00:01; the 300th ends the break, starts level 5 at 15:00 and plays
    // the level alert as the second sound.
    for (int i = 0; i < 299; ++i)
        tick(w);
    QCOMPARE(w->core().scountdowntext, QStringLiteral("00:01"));
    tick(w);
    QVERIFY(!onbreak);
    QCOMPARE(w->Timer1->Mode(), 2);
    QCOMPARE(w->Timer2->Mode(), 0);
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
    // At level 8, another multiple of four, doincrease starts break 2 directly.
    w->doincrease();
    QCOMPARE(w->core().salttext, QStringLiteral("This Is Break # 2"));
    // Break 2 is ended by hand; with breaks off, doincrease from level 12, also a multiple of
    // four, just moves on to 13.
    w->Timer2->setMode(0);
    onbreak = false;
    enablebreaks = false;
    currentblind = 12;
    w->core().sblindstext = QString();
    w->doincrease();
    QCOMPARE(currentblind, qint64(13));
    QVERIFY(!onbreak);

    // A break past the 25th has no message.
    enablebreaks = true;
    // currentbreak 26 names a break past the 25th: it still starts and shows BREAK, but salttext
    // stays empty.
    w->core().currentbreak = 26;
    currentblind = 16;
    w->doincrease();
    QCOMPARE(w->core().sblindstext, QStringLiteral("BREAK"));
    QVERIFY(w->core().salttext.isEmpty());
}

void TestClock::breakWarning_data() {
    // A 10-minute break plays one alert on reaching 02:00; a 5-minute break plays none.
    QTest::addColumn<qint64>("length");
    QTest::addColumn<int>("alerts");
    QTest::newRow("10 minutes") << qint64(10) << 1;
    QTest::newRow("5 minutes") << qint64(5) << 0;
}

void TestClock::breakWarning() {
    QFETCH(qint64, length);
    QFETCH(int, alerts);
    bmins = length;
    timerwindow* w = open();
    w->Timer1->setMode(0);
    w->Timer2->setMode(2);
    onbreak = true;
    remaining(0, 2, 0, 1);
    w->Timer2_Action();
    QCOMPARE(w->core().scountdowntext, QStringLiteral("02:00"));
    QCOMPARE(fake->played.size(), alerts);
    // A second tick, at 01:59, adds no sound, so the warning plays once.
    w->Timer2_Action();
    QCOMPARE(fake->played.size(), alerts);
}

// What the panel does to advance a paused clock.
void TestClock::advanceWhilePausedIntoBreak() {
    enablebreaks = true;
    breaksafterevery = 1;
    bmins = 10;
    timerwindow* w = open();
    // A paused level with 7:00 left; doincrease with advancewhilepaused starts the break and runs
    // its timer for one tick. That tick shows the full 10:00, stops both timers again, clears the
    // flag and still counts one second of elapsed time.
    remaining(0, 7, 0, 0);
    w->Timer1->setMode(0); // paused
    w->core().advancewhilepaused = true;
    w->doincrease();
    QCOMPARE(w->Timer2->Mode(), 2);
    tick(w);
    QCOMPARE(w->core().scountdowntext, QStringLiteral("10:00"));
    QCOMPARE(w->Timer1->Mode(), 0);
    QCOMPARE(w->Timer2->Mode(), 0);
    QVERIFY(!w->core().advancewhilepaused);
    QVERIFY(onbreak);
    QCOMPARE(clockdigits::elapsedText(), QStringLiteral("Elapsed Time: 0:00:01"));
}

void TestClock::advanceWhilePausedOutOfBreak() {
    timerwindow* w = open();
    w->Timer1->setMode(0);
    w->Timer2->setMode(0); // a paused break
    onbreak = true;
    // A paused break at 3:00 is left by hand: break timer stopped, onbreak cleared, countdown text
    // rebuilt, level raised, then the level timer run for one tick.
    remaining(0, 3, 0, 0);
    w->core().advancewhilepaused = true;
    w->Timer2->setMode(0);
    onbreak = false;
    w->startingtimertext();
    w->increaseblinds();
    w->Timer1->setMode(2);
    // That tick shows the new level's full 15:00 and leaves both timers stopped again.
    tick(w);
    QCOMPARE(w->core().scountdowntext, QStringLiteral("15:00"));
    QCOMPARE(w->Timer1->Mode(), 0);
    QCOMPARE(w->Timer2->Mode(), 0);
    QVERIFY(!w->core().advancewhilepaused);
    QCOMPARE(timetext[8], qint64(1)); // the level's elapsed time moved on
    QCOMPARE(clockdigits::elapsedText(), QStringLiteral("Elapsed Time: 0:00:01"));
}

void TestClock::scheduleRunsOutAtLevelTick() {
    timerwindow* w = open();
    // Level 26 with one second left: the next tick runs past the schedule's end.
    currentblind = 26;
    remaining(0, 0, 0, 1);
    counter = 4;
    bool setupShownFirst = false;
    // Records whether, when the limit note appeared, the setup window was already visible and the
    // clock already closed.
    fake->onMessage = [&](const platform::Message&) {
        setupShownFirst =
            Window1::current() && Window1::current()->isVisible() && !timerwindow::isOpen();
    };
    // The QPointer turns null once the window is deleted, showing it is destroyed after the
    // deferred deletes are flushed, not only hidden.
    QPointer<timerwindow> guard(w);
    w->Timer1_Action();
    QVERIFY(!timerwindow::isOpen());
    QVERIFY(!gameon);
    QCOMPARE(fake->messageTexts(), QStringList{QStringLiteral("26 Blind Limit Reached")});
    QCOMPARE(fake->messages.first().icon, platform::Icon::Note);
    QVERIFY(setupShownFirst);
    QCOMPARE(fake->played, QStringList{gong()}); // the change past 26 still plays
    QCOMPARE(mins, qint64(15));                  // settings restored
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

void TestClock::scheduleRunsOutAfterLastBreak() {
    // Breaks after every second level make 26 a break level, so its end starts the 13th break and
    // the clock stays open; only the end of that break ends the tournament.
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

void TestClock::levelsPastTheArraysEnd() {
    // The panel can advance a paused clock past level 26 again and again.
    timerwindow* w = open();
    w->Timer1->setMode(0);
    // From level 98, five doincrease calls reach 103; the blinds read 0 - 0 and quitme2 is set.
    currentblind = 98;
    for (int i = 0; i < 5; ++i)
        w->doincrease();
    QCOMPARE(currentblind, qint64(103));
    QCOMPARE(w->core().sblindstext, QStringLiteral("0 - 0"));
    QVERIFY(w->core().quitme2);
    // The second change of the bottom line reaches the next-level item, which reads 0 - 0 as well.
    w->changebottomtext();
    w->changebottomtext();
    QCOMPARE(w->core().sbottomtext, QStringLiteral("Next: 0 - 0"));
    // The tournament ends at the first tick after the director resumes.
    w->Timer1->setMode(2);
    w->Timer1_Action();
    QVERIFY(!timerwindow::isOpen());
}

void TestClock::quitCommand() {
    timerwindow* w = open();
    // The mouse-up opens the control panel, which the check below finds open after the question is
    // cancelled.
    w->Canvas1_MouseUp();
    w->Timer1->setMode(0);
    // 07:30 is set while paused, so after the cancelled quit the countdown must be unchanged and
    // the timer still stopped.
    remaining(0, 7, 3, 0);
    fake->answers.enqueue(platform::Button::Cancel);
    QVERIFY(MenuBar1::shared()->hasHandler(w, QStringLiteral("FileQuit")));
    QVERIFY(!MenuBar1::shared()->dispatch(QStringLiteral("FileQuit"), w));
    const platform::Message m = fake->messages.value(0);
    QCOMPARE(m.text, QStringLiteral("Quit Kestrova?"));
    QCOMPARE(m.icon, platform::Icon::Question);
    QCOMPARE(m.action, QStringLiteral("Quit"));
    QCOMPARE(m.cancel, QStringLiteral("Cancel"));
    QVERIFY(m.alternate.isEmpty());
    QVERIFY(timerwindow::isOpen());
    QCOMPARE(w->Timer1->Mode(), 0);
    QCOMPARE(clockdigits::mirrorCountdown(), QStringLiteral("07:30"));
    QVERIFY(controlpanel::isOpen());

    mins = 40; // changed during play; the settings come back
    fake->answers.enqueue(platform::Button::Action);
    // Answered with Action: clock and panel close, gameon turns false, settings return to their
    // start values (mins 15) and the setup window shows, with no further message.
    QVERIFY(!w->_FileQuit_Action());
    QVERIFY(!timerwindow::isOpen());
    QVERIFY(!gameon);
    QVERIFY(!controlpanel::isOpen());
    QVERIFY(Window1::current() && Window1::current()->isVisible());
    QCOMPARE(mins, qint64(15));
    QCOMPARE(fake->messages.size(), 2); // no message afterwards
    QVERIFY(w->MenuBarVisible());
}

void TestClock::quitAnsweredAfterScheduleEnded() {
    // The tick fires inside the handler of the quit question, so the schedule ends and closes the
    // clock while the question is up; once it returns, no new clock may be open.
    timerwindow* w = open();
    currentblind = 26;
    remaining(0, 0, 0, 1);
    // While "Quit Kestrova?" is up, a tick ends the schedule.
    fake->onMessage = [&](const platform::Message& m) {
        if (m.text == QStringLiteral("Quit Kestrova?")) w->Timer1_Action();
    };
    w->_FileQuit_Action();
    QVERIFY(!timerwindow::isOpen()); // and no new clock
    QCOMPARE(fake->messageTexts(), (QStringList{QStringLiteral("Quit Kestrova?"),
                                                QStringLiteral("26 Blind Limit Reached")}));
}

void TestClock::applicationQuitIsRefused() {
    timerwindow* w = open();
    // requestQuit returns false while the clock runs, and the window stays open and visible.
    QVERIFY(!platform::requestQuit());
    QVERIFY(timerwindow::isOpen());
    QVERIFY(w->isVisible());
    // The window system's close is refused too: the window has no close box.
    QCloseEvent fromWindowSystem;
    // Marking the close event spontaneous makes it look like one sent by the window system rather
    // than by close().
    QSpontaneKeyEvent::setSpontaneous(&fromWindowSystem);
    qApp->notify(w, &fromWindowSystem); // as delivered by the window system
    QVERIFY(!fromWindowSystem.isAccepted());
    QVERIFY(timerwindow::isOpen());
}

void TestClock::panelFollowsTheClock() {
    timerwindow* w = open();
    // Two toggles, to windowed and back, must not create the panel.
    w->tog();
    w->tog();
    QVERIFY(!controlpanel::isOpen()); // toggling builds no panel
    // A press at (3, 3), where the settings icon is drawn, is taken.
    QVERIFY(w->Canvas1_MouseDown(3, 3));
    // Released anywhere after a press on the icon.
    QTest::mousePress(w->Canvas1, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(w->Canvas1, Qt::LeftButton, {}, QPoint(300, 300));
    controlpanel* panel = controlpanel::current();
    QVERIFY(panel && panel->isVisible());
    QVERIFY(w->core().ctrl);
    w->Canvas1_MouseUp(); // a second click brings the same panel forward
    QCOMPARE(controlpanel::current(), panel);
    // Toggling the clock also toggles the panel's menu bar: windowed shows it, full screen hides
    // it.
    w->tog();
    QVERIFY(panel->MenuBarVisible());
    w->tog();
    QVERIFY(!panel->MenuBarVisible());
    // Closing the clock closes the panel with it.
    w->close();
    QVERIFY(!controlpanel::isOpen());
}

void TestClock::closingWithoutPanelBuildsNone() {
    // Closing a clock that never opened its panel builds none, not even a hidden one; after
    // deletes are flushed no top-level widget is a controlpanel.
    timerwindow* w = open();
    w->close();
    QVERIFY(!controlpanel::isOpen());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto windows = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(windows.begin(), windows.end(),
                         [](QWidget* x) { return qobject_cast<controlpanel*>(x) != nullptr; }));
}

// Each row pairs a background code with the built-in file it loads and the rotation index the open
// clock reports; code 6 starts rotating at index 1 and so loads the first file, and code 0 loads
// none, only grey.
void TestClock::backgrounds_data() {
    QTest::addColumn<qint64>("code");
    QTest::addColumn<QString>("picture"); // built-in file, or "" for grey
    QTest::addColumn<qint64>("index");
    QTest::newRow("0 none") << qint64(0) << "" << qint64(0);
    QTest::newRow("1 metal") << qint64(1) << "bk1d.bmp" << qint64(1);
    QTest::newRow("2 blue") << qint64(2) << "bk2b.bmp" << qint64(2);
    QTest::newRow("3 felt") << qint64(3) << "feltb.bmp" << qint64(3);
    QTest::newRow("4 clouds") << qint64(4) << "bk4d.bmp" << qint64(4);
    QTest::newRow("6 rotate") << qint64(6) << "bk1d.bmp" << qint64(1);
}

// Opens the clock with the row's code, then compares custompic with the row's resource converted
// to custompic's format, since the loaded file may differ in pixel format.
void TestClock::backgrounds() {
    QFETCH(qint64, code);
    QFETCH(QString, picture);
    QFETCH(qint64, index);
    bkc = code;
    timerwindow* w = open();
    QCOMPARE(w->BackgroundRotateCurrentIndex, index);
    // The rotation time equals the fake clock's now, so the first 900-second period starts at
    // open.
    QCOMPARE(w->BackgroundRotateTime, fake->clock);
    QCOMPARE(custompic3.size(), w->size());
    if (picture.isEmpty()) {
        QCOMPARE(custompic.size(), builtin::_x_bk1()->size());
        QCOMPARE(custompic.pixelColor(7, 7), QColor(200, 200, 200));
        QCOMPARE(custompic3.pixelColor(1900, 1000), QColor(200, 200, 200));
        // For code 0, the grey (200, 200, 200) fills the stretched background and the rendered
        // temppic near the far corner.
        QCOMPARE(w->temppic.pixelColor(1900, 700), QColor(200, 200, 200));
    } else {
        const QImage src =
            QImage(QStringLiteral(":/res/") + picture).convertToFormat(custompic.format());
        QCOMPARE(custompic, src);
    }
    // An unknown code keeps the current picture.
    const QImage before = custompic;
    w->ShowThisBackground(42);
    QCOMPARE(custompic, before);
    QCOMPARE(w->BackgroundRotateCurrentIndex, qint64(42));
}

// Code 5 with a path to a file that does not exist: with no earlier picture, the first built-in
// one stands in silently; with custompic already set, that picture stays and is stretched.
void TestClock::customBackgroundMissing() {
    bkc = 5;
    picabs = testenv::home() + QStringLiteral("/gone.png");
    timerwindow* w = open(); // no picture yet: "Brushed Metal", no message
    QVERIFY(fake->messages.isEmpty());
    QCOMPARE(custompic, builtin::_x_bk1()->convertToFormat(custompic.format()));
    QCOMPARE(w->BackgroundRotateCurrentIndex, qint64(5));
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // An earlier picture stays.
    custompic = solid(QSize(64, 32), Qt::red);
    gameon = true;
    w = open();
    QVERIFY(fake->messages.isEmpty());
    QCOMPARE(custompic.size(), QSize(64, 32));
    // The 64 x 32 red picture is stretched over the whole window, so a point well inside it is
    // red.
    QCOMPARE(custompic3.pixelColor(900, 500), QColor(Qt::red));
}

// A file that exists but holds text gives the Stop message; bkc stays 5, the first built-in
// picture stands in, the rotation time stays invalid, and the holders keep their design positions.
void TestClock::customBackgroundUnreadable() {
    const QString dir = testenv::freshDir(QStringLiteral("pics"));
    QFile bad(dir + QStringLiteral("/notapicture.png"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("this is no picture");
    bad.close();
    bkc = 5;
    picabs = bad.fileName();
    // The handler runs while the message is up during open; the window, its bubble, temppic and
    // the stretched background must already exist then.
    fake->onMessage = [&](const platform::Message&) {
        // Everything the ticks use is there while the message is up.
        timerwindow* w = timerwindow::current();
        QVERIFY(w && w->myBubble && !w->temppic.isNull() && !custompic3.isNull());
    };
    timerwindow* w = open();
    QCOMPARE(fake->messageTexts(),
             QStringList{QStringLiteral("Your Custom Background Picture Could Not Be Found")});
    QCOMPARE(fake->messages.first().icon, platform::Icon::Stop);
    QCOMPARE(bkc, qint64(5));
    QCOMPARE(custompic, builtin::_x_bk1()->convertToFormat(custompic.format()));
    QVERIFY(!w->BackgroundRotateTime.isValid());
    QVERIFY(w->core().salttext.isEmpty());
    QCOMPARE(w->countdowntext->y(), 129); // design positions
    QCOMPARE(w->toptext->y(), 3);
    QCOMPARE(w->core().scountdowntext, QStringLiteral("15:00"));
    // One level tick fills the players line, empty after the failed open, with 10 of 10.
    w->Timer1_Action();
    QCOMPARE(w->core().salttext, QStringLiteral("10 / 10 Players"));

    // No file named at all is the same error.
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With picabs empty the next open shows the same message, two in all.
    picabs.clear();
    open();
    QCOMPARE(fake->messages.size(), 2);
}

// The device row's kind is itself the path; the FIFO and folder rows replace it with paths inside
// a fresh directory.
void TestClock::customBackgroundNotAFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("device") << "/dev/zero";
    QTest::newRow("folder") << "folder";
}

// A path that names no ordinary file is "not a picture", at once: the clock
// must not wait on a FIFO or read a device without end.
void TestClock::customBackgroundNotAFile() {
    QFETCH(QString, kind);
    const QString dir = testenv::freshDir(QStringLiteral("notafile"));
    // Held in scope until the case ends, after choose has run.
    std::unique_ptr<testenv::Fifo> fifo;
    picabs = kind;
    if (kind == QLatin1String("fifo")) {
        fifo = std::make_unique<testenv::Fifo>(dir + QStringLiteral("/pipe.png"));
        picabs = fifo->path();
    }
    if (kind == QLatin1String("folder")) picabs = dir;
    custompic = QImage();
    // The timer bounds choose: it must throw within a second rather than block on the FIFO or read
    // the device.
    QElapsedTimer t;
    t.start();
    QVERIFY_THROWS_EXCEPTION(background::MissingObject, background::choose(5));
    QVERIFY(t.elapsed() < 1000);
    QVERIFY(custompic.isNull()); // nothing changed
}

// With code 6 the index steps 1, 2, 3, 4, 1, 2 every 900 s: 899 s after the last switch a Timer3
// tick changes nothing, the next second steps on; ending at 2 leaves the blue picture.
void TestClock::rotationEvery900Seconds() {
    bkc = 6;
    timerwindow* w = open();
    QCOMPARE(w->BackgroundRotateCurrentIndex, qint64(1));
    const QList<qint64> order{2, 3, 4, 1, 2};
    for (qint64 expected : order) {
        const qint64 before = w->BackgroundRotateCurrentIndex;
        fake->advance(899);
        w->Timer3_Action();
        QCOMPARE(w->BackgroundRotateCurrentIndex, before);
        fake->advance(1);
        w->Timer3_Action();
        QCOMPARE(w->BackgroundRotateCurrentIndex, expected);
    }
    const QImage blue =
        QImage(QStringLiteral(":/res/bk2b.bmp")).convertToFormat(custompic.format());
    QCOMPARE(custompic, blue);

    // A time source that jumps ahead switches at the next tick, once.
    fake->advance(5000);
    // 5000 s is more than five periods, yet the index moves one step, 2 to 3, and a second tick
    // with no time passed stays at 3.
    w->Timer3_Action();
    QCOMPARE(w->BackgroundRotateCurrentIndex, qint64(3));
    w->Timer3_Action();
    QCOMPARE(w->BackgroundRotateCurrentIndex, qint64(3));

    // Without rotation selected nothing moves.
    bkc = 2;
    // bkc changed on the open window is enough: after 10000 s the index stays at 3.
    fake->advance(10000);
    w->Timer3_Action();
    QCOMPARE(w->BackgroundRotateCurrentIndex, qint64(3));
}

void TestClock::idleHiding() {
    timerwindow* w = open();
    // After 9 s without input the icon canvas and arrow cursor still show; at 10 s the Timer3 tick
    // hides the canvas and blanks the cursor.
    fake->advance(9);
    w->Timer3_Action();
    QVERIFY(!w->Canvas1->isHidden());
    QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    const QColor iconPixel = w->temppic.pixelColor(3, 3);
    fake->advance(1);
    w->Timer3_Action();
    QVERIFY(w->Canvas1->isHidden());
    QCOMPARE(w->cursor().shape(), Qt::BlankCursor);
    QCOMPARE(w->temppic.pixelColor(3, 3), iconPixel); // until the next render
    w->drawthescreen();
    // A fresh render no longer draws the icon: the corner pixel equals the background's.
    QCOMPARE(w->temppic.pixelColor(3, 3), custompic3.pixelColor(3, 3));

    // A letter does not wake it; Escape and Space do, unhandled.
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // The letter A, sent as an event, leaves the window idle; Event_KeyDown with a space wakes it,
    // returns false as unhandled, and restarts the idle time at the fake clock's now.
    QCoreApplication::sendEvent(w, &a);
    QVERIFY(w->Canvas1->isHidden());
    QVERIFY(!w->Event_KeyDown(QStringLiteral(" ")));
    QVERIFY(!w->Canvas1->isHidden());
    QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(w->lastMouseMoveTime, fake->clock);

    fake->advance(10);
    w->Timer3_Action();
    QVERIFY(w->Canvas1->isHidden());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    // Escape wakes it too and is left unaccepted.
    QCoreApplication::sendEvent(w, &esc);
    QVERIFY(!esc.isAccepted());
    QVERIFY(!w->Canvas1->isHidden());

    fake->advance(10);
    w->Timer3_Action();
    QVERIFY(w->Canvas1->isHidden());
    QMouseEvent move(QEvent::MouseMove, QPointF(600, 400), QPointF(600, 400), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // A mouse move wakes it, and the icon is back in temppic at once, with no render called.
    QCoreApplication::sendEvent(w, &move);
    QVERIFY(!w->Canvas1->isHidden());
    QCOMPARE(w->temppic.pixelColor(3, 3), iconPixel);
}

void TestClock::togglesFullScreen() {
    // On a 1366 x 768 screen the windowed clock is 800 x 600 and centred: (1366 - 800) / 2 = 283
    // and (768 - 600) / 2 = 84.
    fake->screen = QSize(1366, 768);
    timerwindow* w = open();
    const QImage fullBackground = custompic3;
    w->tog();
    QVERIFY(!w->FullScreen());
    QCOMPARE(w->geometry(), QRect(283, 84, 800, 600));
    QVERIFY(w->MenuBarVisible());
    QVERIFY(w->LiveResize);
    QVERIFY(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(w->temppic.size(), QSize(800, 600));
    QCOMPARE(w->bottomtext->y(), 600 - 84);
    QCOMPARE(custompic3.cacheKey(), fullBackground.cacheKey()); // stretched, not rebuilt
    QVERIFY(w->isVisible());

    // The window is resized before going back to full screen, yet the next windowed geometry is
    // the centred 800 x 600 again.
    w->resize(900, 700);
    w->tog();
    QVERIFY(w->FullScreen());
    QVERIFY(!w->MenuBarVisible());
    QVERIFY(!w->LiveResize);
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->isVisible());
    w->tog(); // the windowed size is not remembered
    QCOMPARE(w->geometry(), QRect(283, 84, 800, 600));
}

// ---- rendering -------------------------------------------------------------

void TestClock::renderPlacesLines() {
    timerwindow* w = open();
    // Windowed at 800 x 600 over black, with each line given its own colour so its ink can be
    // found by colour alone.
    w->tog(); // 800 x 600
    custompic3 = solid(QSize(800, 600), Qt::black);
    thetextcolor = {QColor(),          QColor(255, 255, 255), QColor(0, 255, 0),
                    QColor(0, 0, 255), QColor(255, 255, 0),   QColor(255, 255, 254)};
    textsize = {0, 30, 50, 40, 36, 20};
    w->core().scountdowntext = QStringLiteral("HH:HH"); // letters that sit on the baseline
    w->core().sstatictext1 = QStringLiteral("HHH");
    w->core().sblindstext = QStringLiteral("HHHH");
    w->core().sblindstext2 = QStringLiteral("HH");
    w->core().salttext = QStringLiteral("HHHHH");
    w->core().sbottomtext = QStringLiteral("HHHHHH");
    welcometext = QStringLiteral("HHHHHHH");
    w->countdowntext->move(5, 120);
    w->txtTimeRemaining->move(5, 90);
    w->blindstext->move(4, 264);
    w->alttext->move(5, 420);
    w->toptext->move(4, 11);
    w->drawthescreen();
    const QImage pic = w->temppic;

    // White is drawn and kept as (250, 250, 250); nearly white is left alone.
    QCOMPARE(thetextcolor[1], QColor(250, 250, 250));
    QCOMPARE(thetextcolor[5], QColor(255, 255, 254));

    // Each line's ink sits just above its baseline (top + size).
    QCOMPARE(inkRows(pic, thetextcolor[4]).second, 11 + 30 - 1);                // top message
    // The caption is drawn at 14 pixels, so its ink ends at 90 + 14 - 1; rows 0 to 110 keep it
    // apart from the countdown in the same colour.
    QCOMPARE(inkRows(pic, thetextcolor[1], 0, 110).second, 90 + 14 - 1);        // caption, 14 px
    QCOMPARE(inkRows(pic, thetextcolor[1], 111).second, 120 + 50 - 1);          // countdown
    QCOMPARE(inkRows(pic, thetextcolor[3], 0, 315).second, 264 + 40 - 1);       // blinds
    // The ante baseline is two blinds sizes plus 10 below the blinds top: 264 + 80 + 10, ink
    // ending a row above.
    QCOMPARE(inkRows(pic, thetextcolor[3], 316).second, 264 + 2 * 40 + 10 - 1); // ante
    QCOMPARE(inkRows(pic, thetextcolor[2]).second, 420 + 36 - 1);               // players
    // The bottom line's top is 600 - 84 = 516, taken from the window height, not from a moved
    // holder.
    QCOMPARE(inkRows(pic, thetextcolor[5]).second, 516 + 20 - 1);               // bottom
    QCOMPARE(pic.pixelColor(10, 598), QColor(Qt::black));                       // nothing else

    // Centred by measured width: the ink of "HHHH" is where the rule puts it.
    const int x = clockrender::centredX(800, clockrender::measure(w->core().sblindstext, 40));
    QCOMPARE(x, int((800 - clockrender::measure(w->core().sblindstext, 40)) / 2));
    int left = -1, right = -1;
    for (int px = 0; px < 800; ++px)
        if (pic.pixelColor(px, 290).rgb() == thetextcolor[3].rgb()) {
            if (left < 0) left = px;
            right = px;
        }
    // Row 290 crosses the blinds text; its first ink lies within 6 pixels of x, and the gaps on
    // the left and right of the measured box differ by at most 3.
    QVERIFY(left >= x && left <= x + 6);
    QVERIFY(qAbs((left - x) - (x + int(clockrender::measure(w->core().sblindstext, 40)) - right)) <=
            3);

    // The caption can be hidden; every other line stays where it was. An
    // empty blinds line takes the ante line with it.
    HideTimeRemaining = true;
    w->core().sblindstext.clear();
    w->drawthescreen();
    QCOMPARE(inkRows(w->temppic, thetextcolor[1], 0, 110).first, -1);
    QCOMPARE(inkRows(w->temppic, thetextcolor[1], 111).second, 120 + 50 - 1);
    QCOMPARE(inkRows(w->temppic, thetextcolor[3]).first, -1);

    // Moving a holder moves its text; its colour and size change nothing.
    w->toptext->move(4, 19);
    w->toptext->setFont(QFont(QStringLiteral("Arial"), 99));
    w->drawthescreen();
    QCOMPARE(inkRows(w->temppic, thetextcolor[4]).second, 19 + 30 - 1);
}

void TestClock::renderMatchesDirectDrawing() {
    // The kept sprites and the hand-blended bubble give what drawing each
    // part straight in with Qt gives.
    const QImage bg = QImage(QStringLiteral(":/res/bk2b.bmp"))
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Each line gives text, colour, size and baseline; the bubble gives x, y, size, transparency
    // and colour.
    clockrender::Scene scene;
    scene.size = QSize(1280, 800);
    scene.background = bg;
    scene.lines = {{QStringLiteral("12:34"), QColor(250, 250, 250), 140, 229},
                   {QStringLiteral("Blinds: 1500 - 3000"), QColor(255, 200, 0), 64, 328},
                   {QStringLiteral("Hold'em Tournament"), QColor(10, 20, 30), 20, 60}};
    scene.bubble = clockrender::Bubble{100, 100, 200, 80, QColor(255, 0, 0)};
    clockrender::Renderer r;
    QImage out;
    // Rendered twice into the same image; the second render, from what was kept, must still match.
    QVERIFY(r.render(out, scene));
    QVERIFY(r.render(out, scene)); // the second time from what was kept

    QImage ref = bg.copy();
    QPainter p(&ref);
    p.setRenderHint(QPainter::Antialiasing);
    // Transparency 80 corresponds to opacity 0.2 in the reference: (100 - 80) / 100.
    p.setOpacity(0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    // The circle fills the square at (100, 100) of side 200, so its centre is (200, 200) and
    // radius 100, the values the rim test uses.
    p.drawEllipse(QRect(100, 100, 200, 200));
    p.setOpacity(1);
    for (const auto& l : scene.lines) {
        p.setFont(clockrender::font(int(l.size)));
        p.setPen(l.colour);
        p.drawText(QPoint(clockrender::centredX(1280, clockrender::measure(l.text, int(l.size))),
                          int(l.baseline)),
                   l.text);
    }
    p.end();
    // Texts and the bubble's body match Qt's own drawing up to rounding; the
    // bubble's soft rim (blended by the clock itself) may differ a little.
    int worst = 0, worstRim = 0;
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 1280; ++x) {
            const QRgb a = out.pixel(x, y), b = ref.pixel(x, y);
            const int d = std::max(
                {qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
            // A pixel is on the rim when its centre lies within 1.5 pixels of the circle of radius
            // 100 around (200, 200).
            const bool rim = qAbs(std::hypot(x + 0.5 - 200, y + 0.5 - 200) - 100) < 1.5;
            (rim ? worstRim : worst) = std::max(rim ? worstRim : worst, d);
        }
    QVERIFY2(worst <= 2, qPrintable(QStringLiteral("worst %1").arg(worst)));
    QVERIFY2(worstRim <= 16, qPrintable(QStringLiteral("worst on the rim %1").arg(worstRim)));
}

void TestClock::incrementalFramesMatchFullRenders() {
    // Each render puts back only what changed; every frame must still equal
    // a render from scratch of the same scene.
    const QImage bg = QImage(QStringLiteral(":/res/feltb.bmp"))
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage icon = QImage(QStringLiteral(":/res/settings.bmp"));
    // kept renders every frame into out and keeps what it drew; a fresh Renderer per frame gives
    // the full render to compare with.
    clockrender::Renderer kept;
    QImage out;
    cBubble bubble(640, 400);
    bubble.X = 250;
    bubble.Y = 40;
    for (int frame = 0; frame < 70; ++frame) {
        clockrender::Scene scene;
        scene.size = QSize(640, 400);
        scene.background = bg;
        if (frame < 30 || frame > 50) scene.icon = &icon; // hidden for a while
        bubble.Animate();
        scene.bubble = clockrender::Bubble{bubble.X, bubble.Y, bubble.Size, bubble.Transparency,
                                           bubble.myColor};
        // The countdown text changes every 10 frames and the blinds baseline moves with frame % 3,
        // so most frames change only a part.
        const QString countdown =
            QStringLiteral("14:%1").arg(59 - frame / 10, 2, 10, QLatin1Char('0'));
        scene.lines = {
            {countdown, QColor(250, 250, 250), 140, 200},
            {QStringLiteral("Blinds: 25 - 50"), QColor(255, 255, 0), 64, 120 + frame % 3}};
        // The ante line appears in frames 0 to 9, 20 to 29 and so on, so it is added and taken
        // away.
        if (frame % 20 < 10)
            scene.lines.push_back({QStringLiteral("Ante: 25"), QColor(0, 0, 255), 40, 300});
        if (frame == 60) scene.background = solid(QSize(640, 400), Qt::darkRed); // a new background
        if (frame == 40)
            out = solid(QSize(640, 400), Qt::black);     // a new picture, maybe at the old address
        if (frame == 45) out.setPixel(5, 5, 0xff00ff00); // written by someone else
        // Qt may rasterise a glyph the first time it is drawn a shade
        // differently from later times; keep that out of the comparison.
        QImage warm;
        clockrender::Renderer().render(warm, scene);
        QRegion changed;
        QVERIFY(kept.render(out, scene, &changed));
        // The whole picture may be redrawn only on the first frame, after the new image at 40, the
        // foreign pixel at 45, and the new background at 60 and the frame after it; every other
        // frame must report less than the full area.
        if (frame > 0 && frame != 40 && frame != 45 && frame != 60 && frame != 61)
            QVERIFY(changed != QRegion(QRect(0, 0, 640, 400)));
        clockrender::Renderer fresh;
        QImage full;
        fresh.render(full, scene);
        QVERIFY2(out == full, qPrintable(QStringLiteral("frame %1").arg(frame)));
    }
    // Nothing changed: nothing to show anew, and the picture stays right.
    clockrender::Scene still;
    still.size = QSize(640, 400);
    still.background = bg;
    // The first still render may still change parts left from frame 69; the second, with nothing
    // new, must report an empty change.
    kept.render(out, still);
    QRegion changed;
    kept.render(out, still, &changed);
    QVERIFY(changed.isEmpty());
    // With no lines, icon or bubble, the output is only the background stretched to 640 x 400.
    QCOMPARE(out, background::stretched(bg, QSize(640, 400)));
}

void TestClock::renderWithoutBackground() {
    timerwindow* w = open();
    const QImage before = w->temppic;
    w->update(); // nothing pending from here on is ours
    custompic3 = QImage();
    w->drawthescreen();
    QCOMPARE(w->temppic.size(), w->size());
    QCOMPARE(w->temppic.pixelColor(960, 200), QColor(Qt::black)); // blank
    QCOMPARE(thetextcolor[2], QColor(250, 250, 250));             // render stopped before
    // A render with a background after one without: shown again.
    custompic3 = solid(QSize(100, 100), Qt::darkGreen);
    w->drawthescreen();
    // A 100 x 100 picture is stretched over the whole window, so even the far corner is dark
    // green.
    QCOMPARE(w->temppic.pixelColor(1900, 1070), QColor(Qt::darkGreen)); // stretched
    Q_UNUSED(before);
}

void TestClock::absurdSizesStayBounded() {
    // Sizes and places from a damaged settings file: drawn clipped, never
    // more work than the picture itself, never a crash.
    textsize = {0, std::numeric_limits<qint64>::max(), 1000000, -5, 0, 64};
    // textv holds the qint64 extremes as positions, alongside sizes from the maximum down to
    // negative.
    textv = {0, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), 400, 10, 0};
    welcometext = QString(5000, QLatin1Char('W'));
    timerwindow* w = open();
    // Windowed, the render stays small; the picture and bottom line keep their sizes whatever the
    // settings hold.
    w->tog();
    w->drawthescreen();
    QCOMPARE(w->temppic.size(), QSize(800, 600));
    QCOMPARE(w->bottomtext->y(), 600 - 84);
    // The 64-pixel bottom line is still there.
    w->core().sbottomtext = QStringLiteral("HHHH");
    w->drawthescreen();
    // The 64-pixel bottom text still shows below row 500, untouched by the extreme entries.
    QVERIFY(inkRows(w->temppic, thetextcolor[5]).first > 500);
}

void TestClock::resizeMovesBottomLine() {
    timerwindow* w = open();
    w->tog();
    // Resize events are posted and flushed before checking: the bottom line moves to 700 - 84 =
    // 616 and is 1000 - 10 = 990 wide, while the countdown keeps its laid-out 89.
    w->resize(1000, 700);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(w->bottomtext->y(), 700 - 84);
    QCOMPARE(w->bottomtext->width(), 990);
    QCOMPARE(w->temppic.size(), QSize(1000, 700));
    QCOMPARE(w->countdowntext->y(), 89);
}

void TestClock::tournamentRunsThroughOnDefaults() {
    // The built-in schedule with breaks after every fourth level, shortened
    // to 3-minute levels and breaks, run tick by tick to its end.
    mins = 3;
    // With 26 levels and a break after every fourth, breaks follow 4, 8, ..., 24: six. Each of the
    // 32 periods lasts 3 minutes, 180 ticks, so the run takes 32 * 180 = 5760 ticks.
    bmins = 3;
    enablebreaks = true;
    BackgroundAnimation = 1;
    timerwindow* w = open();
    w->tog(); // a smaller picture keeps the run quick
    // alive turns null if the window is deleted, so no frame runs on a deleted window.
    QPointer<timerwindow> alive(w);
    int ticks = 0, breaks = 0;
    bool wasOnBreak = false;
    // The 100000-tick cap ends a run that never finishes.
    while (timerwindow::isOpen() && ticks < 100000) {
        tick(w);
        if (alive && timerwindow::isOpen()) w->Timer4_Action();
        ++ticks;
        if (onbreak && !wasOnBreak) ++breaks;
        wasOnBreak = onbreak;
    }
    QCOMPARE(breaks, 6);             // after levels 4, 8, ..., 24
    QCOMPARE(ticks, (26 + 6) * 180); // every level and break, to the second
    QCOMPARE(fake->messageTexts(), QStringList{QStringLiteral("26 Blind Limit Reached")});
    QCOMPARE(fake->played.size(), 26 + 6); // 26 level changes, 6 breaks
    QVERIFY(!gameon);
    QVERIFY(Window1::current()->isVisible());
}

void TestClock::screenshot() {
    // Five level ticks fill the bottom line before the grab, which is saved to the test output
    // folder and must be the full 1920 x 1080.
    timerwindow* w = open();
    for (int i = 0; i < 5; ++i)
        w->Timer1_Action();
    const QString path = testenv::outputDir() + QStringLiteral("/clock-1920x1080.png");
    QVERIFY(w->grab().save(path));
    QCOMPARE(w->grab().size(), QSize(1920, 1080));
}

KESTROVA_TEST_MAIN(TestClock)
#include "tst_clock.moc"
