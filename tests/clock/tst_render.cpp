// Drawing the clock: placement, incremental frames against full renders, bounds.
#include "clockfixture.h"
#include "testenv.h"

using namespace variables;
using namespace clockfx;

class TestClockRender : public QObject, public ClockFixture {
    Q_OBJECT

  private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void renderPlacesLines();
    void renderMatchesDirectDrawing();
    void incrementalFramesMatchFullRenders();
    void renderWithoutBackground();
    void absurdSizesStayBounded();
    void resizeMovesBottomLine();
    void tournamentRunsThroughOnDefaults();
    void screenshot();
};

void TestClockRender::renderPlacesLines() {
    timerwindow* w = open();
    w->tog(); // 800 x 600
    custompic3 = solid(QSize(800, 600), Qt::black);
    thetextcolor = {QColor(),          QColor(255, 255, 255), QColor(0, 255, 0),
                    QColor(0, 0, 255), QColor(255, 255, 0),   QColor(255, 255, 254)};
    textsize = {0, 30, 50, 40, 36, 20};
    w->core().scountdowntext = QStringLiteral("HH:HH"); // letters that sit on the baseline
    w->core().sstatictext1 = QStringLiteral("HHH");
    w->core().sblindstext = QStringLiteral("HHHH");
    w->core().sblindstext2 = QStringLiteral("HH");
    w->core().salttext = QStringLiteral("HHHHH");
    w->core().sbottomtext = QStringLiteral("HHHHHH");
    welcometext = QStringLiteral("HHHHHHH");
    w->countdowntext()->move(5, 120);
    w->txtTimeRemaining()->move(5, 90);
    w->blindstext()->move(4, 264);
    w->alttext()->move(5, 420);
    w->toptext()->move(4, 11);
    w->drawthescreen();
    const QImage pic = shownPicture(w);

    // White is drawn and kept as (250, 250, 250); nearly white is left alone.
    QCOMPARE(thetextcolor[1], QColor(250, 250, 250));
    QCOMPARE(thetextcolor[5], QColor(255, 255, 254));

    // Each line's ink sits just above its baseline (top + size).
    QCOMPARE(inkRows(pic, thetextcolor[4]).second, 11 + 30 - 1);                // top message
    QCOMPARE(inkRows(pic, thetextcolor[1], 0, 110).second, 90 + 14 - 1);        // caption, 14 px
    QCOMPARE(inkRows(pic, thetextcolor[1], 111).second, 120 + 50 - 1);          // countdown
    QCOMPARE(inkRows(pic, thetextcolor[3], 0, 315).second, 264 + 40 - 1);       // blinds
    QCOMPARE(inkRows(pic, thetextcolor[3], 316).second, 264 + 2 * 40 + 10 - 1); // ante
    QCOMPARE(inkRows(pic, thetextcolor[2]).second, 420 + 36 - 1);               // players
    QCOMPARE(inkRows(pic, thetextcolor[5]).second, 516 + 20 - 1);               // bottom
    QCOMPARE(pic.pixelColor(10, 598), QColor(Qt::black));                       // nothing else

    // Centred by measured width: the ink of "HHHH" is where the rule puts it.
    const int x = clockrender::centredX(800, clockrender::measure(w->core().sblindstext, 40));
    QCOMPARE(x, int((800 - clockrender::measure(w->core().sblindstext, 40)) / 2));
    int left = -1, right = -1;
    for (int px = 0; px < 800; ++px)
        if (pic.pixelColor(px, 290).rgb() == thetextcolor[3].rgb()) {
            if (left < 0) left = px;
            right = px;
        }
    QVERIFY(left >= x && left <= x + 6);
    QVERIFY(qAbs((left - x) - (x + int(clockrender::measure(w->core().sblindstext, 40)) - right)) <=
            3);

    // The caption can be hidden; every other line stays where it was. An
    // empty blinds line takes the ante line with it.
    HideTimeRemaining = true;
    w->core().sblindstext.clear();
    w->drawthescreen();
    QCOMPARE(inkRows(shownPicture(w), thetextcolor[1], 0, 110).first, -1);
    QCOMPARE(inkRows(shownPicture(w), thetextcolor[1], 111).second, 120 + 50 - 1);
    QCOMPARE(inkRows(shownPicture(w), thetextcolor[3]).first, -1);

    // Moving a holder moves its text; its colour and size change nothing.
    w->toptext()->move(4, 19);
    w->toptext()->setFont(QFont(QStringLiteral("Arial"), 99));
    w->drawthescreen();
    QCOMPARE(inkRows(shownPicture(w), thetextcolor[4]).second, 19 + 30 - 1);
}

