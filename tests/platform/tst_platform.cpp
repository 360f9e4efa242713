#include "platform/codeset.h"
#include "platform/fakeplatform.h"
#include "platform/modetimer.h"
#include "platform/placement.h"
#include "platform/singlewindow.h"
#include "testenv.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {
struct Log {
    QStringList events;
};
Log& log() {
    static Log l;
    return l;
}

class Probe : public platform::SingleWindow<Probe, QWidget> {
  public:
    bool refuse = false;

  protected:
    void Event_Open() override { log().events << "open"; }
    void Event_Close() override { log().events << QStringLiteral("close open=%1").arg(isOpen()); }
    bool CancelClose(bool quitting) override {
        log().events << QStringLiteral("cancel? quitting=%1").arg(quitting);
        return refuse;
    }
};
} // namespace

class TestPlatform : public QObject {
    Q_OBJECT
  private slots:
    void centred_data();
    void centred();
    void singleWindowReachOpenClose();
    void singleWindowDeletedWithoutClosing();
    void quitAsksEveryWindowFirst();
    void modeTimerModes();
    void codeSetRunsHandlerForSameValue();
    void fakeRecordsAndAnswers();
};

void TestPlatform::centred_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("even") << QSize(1920, 1080) << QSize(800, 600) << QPoint(560, 240);
    QTest::newRow("odd truncates") << QSize(1366, 768) << QSize(703, 585) << QPoint(331, 91);
    QTest::newRow("larger than screen") << QSize(800, 600) << QSize(1001, 700) << QPoint(-100, -50);
}

void TestPlatform::centred() {
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    QFETCH(QPoint, corner);
    QCOMPARE(platform::centred(screen, window), corner);
}

void TestPlatform::singleWindowReachOpenClose() {
    log().events.clear();
    QVERIFY(!Probe::isOpen());
    Probe* a = Probe::reach();
    QVERIFY(a->isVisible());
    QCOMPARE(Probe::reach(), a); // open handler does not run again
    QCOMPARE(log().events, QStringList{"open"});
    a->hide();
    QCOMPARE(Probe::reach(), a); // hidden is still the same instance
    a->refuse = true;
    QVERIFY(!a->close());
    QVERIFY(Probe::isOpen());
    a->refuse = false;
    QPointer<Probe> guard(a);
    QVERIFY(a->close());
    QVERIFY(!Probe::isOpen());
    QVERIFY(log().events.contains("close open=1")); // open until Event_Close returned
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
    Probe* b = Probe::reach();
    QVERIFY(b != nullptr);
    QCOMPARE(log().events.count("open"), 2);
    b->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Destroying a window without closing it (a parent going away, a test's own
// instance) forgets it only when it is the reached one.
void TestPlatform::singleWindowDeletedWithoutClosing() {
    Probe* reached = Probe::reach();
    { Probe unrelated; }
    QCOMPARE(Probe::current(), reached);
    delete reached;
    QVERIFY(!Probe::isOpen());
    QVERIFY(Probe::current() == nullptr);
    Probe* again = Probe::reach();
    QVERIFY(again && Probe::isOpen());
    again->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestPlatform::quitAsksEveryWindowFirst() {
    log().events.clear();
    Probe* p = Probe::reach();
    QWidget other;
    other.show();
    p->refuse = true;
    QVERIFY(!platform::requestQuit());
    QVERIFY(Probe::isOpen());
    QVERIFY(other.isVisible()); // a refusal leaves every window open
    QVERIFY(log().events.contains("cancel? quitting=1"));
    p->refuse = false;
    p->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestPlatform::modeTimerModes() {
    platform::ModeTimer t(1000, 0);
    QCOMPARE(t.Mode(), 0);
    t.setMode(2);
    QCOMPARE(t.Mode(), 2);
    t.setMode(7);
    QCOMPARE(t.Mode(), 0);
    platform::ModeTimer once(1, 1);
    int fired = 0;
    connect(&once, &platform::ModeTimer::Action, this, [&] { ++fired; });
    QTRY_COMPARE(fired, 1);
    QCOMPARE(once.Mode(), 0); // a single shot turns itself off
}

void TestPlatform::codeSetRunsHandlerForSameValue() {
    QLineEdit e;
    int runs = 0;
    ctl::onText(&e, [&] { ++runs; });
    ctl::setText(&e, "25");
    ctl::setText(&e, "25");
    QCOMPARE(runs, 2);
    e.setText("30"); // any other change still reaches the handler once
    QCOMPARE(runs, 3);

    QComboBox c;
    c.addItems({"a", "b"});
    int picks = 0;
    ctl::onIndex(&c, [&] { ++picks; });
    ctl::setIndex(&c, 0);
    ctl::setIndex(&c, 0);
    QCOMPARE(picks, 2);

    QCheckBox box;
    int toggles = 0;
    ctl::onChecked(&box, [&] { ++toggles; });
    ctl::setChecked(&box, false);
    QCOMPARE(toggles, 1);
}

void TestPlatform::fakeRecordsAndAnswers() {
    platform::FakeGuard fake;
    fake->answers.enqueue(platform::Button::Cancel);
    platform::Message m;
    m.text = "Exit the Tournament?";
    m.action = "Exit";
    m.cancel = "Cancel";
    QCOMPARE(platform::current().message(m), platform::Button::Cancel);
    QCOMPARE(platform::current().message(m), platform::Button::Action);
    const QDateTime t0 = platform::current().now();
    fake->advance(900);
    QCOMPARE(t0.secsTo(platform::current().now()), 900);
    QCOMPARE(platform::current().screenSize(), QSize(1920, 1080));
    QVERIFY(!platform::current().loadSound(testenv::home() + "/nothing.wav"));
}

KESTROVA_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
