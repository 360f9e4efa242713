// The director's panel in front of the clock: what a window manager is told
// (the panel is kept above the clock, a setting window is the transient of
// the window it was opened from) and what none is needed for (the clock is
// never hidden and shown anew, which would put it above the panel).
#include "app/windows.h"
#include "clock/timerwindow.h"
#include "fakeplatform.h"
#include "panel/controlpanel.h"
#include "panelfixture.h"
#include "platform/placement.h"
#include "schedule/breaks.h"
#include "schedule/custominput.h"
#include "setup/Window1.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include "worksheet/tablelayout.h"
#include <QDir>
#include <QPushButton>
#include <QWindow>

namespace {

// Counts the hide and show events a widget receives.
class HideShowCounter : public QObject {
  public:
    int hides = 0, shows = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide) ++hides;
        if (e->type() == QEvent::Show) ++shows;
        return false;
    }
};

} // namespace

class TestPanelFront : public QObject, public PanelFixture {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void panelIsTheClocksTransient();
    void fullScreenToggleKeepsTheClockShown();
    void settingWindowsStayInFrontOfTheirOpener_data();
    void settingWindowsStayInFrontOfTheirOpener();
    void worksheetStaysInFrontOfTheClock_data();
    void worksheetStaysInFrontOfTheClock();
};

void TestPanelFront::init() {
    startTournament();
}

void TestPanelFront::cleanup() {
    closeAll();
}

void TestPanelFront::panelIsTheClocksTransient() {
    windows::openPanel(); // as the clock's icon does
    controlpanel* panel = controlpanel::current();
    QVERIFY(panel && panel->isVisible());
    QVERIFY(panel->windowHandle());
    QCoreApplication::processEvents();
    // Kept above the clock, minimised on its own; the clock's transient
    // until the window manager has that.
    QCOMPARE(platform::keptAbove(panel), clock);
    QCOMPARE(panel->windowHandle()->transientParent(), clock->windowHandle());
    // A floating window of its own, not a child of the clock.
    QVERIFY(panel->isWindow());
    QCOMPARE(panel->parentWidget(), nullptr);

    // Reaching it again (a click on the icon while it is open) keeps it so.
    windows::openPanel();
    QCOMPARE(controlpanel::current(), panel);
    QCOMPARE(platform::keptAbove(panel), clock);
}

void TestPanelFront::fullScreenToggleKeepsTheClockShown() {
    controlpanel* panel = controlpanel::reach();
    const WId before = clock->winId();
    HideShowCounter counter;
    clock->installEventFilter(&counter);
    panel->toggle()->click();
    QVERIFY(!clock->FullScreen());
    QVERIFY(clock->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(clock->windowHandle()->flags() & Qt::WindowMaximizeButtonHint);
    panel->toggle()->click();
    QVERIFY(clock->FullScreen());
    QVERIFY(!(clock->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(clock->windowHandle()->flags() & Qt::WindowMaximizeButtonHint));
    clock->removeEventFilter(&counter);
    // Never hidden and shown again, never a new window-system window: the
    // panel keeps its place above it, and stays its transient.
    QCOMPARE(counter.hides, 0);
    QCOMPARE(counter.shows, 0);
    QVERIFY(clock->isVisible());
    QCOMPARE(clock->winId(), before);
    QCoreApplication::processEvents();
    QCOMPARE(platform::keptAbove(panel), clock);
}

void TestPanelFront::settingWindowsStayInFrontOfTheirOpener_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("players hint") << QStringLiteral("Window2");
    QTest::newRow("schedule editor") << QStringLiteral("custominput");
    QTest::newRow("break window") << QStringLiteral("breaks");
}

void TestPanelFront::settingWindowsStayInFrontOfTheirOpener() {
    QFETCH(QString, window);
    controlpanel* panel = controlpanel::reach();
    QApplication::setActiveWindow(panel); // the director works in the panel
    QWidget* opened = nullptr;
    if (window == QLatin1String("Window2")) {
        panel->LittleArrows1_Up(); // the players remaining are the whole field
        opened = Window2::current();
    } else if (window == QLatin1String("custominput")) {
        panel->PushButton1()->click();
        opened = custominput::current();
    } else {
        panel->PushButton8()->click();
        opened = breaks::current();
    }
    QVERIFY(opened && opened->isVisible());
    QCOMPARE(opened->windowHandle()->transientParent(), panel->windowHandle());
    QCOMPARE(opened->parentWidget(), nullptr); // the panel may close under it
    opened->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QVERIFY(panel->isVisible());
    QCOMPARE(platform::keptAbove(panel), clock);
}

void TestPanelFront::worksheetStaysInFrontOfTheClock_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("Pause Countdown") << QStringLiteral("pause");
    QTest::newRow("Advance Timer") << QStringLiteral("advance");
    QTest::newRow("Toggle Full Screen") << QStringLiteral("toggle");
}

void TestPanelFront::worksheetStaysInFrontOfTheClock() {
    QFETCH(QString, button);
    controlpanel* panel = controlpanel::reach();
    auto* open = panel->findChild<QPushButton*>(QStringLiteral("PushButton10"));
    QVERIFY(open);
    QCOMPARE(open->text(), QStringLiteral("Players/Table Worksheet"));
    QTest::mouseClick(open, Qt::LeftButton);
    QWidget* sheet = tablelayout::current();
    QVERIFY(sheet && sheet->isVisible());
    QCOMPARE(sheet->parentWidget(), nullptr); // the clock may close under it
    // A document window still, with its boxes, kept above the clock.
    QCOMPARE(sheet->windowHandle()->type(), Qt::Window);
    QVERIFY(sheet->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(sheet->windowFlags() & Qt::WindowMaximizeButtonHint);

    // The window manager raises the clock with its transients whenever the
    // panel is used: the worksheet is one of them, pressed once or twice.
    auto* press = panel->findChild<QPushButton*>(button);
    QVERIFY(press);
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(press, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(sheet->isVisible());
        QCOMPARE(platform::keptAbove(sheet), clock);
    }
    // Reached again from the panel, it is the same window, still in front.
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(tablelayout::current(), sheet);
    QCOMPARE(platform::keptAbove(sheet), clock);
    sheet->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

KESTROVA_TEST_MAIN(TestPanelFront)
#include "tst_panelfront.moc"
