// Sizes, positions, colours, messages and the preview.
#include "appearancefixture.h"
#include <QPainter>

using namespace variables;
using namespace lookfx;

// Exercises the appearance window's preview. It checks how a stored size becomes a sample size (a
// quarter of it), and how size and position arrows change one array entry and one sample. It also
// checks where sample tops land, the blinds text and caption options, and the bottom message's
// placeholder. The remaining checks cover messages drawn as plain text, samples clipped to the
// preview frame, and the colour-picker path, including cancel and windows closing while the picker
// is up. Tests set globals, open the window through the fixture, then drive handlers directly or
// through QTest input. The fixture's fake answers colour picks from colourAnswers and records each
// request in colourRequests.
class TestTextncolorsPreview : public QObject, public AppearanceFixture {
    Q_OBJECT

  private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void sampleSizes_data();
    void sampleSizes();
    void sizeArrows_data();
    void sizeArrows();
    void positionArrows();
    void previewTops_data();
    void previewTops();
    void blindsSampleAndCaption();
    void bottomMessage_data();
    void bottomMessage();
    void messagesShowAsTyped();
    void samplesStayInsideThePreview_data();
    void samplesStayInsideThePreview();
    void colours();
    void pickerOutlivedByNothing();
};

// ---- sizes, positions, preview ----------------------------------------------

void TestTextncolorsPreview::sampleSizes_data() {
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<double>("sample");
    // The sample is the stored size divided by 4: 141 gives 35.25, -5 gives -1.25, and the largest
    // qint64 gives about 2.3e18.
    QTest::newRow("141") << qint64(141) << 35.25;
    QTest::newRow("15") << qint64(15) << 3.75;
    QTest::newRow("14") << qint64(14) << 3.5;
    QTest::newRow("0 from a file") << qint64(0) << 0.0;
    QTest::newRow("negative from a file") << qint64(-5) << -1.25;
    QTest::newRow("absurd") << std::numeric_limits<qint64>::max() << 2.305843009213694e18;
}

void TestTextncolorsPreview::sampleSizes() {
    QFETCH(qint64, stored);
    QFETCH(double, sample);
    // No size, however absurd, reaches a font as something it refuses.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QFont")));
    textsize[2] = stored;
    textncolors* w = openWindow();
    QCOMPARE(w->previewtimer()->textSize(), sample);
    if (sample > 0) {
        // Points become pixels as points * dpi / 72. The result must equal the sample, capped at
        // 1000 pixels.
        const double px =
            w->previewtimer()->font().pointSizeF() * w->previewtimer()->logicalDpiY() / 72.0;
        QVERIFY2(qAbs(px - std::min(sample, 1000.0)) < 0.01, qPrintable(QString::number(px)));
    }
    // The grab only has to paint without warnings or crashes.
    w->previewtimer()->grab(); // paints without trouble
}

void TestTextncolorsPreview::sizeArrows_data() {
    QTest::addColumn<qint64>("index");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<double>("sample");
    // Down stops at 14: 15 goes to 14, 14 stays 14, and 10, already below, stays 10. Up has no cap
    // here: 140 goes to 141.
    QTest::newRow("down at 15") << qint64(4) << qint64(15) << false << qint64(14) << 3.5;
    QTest::newRow("down at 14") << qint64(4) << qint64(14) << false << qint64(14) << 3.5;
    QTest::newRow("down at 10") << qint64(1) << qint64(10) << false << qint64(10) << 2.5;
    QTest::newRow("up at 10") << qint64(1) << qint64(10) << true << qint64(11) << 2.75;
    QTest::newRow("up at 140") << qint64(2) << qint64(140) << true << qint64(141) << 35.25;
}

void TestTextncolorsPreview::sizeArrows() {
    QFETCH(qint64, index);
    QFETCH(qint64, start);
    QFETCH(bool, up);
    QFETCH(qint64, stored);
    QFETCH(double, sample);
    textsize[size_t(index)] = start;
    textncolors* w = openWindow();
    // The marker shows whether the handler rewrote the box.
    w->sizebox(index)->setText(QStringLiteral("marker"));
    textncolors::Arrows* a = w->LittleArrows1(index);
    up ? w->LittleArrows1_Up(a) : w->LittleArrows1_Down(a);
    QCOMPARE(textsize[size_t(index)], stored);
    // A refused Down does not rewrite the box.
    QCOMPARE(w->sizebox(index)->text(),
             stored == start ? QStringLiteral("marker") : QString::number(stored));
    // This is indexed by size entry: 1 top, 2 timer, 3 blinds, 4 players, 5 bottom. Slot 0 is
    // empty because entries start at 1.
    const look::Sample* samples[] = {nullptr,
                                     w->previewtop(),
                                     w->previewtimer(),
                                     w->previewblinds(),
                                     w->previewplayers(),
                                     w->previewbottom()};
    QCOMPARE(samples[index]->textSize(), sample);
    QCOMPARE(w->lblTimeRemaining()->textSize(), 10.0); // the caption keeps its own size
}

