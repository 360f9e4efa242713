/*
 * Tests of the director's panel, opened over a running tournament. Each case begins with
 * PanelFixture's startTournament (fresh fake platform, start values, setup window hidden, clock
 * open) and reaches the panel; each ends in closeAll. Cases drive the panel either by calling its
 * action methods directly or by clicking controls found by object name, as a user would. They then
 * check the clock's two timers (mode 2 where a countdown runs, 0 where it is stopped), the four
 * countdown digits in variables, the panel's captions, and the questions and messages the fake
 * platform records. Queued answers and the onMessage hook script how each question is answered.
 */
#include "clock/timerwindow.h"
#include "fakeplatform.h"
#include "panel/controlpanel.h"
#include "panelfixture.h"
#include "platform/ctl.h"
#include "platform/littlearrows.h"
#include "schedule/breaks.h"
#include "schedule/custominput.h"
#include "setup/Window1.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

// Runs pending deleteLater deletions so a closed window is really gone before the next reach() or
// isOpen(); without it, reaching the panel again could return the closing one.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The panel's control of that name, as a user finds it on screen.
template <typename T = QWidget> T* named(QWidget* window, const char* name) {
    // Looks a control up by object name. A miss logs a warning naming it and returns null, so the
    // failing check shows which name was wrong.
    T* c = window->findChild<T*>(QLatin1String(name));
    if (!c) qWarning("no control %s", name);
    return c;
}

// QTest::mouseClick with no position presses at the centre of the control.
void click(QWidget* window, const char* name) {
    QTest::mouseClick(named(window, name), Qt::LeftButton);
}

// The visible windows of the program with that title.
QList<QWidget*> shownTitled(const QString& title) {
    // Only visible top-level windows with exactly that title count, so a window closed but not yet
    // deleted is not counted twice.
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title) out << w;
    return out;
}

QString countdown() {
    using namespace variables;
    // Builds MM:SS from the four digit variables, tens first: rmins2=1, rmins1=5, rsec2=0, rsec1=0
    // gives "15:00".
    return QStringLiteral("%1%2:%3%4").arg(rmins2).arg(rmins1).arg(rsec2).arg(rsec1);
}

} // namespace

// The fixture supplies fake and clock; panel is replaced whenever a case closes the panel and
// reaches it again.
class TestPanel : public QObject, public PanelFixture {
    Q_OBJECT
    controlpanel* panel = nullptr;

  private slots:
    void init();
    void cleanup();
    void opensFromTheClockState();
    void pauseAndAdvance_data();
    void pauseAndAdvance();
    void advanceWhilePausedIsSettledByTheNextTick_data();
    void advanceWhilePausedIsSettledByTheNextTick();
    void playersArrows();
    void levelLengthAppliesFromTheNextLevel();
    void reopeningReloadsAndClosingClearsTheFlag();
    void exitThenCancelChangesNothing();
    void exitReturnsToSetupWithSettingsRestored();
    void exitAfterTheScheduleEndedDoesNothingMore();
    void advancingOutOfTheLastBreakEndsAtTheNextTick();
    void hintWindowIsCentred();
    void scheduleShortcutsOpenTheirWindows();
    void textsAsDesigned_data();
    void textsAsDesigned();
    void intervalRows_data();
    void intervalRows();
    void playersArrowsPressed_data();
    void playersArrowsPressed();
    void clockButtonsPressed();
    void exitButtonPressed();
    void shortcutButtonsOpenTheirWindow_data();
    void shortcutButtonsOpenTheirWindow();
    void screenshot();
};

// No beforeClock hook, so the start values apply: as the cases show, 15-minute levels and 10
// players entered.
void TestPanel::init() {
    startTournament();
    panel = controlpanel::reach();
}

void TestPanel::cleanup() {
    closeAll();
}

// The panel reads the clock when it opens: its ctrl flag is set, the players label shows
// playersleft, the pop-up shows the row for mins, and its menu bar shows only when the clock is
// not full screen. Reaching it again returns the same panel.
void TestPanel::opensFromTheClockState() {
    QCOMPARE(panel->windowTitle(), QStringLiteral("Director's Panel"));
    QCOMPARE(panel->size(), QSize(265, 516));
    QVERIFY(clock->core().ctrl);
    QCOMPARE(panel->players()->text(), QStringLiteral("10"));
    QCOMPARE(panel->PopupMenu1()->currentText(), QStringLiteral("15 Mins"));
    QCOMPARE(panel->MenuBarVisible(), !clock->FullScreen());
    QCOMPARE(panel->pause()->text(), QStringLiteral("Pause Countdown"));
    QCOMPARE(controlpanel::reach(), panel);
}

