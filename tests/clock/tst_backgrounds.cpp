// The clock's backgrounds: built-in, custom, missing and rotating.
#include "clockfixture.h"
#include "testenv.h"
#include "watchdog.h"

using namespace variables;
using namespace clockfx;

// Runs the background cases against a clock opened through the fixture; init and cleanup bracket
// every case with the fixture's setUp and tearDown.
class TestClockBackgrounds : public QObject, public ClockFixture {
    Q_OBJECT

  private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void backgrounds_data();
    void backgrounds();
    void customBackgroundMissing();
    void customBackgroundUnreadable();
    void customBackgroundNotAFile_data();
    void customBackgroundNotAFile();
    void rotationEvery900Seconds();
};

// Each row pairs a background code with the built-in file it should load and the rotation index
// the open clock reports; code 6 starts rotating at index 1 and so loads the same file as code 1,
// while code 0 loads no file, only grey.
void TestClockBackgrounds::backgrounds_data() {
    QTest::addColumn<qint64>("code");
    QTest::addColumn<QString>("picture"); // built-in file, or "" for grey
    QTest::addColumn<qint64>("index");
    QTest::newRow("0 none") << qint64(0) << "" << qint64(0);
    QTest::newRow("1 metal") << qint64(1) << "bk1d.bmp" << qint64(1);
    QTest::newRow("2 blue") << qint64(2) << "bk2b.bmp" << qint64(2);
    QTest::newRow("3 felt") << qint64(3) << "feltb.bmp" << qint64(3);
    QTest::newRow("4 clouds") << qint64(4) << "bk4d.bmp" << qint64(4);
    QTest::newRow("6 rotate") << qint64(6) << "bk1d.bmp" << qint64(1);
}

// Opens the clock with the row's code, checks that the rotation period starts at the fake clock's
// now and that custompic3 matches the window's size, then compares custompic with the resource
// converted to custompic's format.
void TestClockBackgrounds::backgrounds() {
    QFETCH(qint64, code);
    QFETCH(QString, picture);
    QFETCH(qint64, index);
    bkc = code;
    timerwindow* w = open();
    QCOMPARE(w->BackgroundRotateCurrentIndex, index);
    QCOMPARE(w->BackgroundRotateTime, fake->clock);
    QCOMPARE(custompic3.size(), w->size());
    // For code 0, custompic has the first built-in picture's size but is grey (200, 200, 200), and
    // the stretched and shown pictures carry the same grey near the far corner.
    if (picture.isEmpty()) {
        QCOMPARE(custompic.size(), builtin::_x_bk1()->size());
        QCOMPARE(custompic.pixelColor(7, 7), QColor(200, 200, 200));
        QCOMPARE(custompic3.pixelColor(1900, 1000), QColor(200, 200, 200));
        QCOMPARE(shownPicture(w).pixelColor(1900, 700), QColor(200, 200, 200));
    } else {
        const QImage src =
            QImage(QStringLiteral(":/res/") + picture).convertToFormat(custompic.format());
        QCOMPARE(custompic, src);
    }
    // An unknown code keeps the current picture.
    const QImage before = custompic;
    w->ShowThisBackground(42);
    QCOMPARE(custompic, before);
    // The index still records the unknown code as given.
    QCOMPARE(w->BackgroundRotateCurrentIndex, qint64(42));
}

// Code 5 with a path to a file that does not exist: with no earlier picture, the first built-in
// one stands in silently; with custompic already set, that picture stays and is stretched.
void TestClockBackgrounds::customBackgroundMissing() {
    bkc = 5;
    picabs = testenv::home() + QStringLiteral("/gone.png");
    timerwindow* w = open(); // no picture yet: "Brushed Metal", no message
    QVERIFY(fake->messages.isEmpty());
    QCOMPARE(custompic, builtin::_x_bk1()->convertToFormat(custompic.format()));
    QCOMPARE(w->BackgroundRotateCurrentIndex, qint64(5));
    // Flushing the deferred delete finishes the old window before the next open.
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // An earlier picture stays.
    custompic = solid(QSize(64, 32), Qt::red);
    gameon = true;
    w = open();
    QVERIFY(fake->messages.isEmpty());
    QCOMPARE(custompic.size(), QSize(64, 32));
    // The 64 x 32 red picture stretched over the window: a point well inside it is red.
    QCOMPARE(custompic3.pixelColor(900, 500), QColor(Qt::red));
}