void TestTextncolorsPreview::positionArrows() {
    textv[4] = 1;
    textv[5] = 520;
    textncolors* w = openWindow();
    // Up takes 8 from the top message's entry, so 1 becomes -7.
    w->LittleArrows2_Up(w->LittleArrows2(4));
    QCOMPARE(textv[4], qint64(-7));
    QCOMPARE(w->posbox(4)->text(), QStringLiteral("-7"));
    QCOMPARE(w->previewtop()->y(), 37); // -7 / 3 + 40 = 37.67
    w->LittleArrows2_Down(w->LittleArrows2(4));
    QCOMPARE(textv[4], qint64(1));
    w->LittleArrows2_Down(w->LittleArrows2(2));
    w->LittleArrows2_Up(w->LittleArrows2(2));
    // Entry 2 comes back to its fixture value after a Down and an Up.
    QCOMPARE(textv[2], qint64(264));
    // Entry 5 has no arrows, and moving other entries leaves it unchanged.
    QCOMPARE(textv[5], qint64(520));
    QCOMPARE(w->previewbottom()->y(), 217); // the bottom sample never moves
}

void TestTextncolorsPreview::previewTops_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QList<int>>("tops"); // top, caption, timer, blinds, players
    // Tops are listed as top message, caption, timer, blinds, players. The caption always shares
    // the timer's top, and the top message sits at its entry / 3 + 40. For example, -200 / 3 + 40
    // = -26.67, which gives -26, and -100 gives 6.
    QTest::newRow("defaults") << 0 << qint64(0) << QList<int>{40, 54, 54, 98, 149};
    QTest::newRow("top at -200") << 4 << qint64(-200) << QList<int>{-26, 54, 54, 98, 149};
    QTest::newRow("top at -100") << 4 << qint64(-100) << QList<int>{6, 54, 54, 98, 149};
    QTest::newRow("timer at 0") << 1 << qint64(0) << QList<int>{40, 25, 25, 98, 149};
    // Even the largest qint64 gives a finite top, 1073741823, for the blinds sample alone.
    QTest::newRow("blinds far below")
        << 2 << std::numeric_limits<qint64>::max() << QList<int>{40, 54, 54, 1073741823, 149};
}

void TestTextncolorsPreview::previewTops() {
    QFETCH(int, entry);
    QFETCH(qint64, value);
    QFETCH(QList<int>, tops);
    // Entry 0 stands for the defaults, leaving every entry as the fixture set it.
    if (entry) textv[size_t(entry)] = value;
    textncolors* w = openWindow();
    const QList<int> got{w->previewtop()->y(), w->lblTimeRemaining()->y(), w->previewtimer()->y(),
                         w->previewblinds()->y(), w->previewplayers()->y()};
    QCOMPARE(got, tops);
}

void TestTextncolorsPreview::blindsSampleAndCaption() {
    textncolors* w = openWindow();
    QCOMPARE(w->previewblinds()->text(), QStringLiteral("Blinds: 100 - 200\nAnte: 10"));
    QVERIFY(w->lblTimeRemaining()->isVisibleTo(w));
    // Showing the blind number adds "(1)" to the sample straight away.
    w->cbShowBlindNumber()->click();
    QCOMPARE(w->previewblinds()->text(), QStringLiteral("Blinds (1): 100 - 200\nAnte: 10"));
    w->cbHideTimeRemaining()->click();
    QVERIFY(!w->lblTimeRemaining()->isVisibleTo(w));
    w->cbHideTimeRemaining()->click();
    QVERIFY(w->lblTimeRemaining()->isVisibleTo(w));
    QCOMPARE(w->lblTimeRemaining()->y(), w->previewtimer()->y());
    // The caption's whole line shows, its lower half not cut off.
    QVERIFY(w->lblTimeRemaining()->height() >= w->lblTimeRemaining()->fontMetrics().height());
    QVERIFY(!ShowBlindNumber && !HideTimeRemaining); // stored only by OK
    w->done_Action();
    // After OK, the number is shown and the caption is kept, because it was hidden and then shown
    // again.
    QVERIFY(ShowBlindNumber && !HideTimeRemaining);
}

