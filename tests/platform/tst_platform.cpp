#include "platform/codeset.h"
#include "platform/fakeplatform.h"
#include "platform/modetimer.h"
#include "platform/placement.h"
#include "platform/safefile.h"
#include "platform/singlewindow.h"
#include "testenv.h"
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <memory>

Q_DECLARE_METATYPE(platform::Opened)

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
    void quitAsksEveryWindowFirst();
    void modeTimerModes();
    void codeSetRunsHandlerForSameValue();
    void fakeRecordsAndAnswers();
    void opensOnlyOrdinaryFiles_data();
    void opensOnlyOrdinaryFiles();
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

void TestPlatform::opensOnlyOrdinaryFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("cap");
    QTest::addColumn<platform::Opened>("expected");
    using platform::Opened;
    QTest::newRow("picture") << "picture" << qint64(-1) << Opened::Yes;
    QTest::newRow("link to a picture") << "link" << qint64(-1) << Opened::Yes;
    QTest::newRow("at the cap") << "picture" << qint64(-2) << Opened::Yes;
    QTest::newRow("one byte over the cap") << "picture" << qint64(-3) << Opened::TooLarge;
    QTest::newRow("FIFO") << "fifo" << qint64(-1) << Opened::Unusable;
    QTest::newRow("link to a FIFO") << "fifolink" << qint64(-1) << Opened::Unusable;
    QTest::newRow("device") << "/dev/zero" << qint64(-1) << Opened::Unusable;
    QTest::newRow("folder") << "folder" << qint64(-1) << Opened::Unusable;
    QTest::newRow("missing") << "missing" << qint64(-1) << Opened::Unusable;
    QTest::newRow("empty name") << "" << qint64(-1) << Opened::Unusable;
    QTest::newRow("resource") << ":/res/bk1d.bmp" << qint64(-1) << Opened::Yes;
    QTest::newRow("resource over the cap") << ":/res/bk1d.bmp" << qint64(10) << Opened::TooLarge;
}

// Whatever a path names, opening it returns at once, and anything but an
// ordinary file (or one of the program's resources) is refused.
void TestPlatform::opensOnlyOrdinaryFiles() {
    QFETCH(QString, kind);
    QFETCH(qint64, cap);
    QFETCH(platform::Opened, expected);
    const QString dir = testenv::freshDir(QStringLiteral("open"));
    QImage img(7, 5, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString picture = dir + QStringLiteral("/red.png");
    QVERIFY(img.save(picture));
    const qint64 size = QFileInfo(picture).size();
    if (cap == -2) cap = size;
    if (cap == -3) cap = size - 1;
    std::unique_ptr<testenv::Fifo> fifo;
    QString path = kind;
    if (kind == QLatin1String("picture")) path = picture;
    if (kind == QLatin1String("link")) {
        path = dir + QStringLiteral("/link.png");
        QVERIFY(QFile::link(picture, path));
    }
    if (kind.startsWith(QLatin1String("fifo"))) {
        fifo = std::make_unique<testenv::Fifo>(dir + QStringLiteral("/pipe.png"));
        path = fifo->path();
        if (kind == QLatin1String("fifolink")) {
            path = dir + QStringLiteral("/pipelink.png");
            QVERIFY(QFile::link(fifo->path(), path));
        }
    }
    if (kind == QLatin1String("folder")) path = dir;
    if (kind == QLatin1String("missing")) path = dir + QStringLiteral("/gone.png");

    QElapsedTimer t;
    t.start();
    QFile f(path);
    QCOMPARE(platform::openRegularFile(f, cap), expected);
    QCOMPARE(f.isOpen(), expected == platform::Opened::Yes);
    if (f.isOpen()) QVERIFY(f.readAll().size() > 0);
    f.close();
    const QImage read = platform::readPicture(path);
    QVERIFY(t.elapsed() < 1000);
    if (kind == QLatin1String("picture") || kind == QLatin1String("link")) {
        QCOMPARE(read.size(), QSize(7, 5));
        QCOMPARE(read.pixelColor(3, 2), QColor(Qt::red));
    }
    if (expected == platform::Opened::Unusable) QVERIFY(read.isNull());
}

KESTROVA_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
