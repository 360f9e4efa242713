// The clock window's ending, quitting, panel, full screen and idle hiding.
#include "clockfixture.h"
#include "testenv.h"

using namespace variables;
using namespace clockfx;

// Each private slot is a Qt Test case. Qt Test runs init before and cleanup after every one, so
// each case opens its own clock on a freshly set-up fixture.
class TestClockWindow : public QObject, public ClockFixture {
    Q_OBJECT

  private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void quitCommand();
    void quitAnsweredAfterScheduleEnded();
    void applicationQuitIsRefused();
    void panelFollowsTheClock();
    void closingWithoutPanelBuildsNone();
    void idleHiding();
    void togglesFullScreen();
};

// A FileQuit answered Cancel must leave everything running. The second quit goes straight through
// the action and is answered Action, so it must end the tournament and bring back the main window
// with the saved settings.
void TestClockWindow::quitCommand() {
    timerwindow* w = open();
    w->Canvas1_MouseUp();
    w->Timer1()->setMode(0);
    remaining(0, 7, 3, 0);
    // Queued answers are used in order, one per question shown, so this Cancel goes to the first
    // confirmation only.
    fake->answers.enqueue(platform::Button::Cancel);
    QVERIFY(MenuBar1::shared()->hasHandler(w, QStringLiteral("FileQuit")));
    // The dispatch must find the handler registered for this window and show the confirmation
    // checked below.
    QVERIFY(!MenuBar1::shared()->dispatch(QStringLiteral("FileQuit"), w));
    const platform::Message m = fake->messages.value(0);
    QCOMPARE(m.text, QStringLiteral("Quit Kestrova?"));
    QCOMPARE(m.icon, platform::Icon::Question);
    QCOMPARE(m.action, QStringLiteral("Quit"));
    QCOMPARE(m.cancel, QStringLiteral("Cancel"));
    QVERIFY(m.alternate.isEmpty());
    // After Cancel, the window, the timer mode, the countdown mirror and the panel are exactly as
    // they were before the menu choice.
    QVERIFY(timerwindow::isOpen());
    QCOMPARE(w->Timer1()->Mode(), 0);
    QCOMPARE(clockdigits::mirrorCountdown(), QStringLiteral("07:30"));
    QVERIFY(controlpanel::isOpen());

    mins = 40; // changed during play; the settings come back
    fake->answers.enqueue(platform::Button::Action);
    QVERIFY(!w->_FileQuit_Action());
    QVERIFY(!timerwindow::isOpen());
    QVERIFY(!gameon);
    QVERIFY(!controlpanel::isOpen());
    // Quitting ends the game and closes the panel, and the main window comes back and is visible.
    QVERIFY(Window1::current() && Window1::current()->isVisible());
    QCOMPARE(mins, qint64(15));
    // The two messages are the cancelled confirmation and the accepted one.
    QCOMPARE(fake->messages.size(), 2); // no message afterwards
    QVERIFY(w->MenuBarVisible());
}