void TestClockRender::renderMatchesDirectDrawing() {
    // The kept sprites and the hand-blended bubble give what drawing each
    // part straight in with Qt gives.
    const QImage bg = QImage(QStringLiteral(":/res/bk2b.bmp"))
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    clockrender::Scene scene;
    scene.size = QSize(1280, 800);
    scene.background = bg;
    scene.lines = {{QStringLiteral("12:34"), QColor(250, 250, 250), 140, 229},
                   {QStringLiteral("Blinds: 1500 - 3000"), QColor(255, 200, 0), 64, 328},
                   {QStringLiteral("Hold'em Tournament"), QColor(10, 20, 30), 20, 60}};
    scene.bubble = clockrender::Bubble{100, 100, 200, 80, QColor(255, 0, 0)};
    // Qt keeps one glyph cache per font for the whole process, and its
    // antialiasing depends on the kind of picture the glyphs were first drawn
    // into; draw them once onto an opaque picture first, as the rest of a
    // test run would have, so both sides use the same glyphs.
    QImage ref = bg.copy();
    {
        QPainter q(&ref);
        for (const auto& l : scene.lines) {
            q.setFont(clockrender::font(int(l.size)));
            q.drawText(QPoint(0, 0), l.text);
        }
    }
    ref = bg.copy();
    clockrender::Renderer r;
    QImage out;
    QVERIFY(r.render(out, scene));
    QVERIFY(r.render(out, scene)); // the second time from what was kept

    QPainter p(&ref);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(QRect(100, 100, 200, 200));
    p.setOpacity(1);
    for (const auto& l : scene.lines) {
        p.setFont(clockrender::font(int(l.size)));
        p.setPen(l.colour);
        p.drawText(QPoint(clockrender::centredX(1280, clockrender::measure(l.text, int(l.size))),
                          int(l.baseline)),
                   l.text);
    }
    p.end();
    // Texts and the bubble's body match Qt's own drawing up to rounding; the
    // bubble's soft rim (blended by the clock itself) may differ a little.
    int worst = 0, worstRim = 0;
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 1280; ++x) {
            const QRgb a = out.pixel(x, y), b = ref.pixel(x, y);
            const int d = std::max(
                {qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
            const bool rim = qAbs(std::hypot(x + 0.5 - 200, y + 0.5 - 200) - 100) < 1.5;
            (rim ? worstRim : worst) = std::max(rim ? worstRim : worst, d);
        }
    if (worst > 2) {
        out.save(QStringLiteral("/tmp/split/out.png"));
        ref.save(QStringLiteral("/tmp/split/ref.png"));
    }
    QVERIFY2(worst <= 2, qPrintable(QStringLiteral("worst %1").arg(worst)));
    QVERIFY2(worstRim <= 16, qPrintable(QStringLiteral("worst on the rim %1").arg(worstRim)));
}

void TestClockRender::incrementalFramesMatchFullRenders() {
    // Each render puts back only what changed; every frame must still equal
    // a render from scratch of the same scene.
    const QImage bg = QImage(QStringLiteral(":/res/feltb.bmp"))
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage icon = QImage(QStringLiteral(":/res/settings.bmp"));
    clockrender::Renderer kept;
    QImage out;
    cBubble bubble(640, 400);
    bubble.X = 250;
    bubble.Y = 40;
    for (int frame = 0; frame < 70; ++frame) {
        clockrender::Scene scene;
        scene.size = QSize(640, 400);
        scene.background = bg;
        if (frame < 30 || frame > 50) scene.icon = &icon; // hidden for a while
        bubble.Animate();
        scene.bubble = clockrender::Bubble{bubble.X, bubble.Y, bubble.Size, bubble.Transparency,
                                           bubble.myColor};
        const QString countdown =
            QStringLiteral("14:%1").arg(59 - frame / 10, 2, 10, QLatin1Char('0'));
        scene.lines = {
            {countdown, QColor(250, 250, 250), 140, 200},
            {QStringLiteral("Blinds: 25 - 50"), QColor(255, 255, 0), 64, 120 + frame % 3}};
        if (frame % 20 < 10)
            scene.lines.push_back({QStringLiteral("Ante: 25"), QColor(0, 0, 255), 40, 300});
        if (frame == 60) scene.background = solid(QSize(640, 400), Qt::darkRed); // a new background
        if (frame == 40)
            out = solid(QSize(640, 400), Qt::black);     // a new picture, maybe at the old address
        if (frame == 45) out.setPixel(5, 5, 0xff00ff00); // written by someone else
        // Qt may rasterise a glyph the first time it is drawn a shade
        // differently from later times; keep that out of the comparison.
        QImage warm;
        clockrender::Renderer().render(warm, scene);
        QRegion changed;
        QVERIFY(kept.render(out, scene, &changed));
        if (frame > 0 && frame != 40 && frame != 45 && frame != 60 && frame != 61)
            QVERIFY(changed != QRegion(QRect(0, 0, 640, 400)));
        clockrender::Renderer fresh;
        QImage full;
        fresh.render(full, scene);
        QVERIFY2(out == full, qPrintable(QStringLiteral("frame %1").arg(frame)));
    }
    // Nothing changed: nothing to show anew, and the picture stays right.
    clockrender::Scene still;
    still.size = QSize(640, 400);
    still.background = bg;
    kept.render(out, still);
    QRegion changed;
    kept.render(out, still, &changed);
    QVERIFY(changed.isEmpty());
    QCOMPARE(out, background::stretched(bg, QSize(640, 400)));
}

void TestClockRender::renderWithoutBackground() {
    timerwindow* w = open();
    const QImage before = shownPicture(w);
    custompic3 = QImage();
    w->drawthescreen();
    QCOMPARE(shownPicture(w), before); // no repaint asked for
    w->repaint();
    QCOMPARE(shownPicture(w).size(), w->size());
    QCOMPARE(shownPicture(w).pixelColor(960, 200), QColor(Qt::black)); // blank
    QCOMPARE(thetextcolor[2], QColor(250, 250, 250));                  // render stopped before
    // A render with a background after one without: shown again.
    custompic3 = solid(QSize(100, 100), Qt::darkGreen);
    w->drawthescreen();
    QCOMPARE(shownPicture(w).pixelColor(1900, 1070), QColor(Qt::darkGreen)); // stretched
}

void TestClockRender::absurdSizesStayBounded() {
    // Sizes and places from a damaged settings file: drawn clipped, never
    // more work than the picture itself, never a crash.
    textsize = {0, std::numeric_limits<qint64>::max(), 1000000, -5, 0, 64};
    textv = {0, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), 400, 10, 0};
    welcometext = QString(5000, QLatin1Char('W'));
    timerwindow* w = open();
    w->tog();
    w->drawthescreen();
    QCOMPARE(shownPicture(w).size(), QSize(800, 600));
    QCOMPARE(w->bottomtext()->y(), 600 - 84);
    // The 64-pixel bottom line is still there.
    w->core().sbottomtext = QStringLiteral("HHHH");
    w->drawthescreen();
    QVERIFY(inkRows(shownPicture(w), thetextcolor[5]).first > 500);
}

