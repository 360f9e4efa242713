// The worksheet and the instructions in front of the running clock, however
// they were first opened (before "Start Tournament", or over an earlier
// tournament's clock), through every panel button pressed by a click, twice
// in a row and one after another.
#include "app/windows.h"
#include "clock/timerwindow.h"
#include "controls.h"
#include "fakeplatform.h"
#include "help/helpwindow.h"
#include "panel/controlpanel.h"
#include "platform/placement.h"
#include "setup/Window1.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include "worksheet/tablelayout.h"
#include <QDir>
#include <QPushButton>
#include <QWindow>

namespace {

QWidget* opened(const QString& which) {
    if (which == QLatin1String("worksheet")) return tablelayout::current();
    return helpwindow::current();
}

QString caption(QWidget* window, const char* name) {
    auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    return b ? b->text() : QString();
}

} // namespace

class TestPanelWindows : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void openedBeforeStartStaysInFrontOnceBroughtForward_data();
    void openedBeforeStartStaysInFrontOnceBroughtForward();
    void leftOpenByAnEarlierTournament();
    void twoPressesInARow_data();
    void twoPressesInARow();

  private:
    platform::FakeGuard* fake_ = nullptr;

    // The setup window's "Start Tournament", pressed by a click; then the
    // clock's icon opens the panel.
    controlpanel* start();
    // Brings the window forward as the director does while the clock runs:
    // the panel's worksheet button, or Help > Instructions.
    void bringForward(const QString& which, controlpanel* panel);
    void exitTournament(controlpanel* panel);
};

void TestPanelWindows::init() {
    variables::resetToStartValues();
    QDir(defaults::dataFolder()).removeRecursively();
    fake_ = new platform::FakeGuard;
    Window1::reach()->setupdefaults();
}

void TestPanelWindows::cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("platform::SettingDialog") && w->isVisible()) w->close();
    if (timerwindow::current()) {
        variables::gameon = false;
        timerwindow::current()->close();
    }
    if (tablelayout::current()) tablelayout::current()->close();
    if (helpwindow::current()) helpwindow::current()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (Window1* s = Window1::current()) s->hide();
    delete fake_;
    fake_ = nullptr;
}

controlpanel* TestPanelWindows::start() {
    controls::press(Window1::current(), "start");
    if (!timerwindow::current()) return nullptr;
    windows::openPanel();
    QCoreApplication::processEvents();
    return controlpanel::current();
}

void TestPanelWindows::bringForward(const QString& which, controlpanel* panel) {
    if (which == QLatin1String("worksheet"))
        controls::press(panel, "PushButton10");
    else
        windows::openInstructions();
    QCoreApplication::processEvents();
}

void TestPanelWindows::exitTournament(controlpanel* panel) {
    (*fake_)->answers.enqueue(platform::Button::Action);
    controls::press(panel, "PushButton6");
    QCoreApplication::processEvents();
}

void TestPanelWindows::openedBeforeStartStaysInFrontOnceBroughtForward_data() {
    QTest::addColumn<QString>("which");
    QTest::newRow("worksheet") << QStringLiteral("worksheet");
    QTest::newRow("instructions") << QStringLiteral("instructions");
}

void TestPanelWindows::openedBeforeStartStaysInFrontOnceBroughtForward() {
    QFETCH(QString, which);
    // Opened the usual way before the tournament: seat the players, then
    // Start.
    if (which == QLatin1String("worksheet"))
        controls::press(Window1::current(), "PushButton6");
    else
        windows::openInstructions();
    QWidget* w = opened(which);
    QVERIFY(w && w->isVisible());
    controlpanel* panel = start();
    QVERIFY(panel);
    timerwindow* clock = timerwindow::current();
    QVERIFY(clock->FullScreen());
    QCOMPARE(platform::keptAbove(panel), clock);
    // Behind the clock as an ordinary window until brought forward.
    QCOMPARE(platform::keptAbove(w), nullptr);

    bringForward(which, panel);
    QCOMPARE(opened(which), w); // the open window, not a new one
    QCOMPARE(platform::keptAbove(w), clock);
    QCOMPARE(w->windowHandle()->type(), Qt::Window); // a document window still
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);

    // Every clock button, twice in a row, one after another: each has its
    // effect, and both windows stay in front of the clock throughout.
    const qint64 level = variables::currentblind;
    const struct {
        const char* button;
        const char* captionAfter;
    } presses[] = {
        {"pause", "Resume Countdown"}, {"pause", "Pause Countdown"}, {"advance", nullptr},
        {"advance", nullptr},          {"toggle", nullptr},          {"toggle", nullptr},
    };
    for (const auto& p : presses) {
        controls::press(panel, p.button);
        QCoreApplication::processEvents();
        if (p.captionAfter) QCOMPARE(caption(panel, "pause"), QString::fromLatin1(p.captionAfter));
        QVERIFY2(w->isVisible() && !w->isMinimized(), p.button);
        QCOMPARE(platform::keptAbove(w), clock);
        QCOMPARE(platform::keptAbove(panel), clock);
    }
    QCOMPARE(variables::currentblind, level + 2);
    QCOMPARE(clock->Timer1()->Mode(), 2);
    QVERIFY(clock->FullScreen());

    // Minimised by the director, it stays down, and the clock stays up; brought
    // forward again, it comes back in front.
    w->setWindowState(w->windowState() | Qt::WindowMinimized);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(w->isMinimized());
    QVERIFY(clock->FullScreen() && !clock->isMinimized());
    bringForward(which, panel);
    QVERIFY(!w->isMinimized());
    QCOMPARE(platform::keptAbove(w), clock);

    // The tournament's end leaves it open, an ordinary window beside the
    // setup window again.
    exitTournament(panel);
    QVERIFY(!timerwindow::isOpen());
    QCOMPARE(opened(which), w);
    QVERIFY(w->isVisible());
    QCOMPARE(platform::keptAbove(w), nullptr);
}

