#include "platform/placement.h"
#include "testenv.h"
#include <QWidget>
#include <QWindow>

// A window kept in front of another: the worksheet or the panel over the
// running clock.
class TestInFront : public QObject {
    Q_OBJECT
  private slots:
    void minimisedOverAFullScreenOpener_data();
    void minimisedOverAFullScreenOpener();
};

void TestInFront::minimisedOverAFullScreenOpener_data() {
    QTest::addColumn<bool>("fullScreen");
    // Over the players' full-screen clock: nothing stays down.
    QTest::newRow("full screen") << true;
    // A clock in a window goes down with its family, as the desktop does it.
    QTest::newRow("windowed") << false;
}

void TestInFront::minimisedOverAFullScreenOpener() {
    QFETCH(bool, fullScreen);
    QWidget opener;
    if (fullScreen)
        opener.showFullScreen();
    else
        opener.show();
    QWidget w;
    w.resize(200, 100);
    platform::keepInFrontOf(&w, &opener);
    w.show();
    QCOMPARE(w.windowHandle()->transientParent(), opener.windowHandle());

    // What the window manager does when the director minimises w: the whole
    // family goes down.
    opener.setWindowState(opener.windowState() | Qt::WindowMinimized);
    w.setWindowState(w.windowState() | Qt::WindowMinimized);
    QCoreApplication::processEvents();

    QCOMPARE(opener.isMinimized(), !fullScreen);
    QCOMPARE(w.isMinimized(), !fullScreen);
    QVERIFY(opener.isVisible());
    QVERIFY(w.isVisible());
    if (fullScreen) QVERIFY(opener.isFullScreen());
}

KESTROVA_TEST_MAIN(TestInFront)
#include "tst_infront.moc"