// Puts the clock into one of the four states of a running tournament.
static void enterState(timerwindow* clock, controlpanel* panel, bool onBreak, bool paused) {
    // The break comes first so that the pause afterwards stops the break's timer (Timer2) rather
    // than the level's; doincrease with a break after every level turns level 1 into break 1.
    if (onBreak) {
        variables::enablebreaks = true;
        variables::breaksafterevery = 1;
        clock->doincrease(); // level 1 ends: break 1 starts
        QVERIFY(variables::onbreak);
    }
    if (paused) panel->pause_Action();
}

// timer1/timer2 are the modes expected after the press, breakAfter the phase, level the current
// level. Advancing from a paused level stops both timers, while advancing from a paused break
// leaves Timer1 running under a "Resume Countdown" caption; the pending tick settles that case.
void TestPanel::pauseAndAdvance_data() {
    QTest::addColumn<bool>("onBreak");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("advance"); // else pause
    QTest::addColumn<int>("timer1");
    QTest::addColumn<int>("timer2");
    QTest::addColumn<bool>("breakAfter");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qint64>("level");
    // pause toggles the timer of the phase that is on
    QTest::newRow("level running, pause")
        << false << false << false << 0 << 0 << false << "Resume Countdown" << qint64(1);
    QTest::newRow("level paused, resume")
        << false << true << false << 2 << 0 << false << "Pause Countdown" << qint64(1);
    QTest::newRow("break running, pause")
        << true << false << false << 0 << 0 << true << "Resume Countdown" << qint64(1);
    QTest::newRow("break paused, resume")
        << true << true << false << 0 << 2 << true << "Pause Countdown" << qint64(1);
    // advance ends the phase that is on
    QTest::newRow("level running, advance")
        << false << false << true << 2 << 0 << false << "Pause Countdown" << qint64(2);
    QTest::newRow("level paused, advance")
        << false << true << true << 0 << 0 << false << "Resume Countdown" << qint64(2);
    QTest::newRow("break running, advance")
        << true << false << true << 2 << 0 << false << "Pause Countdown" << qint64(2);
    QTest::newRow("break paused, advance")
        << true << true << true << 2 << 0 << false << "Resume Countdown" << qint64(2);
}

// Whatever the state, advance_Action resets the countdown to a full 15:00 level, and
// advancewhilepaused is set only when the advance came while paused.
void TestPanel::pauseAndAdvance() {
    QFETCH(bool, onBreak);
    QFETCH(bool, paused);
    QFETCH(bool, advance);
    QFETCH(int, timer1);
    QFETCH(int, timer2);
    QFETCH(bool, breakAfter);
    QFETCH(QString, caption);
    QFETCH(qint64, level);
    enterState(clock, panel, onBreak, paused);
    const QString before = countdown();
    if (advance)
        panel->advance_Action();
    else
        panel->pause_Action();
    QCOMPARE(clock->Timer1()->Mode(), timer1);
    QCOMPARE(clock->Timer2()->Mode(), timer2);
    QCOMPARE(variables::onbreak, breakAfter);
    QCOMPARE(panel->pause()->text(), caption);
    QCOMPARE(variables::currentblind, level);
    QCOMPARE(clock->core().advancewhilepaused, advance && paused);
    // A pause or resume must leave the digits exactly where they were.
    if (!advance)
        QCOMPARE(countdown(), before); // pausing moves no digit
    else
        QCOMPARE(countdown(), QStringLiteral("15:00"));
}

// breakDue turns breaks on so advancing from paused level 1 enters break 1; the settled countdown
// is then that break's full length, 05:00 with these start values. fromBreak starts paused in
// break 1 and advances into level 2 at 15:00.
void TestPanel::advanceWhilePausedIsSettledByTheNextTick_data() {
    QTest::addColumn<bool>("breakDue");
    QTest::addColumn<bool>("fromBreak");
    QTest::addColumn<QString>("settled");
    QTest::newRow("paused level, break due") << true << false << "05:00";
    QTest::newRow("paused break") << false << true << "15:00";
}