void TestTextncolorsPreview::bottomMessage_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("kept");
    const QString elapsed = QStringLiteral("Elapsed Time: 1:13:45");
    // An empty message previews the elapsed-time placeholder but stores nothing. Text typed to
    // match the placeholder exactly is stored as empty, while the same words in lower case are
    // kept as a message.
    QTest::newRow("empty") << QString() << QString() << elapsed << QString();
    QTest::newRow("typed as the placeholder") << QString() << elapsed << elapsed << QString();
    QTest::newRow("other case is a message")
        << QString() << QStringLiteral("elapsed time: 1:13:45")
        << QStringLiteral("elapsed time: 1:13:45") << QStringLiteral("elapsed time: 1:13:45");
    QTest::newRow("message") << QStringLiteral("Deal") << QStringLiteral("Deal")
                             << QStringLiteral("Deal") << QStringLiteral("Deal");
    QTest::newRow("cleared") << QStringLiteral("Deal") << QString() << elapsed << QString();
}

void TestTextncolorsPreview::bottomMessage() {
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, sample);
    QFETCH(QString, kept);
    scrolltext = stored;
    textncolors* w = openWindow();
    QCOMPARE(w->scroll()->text(), stored);
    w->scroll()->setText(typed);
    QCOMPARE(w->previewbottom()->text(), sample);
    w->EditField1()->clear(); // the top sample has no placeholder
    QCOMPARE(w->previewtop()->text(), QString());
    w->done_Action();
    QCOMPARE(scrolltext, kept);
    // The top field was cleared above, so OK stores an empty welcome text.
    QCOMPARE(welcometext, QString());
}

namespace {
// Pixels of a picture that are mostly red.
int reddish(const QImage& img) {
    // This counts pixels whose red is above 150 while green and blue are below 90.
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90) ++n;
        }
    return n;
}
} // namespace

void TestTextncolorsPreview::messagesShowAsTyped() {
    // The clock draws a message as typed, tags and all; so does the preview.
    const QString typed = QStringLiteral("<b>Final</b> &amp; <font color=red>x</font>");
    // Both messages are drawn in black, so any red pixel could only come from the markup's font
    // tag.
    thetextcolor[4] = QColor(0, 0, 0);
    thetextcolor[5] = QColor(0, 0, 0);
    textncolors* w = openWindow();
    w->show();
    w->EditField1()->clear();
    // The top message is typed key by key; the bottom one is set directly.
    QTest::keyClicks(w->EditField1(), typed);
    w->scroll()->setText(typed);
    for (look::Sample* s : {w->previewtop(), w->previewbottom()}) {
        QCOMPARE(s->text(), typed);
        s->setWordWrap(false); // the whole line, to measure it
        // Drawn as rich text the line would shrink to "Final & x", partly red.
        QVERIFY2(s->sizeHint().width() >= s->fontMetrics().horizontalAdvance(typed),
                 qPrintable(s->objectName()));
        // No red may be drawn, because the tags show as plain characters.
        QCOMPARE(reddish(s->grab().toImage()), 0);
    }
}

void TestTextncolorsPreview::samplesStayInsideThePreview_data() {
    QTest::addColumn<int>("entry"); // textv: 1 timer, 3 players
    QTest::addColumn<qint64>("position");
    QTest::addColumn<bool>("showsInside");
    // The timer at 0 is only partly above the frame, so some of it still shows inside. Players at
    // 0, 737 and 897 lie wholly outside the frame, while 680 crosses its lower edge.
    QTest::newRow("timer at 0: above the frame, beside the caption") << 1 << qint64(0) << true;
    QTest::newRow("players at 0: above the frame") << 3 << qint64(0) << false;
    QTest::newRow("players at 737: over the tip") << 3 << qint64(737) << false;
    QTest::newRow("players at 897: over the background pop-up") << 3 << qint64(897) << false;
    QTest::newRow("players at 680: across the lower edge") << 3 << qint64(680) << true;
}

