// The panel's clock controls pressed one after another, as a director does:
// each row is a run of presses and ticks with the clock's state written out
// after every step. The schedule differs at every level and in every column
// (level L: small L01, big L02, ante L03), so a swap of levels or columns
// shows. Level 1 carries its ante on the blinds line, later levels on a line
// of their own, kept through the break that follows.
#include "clock/timerwindow.h"
#include "fakeplatform.h"
#include "panel/controlpanel.h"
#include "panelfixture.h"
#include "state/variables.h"
#include "testenv.h"
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// What the director and the players see after a step: level, phase, the
// two clock timers' modes, the pause caption, a pending advance, the
// countdown, the blinds line, the ante line and the players line.
QString state(timerwindow* clock, controlpanel* panel) {
    using namespace variables;
    const ClockCore& c = clock->core();
    return QStringLiteral("L%1 %2 T%3%4 [%5]%6 %7 | %8 | %9 | %10")
        .arg(currentblind)
        .arg(onbreak ? QStringLiteral("break") : QStringLiteral("level"))
        .arg(clock->Timer1()->Mode())
        .arg(clock->Timer2()->Mode())
        .arg(panel->pause()->text())
        .arg(c.advancewhilepaused ? QStringLiteral(" pending") : QString())
        .arg(c.scountdowntext, c.sblindstext, c.sblindstext2, c.salttext);
}

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestClockControls : public QObject, public PanelFixture {
    Q_OBJECT
    controlpanel* panel = nullptr;

    // One step: a press on the panel, or one second of the running clock.
    void step(const QString& s) {
        if (s == QLatin1String("pause")) {
            QTest::mouseClick(panel->pause(), Qt::LeftButton);
        } else if (s == QLatin1String("advance")) {
            QTest::mouseClick(panel->advance(), Qt::LeftButton);
        } else if (s == QLatin1String("up") || s == QLatin1String("down")) {
            auto* arrows = panel->findChild<QWidget*>(QStringLiteral("LittleArrows1"));
            const QPoint at(arrows->width() / 2,
                            s == QLatin1String("up") ? 2 : arrows->height() - 3);
            QWidget* arrow = arrows->childAt(at);
            QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->mapFrom(arrows, at));
        } else if (s.startsWith(QLatin1String("row"))) {
            panel->PopupMenu1()->setCurrentIndex(s.mid(3).toInt());
        } else if (s == QLatin1String("tick")) {
            if (clock->Timer1()->Mode() == 2)
                clock->Timer1_Action();
            else if (clock->Timer2()->Mode() == 2)
                clock->Timer2_Action();
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + s));
        }
        flushDeletes();
    }

  private slots:
    void init();
    void cleanup();

    void pressesInARow_data();
    void pressesInARow();
    void playersChangedTwice();
    void intervalEndsReachTheNextLevel_data();
    void intervalEndsReachTheNextLevel();
    void advanceThroughEveryLevelAndBreak();
};

void TestClockControls::init() {
    // This schedule is in place before the clock opens.
    startTournament([] {
        for (int l = 1; l <= 26; ++l) {
            variables::smallblind[size_t(l)] = l * 100 + 1;
            variables::bigblind[size_t(l)] = l * 100 + 2;
            variables::currentante[size_t(l)] = l * 100 + 3;
        }
        variables::bmins = 10;
        variables::mins = 15;
    });
    panel = controlpanel::reach();
}

void TestClockControls::cleanup() {
    closeAll();
}