// After an advance while paused, one timer is left running; its next tick must stop both timers,
// clear the flag and leave the full length showing, not one second less, with the caption still
// offering Resume.
void TestPanel::advanceWhilePausedIsSettledByTheNextTick() {
    QFETCH(bool, breakDue);
    QFETCH(bool, fromBreak);
    QFETCH(QString, settled);
    if (breakDue) {
        variables::enablebreaks = true;
        variables::breaksafterevery = 1;
    }
    enterState(clock, panel, fromBreak, true);
    panel->advance_Action();
    QVERIFY(clock->core().advancewhilepaused);
    // The phase reached decides which timer carries the settling tick.
    if (variables::onbreak) {
        QCOMPARE(clock->Timer2()->Mode(), 2);
        clock->Timer2_Action();
    } else {
        QCOMPARE(clock->Timer1()->Mode(), 2);
        clock->Timer1_Action();
    }
    QCOMPARE(countdown(), settled);
    QCOMPARE(clock->Timer1()->Mode(), 0);
    QCOMPARE(clock->Timer2()->Mode(), 0);
    QVERIFY(!clock->core().advancewhilepaused);
    QCOMPARE(panel->pause()->text(), QStringLiteral("Resume Countdown"));
    // Resume must start the timer of the phase that is on, not always Timer1.
    panel->pause_Action(); // resume runs the phase that is on
    QCOMPARE(variables::onbreak ? clock->Timer2()->Mode() : clock->Timer1()->Mode(), 2);
}

// Players remaining stays between 1 and the entered count. Up at the entered count opens the hint
// and changes nothing; Down lowers by one.
void TestPanel::playersArrows() {
    QCOMPARE(clock->core().playersleft, qint64(10));
    panel->LittleArrows1_Up(); // at the limit: the hint, nothing else
    QVERIFY(Window2::isOpen());
    QCOMPARE(clock->core().playersleft, qint64(10));
    QCOMPARE(panel->players()->text(), QStringLiteral("10"));
    Window2::current()->PushButton1_Action();
    QVERIFY(!Window2::isOpen());
    panel->LittleArrows1_Down();
    QCOMPARE(clock->core().playersleft, qint64(9));
    QCOMPARE(panel->players()->text(), QStringLiteral("9"));
    panel->LittleArrows1_Up();
    QCOMPARE(clock->core().playersleft, qint64(10));
    // From 2, two downs reach 1 and the second press stays there: 1 is the floor.
    clock->core().playersleft = 2;
    panel->LittleArrows1_Down();
    panel->LittleArrows1_Down();
    QCOMPARE(clock->core().playersleft, qint64(1));
    QCOMPARE(panel->players()->text(), QStringLiteral("1"));
    // With nplayers below playersleft, Up still cannot raise the count and brings up the hint.
    variables::nplayers = 0; // entered players lowered below those remaining
    panel->LittleArrows1_Up();
    QCOMPARE(clock->core().playersleft, qint64(1));
    QVERIFY(Window2::isOpen());
}

void TestPanel::levelLengthAppliesFromTheNextLevel() {
    // One tick first so the running countdown reads 14:59 and cannot be confused with a freshly
    // started level.
    clock->Timer1_Action();
    const QString running = countdown();
    // Row 1 is "5 Mins". mins changes at once, but the running level keeps its countdown until
    // advance starts level 2 at 05:00.
    ctl::setIndex(panel->PopupMenu1(), 1);
    QCOMPARE(variables::mins, qint64(5));
    QCOMPARE(countdown(), running);
    panel->advance_Action();
    QCOMPARE(countdown(), QStringLiteral("05:00"));
}