// The quit must win over the schedule's own ending. The clock closes, and the limit message is
// shown after the question rather than in its place.
void TestClockWindow::quitAnsweredAfterScheduleEnded() {
    timerwindow* w = open();
    // Blind 26 is the number that the limit message checked at the end must name.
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

// Neither the application's quit request nor a close sent by the window system ends the clock,
// unlike the plain close() used in the panel cases.
void TestClockWindow::applicationQuitIsRefused() {
    timerwindow* w = open();
    QVERIFY(!platform::requestQuit());
    QVERIFY(timerwindow::isOpen());
    QVERIFY(w->isVisible());
    // The window system's close is refused too: the window has no close box.
    QCloseEvent fromWindowSystem;
    // Marking the event spontaneous makes the window see it as coming from the window system
    // rather than from a call to close().
    QSpontaneKeyEvent::setSpontaneous(&fromWindowSystem);
    qApp->notify(w, &fromWindowSystem); // as delivered by the window system
    // An ignored close event means the close was refused and the window stays.
    QVERIFY(!fromWindowSystem.isAccepted());
    QVERIFY(timerwindow::isOpen());
}

// The panel is built only by a click on the clock's icon and is reused on later clicks. It follows
// the full-screen toggle with its own menu bar and closes with the clock.
void TestClockWindow::panelFollowsTheClock() {
    timerwindow* w = open();
    w->tog();
    w->tog();
    QVERIFY(!controlpanel::isOpen()); // toggling builds no panel
    // A press at (3, 3) falls on the icon and is taken by the clock.
    QVERIFY(w->Canvas1_MouseDown(3, 3));
    // Released anywhere after a press on the icon.
    QTest::mousePress(w->Canvas1(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(w->Canvas1(), Qt::LeftButton, {}, QPoint(300, 300));
    controlpanel* panel = controlpanel::current();
    QVERIFY(panel && panel->isVisible());
    // Once the panel is open, the clock's core holds it.
    QVERIFY(w->core().ctrl);
    w->Canvas1_MouseUp(); // a second click brings the same panel forward
    QCOMPARE(controlpanel::current(), panel);
    // With a panel open, toggling full screen shows the panel's menu bar, and toggling back hides
    // it again.
    w->tog();
    QVERIFY(panel->MenuBarVisible());
    w->tog();
    QVERIFY(!panel->MenuBarVisible());
    w->close();
    QVERIFY(!controlpanel::isOpen());
}

void TestClockWindow::closingWithoutPanelBuildsNone() {
    timerwindow* w = open();
    w->close();
    QVERIFY(!controlpanel::isOpen());
    // Flushing deferred deletes first removes closed widgets, so any controlpanel still among the
    // top-level widgets was built during close, even if it is hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto windows = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(windows.begin(), windows.end(),
                         [](QWidget* x) { return qobject_cast<controlpanel*>(x) != nullptr; }));
}

// The icon and cursor hide after ten units of the fake clock without input. Space, Escape or a
// mouse move bring them back, a letter does not, and the waking keys stay unaccepted.
void TestClockWindow::idleHiding() {
    timerwindow* w = open();
    // Nine idle units are still under the limit; the single unit added below reaches it.
    fake->advance(9);
    w->Timer3_Action();
    QVERIFY(!w->Canvas1()->isHidden());
    QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    const QColor iconPixel = shownPicture(w).pixelColor(3, 3);
    fake->advance(1);
    w->Timer3_Action();
    QVERIFY(w->Canvas1()->isHidden());
    QCOMPARE(w->cursor().shape(), Qt::BlankCursor);
    QCOMPARE(shownPicture(w).pixelColor(3, 3), iconPixel); // until the next render
    // Only a render replaces the icon area with the background picture's pixels.
    w->drawthescreen();
    QCOMPARE(shownPicture(w).pixelColor(3, 3), custompic3.pixelColor(3, 3));

    // A letter does not wake it; Escape and Space do, unhandled.
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(w, &a);
    QVERIFY(w->Canvas1()->isHidden());
    // Space returns false (unhandled), yet it wakes the display and restarts the idle count from
    // the current fake time.
    QVERIFY(!w->Event_KeyDown(QStringLiteral(" ")));
    QVERIFY(!w->Canvas1()->isHidden());
    QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(w->lastMouseMoveTime, fake->clock);

    // Ten more units counted from the Space are enough to hide again, which shows the count
    // restarted at the key.
    fake->advance(10);
    w->Timer3_Action();
    QVERIFY(w->Canvas1()->isHidden());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QCoreApplication::sendEvent(w, &esc);
    // Escape wakes the display but is left unaccepted, so it still passes on to other handlers.
    QVERIFY(!esc.isAccepted());
    QVERIFY(!w->Canvas1()->isHidden());

    fake->advance(10);
    w->Timer3_Action();
    QVERIFY(w->Canvas1()->isHidden());
    QMouseEvent move(QEvent::MouseMove, QPointF(600, 400), QPointF(600, 400), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    QVERIFY(!w->Canvas1()->isHidden());
    // A mouse move redraws the icon at once, unlike hiding, which waits for the next render.
    QCOMPARE(shownPicture(w).pixelColor(3, 3), iconPixel);
}

// The clock opens full screen. Each toggle switches between that and an 800 by 600 window with a
// menu bar and a maximize button, scaling the shown picture instead of rebuilding the background.
void TestClockWindow::togglesFullScreen() {
    fake->screen = QSize(1366, 768);
    timerwindow* w = open();
    // A QImage copy shares its data and cache key, so comparing keys later tells whether the
    // background was replaced.
    const QImage fullBackground = custompic3;
    w->tog();
    QVERIFY(!w->FullScreen());
    // The window is centred on the 1366 by 768 screen: (1366 − 800) / 2 = 283 and (768 − 600) / 2
    // = 84.
    QCOMPARE(w->geometry(), QRect(283, 84, 800, 600));
    QVERIFY(w->MenuBarVisible());
    QVERIFY(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(shownPicture(w).size(), QSize(800, 600));
    // In the windowed clock the bottom text sits at y 516, that is 600 − 84.
    QCOMPARE(w->bottomtext()->y(), 600 - 84);
    QCOMPARE(custompic3.cacheKey(), fullBackground.cacheKey()); // stretched, not rebuilt
    QVERIFY(w->isVisible());

    // A user resize to 900 by 700 before going back to full screen must not survive the next
    // toggle.
    w->resize(900, 700);
    w->tog();
    QVERIFY(w->FullScreen());
    QVERIFY(!w->MenuBarVisible());
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->isVisible());
    w->tog(); // the windowed size is not remembered
    QCOMPARE(w->geometry(), QRect(283, 84, 800, 600));
}

KESTROVA_TEST_MAIN(TestClockWindow)
#include "tst_window.moc"
