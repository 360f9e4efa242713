// What the clock's renderer keeps between frames and how much of a text it
// lays out: a running clock must not grow with every second it shows, nor
// spend longer on a line than the screen can show of it.
#include "clock/background.h"
#include "clock/clockrender.h"
#include "clock/timerwindow.h"
#include "clockfixture.h"
#include "fakeplatform.h"
#include "setup/Window1.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include <QLabel>
#include <memory>

using namespace clockfx;

using namespace variables;

namespace {

QImage felt() {
    return QImage(QStringLiteral(":/res/feltb.bmp"))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// "mm:ss" for a number of seconds.
QString clockText(int seconds) {
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

class TestRenderMemory : public QObject {
    Q_OBJECT

  private slots:
    void keepsOnlyTheLastFramesLines();
    void backgroundIsSharedNotCopied_data();
    void backgroundIsSharedNotCopied();
    void visiblePartOfLongTexts_data();
    void visiblePartOfLongTexts();
    void hugeMessagesOnTheClock();
};

// Ten minutes of a clock whose countdown and elapsed time change every
// second: what is kept stays what one frame draws, and every frame is still
// the whole scene.
void TestRenderMemory::keepsOnlyTheLastFramesLines() {
    const QSize size(1280, 720);
    const QImage bg = felt();
    clockrender::Renderer kept;
    QImage out;
    qint64 first = 0, most = 0;
    for (int second = 0; second < 600; ++second) {
        clockrender::Scene scene;
        scene.size = size;
        scene.background = bg;
        scene.lines = {{clockText(3599 - second), QColor(250, 250, 250), 140, 229},
                       {QStringLiteral("Hold'em Tournament"), QColor(255, 255, 0), 64, 70},
                       {QStringLiteral("Elapsed Time: 0:") + clockText(second),
                        QColor(250, 250, 250), 64, 700}};
        QVERIFY(kept.render(out, scene));
        if (second == 0) first = kept.keptLineBytes();
        most = std::max(most, kept.keptLineBytes());
        if (second % 200 == 199) {
            clockrender::Renderer fresh;
            QImage full;
            fresh.render(full, scene);
            QVERIFY2(out == full, qPrintable(QStringLiteral("second %1").arg(second)));
        }
    }
    QVERIFY(first > 0);
    // The digits' widths differ a little from second to second; a picture of
    // each second's line would be hundreds of times as much.
    QVERIFY2(most < first * 3 / 2, qPrintable(QStringLiteral("%1 -> %2").arg(first).arg(most)));

    // A line no longer drawn is no longer kept.
    clockrender::Scene still;
    still.size = size;
    still.background = bg;
    still.lines = {{QStringLiteral("Hold'em Tournament"), QColor(255, 255, 0), 64, 70}};
    kept.render(out, still);
    const qint64 oneLine = kept.keptLineBytes();
    QVERIFY(oneLine > 0 && oneLine < first);
    kept.render(out, still);
    QCOMPARE(kept.keptLineBytes(), oneLine);
}

void TestRenderMemory::backgroundIsSharedNotCopied_data() {
    QTest::addColumn<QImage>("background");
    QTest::addColumn<bool>("shared");
    QTest::newRow("opaque, the picture's size") << solid(QSize(640, 400), Qt::darkGreen) << true;
    QTest::newRow("a picture file's, opaque")
        << felt().scaled(640, 400, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) << true;
    QTest::newRow("translucent") << solid(QSize(640, 400), QColor(0, 0, 255, 128)) << false;
    QTest::newRow("another size") << solid(QSize(320, 200), Qt::darkGreen) << false;
    QTest::newRow("24-bit")
        << solid(QSize(640, 400), Qt::darkGreen).convertToFormat(QImage::Format_RGB888) << false;
}

// The renderer needs the background at the picture's size; one that already
// is that (as the clock's stretched background is) is the same pixels, not
// a second full-screen copy. Whichever it is, the picture is the background
// over black.
void TestRenderMemory::backgroundIsSharedNotCopied() {
    QFETCH(QImage, background);
    QFETCH(bool, shared);
    clockrender::Scene scene;
    scene.size = QSize(640, 400);
    scene.background = background;
    clockrender::Renderer r;
    QImage out;
    QVERIFY(r.render(out, scene));
    QCOMPARE(r.keptBackground().constBits() == background.constBits(), shared);
    QCOMPARE(out, background::stretched(background, scene.size));
    QVERIFY(background::opaque(out));
    // A copy at the picture's own size is shared by the same rule.
    const QImage copy = background::copyOf(&background);
    const bool reusable = background.format() == QImage::Format_ARGB32_Premultiplied &&
                          background::opaque(background);
    QCOMPARE(copy.constBits() == background.constBits(), reusable);
    QVERIFY(background::opaque(copy));
}

void TestRenderMemory::visiblePartOfLongTexts_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("whole");
    QTest::newRow("a message") << 40 << 64 << 1920 << true;
    QTest::newRow("wider than the screen, kept whole") << 500 << 64 << 1920 << true;
    QTest::newRow("16 MB at 64 px") << 16 * 1024 * 1024 << 64 << 1920 << false;
    QTest::newRow("1 MB at 14 px") << 1024 * 1024 << 14 << 1920 << false;
    QTest::newRow("1 MB at 1 px") << 1024 * 1024 << 1 << 1920 << false;
    QTest::newRow("1 MB at 4000 px") << 1024 * 1024 << 4000 << 800 << false;
}

// No more than a few screen widths of characters reach the measuring and
// drawing, and a text cut is cut around its middle, as its centred line
// shows it.
void TestRenderMemory::visiblePartOfLongTexts() {
    QFETCH(int, length);
    QFETCH(int, pixelSize);
    QFETCH(int, width);
    QFETCH(bool, whole);
    // Left half "L", right half "R", so the cut shows where it was taken.
    QString text(length, QLatin1Char('L'));
    text.fill(QLatin1Char('R'), length);
    text.replace(0, length / 2, QString(length / 2, QLatin1Char('L')));
    const QString part = clockrender::visiblePart(text, pixelSize, width);
    // Enough characters to cover the width twice even at an eighth of the
    // size each, and not many more.
    const qsizetype cover = 2 * qsizetype(std::ceil(width * 8.0 / pixelSize));
    if (whole) {
        QCOMPARE(part, text);
        return;
    }
    QVERIFY(part.size() >= cover);
    QVERIFY(part.size() <= cover + 64);
    QCOMPARE(part.count(QLatin1Char('L')), part.size() / 2);
    QVERIFY(text.contains(part));
    QCOMPARE(clockrender::visiblePart(part, pixelSize, width), part); // fits now
}

// The clock with a 16 MB top message and bottom line: drawn, centred, and
// with only a bounded part of each laid out. Also no pair of surrogates is
// cut in two.
void TestRenderMemory::hugeMessagesOnTheClock() {
    const QString pair = QString::fromUcs4(U"\U0001F0A1"); // a playing card, two UTF-16 units
    QString huge;
    huge.reserve(16 * 1024 * 1024 + 2);
    huge += QLatin1Char('x');
    while (huge.size() < 16 * 1024 * 1024)
        huge += pair;
    for (int w : {1920, 1921, 1922, 800})
        for (int px : {64, 63, 14}) {
            const QString part = clockrender::visiblePart(huge, px, w);
            QVERIFY(!part.front().isLowSurrogate());
            QVERIFY(!part.back().isHighSurrogate());
        }

    resetToStartValues();
    custompic = custompic3 = QImage();
    platform::FakeGuard guard;
    defaults::setBuiltin(nullptr);
    const QString words = QStringLiteral("Welcome to the Friday tournament, good luck! ");
    QString message;
    while (message.size() < 16 * 1024 * 1024)
        message += words;
    welcometext = message;
    gameon = true;
    timerwindow* w = timerwindow::reach();
    w->core().sbottomtext = message;
    w->drawthescreen();
    // The picture the renderer makes of the same scene with only the parts
    // it lays out is the same picture.
    clockrender::Scene scene;
    scene.size = w->size();
    scene.background = custompic3;
    scene.lines = {{message, thetextcolor[4], textsize[1], w->toptext()->y() + textsize[1]}};
    clockrender::Scene cut = scene;
    cut.lines[0].text = clockrender::visiblePart(message, int(textsize[1]), w->width());
    QVERIFY(cut.lines[0].text.size() < 2000);
    QImage a, b;
    clockrender::Renderer().render(a, scene);
    clockrender::Renderer().render(b, cut);
    QCOMPARE(a, b);
    QVERIFY(a != background::stretched(custompic3, scene.size)); // the text is there

    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (Window1* s = Window1::current()) s->hide();
    welcometext.clear();
}

KESTROVA_TEST_MAIN(TestRenderMemory)
#include "tst_rendermemory.moc"