// Three downs from 10 leave 7. Closing the panel clears the clock's ctrl flag and leaves the level
// timer running.
void TestPanel::reopeningReloadsAndClosingClearsTheFlag() {
    panel->LittleArrows1_Down();
    panel->LittleArrows1_Down();
    panel->LittleArrows1_Down();
    panel->close();
    QVERIFY(!clock->core().ctrl);
    QCOMPARE(clock->Timer1()->Mode(), 2);
    flushDeletes();
    // 7 matches no row, so the reopened panel keeps its designed row and must not write 15 back
    // into mins.
    variables::mins = 7; // not offered: the row stays as designed
    panel = controlpanel::reach();
    QCOMPARE(panel->players()->text(), QStringLiteral("7"));
    QCOMPARE(panel->PopupMenu1()->currentText(), QStringLiteral("15 Mins"));
    QCOMPARE(variables::mins, qint64(7));
    panel->close();
    flushDeletes();
    // 90 is the last row, index 12, so the panel selects it when it opens.
    variables::mins = 90;
    panel = controlpanel::reach();
    QCOMPARE(panel->PopupMenu1()->currentIndex(), 12);
}

// The queued Cancel answers the exit question. The message's text, icon and button captions are
// checked, and then that nothing moved: windows open, game on, digits and timer as before.
void TestPanel::exitThenCancelChangesNothing() {
    clock->Timer1_Action();
    const QString before = countdown();
    (*fake)->answers.enqueue(platform::Button::Cancel);
    panel->PushButton6_Action();
    const auto& m = (*fake)->messages.last();
    QCOMPARE(m.text, QStringLiteral("Exit the Tournament?"));
    QCOMPARE(m.icon, platform::Icon::Question);
    QCOMPARE(m.action, QStringLiteral("Exit"));
    QCOMPARE(m.cancel, QStringLiteral("Cancel"));
    QVERIFY(m.alternate.isEmpty());
    QVERIFY(timerwindow::isOpen());
    QVERIFY(controlpanel::isOpen());
    QVERIFY(variables::gameon);
    QCOMPARE(countdown(), before);
    QCOMPARE(clock->Timer1()->Mode(), 2);
}

void TestPanel::exitReturnsToSetupWithSettingsRestored() {
    // Row 1 sets mins to 5. Exiting must bring back the 15 from before, both in variables and in
    // the setup window's pop-up.
    ctl::setIndex(panel->PopupMenu1(), 1);
    panel->advance_Action();
    panel->PushButton6_Action();
    QVERIFY(!variables::gameon);
    QVERIFY(!timerwindow::isOpen());
    QVERIFY(!controlpanel::isOpen());
    QVERIFY(Window1::current()->isVisible());
    QCOMPARE(variables::mins, qint64(15));
    QCOMPARE(Window1::current()->popupMenu1()->currentText(), QStringLiteral("15 Mins"));
    flushDeletes();
    // A clock opened again starts over at level 1.
    variables::gameon = true;
    clock = timerwindow::reach();
    QCOMPARE(variables::currentblind, qint64(1));
}

void TestPanel::exitAfterTheScheduleEndedDoesNothingMore() {
    (*fake)->onMessage = [this](const platform::Message& m) {
        if (m.text != QLatin1String("Exit the Tournament?")) return;
        // While the question is up, the clock's tick ends the schedule.
        clock->core().quitme2 = true;
        clock->Timer1_Action();
        variables::mins = 42; // a later change the second end must not undo
    };
    panel->PushButton6_Action();
    (*fake)->onMessage = nullptr;
    QVERIFY((*fake)->messageTexts().contains(QStringLiteral("26 Blind Limit Reached")));
    QVERIFY(!timerwindow::isOpen());
    QCOMPARE(variables::mins, qint64(42));
    QVERIFY(!variables::gameon);
}

// Breaks after every second level from level 26, so doincrease ends level 26 in a break.
void TestPanel::advancingOutOfTheLastBreakEndsAtTheNextTick() {
    variables::enablebreaks = true;
    variables::breaksafterevery = 2;
    variables::currentblind = 26;
    clock->doincrease();
    QVERIFY(variables::onbreak);
    panel->pause_Action(); // paused or not, it ends at the first level tick
    // Advancing out of the last break goes to level 27, past the schedule. It sets quitme2 and
    // leaves Timer1 running, so the next tick ends the tournament.
    panel->advance_Action();
    QCOMPARE(variables::currentblind, qint64(27));
    QVERIFY(clock->core().quitme2);
    QCOMPARE(clock->Timer1()->Mode(), 2);
    clock->Timer1_Action();
    QVERIFY(!timerwindow::isOpen());
    QVERIFY(!variables::gameon);
    // Exactly one limit message, and the setup window comes back.
    QCOMPARE((*fake)->messageTexts().count(QStringLiteral("26 Blind Limit Reached")), 1);
    QVERIFY(Window1::current()->isVisible());
}

