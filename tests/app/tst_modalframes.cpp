// The frames of the modal windows: a close box and no minimise or maximise
// box, and a window manager that minimises one anyway gets it straight back,
// so the director is never left with nothing to click.
#include "app/windows.h"
#include "appearance/audio.h"
#include "appearance/textncolors.h"
#include "fakeplatform.h"
#include "help/AboutBox.h"
#include "payouts/configwindow.h"
#include "payouts/rusure.h"
#include "schedule/breaks.h"
#include "schedule/custominput.h"
#include "settings/prefs.h"
#include "setup/Window1.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include <QDir>
#include <QWindow>
#include <functional>

namespace {
using Opener = std::function<QWidget*()>;
}
Q_DECLARE_METATYPE(Opener)

class TestModalFrames : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void noMinimiseNoMaximise_data();
    void noMinimiseNoMaximise();

  private:
    platform::FakeGuard* fake_ = nullptr;
};

void TestModalFrames::init() {
    variables::resetToStartValues();
    QDir(defaults::dataFolder()).removeRecursively();
    fake_ = new platform::FakeGuard;
    Window1* setup = Window1::reach();
    setup->setupdefaults();
    setup->activateWindow();
}

void TestModalFrames::cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != Window1::current()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete Window1::current();
    delete fake_;
    fake_ = nullptr;
}

void TestModalFrames::noMinimiseNoMaximise_data() {
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("title");
    auto row = [](const char* name, Opener o, const char* title) {
        QTest::newRow(name) << o << QString::fromLatin1(title);
    };
    row(
        "players", [] { return windows::openPlayers(), configwindow::current(); },
        "Player and Buy-In Configuration");
    row(
        "Are You Sure?", [] { return payouts::askNotEqual(nullptr, [] {}), rusure::current(); },
        "Are You Sure?");
    row(
        "Audio Alerts", [] { return windows::openAudio(), audio::current(); }, "Audio Alerts");
    row(
        "Appearance", [] { return windows::openAppearance(), textncolors::current(); },
        "Appearance Settings");
    row(
        "About", [] { return windows::openAbout(), AboutBox::current(); }, "Kestrova");
    row(
        "schedule", [] { return windows::openSchedule(), custominput::current(); },
        "Tournament Blind And Ante Schedule");
    row(
        "breaks", [] { return windows::openBreaks(), breaks::current(); }, "Break Setup");
    row(
        "preferences", [] { return windows::openPreferences(), prefs::current(); }, nullptr);
}

void TestModalFrames::noMinimiseNoMaximise() {
    QFETCH(Opener, open);
    QFETCH(QString, title);
    QWidget* w = open();
    QVERIFY(w && w->isVisible());
    if (!title.isNull()) QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->windowModality(), Qt::ApplicationModal);
    // What the window manager is asked for: a title and a close box only.
    const Qt::WindowFlags asked = w->windowHandle()->flags();
    QVERIFY(asked & Qt::CustomizeWindowHint);
    QVERIFY(asked & Qt::WindowTitleHint);
    QVERIFY(!(asked & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(asked & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(asked & Qt::WindowFullscreenButtonHint));

    // Minimised all the same (a window manager's own menu or key), it
    // comes back, in front.
    w->setWindowState(w->windowState() | Qt::WindowMinimized);
    QVERIFY(w->isMinimized());
    QTRY_VERIFY(!w->isMinimized());
    QVERIFY(w->isVisible());
}

KESTROVA_TEST_MAIN(TestModalFrames)
#include "tst_modalframes.moc"
