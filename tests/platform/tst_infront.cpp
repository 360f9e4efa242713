#include "platform/placement.h"
#include "testenv.h"
#include <QDialog>
#include <QLabel>
#include <QWidget>
#include <QWindow>

// A window kept in front of another: the panel, the worksheet or a notice
// over the running clock.
class TestInFront : public QObject {
    Q_OBJECT
  private slots:
    void minimisedOnItsOwn_data();
    void minimisedOnItsOwn();
    void keptAboveAfterEveryShowUntilReleased();
    void overAFullScreenOpenerKeptAboveIt_data();
    void overAFullScreenOpenerKeptAboveIt();
    void onlyWindowsBecomeNative();
};

void TestInFront::minimisedOnItsOwn_data() {
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("over the full-screen clock") << true;
    QTest::newRow("over the clock in its window") << false;
}

// The window manager minimises a window kept above its anchor on its own
// (the anchor stays on screen); the window stays down until the director
// brings it back, also over a full-screen anchor.
void TestInFront::minimisedOnItsOwn() {
    QFETCH(bool, fullScreen);
    QWidget anchor;
    if (fullScreen)
        anchor.showFullScreen();
    else
        anchor.show();
    QWidget w;
    w.resize(200, 100);
    platform::keepAbove(&w, &anchor);
    w.show();
    QCoreApplication::processEvents();
    QVERIFY(platform::keptAbove(&w));

    w.setWindowState(w.windowState() | Qt::WindowMinimized);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    QVERIFY(w.isMinimized());
    QVERIFY(w.isVisible());
    QVERIFY(!anchor.isMinimized());
    QCOMPARE(anchor.isFullScreen(), fullScreen);
}

// Qt writes the window-manager hints anew each time it maps a window; the
// hint that keeps it above goes out again once the show is through.
void TestInFront::keptAboveAfterEveryShowUntilReleased() {
    QWidget anchor;
    anchor.showFullScreen();
    QWidget w;
    w.resize(200, 100);
    // Kept above before it first shows: told as it shows.
    platform::keepAbove(&w, &anchor);
    QVERIFY(!platform::keptAbove(&w));
    w.show();
    QCoreApplication::processEvents();
    QVERIFY(platform::keptAbove(&w));
    for (int i = 0; i < 2; ++i) {
        w.hide();
        w.show();
        QCoreApplication::processEvents();
        QVERIFY(platform::keptAbove(&w));
    }
    // An ordinary window keeps its kind, boxes and all: no transient link.
    QCOMPARE(w.windowHandle()->type(), Qt::Window);
    QCOMPARE(w.windowHandle()->transientParent(), nullptr);

    platform::releaseFromFront(&w);
    QVERIFY(!platform::keptAbove(&w));
    w.hide();
    w.show();
    QCoreApplication::processEvents();
    QVERIFY(!platform::keptAbove(&w));
}

void TestInFront::overAFullScreenOpenerKeptAboveIt_data() {
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("full-screen opener") << true;
    QTest::newRow("opener in its window") << false;
}

// A notice opened over the full-screen clock is kept above it, so that
// minimising the notice leaves the clock; over any other window it is that
// window's transient.
void TestInFront::overAFullScreenOpenerKeptAboveIt() {
    QFETCH(bool, fullScreen);
    QWidget opener;
    if (fullScreen)
        opener.showFullScreen();
    else
        opener.show();
    QDialog d;
    platform::keepInFrontOf(&d, &opener);
    d.show();
    QCoreApplication::processEvents();
    QCOMPARE(platform::keptAbove(&d) == &opener, fullScreen);
    QCOMPARE(d.windowHandle()->transientParent(), opener.windowHandle());
    QCOMPARE(d.parentWidget(), nullptr);
}

// A dialog with a parent window (the "Are You Sure?" question over the
// players window) kept in front of it makes no control of either native.
void TestInFront::onlyWindowsBecomeNative() {
    QWidget asking;
    for (int i = 0; i < 40; ++i)
        new QLabel(QStringLiteral("row"), &asking);
    asking.show();
    QCoreApplication::processEvents();
    QDialog question(&asking);
    new QLabel(QStringLiteral("Do You Wish To Continue?"), &question);
    platform::keepInFrontOf(&question, &asking);
    question.show();
    QCoreApplication::processEvents();
    QCOMPARE(question.windowHandle()->transientParent(), asking.windowHandle());
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->isWindow()) continue;
        QVERIFY2(!w->internalWinId(), qPrintable(w->metaObject()->className()));
        QVERIFY(!w->testAttribute(Qt::WA_NativeWindow));
    }
}

KESTROVA_TEST_MAIN(TestInFront)
#include "tst_infront.moc"