void TestPanel::hintWindowIsCentred() {
    (*fake)->screen = QSize(1365, 768);
    panel->LittleArrows1_Up();
    Window2* hint = Window2::current();
    QVERIFY(hint);
    QCOMPARE(hint->geometry().topLeft(), QPoint(492, 336));
    QCOMPARE(hint->windowTitle(), QStringLiteral("Players"));
    QVERIFY(hint->PushButton1()->isDefault());
    QCOMPARE(hint->MenuBarVisible(), !clock->FullScreen());
    // Escape leaves the hint open; Return presses its default OK button, which closes it.
    QTest::keyClick(hint, Qt::Key_Escape);
    QVERIFY(Window2::isOpen());
    QTest::keyClick(hint, Qt::Key_Return);
    QVERIFY(!Window2::isOpen());
}

void TestPanel::scheduleShortcutsOpenTheirWindows() {
    // The schedule is changed before the editor opens, so the editor shows what variables hold at
    // that moment.
    variables::smallblind[2] = 40;
    panel->PushButton1()->click();
    custominput* editor = custominput::current();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->small(2)->text(), QStringLiteral("40"));
    panel->PushButton1()->click(); // the open editor comes forward, not rebuilt
    QCOMPARE(custominput::current(), editor);
    panel->PushButton8()->click();
    QVERIFY(breaks::isOpen());
    QVERIFY(variables::gameon); // nothing else happened
    QCOMPARE(clock->Timer1()->Mode(), 2);
    editor->close();
    breaks::current()->close();
}

void TestPanel::textsAsDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("players caption") << "StaticText1"
                                     << "Players Remaining:";
    QTest::newRow("pause") << "pause"
                           << "Pause Countdown";
    QTest::newRow("advance") << "advance"
                             << "Advance Timer";
    QTest::newRow("toggle") << "toggle"
                            << "Toggle Full Screen";
    QTest::newRow("interval caption") << "StaticText2"
                                      << "Blind Increase:";
    QTest::newRow("schedule") << "PushButton1"
                              << "Revise Blinds / Antes";
    QTest::newRow("breaks") << "PushButton8"
                            << "Breaks Duration Setup";
    QTest::newRow("players") << "PushButton9"
                             << "Players/Rebuys/Prizes";
    QTest::newRow("worksheet") << "PushButton10"
                               << "Players/Table Worksheet";
    QTest::newRow("audio") << "PushButton3"
                           << "Change Audio Options";
    QTest::newRow("display") << "PushButton7"
                             << "Display Settings";
    QTest::newRow("exit") << "PushButton6"
                          << "Exit Tournament";
}

// Reads the generic "text" property so labels and buttons are checked the same way by name.
void TestPanel::textsAsDesigned() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QCOMPARE(panel->windowTitle(), QStringLiteral("Director's Panel"));
    QWidget* c = named(panel, qPrintable(name));
    QVERIFY(c);
    QCOMPARE(c->property("text").toString(), text);
}

// The 13 rows of the pop-up, first to last, with the minutes each one sets.
void TestPanel::intervalRows_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("minutes");
    QTest::newRow("first") << 0 << "3 Mins" << qint64(3);
    QTest::newRow("1") << 1 << "5 Mins" << qint64(5);
    QTest::newRow("2") << 2 << "10 Mins" << qint64(10);
    QTest::newRow("3") << 3 << "15 Mins" << qint64(15);
    QTest::newRow("4") << 4 << "20 Mins" << qint64(20);
    QTest::newRow("5") << 5 << "25 Mins" << qint64(25);
    QTest::newRow("6") << 6 << "30 Mins" << qint64(30);
    QTest::newRow("7") << 7 << "35 Mins" << qint64(35);
    QTest::newRow("8") << 8 << "40 Mins" << qint64(40);
    QTest::newRow("9") << 9 << "45 Mins" << qint64(45);
    QTest::newRow("10") << 10 << "50 Mins" << qint64(50);
    QTest::newRow("11") << 11 << "60 Mins" << qint64(60);
    QTest::newRow("last") << 12 << "90 Mins" << qint64(90);
}