// A file that exists but holds text gives the Stop message; bkc stays 5, the first built-in
// picture stands in, the rotation time stays invalid, and the holders keep their design positions.
void TestClockBackgrounds::customBackgroundUnreadable() {
    const QString dir = testenv::freshDir(QStringLiteral("pics"));
    QFile bad(dir + QStringLiteral("/notapicture.png"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("this is no picture");
    bad.close();
    bkc = 5;
    picabs = bad.fileName();
    // The handler runs while the message is up during open; the window, its bubble and the
    // stretched background must already exist then.
    fake->onMessage = [&](const platform::Message&) {
        // Everything the ticks use is there while the message is up.
        timerwindow* w = timerwindow::current();
        QVERIFY(w && w->myBubble && !custompic3.isNull());
    };
    timerwindow* w = open();
    QCOMPARE(fake->messageTexts(),
             QStringList{QStringLiteral("Your Custom Background Picture Could Not Be Found")});
    QCOMPARE(fake->messages.first().icon, platform::Icon::Stop);
    QCOMPARE(bkc, qint64(5));
    QCOMPARE(custompic, builtin::_x_bk1()->convertToFormat(custompic.format()));
    QVERIFY(!w->BackgroundRotateTime.isValid());
    QVERIFY(w->core().salttext.isEmpty());
    QCOMPARE(w->countdowntext()->y(), 129); // design positions
    QCOMPARE(w->toptext()->y(), 3);
    QCOMPARE(w->core().scountdowntext, QStringLiteral("15:00"));
    // One level tick fills the players line, empty after the failed open.
    w->Timer1_Action();
    QCOMPARE(w->core().salttext, QStringLiteral("10 / 10 Players"));

    // No file named at all is the same error.
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With picabs empty the next open shows the same message, two in all.
    picabs.clear();
    open();
    QCOMPARE(fake->messages.size(), 2);
}

// Rows name a FIFO, a device path and a folder.
void TestClockBackgrounds::customBackgroundNotAFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("device") << "/dev/zero";
    QTest::newRow("folder") << "folder";
}

// A path that names no ordinary file is "not a picture", at once: the clock
// must not wait on a FIFO or read a device without end.
void TestClockBackgrounds::customBackgroundNotAFile() {
    // The device row's kind is itself the path; the FIFO and folder rows replace it with paths in
    // a fresh directory.
    QFETCH(QString, kind);
    const QString dir = testenv::freshDir(QStringLiteral("notafile"));
    picabs = kind;
    if (kind == QLatin1String("fifo"))
        picabs = testenv::bareFifo(dir + QStringLiteral("/pipe.png"));
    if (kind == QLatin1String("folder")) picabs = dir;
    // Cleared first so the final check can tell that choose left it untouched.
    custompic = QImage();
    const testenv::Watchdog dog("the choice of a background that is no file");
    // choose(5) must throw background::MissingObject for each kind.
    QVERIFY_THROWS_EXCEPTION(background::MissingObject, background::choose(5));
    QVERIFY(custompic.isNull()); // nothing changed
}

// With code 6 the index steps 1, 2, 3, 4, 1, 2 every 900 s: 899 s after the last switch a Timer3
// tick changes nothing, the next second steps on; ending at 2 leaves the blue picture.
void TestClockBackgrounds::rotationEvery900Seconds() {
    bkc = 6;
    timerwindow* w = open();
    QCOMPARE(w->BackgroundRotateCurrentIndex, qint64(1));
    const QList<qint64> order{2, 3, 4, 1, 2};
    for (qint64 expected : order) {
        const qint64 before = w->BackgroundRotateCurrentIndex;
        fake->advance(899);
        w->Timer3_Action();
        QCOMPARE(w->BackgroundRotateCurrentIndex, before);
        fake->advance(1);
        w->Timer3_Action();
        QCOMPARE(w->BackgroundRotateCurrentIndex, expected);
    }
    const QImage blue =
        QImage(QStringLiteral(":/res/bk2b.bmp")).convertToFormat(custompic.format());
    QCOMPARE(custompic, blue);

    // A time source that jumps ahead switches at the next tick, once.
    fake->advance(5000);
    // 5000 s is more than five periods, yet the index moves one step, 2 to 3, and the next tick
    // without time passing stays at 3.
    w->Timer3_Action();
    QCOMPARE(w->BackgroundRotateCurrentIndex, qint64(3));
    w->Timer3_Action();
    QCOMPARE(w->BackgroundRotateCurrentIndex, qint64(3));

    // Without rotation selected nothing moves.
    bkc = 2;
    // bkc changed on the open window is enough: after 10000 s the index stays at 3.
    fake->advance(10000);
    w->Timer3_Action();
    QCOMPARE(w->BackgroundRotateCurrentIndex, qint64(3));
}

KESTROVA_TEST_MAIN(TestClockBackgrounds)
#include "tst_backgrounds.moc"