void TestPanelWindows::leftOpenByAnEarlierTournament() {
    controlpanel* panel = start();
    QVERIFY(panel);
    bringForward(QStringLiteral("worksheet"), panel);
    QWidget* sheet = tablelayout::current();
    QVERIFY(sheet);
    QCOMPARE(platform::keptAbove(sheet), timerwindow::current());
    exitTournament(panel);
    QCOMPARE(platform::keptAbove(sheet), nullptr);

    // The next tournament's clock is a new window: the worksheet stays in
    // front of the clock the director sees now, not of the one that is gone.
    panel = start();
    QVERIFY(panel);
    timerwindow* clock = timerwindow::current();
    QCOMPARE(platform::keptAbove(sheet), nullptr);
    bringForward(QStringLiteral("worksheet"), panel);
    QCOMPARE(tablelayout::current(), sheet);
    QCOMPARE(platform::keptAbove(sheet), clock);
    for (const char* button : {"advance", "advance", "pause", "pause"}) {
        controls::press(panel, button);
        QCoreApplication::processEvents();
        QCOMPARE(platform::keptAbove(sheet), clock);
    }
}

void TestPanelWindows::twoPressesInARow_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("pauseCaption");
    QTest::addColumn<int>("levelsOn");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("sheetInFront");
    const QString pauseC = QStringLiteral("Pause Countdown");
    const QString resumeC = QStringLiteral("Resume Countdown");
    QTest::newRow("pause, advance") << "pause"
                                    << "advance" << resumeC << 1 << true << false;
    QTest::newRow("advance, pause") << "advance"
                                    << "pause" << resumeC << 1 << true << false;
    QTest::newRow("pause, toggle") << "pause"
                                   << "toggle" << resumeC << 0 << false << false;
    QTest::newRow("toggle, advance") << "toggle"
                                     << "advance" << pauseC << 1 << false << false;
    QTest::newRow("toggle, worksheet") << "toggle"
                                       << "PushButton10" << pauseC << 0 << false << true;
    QTest::newRow("worksheet, toggle") << "PushButton10"
                                       << "toggle" << pauseC << 0 << false << true;
    QTest::newRow("worksheet, pause") << "PushButton10"
                                      << "pause" << resumeC << 0 << true << true;
    QTest::newRow("advance, worksheet") << "advance"
                                        << "PushButton10" << pauseC << 1 << true << true;
}

// Two different panel buttons, one click each in a row: both take effect,
// and the panel (and the worksheet once open) stay in front of the clock.
void TestPanelWindows::twoPressesInARow() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, pauseCaption);
    QFETCH(int, levelsOn);
    QFETCH(bool, fullScreen);
    QFETCH(bool, sheetInFront);
    controlpanel* panel = start();
    QVERIFY(panel);
    timerwindow* clock = timerwindow::current();
    const qint64 level = variables::currentblind;
    for (const QString& button : {first, second}) {
        controls::press(panel, qPrintable(button));
        QCoreApplication::processEvents();
        QCOMPARE(platform::keptAbove(panel), clock);
    }
    QCOMPARE(caption(panel, "pause"), pauseCaption);
    QCOMPARE(clock->Timer1()->Mode(), pauseCaption == QLatin1String("Pause Countdown") ? 2 : 0);
    QCOMPARE(variables::currentblind, level + levelsOn);
    QCOMPARE(clock->FullScreen(), fullScreen);
    QCOMPARE(tablelayout::isOpen(), sheetInFront);
    if (sheetInFront) QCOMPARE(platform::keptAbove(tablelayout::current()), clock);
}

KESTROVA_TEST_MAIN(TestPanelWindows)
#include "tst_panelwindows.moc"