// Each row sets its length; a panel opened on that length shows the row.
void TestPanel::intervalRows() {
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(qint64, minutes);
    auto* popup = named<QComboBox>(panel, "PopupMenu1");
    QCOMPARE(popup->count(), 13);
    QCOMPARE(popup->itemText(row), text);
    // 7 matches no row, so only the row's own choice can set mins to the expected value.
    variables::mins = 7;
    // The panel opens on row 3 (15 Mins); moving away first makes the second call a real change of
    // index even for row 3.
    popup->setCurrentIndex(row == 3 ? 0 : 3); // away first, so the row is a change
    popup->setCurrentIndex(row);
    QCOMPARE(variables::mins, minutes);
    popup->setCurrentIndex(-1); // no row: the length stays
    QCOMPARE(variables::mins, minutes);

    // The panel is reopened on the chosen length and must select that row again.
    panel->close();
    flushDeletes();
    panel = controlpanel::reach();
    QCOMPARE(panel->PopupMenu1()->currentText(), text);
    QCOMPARE(variables::mins, minutes);
}

// entered is nplayers, remaining the clock's playersleft; after and hint are the count and hint
// state expected after one press.
void TestPanel::playersArrowsPressed_data() {
    QTest::addColumn<qint64>("entered");
    QTest::addColumn<qint64>("remaining");
    QTest::addColumn<bool>("up");
    QTest::addColumn<qint64>("after");
    QTest::addColumn<bool>("hint");
    QTest::newRow("up, one below the entered")
        << qint64(10) << qint64(9) << true << qint64(10) << false;
    QTest::newRow("up, at the entered") << qint64(10) << qint64(10) << true << qint64(10) << true;
    QTest::newRow("up, entered lowered below")
        << qint64(8) << qint64(10) << true << qint64(10) << true;
    QTest::newRow("down, one above the floor")
        << qint64(10) << qint64(2) << false << qint64(1) << false;
    QTest::newRow("down, at the floor") << qint64(10) << qint64(1) << false << qint64(1) << false;
    QTest::newRow("down, above the entered")
        << qint64(8) << qint64(10) << false << qint64(9) << false;
}

void TestPanel::playersArrowsPressed() {
    QFETCH(qint64, entered);
    QFETCH(qint64, remaining);
    QFETCH(bool, up);
    QFETCH(qint64, after);
    QFETCH(bool, hint);
    variables::nplayers = entered;
    clock->core().playersleft = remaining;
    // The label is set to a marker so the test can tell whether the press rewrote it.
    panel->players()->setText(QStringLiteral("stale"));
    // The upper arrow or the lower one, as they sit on screen.
    auto* arrows = named(panel, "LittleArrows1");
    QVERIFY(arrows);
    // Two pixels from the top falls on the upper arrow and three from the bottom on the lower one;
    // mapFrom turns that point into the arrow's own coordinates.
    const QPoint at(arrows->width() / 2, up ? 2 : arrows->height() - 3);
    QWidget* arrow = arrows->childAt(at);
    QVERIFY(arrow);
    QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->mapFrom(arrows, at));
    QCOMPARE(clock->core().playersleft, after);
    QCOMPARE(Window2::isOpen(), hint);
    // The label is rewritten except when the notice comes instead.
    QCOMPARE(panel->players()->text(), hint ? QStringLiteral("stale") : QString::number(after));
    if (!hint) return;
    Window2* notice = Window2::current();
    QCOMPARE(notice->windowTitle(), QStringLiteral("Players"));
    QCOMPARE(named<QLabel>(notice, "StaticText1")->text(),
             QStringLiteral("To Add Players, Click the Players/Rebuys/Prizes Button"));
    QCOMPARE(named<QPushButton>(notice, "PushButton1")->text(), QStringLiteral("OK"));
    click(notice, "PushButton1");
    flushDeletes();
    QVERIFY(!Window2::isOpen());
}