void TestTextncolorsPreview::samplesStayInsideThePreview() {
    QFETCH(int, entry);
    QFETCH(qint64, position);
    QFETCH(bool, showsInside);
    textv[size_t(entry)] = position;
    // Entries 1 and 2 are the timer's and the players' colours; red makes their pixels countable
    // with reddish.
    thetextcolor[1] = QColor(255, 0, 0);
    thetextcolor[2] = QColor(255, 0, 0);
    textncolors* w = openWindow();
    w->show();
    look::Sample* s = entry == 1 ? w->previewtimer() : w->previewplayers();
    QVERIFY(s->isVisibleTo(w));
    // The preview's frame, in the window: 282 x 202 at 334, 44.
    const QRect frame(334, 44, 282, 202);
    QCOMPARE(w->findChild<QWidget*>(QStringLiteral("Rectangle1"))->geometry(), frame);
    if (entry == 1) w->lblTimeRemaining()->hide(); // the timer's sample alone
    // These are two grabs of the whole window, with and without the sample, compared pixel by
    // pixel.
    const QImage with = w->grab().toImage();
    s->hide();
    const QImage without = w->grab().toImage();
    s->show();
    // Outside the frame the window looks as it would without the sample.
    QImage outsideWith = with, outsideWithout = without;
    // Blacking out the frame in both pictures leaves only what lies outside it to compare.
    for (QImage* img : {&outsideWith, &outsideWithout}) {
        QPainter p(img);
        p.fillRect(frame, Qt::black);
    }
    QCOMPARE(outsideWith, outsideWithout);
    // Inside it, the part of the sample that lies there still shows.
    const QRect inside = frame.adjusted(1, 1, -1, -1);
    QCOMPARE(with.copy(inside) != without.copy(inside), showsInside);
    QCOMPARE(reddish(with.copy(inside)) > reddish(without.copy(inside)), showsInside);
}

// ---- colours ----------------------------------------------------------------

void TestTextncolorsPreview::colours() {
    thetextcolor[4] = QColor(10, 20, 30);
    thetextcolor[1] = QColor(40, 50, 60);
    textncolors* w = openWindow();
    // "Top Text" swatch: entry 4, its sample only.
    fake->colourAnswers.enqueue(QColor(255, 0, 0));
    // This calls the release handler directly; the point given is inside the swatch.
    w->Oval1_MouseUp(w->Oval1(4), 3, 3);
    QCOMPARE(fake->colourRequests.size(), 1);
    // The picker is offered the entry's current colour and this title.
    QCOMPARE(fake->colourRequests[0].first, QColor(10, 20, 30));
    QCOMPARE(fake->colourRequests[0].second, QStringLiteral("Choose a color"));
    QCOMPARE(thetextcolor[4], QColor(255, 0, 0));
    QCOMPARE(w->Oval1(4)->fillColor(), QColor(255, 0, 0));
    QCOMPARE(w->previewtop()->textColor(), QColor(255, 0, 0));
    // "Timer Text": the countdown and its caption.
    fake->colourAnswers.enqueue(QColor(0, 255, 0));
    w->Oval1_MouseUp(w->Oval1(1), 0, 0);
    QCOMPARE(w->previewtimer()->textColor(), QColor(0, 255, 0));
    QCOMPARE(w->lblTimeRemaining()->textColor(), QColor(0, 255, 0));
    // Cancel stores the swatch's colour again.
    thetextcolor[2] = QColor(1, 1, 1); // changed behind the window's back
    // No answer is queued here. The swatch still shows the white it opened with, even though entry
    // 2 was changed afterwards, and the entry must end white.
    w->Oval1_MouseUp(w->Oval1(2), 0, 0);
    QCOMPARE(thetextcolor[2], QColor(255, 255, 255));
    QCOMPARE(w->Oval1(2)->fillColor(), QColor(255, 255, 255));
    // The release reaches the swatch wherever the pointer is.
    fake->colourAnswers.enqueue(QColor(0, 0, 255));
    // The press is inside the swatch, but the release falls outside it.
    QTest::mousePress(w->Oval1(5), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(w->Oval1(5), Qt::LeftButton, {}, QPoint(200, -50));
    QCOMPARE(thetextcolor[5], QColor(0, 0, 255));
    QVERIFY(!windows::clockOpen());
}

void TestTextncolorsPreview::pickerOutlivedByNothing() {
    // The clock, and the window itself, may close while the picker is up.
    timerwindow* c = startClock();
    textncolors* w = openWindow();
    // The callback runs while the picker is up. It ends the game, closes the clock and flushes
    // deferred deletes, so the clock is destroyed before the pick returns.
    fake->onPickColor = [&] {
        gameon = false;
        c->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    fake->colourAnswers.enqueue(QColor(9, 9, 9));
    w->Oval1_MouseUp(w->Oval1(3), 0, 0);
    // The pick still stores its colour even though the clock is gone.
    QCOMPARE(thetextcolor[3], QColor(9, 9, 9));
    QVERIFY(!windows::clockOpen());

    fake->onPickColor = [&] {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // This pointer turns null once the window is deleted, which shows the close really destroyed
    // it.
    const QPointer<textncolors> alive(w);
    fake->colourAnswers.enqueue(QColor(8, 8, 8));
    // The swatch is fetched before the call, because the window may be deleted during it.
    textncolors::Oval* swatch = w->Oval1(3);
    w->Oval1_MouseUp(swatch, 0, 0);
    QVERIFY(alive.isNull());
}

KESTROVA_TEST_MAIN(TestTextncolorsPreview)
#include "tst_textncolors_preview.moc"