void TestClockRender::resizeMovesBottomLine() {
    timerwindow* w = open();
    w->tog();
    w->resize(1000, 700);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(w->bottomtext()->y(), 700 - 84);
    QCOMPARE(w->bottomtext()->width(), 990);
    QCOMPARE(shownPicture(w).size(), QSize(1000, 700));
    QCOMPARE(w->countdowntext()->y(), 89);
}

void TestClockRender::tournamentRunsThroughOnDefaults() {
    // The built-in schedule with breaks after every fourth level, shortened
    // to 3-minute levels and breaks, run tick by tick to its end.
    mins = 3;
    bmins = 3;
    enablebreaks = true;
    BackgroundAnimation = 1;
    timerwindow* w = open();
    w->tog(); // a smaller picture keeps the run quick
    QPointer<timerwindow> alive(w);
    int ticks = 0, breaks = 0;
    bool wasOnBreak = false;
    while (timerwindow::isOpen() && ticks < 100000) {
        tick(w);
        if (alive && timerwindow::isOpen()) w->Timer4_Action();
        ++ticks;
        if (onbreak && !wasOnBreak) ++breaks;
        wasOnBreak = onbreak;
    }
    QCOMPARE(breaks, 6);             // after levels 4, 8, ..., 24
    QCOMPARE(ticks, (26 + 6) * 180); // every level and break, to the second
    QCOMPARE(fake->messageTexts(), QStringList{QStringLiteral("26 Blind Limit Reached")});
    QCOMPARE(fake->played.size(), 26 + 6); // 26 level changes, 6 breaks
    QVERIFY(!gameon);
    QVERIFY(Window1::current()->isVisible());
}

void TestClockRender::screenshot() {
    timerwindow* w = open();
    for (int i = 0; i < 5; ++i)
        w->Timer1_Action();
    const QString path = testenv::outputDir() + QStringLiteral("/clock-1920x1080.png");
    QVERIFY(w->grab().save(path));
    QCOMPARE(w->grab().size(), QSize(1920, 1080));
}

KESTROVA_TEST_MAIN(TestClockRender)
#include "tst_render.moc"