void TestPanel::clockButtonsPressed() {
    // One tick so the countdown is mid-level and a pause can be seen not to move it.
    clock->Timer1_Action();
    const QString at = countdown();
    click(panel, "pause");
    QCOMPARE(named(panel, "pause")->property("text").toString(),
             QStringLiteral("Resume Countdown"));
    QCOMPARE(clock->Timer1()->Mode(), 0);
    QCOMPARE(countdown(), at);
    click(panel, "pause");
    QCOMPARE(named(panel, "pause")->property("text").toString(), QStringLiteral("Pause Countdown"));
    QCOMPARE(clock->Timer1()->Mode(), 2);

    // Advance from a running level starts level 2 at full length and keeps the Pause caption.
    click(panel, "advance");
    QCOMPARE(variables::currentblind, qint64(2));
    QCOMPARE(countdown(), QStringLiteral("15:00"));
    QCOMPARE(named(panel, "pause")->property("text").toString(), QStringLiteral("Pause Countdown"));

    // Full screen toggles both ways and touches neither the level nor the game.
    const bool full = clock->FullScreen();
    click(panel, "toggle");
    QCOMPARE(clock->FullScreen(), !full);
    QCOMPARE(variables::currentblind, qint64(2));
    click(panel, "toggle");
    QCOMPARE(clock->FullScreen(), full);
    QVERIFY(variables::gameon);
}

void TestPanel::exitButtonPressed() {
    (*fake)->answers.enqueue(platform::Button::Cancel);
    click(panel, "PushButton6");
    QCOMPARE((*fake)->messageTexts(), QStringList{QStringLiteral("Exit the Tournament?")});
    QVERIFY(variables::gameon);
    QVERIFY(controlpanel::isOpen());

    (*fake)->answers.enqueue(platform::Button::Action);
    click(panel, "PushButton6");
    QCOMPARE((*fake)->messages.size(), 2);
    QVERIFY(!variables::gameon);
    QVERIFY(!timerwindow::isOpen());
    QVERIFY(Window1::current()->isVisible());
}

void TestPanel::shortcutButtonsOpenTheirWindow_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::newRow("schedule") << "PushButton1"
                              << "Tournament Blind And Ante Schedule";
    QTest::newRow("breaks") << "PushButton8"
                            << "Break Setup";
    QTest::newRow("players") << "PushButton9"
                             << "Player and Buy-In Configuration";
    QTest::newRow("worksheet") << "PushButton10"
                               << "Table Layout Worksheet";
    QTest::newRow("audio") << "PushButton3"
                           << "Audio Alerts";
    QTest::newRow("display") << "PushButton7"
                             << "Appearance Settings";
}

void TestPanel::shortcutButtonsOpenTheirWindow() {
    QFETCH(QString, button);
    QFETCH(QString, title);
    // The six windows the shortcuts open; each row checks that its button opens its own window and
    // none of the other five.
    const QStringList all{QStringLiteral("Tournament Blind And Ante Schedule"),
                          QStringLiteral("Break Setup"),
                          QStringLiteral("Player and Buy-In Configuration"),
                          QStringLiteral("Table Layout Worksheet"),
                          QStringLiteral("Audio Alerts"),
                          QStringLiteral("Appearance Settings")};
    click(panel, qPrintable(button));
    const QList<QWidget*> opened = shownTitled(title);
    QCOMPARE(opened.size(), 1);
    for (const QString& other : all)
        if (other != title) QVERIFY2(shownTitled(other).isEmpty(), qPrintable(other));
    // Pressed again: the open window, not a second one.
    click(panel, qPrintable(button));
    // A second press must give back the same window list, not add a second window.
    QCOMPARE(shownTitled(title), opened);
    QVERIFY(variables::gameon);
    QCOMPARE(clock->Timer1()->Mode(), 2);
    // Closed and deleted here so the next row starts with none of the six shown.
    opened.first()->close();
    flushDeletes();
}

void TestPanel::screenshot() {
    // Saves images of the panel and the players hint into the test output folder; each save must
    // succeed.
    QVERIFY(panel->grab().save(testenv::outputDir() + QStringLiteral("/panel.png")));
    panel->LittleArrows1_Up();
    QVERIFY(Window2::current()->grab().save(testenv::outputDir() +
                                            QStringLiteral("/players-hint.png")));
}

KESTROVA_TEST_MAIN(TestPanel)
#include "tst_panel.moc"