void TestClockControls::pressesInARow_data() {
    QTest::addColumn<qint64>("breakEvery"); // 0: breaks off
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("after");
    const QString players = QStringLiteral("10 / 10 Players");

    QTest::newRow("advance twice, no breaks")
        << qint64(0) << QStringList{"advance", "advance", "tick"}
        << QStringList{
               "L2 level T20 [Pause Countdown] 15:00 | Blinds: 201 - 202 | Ante: 203 | Start",
               "L3 level T20 [Pause Countdown] 15:00 | Blinds: 301 - 302 | Ante: 303 | Start",
               "L3 level T20 [Pause Countdown] 14:59 | Blinds: 301 - 302 | Ante: 303 | " + players};
    QTest::newRow("advance three times through a break")
        << qint64(1) << QStringList{"advance", "advance", "advance"}
        << QStringList{
               "L1 break T02 [Pause Countdown] 10:00 | BREAK |  | This Is Break # 1",
               "L2 level T20 [Pause Countdown] 15:00 | Blinds: 201 - 202 | Ante: 203 | This Is "
               "Break # 1",
               "L2 break T02 [Pause Countdown] 10:00 | BREAK | Ante: 203 | This Is Break # 2"};
    QTest::newRow("pause, pause, pause")
        << qint64(0) << QStringList{"tick", "pause", "tick", "pause", "tick", "pause"}
        << QStringList{
               "L1 level T20 [Pause Countdown] 14:59 | Blinds: 101 - 102 - 103 |  | " + players,
               "L1 level T00 [Resume Countdown] 14:59 | Blinds: 101 - 102 - 103 |  | " + players,
               "L1 level T00 [Resume Countdown] 14:59 | Blinds: 101 - 102 - 103 |  | " + players,
               "L1 level T20 [Pause Countdown] 14:59 | Blinds: 101 - 102 - 103 |  | " + players,
               "L1 level T20 [Pause Countdown] 14:58 | Blinds: 101 - 102 - 103 |  | " + players,
               "L1 level T00 [Resume Countdown] 14:58 | Blinds: 101 - 102 - 103 |  | " + players};
    QTest::newRow("pause in a break, pause again")
        << qint64(1) << QStringList{"advance", "tick", "pause", "tick", "pause", "tick"}
        << QStringList{"L1 break T02 [Pause Countdown] 10:00 | BREAK |  | This Is Break # 1",
                       "L1 break T02 [Pause Countdown] 09:59 | BREAK |  | This Is Break # 1",
                       "L1 break T00 [Resume Countdown] 09:59 | BREAK |  | This Is Break # 1",
                       "L1 break T00 [Resume Countdown] 09:59 | BREAK |  | This Is Break # 1",
                       "L1 break T02 [Pause Countdown] 09:59 | BREAK |  | This Is Break # 1",
                       "L1 break T02 [Pause Countdown] 09:58 | BREAK |  | This Is Break # 1"};
    QTest::newRow("paused, advance twice, no break due")
        << qint64(0) << QStringList{"pause", "advance", "advance", "tick", "pause", "tick"}
        << QStringList{
               "L1 level T00 [Resume Countdown] 15:00 | Blinds: 101 - 102 - 103 |  | Start",
               "L2 level T00 [Resume Countdown] pending 15:00 | Blinds: 201 - 202 | Ante: 203 | "
               "Start",
               "L3 level T00 [Resume Countdown] pending 15:00 | Blinds: 301 - 302 | Ante: 303 | "
               "Start",
               "L3 level T00 [Resume Countdown] pending 15:00 | Blinds: 301 - 302 | Ante: 303 | "
               "Start",
               "L3 level T20 [Pause Countdown] 15:00 | Blinds: 301 - 302 | Ante: 303 | Start",
               "L3 level T20 [Pause Countdown] 14:59 | Blinds: 301 - 302 | Ante: 303 | " + players};
    // The second Advance ends the break the first one started, before any
    // tick: the level it reaches stands paused at its full length.
    QTest::newRow("paused, break due, advance twice")
        << qint64(1) << QStringList{"pause", "advance", "advance", "tick", "pause"}
        << QStringList{
               "L1 level T00 [Resume Countdown] 15:00 | Blinds: 101 - 102 - 103 |  | Start",
               "L1 break T02 [Resume Countdown] pending 10:00 | BREAK |  | This Is "
               "Break # 1",
               "L2 level T20 [Resume Countdown] pending 15:00 | Blinds: 201 - 202 | Ante: 203 | "
               "This Is Break # 1",
               "L2 level T00 [Resume Countdown] 15:00 | Blinds: 201 - 202 | Ante: 203 | " + players,
               "L2 level T20 [Pause Countdown] 15:00 | Blinds: 201 - 202 | Ante: 203 | " + players};
    QTest::newRow("break paused, advance, then the level tick settles it")
        << qint64(1) << QStringList{"advance", "pause", "advance", "tick", "tick"}
        << QStringList{
               "L1 break T02 [Pause Countdown] 10:00 | BREAK |  | This Is Break # 1",
               "L1 break T00 [Resume Countdown] 10:00 | BREAK |  | This Is Break # 1",
               "L2 level T20 [Resume Countdown] pending 15:00 | Blinds: 201 - 202 | Ante: 203 | "
               "This Is Break # 1",
               "L2 level T00 [Resume Countdown] 15:00 | Blinds: 201 - 202 | Ante: 203 | " + players,
               "L2 level T00 [Resume Countdown] 15:00 | Blinds: 201 - 202 | Ante: 203 | " +
                   players};
}

void TestClockControls::pressesInARow() {
    QFETCH(qint64, breakEvery);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, after);
    variables::enablebreaks = breakEvery > 0;
    variables::breaksafterevery = breakEvery;
    QCOMPARE(steps.size(), after.size());
    QStringList seen;
    for (const QString& s : steps) {
        step(s);
        seen << state(clock, panel);
    }
    QCOMPARE(seen, after);
    QVERIFY((*fake)->messages.isEmpty());
}

