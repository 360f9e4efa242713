// What the players see behind the texts: the clock's screen sampled where no
// text falls, against the chosen built-in picture stretched to the window,
// for each choice and through the rotation.
#include "clockfixture.h"
#include "testenv.h"

using namespace variables;
using namespace clockfx;

namespace {

// A stretch of the right edge below the top message and above the timer.
const QRect kPlain(1700, 140, 180, 90);

QColor mean(const QImage& img, QRect r) {
    qint64 red = 0, green = 0, blue = 0, n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            red += c.red();
            green += c.green();
            blue += c.blue();
            ++n;
        }
    return n ? QColor(int(red / n), int(green / n), int(blue / n)) : QColor();
}

int distance(QColor a, QColor b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

// The built-in picture as the screen should show it there.
QColor expectedAt(const QString& file, QSize window) {
    const QImage src = QImage(QStringLiteral(":/res/") + file)
                           .scaled(window, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return mean(src, kPlain);
}

} // namespace

class TestShownBackgrounds : public QObject, public ClockFixture {
    Q_OBJECT

  private slots:
    void init() {
        setUp();
        BackgroundAnimation = 0;
    }
    void cleanup() { tearDown(); }

    void builtinsTellApart();
    void shown_data();
    void shown();
    void shownThroughTheRotation();
};

// The sample tells each built-in picture from the others and from grey.
void TestShownBackgrounds::builtinsTellApart() {
    const QSize window(1920, 1080);
    const QStringList files{"bk1d.bmp", "bk2b.bmp", "feltb.bmp", "bk4d.bmp"};
    QList<QColor> seen{QColor(200, 200, 200)};
    for (const QString& f : files)
        seen << expectedAt(f, window);
    for (int i = 0; i < seen.size(); ++i)
        for (int j = i + 1; j < seen.size(); ++j)
            QVERIFY2(distance(seen[i], seen[j]) > 20,
                     qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
}

void TestShownBackgrounds::shown_data() {
    QTest::addColumn<qint64>("code");
    QTest::addColumn<QString>("picture"); // "" for the grey of no picture
    QTest::newRow("0 none") << qint64(0) << "";
    QTest::newRow("1 Brushed Metal") << qint64(1) << "bk1d.bmp";
    QTest::newRow("2 Brushed Blue") << qint64(2) << "bk2b.bmp";
    QTest::newRow("3 Green Table Felt") << qint64(3) << "feltb.bmp";
    QTest::newRow("4 Fiery Clouds") << qint64(4) << "bk4d.bmp";
    QTest::newRow("6 rotate, starting with metal") << qint64(6) << "bk1d.bmp";
}

void TestShownBackgrounds::shown() {
    QFETCH(qint64, code);
    QFETCH(QString, picture);
    bkc = code;
    timerwindow* w = open();
    w->Timer1_Action();
    const QImage screen = shownPicture(w);
    QCOMPARE(screen.size(), QSize(1920, 1080));
    const QColor want =
        picture.isEmpty() ? QColor(200, 200, 200) : expectedAt(picture, screen.size());
    const QColor got = mean(screen, kPlain);
    QVERIFY2(distance(got, want) <= 8,
             qPrintable(QStringLiteral("shown %1, expected %2").arg(got.name(), want.name())));
}

// Every 900 seconds the next built-in picture fills the screen: metal, blue,
// felt, clouds, metal again.
void TestShownBackgrounds::shownThroughTheRotation() {
    bkc = 6;
    timerwindow* w = open();
    const QStringList order{"bk2b.bmp", "feltb.bmp", "bk4d.bmp", "bk1d.bmp", "bk2b.bmp"};
    QStringList seen, expected;
    for (const QString& file : order) {
        fake->advance(900);
        w->Timer3_Action();
        w->Timer1_Action();
        const QImage screen = shownPicture(w);
        const QColor want = expectedAt(file, screen.size());
        const QColor got = mean(screen, kPlain);
        expected << file;
        seen << (distance(got, want) <= 8 ? file : got.name());
    }
    QCOMPARE(seen, expected);
}

KESTROVA_TEST_MAIN(TestShownBackgrounds)
#include "tst_shownbackgrounds.moc"
