// The director's panel in front of the clock: what a window manager is told
// (the panel is kept above the clock, a setting window is the transient of
// the window it was opened from) and what none is needed for (the clock is
// never hidden and shown anew, which would put it above the panel).
#include "app/windows.h"
#include "clock/timerwindow.h"
#include "fakeplatform.h"
#include "panel/controlpanel.h"
#include "panelfixture.h"
#include "payouts/configwindow.h"
#include "payouts/rusure.h"
#include "platform/ctl.h"
#include "platform/littlearrows.h"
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
#include <QToolButton>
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
    void closingGivesTheFocusBackToThePanel_data();
    void closingGivesTheFocusBackToThePanel();
};

void TestPanelFront::init() {
    startTournament();
}

void TestPanelFront::cleanup() {
    if (tablelayout* sheet = tablelayout::current()) sheet->close();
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

void TestPanelFront::closingGivesTheFocusBackToThePanel_data() {
    QTest::addColumn<QString>("opener"); // the panel's button, or "up" for its upper arrow
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("closer"); // the opened window's button
    QTest::addColumn<QString>("caption");
    // The answer to "Are You Sure?" first, when payouts that do not add up
    // are stored: OK stores and closes, Cancel leaves the window open.
    QTest::addColumn<QString>("question");
    QTest::newRow("Players/Rebuys/Prizes, OK") << "PushButton9"
                                               << "configwindow"
                                               << "done"
                                               << "OK" << QString();
    QTest::newRow("Players/Rebuys/Prizes, Cancel") << "PushButton9"
                                                   << "configwindow"
                                                   << "PushButton1"
                                                   << "Cancel" << QString();
    QTest::newRow("Players/Rebuys/Prizes, OK, question OK") << "PushButton9"
                                                            << "configwindow"
                                                            << "done"
                                                            << "OK"
                                                            << "OK";
    QTest::newRow("Players/Rebuys/Prizes, OK, question Cancel, Cancel") << "PushButton9"
                                                                        << "configwindow"
                                                                        << "PushButton1"
                                                                        << "Cancel"
                                                                        << "Cancel";
    QTest::newRow("Revise Blinds / Antes, OK") << "PushButton1"
                                               << "custominput"
                                               << "PushButton1"
                                               << "OK" << QString();
    QTest::newRow("Revise Blinds / Antes, Cancel") << "PushButton1"
                                                   << "custominput"
                                                   << "PushButton3"
                                                   << "Cancel" << QString();
    QTest::newRow("Breaks Duration Setup, OK") << "PushButton8"
                                               << "breaks"
                                               << "PushButton1"
                                               << "OK" << QString();
    QTest::newRow("Change Audio Options, OK") << "PushButton3"
                                              << "audio"
                                              << "done"
                                              << "OK" << QString();
    QTest::newRow("Display Settings, OK") << "PushButton7"
                                          << "textncolors"
                                          << "done"
                                          << "OK" << QString();
    QTest::newRow("players arrow at the whole field, notice OK") << "up"
                                                                 << "Window2"
                                                                 << "PushButton1"
                                                                 << "OK" << QString();
}

// The window manager hands the focus of a closed window to the window below
// it, never to the panel (a floating tool window): keys typed after OK
// would go into the worksheet or the clock. The window the director opened
// it from gets the focus back, whether the window took its changes or not.
void TestPanelFront::closingGivesTheFocusBackToThePanel() {
    QFETCH(QString, opener);
    QFETCH(QString, window);
    QFETCH(QString, closer);
    QFETCH(QString, caption);
    QFETCH(QString, question);
    controlpanel* panel = controlpanel::reach();
    // A worksheet in front of the clock, a name being typed in it, as the
    // window the focus would fall to.
    QTest::mouseClick(panel->PushButton10(), Qt::LeftButton);
    tablelayout* sheet = tablelayout::current();
    QVERIFY(sheet);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(sheet));
    tablelayout::cell(1)->setFocus();

    // Back to the panel, as a click on it does.
    panel->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(panel));
    if (opener == QLatin1String("up")) {
        QCOMPARE(clock->core().playersleft, variables::nplayers);
        QTest::mouseClick(panel->LittleArrows1()->upButton(), Qt::LeftButton);
    } else {
        auto* button = panel->findChild<QPushButton*>(opener);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QPointer<QWidget> opened;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == window) opened = w;
    QVERIFY(opened);
    QTRY_COMPARE(QApplication::activeWindow(), opened.data());

    if (!question.isEmpty()) {
        auto* players = qobject_cast<configwindow*>(opened.data());
        QVERIFY(players);
        ctl::setText(players->money(1), QStringLiteral("99.99"));
        QTest::mouseClick(players->done(), Qt::LeftButton);
        rusure* asked = rusure::current();
        QVERIFY(asked);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(asked));
        const bool ok = question == QLatin1String("OK");
        QPushButton* answer = ok ? asked->PushButton1() : asked->PushButton2();
        QCOMPARE(answer->text(), question);
        QTest::mouseClick(answer, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(configwindow::isOpen(), !ok);
        // Cancel: back to the window that asked, still open.
        if (!ok) QTRY_COMPARE(QApplication::activeWindow(), opened.data());
    }
    if (opened) {
        auto* close = opened->findChild<QPushButton*>(closer);
        QVERIFY(close);
        QCOMPARE(close->text(), caption);
        QTest::mouseClick(close, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY((*fake)->messages.isEmpty()); // closed with nothing to report
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(panel));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->window(), panel);
    QVERIFY(!sheet->isActiveWindow());
}

KESTROVA_TEST_MAIN(TestPanelFront)
#include "tst_panelfront.moc"