// Down twice, up once: the label follows each press; the clock's players
// line only at its next level tick, never during a break.
void TestClockControls::playersChangedTwice() {
    variables::enablebreaks = true;
    variables::breaksafterevery = 1;
    step("tick");
    QCOMPARE(clock->core().salttext, QStringLiteral("10 / 10 Players"));
    step("down");
    step("down");
    QCOMPARE(panel->players()->text(), QStringLiteral("8"));
    QCOMPARE(clock->core().playersleft, qint64(8));
    QCOMPARE(clock->core().salttext, QStringLiteral("10 / 10 Players"));
    step("tick");
    QCOMPARE(clock->core().salttext, QStringLiteral("8 / 10 Players"));

    step("advance"); // a break: its message stays up
    step("down");
    step("up");
    step("down");
    QCOMPARE(panel->players()->text(), QStringLiteral("7"));
    step("tick");
    QCOMPARE(clock->core().salttext, QStringLiteral("This Is Break # 1"));
    step("advance");
    step("tick");
    QCOMPARE(clock->core().salttext, QStringLiteral("7 / 10 Players"));
}

void TestClockControls::intervalEndsReachTheNextLevel_data() {
    QTest::addColumn<QStringList>("rows"); // chosen one after another
    QTest::addColumn<qint64>("mins");
    QTest::addColumn<QString>("next");
    QTest::newRow("5 Mins, then 90 Mins") << QStringList{"row1", "row12"} << qint64(90) << "90:00";
    QTest::newRow("90 Mins, then 3 Mins") << QStringList{"row12", "row0"} << qint64(3) << "03:00";
    QTest::newRow("60 Mins") << QStringList{"row11"} << qint64(60) << "60:00";
}

// The pop-up's last choice sets the length; the running level keeps its
// countdown and the break its own length; the next level starts at it.
void TestClockControls::intervalEndsReachTheNextLevel() {
    QFETCH(QStringList, rows);
    QFETCH(qint64, mins);
    QFETCH(QString, next);
    variables::enablebreaks = true;
    variables::breaksafterevery = 2;
    step("tick");
    for (const QString& r : rows)
        step(r);
    QCOMPARE(variables::mins, mins);
    QCOMPARE(variables::bmins, qint64(10));
    QCOMPARE(clock->core().scountdowntext, QStringLiteral("14:59"));
    step("advance");
    QCOMPARE(clock->core().scountdowntext, next);
    QCOMPARE(clock->core().sblindstext, QStringLiteral("Blinds: 201 - 202"));
    step("advance"); // level 2 ends: the break keeps its own length
    QCOMPARE(clock->core().scountdowntext, QStringLiteral("10:00"));
    step("advance");
    QCOMPARE(clock->core().scountdowntext, next);
    QCOMPARE(clock->core().sblindstext, QStringLiteral("Blinds: 301 - 302"));
}

// Advance pressed again and again with a break after every level: 25
// breaks, each with its own message, level 26 ends the schedule without a
// break, and the next tick ends the tournament.
void TestClockControls::advanceThroughEveryLevelAndBreak() {
    variables::enablebreaks = true;
    variables::breaksafterevery = 1;
    for (int k = 1; k <= 25; ++k)
        variables::breaktext[size_t(k)] = QStringLiteral("Message of break %1").arg(k);
    QStringList seen, expected;
    for (int l = 1; l <= 26; ++l) {
        if (l > 1) {
            const QString amounts = QStringLiteral("%1 - %2 Ante: %3")
                                        .arg(l * 100 + 1)
                                        .arg(l * 100 + 2)
                                        .arg(l * 100 + 3);
            expected << QStringLiteral("L%1 %2%3")
                            .arg(l)
                            .arg(l < 8 ? QStringLiteral("Blinds: ") : QString(), amounts);
        }
        if (l <= 25) expected << QStringLiteral("L%1 BREAK Message of break %1").arg(l);
    }
    expected << QStringLiteral("L27 0 - 0 ");
    for (int press = 0; press < expected.size(); ++press) {
        step("advance");
        const ClockCore& c = clock->core();
        seen << (variables::onbreak ? QStringLiteral("L%1 %2 %3")
                                          .arg(variables::currentblind)
                                          .arg(c.sblindstext, c.salttext)
                                    : QStringLiteral("L%1 %2 %3")
                                          .arg(variables::currentblind)
                                          .arg(c.sblindstext, c.sblindstext2));
    }
    QCOMPARE(seen.first(), QStringLiteral("L1 BREAK Message of break 1"));
    QCOMPARE(seen.at(1), QStringLiteral("L2 Blinds: 201 - 202 Ante: 203"));
    QCOMPARE(seen.at(48), QStringLiteral("L25 BREAK Message of break 25"));
    QCOMPARE(seen.at(49), QStringLiteral("L26 2601 - 2602 Ante: 2603"));
    QCOMPARE(seen, expected);
    QVERIFY(clock->core().quitme2);
    QVERIFY(timerwindow::isOpen());
    step("tick");
    QVERIFY(!timerwindow::isOpen());
    QVERIFY(!variables::gameon);
    QCOMPARE((*fake)->messageTexts(), QStringList{QStringLiteral("26 Blind Limit Reached")});
}

KESTROVA_TEST_MAIN(TestClockControls)
#include "tst_clockcontrols.moc"
