// The director's background picture, checked by what it shows (the colour
// of each quarter) through the appearance window, its preview, its OK and
// the running clock; and the same picture swapped for a FIFO after it was
// chosen, which nothing may wait on. A watchdog guards each step that meets
// the FIFO: one that opened it would never return.
#include "appearancefixture.h"
#include "watchdog.h"
#include <QPainter>

using namespace variables;
using namespace lookfx;

namespace {

const QColor kQuarters[4] = {QColor(220, 20, 20), QColor(20, 200, 20), QColor(20, 20, 220),
                             QColor(230, 230, 20)}; // top left, top right, bottom left, right

// A picture of four coloured quarters, written as PNG.
QString quartersFile(const QString& path) {
    QImage img(64, 48, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, 32, 24, kQuarters[0]);
    p.fillRect(32, 0, 32, 24, kQuarters[1]);
    p.fillRect(0, 24, 32, 24, kQuarters[2]);
    p.fillRect(32, 24, 32, 24, kQuarters[3]);
    p.end();
    return img.save(path, "PNG") ? path : QString();
}

// The middle of each quarter shows that quarter's colour, however stretched.
bool showsQuarters(const QImage& img) {
    if (img.isNull()) return false;
    const int w = img.width(), h = img.height();
    const QPoint at[4] = {
        {w / 4, h / 4}, {3 * w / 4, h / 4}, {w / 4, 3 * h / 4}, {3 * w / 4, 3 * h / 4}};
    for (int i = 0; i < 4; ++i)
        if (img.pixelColor(at[i]).rgb() != kQuarters[i].rgb()) return false;
    return true;
}

// "Brushed Metal" stretched to a picture's size, compared at a few points.
bool showsMetal(const QImage& img) {
    const QImage metal = background::stretched(*builtin::_x_bk1(), img.size());
    for (QPoint p : {QPoint(5, 5), QPoint(img.width() / 2, img.height() / 3),
                     QPoint(img.width() - 7, img.height() - 9)})
        if (img.pixelColor(p) != metal.pixelColor(p)) return false;
    return true;
}

} // namespace

class TestPictureFiles : public QObject, public AppearanceFixture {
    Q_OBJECT
    QString dir, picture;

    // Replaces the chosen picture by a FIFO, or by a link to one.
    void swapForFifo(const QString& how) {
        QVERIFY(QFile::remove(picture));
        if (how == QLatin1String("fifo"))
            testenv::bareFifo(picture);
        else
            QVERIFY(QFile::link(testenv::bareFifo(dir + QStringLiteral("/pipe")), picture));
    }

  private slots:
    void init();
    void cleanup() { tearDown(); }

    void chosenPictureShownByItsContent();
    void swappedPictureNeverWaits_data();
    void swappedPictureNeverWaits();
};

void TestPictureFiles::init() {
    setUp();
    dir = testenv::freshDir(QStringLiteral("pictures"));
    picture = quartersFile(dir + QStringLiteral("/quarters.png"));
    QVERIFY(!picture.isEmpty());
}

void TestPictureFiles::chosenPictureShownByItsContent() {
    textncolors* w = openWindow();
    fake->openAnswers.enqueue(picture);
    w->PopupMenu1()->setCurrentIndex(5);
    QCOMPARE(picabs, picture);
    QVERIFY(showsQuarters(custompic));
    QVERIFY(showsQuarters(w->preview()->backdrop()));
    QTest::mouseClick(w->done(), Qt::LeftButton);
    QCOMPARE(bkc, qint64(5));

    fake->screen = QSize(1280, 800);
    timerwindow* c = startClock();
    QVERIFY(fake->messages.isEmpty());
    QCOMPARE(custompic3.size(), c->size());
    QVERIFY(showsQuarters(custompic3)); // what the clock draws its texts over
}

void TestPictureFiles::swappedPictureNeverWaits_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("symlink to fifo") << "symlink";
}

// The picture was chosen, then something else took its name: the clock's
// start, the appearance window's opening and a new choice of it, and the
// window's OK while the clock runs each go on at once, as for a picture that
// cannot be read.
void TestPictureFiles::swappedPictureNeverWaits() {
    QFETCH(QString, how);
    textncolors* w = openWindow();
    fake->openAnswers.enqueue(picture);
    w->PopupMenu1()->setCurrentIndex(5);
    QTest::mouseClick(w->done(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    swapForFifo(how);

    // The clock's start: its message, then "Brushed Metal".
    timerwindow* c = nullptr;
    {
        const testenv::Watchdog dog("the clock's start with the picture swapped");
        c = startClock();
    }
    QCOMPARE(fake->messageTexts(),
             QStringList{QStringLiteral("Your Custom Background Picture Could Not Be Found")});
    QVERIFY(showsMetal(custompic3));
    QCOMPARE(custompic3.size(), c->size());
    QCOMPARE(bkc, qint64(5));

    // The window's opening keeps the picture built last and previews it.
    const QImage kept = QImage(64, 48, QImage::Format_ARGB32_Premultiplied);
    custompic = background::copyOf(&kept);
    custompic.fill(kQuarters[1]);
    {
        const testenv::Watchdog dog("the appearance window's opening with the picture swapped");
        w = openWindow();
    }
    QCOMPARE(w->PopupMenu1()->currentIndex(), 5);
    QCOMPARE(centre(w->preview()->backdrop()), kQuarters[1]);

    // Chosen anew in the dialog: not a picture, so "None".
    fake->openAnswers.enqueue(picture);
    {
        const testenv::Watchdog dog("a choice of the swapped picture");
        w->PopupMenu1()->setCurrentIndex(0);
        w->PopupMenu1()->setCurrentIndex(5);
    }
    QCOMPARE(w->PopupMenu1()->currentIndex(), 0);
    QVERIFY(w->preview()->backdrop().isNull());

    // OK with "Custom..." while the clock runs: "Brushed Metal", no message.
    {
        const QSignalBlocker block(w->PopupMenu1());
        w->PopupMenu1()->setCurrentIndex(5);
    }
    {
        const testenv::Watchdog dog("OK with the picture swapped");
        w->done_Action();
    }
    QCOMPARE(fake->messages.size(), 1);
    QVERIFY(showsMetal(custompic3));
}

KESTROVA_TEST_MAIN(TestPictureFiles)
#include "tst_picturefiles.moc"
