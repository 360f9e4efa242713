// The appearance window's form: layout, the text grid, focus, placement, opening.
#include "appearancefixture.h"

using namespace variables;
using namespace lookfx;

// Checks the appearance window that the fixture opens. It covers each named control's place, size
// and caption, and the five-row grid of swatches, size arrows and position arrows, including which
// array entry each of them edits. It also covers the tab order, the keys that must not press OK,
// where the window opens, and how opening loads the stored globals into the controls and the
// preview. Each test sets globals in variables, calls openWindow, then reads back the window's
// children or the globals. init and cleanup wrap every test and every data row in setUp and
// tearDown.
class TestTextncolorsForm : public QObject, public AppearanceFixture {
    Q_OBJECT

  private slots:
    // QtTest calls this before every data row too, so each row opens a new window on fixture
    // state.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void formLayout_data();
    void formLayout();
    void gridCrossing_data();
    void gridCrossing();
    void focusAndKeys();
    void placement_data();
    void placement();
    void openingLoadsTheStoredLook();
};

// ---- the form ---------------------------------------------------------------

void TestTextncolorsForm::formLayout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    // A row without a caption gets empty text; that text is compared only when the control turns
    // out to be a label or a button.
    const auto row = [](const char* n, QRect r, const char* t = "") {
        QTest::newRow(n) << QString::fromLatin1(n) << r << QString::fromLatin1(t);
    };
    row("Rectangle1", {334, 44, 282, 202});
    row("preview", {335, 45, 280, 200});
    row("previewtimer", {335, 80, 280, 53}, "01:15"); // before the opening moves it: see below
    row("done", {551, 411, 69, 22}, "OK");
    row("StaticText7", {28, 131, 273, 25}, "Timer Window Text Colors and Position:");
    row("StaticText9", {28, 74, 276, 20}, "Extra Message For Bottom Rotating Text:");
    row("scroll", {28, 98, 276, 22});
    row("StaticText1", {28, 20, 221, 25}, "Message For Top Of Timer Window:");
    row("EditField1", {28, 45, 278, 22});
    row("Separator1", {28, 126, 273, 4});
    row("StaticText6", {335, 23, 100, 20}, "Preview:");
    row("StaticText8", {340, 286, 276, 20}, "Timer Window Background:");
    row("StaticText11", {339, 251, 281, 37},
        "Tip: Text size of blinds may need to be made smaller on low resolution monitors when "
        "blinds are past 1,000,000.");
    row("Separator2", {340, 277, 266, 4});
    row("StaticText13", {101, 161, 39, 20}, "Color");
    row("StaticText14", {170, 161, 39, 20}, "Size");
    row("StaticText15", {249, 161, 69, 20}, "Position");
    row("PopupMenu1", {334, 311, 281, 22});
    row("PopupMenu2", {334, 345, 281, 22});
    row("cbShowBlindNumber", {28, 347, 195, 20}, "Show Blind Number");
    row("cbHideTimeRemaining", {28, 379, 195, 20}, "Hide Time Remaining Label");
}

void TestTextncolorsForm::formLayout() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    // With the timer entry at 165, the countdown sample opens at y 80, which matches the
    // previewtimer row.
    textv[1] = 165; // puts the countdown sample back on its design top
    textncolors* w = openWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("Appearance Settings"));
    // The window is fixed at 640 x 453; equal minimum and maximum sizes mean it cannot be resized.
    QCOMPARE(w->size(), QSize(640, 453));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QWidget* c = w->findChild<QWidget*>(name);
    QVERIFY(c);
    QCOMPARE(c->pos(), rect.topLeft());
    QCOMPARE(c->height(), rect.height());
    // A caption may only grow to show all of itself.
    QVERIFY(c->width() >= rect.width());
    if (auto* l = qobject_cast<QLabel*>(c)) {
        QCOMPARE(l->text(), text);
        // A label that doesn't wrap must be wide enough for its whole text; wrapped labels are
        // exempt because they break over lines.
        if (!l->wordWrap()) QVERIFY(l->sizeHint().width() <= l->width());
    } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
        QCOMPARE(b->text(), text);
        // Push buttons such as OK skip the width check; the message names the control that failed.
        QVERIFY2(b->sizeHint().width() <= b->width() || qobject_cast<QPushButton*>(b),
                 qPrintable(name));
    }
    // The tip about blinds sizes is shown disabled.
    if (name == QLatin1String("StaticText11")) QVERIFY(!c->isEnabled());
    // Within the data, only StaticText13, 14 and 15 match here: twelve characters starting with
    // StaticText1, and not the tip. These column headers must be drawn in 0, 45, 119.
    if (name.startsWith(QLatin1String("StaticText1")) && name.size() == 12 &&
        name != QLatin1String("StaticText11"))
        QCOMPARE(static_cast<QLabel*>(c)->palette().color(QPalette::WindowText),
                 QColor(0, 45, 119));
}

// The grid as the window must show it, written out: each row crosses the
// three array orders differently, so a swapped index fails here.
struct GridCase {
    const char* captionName;
    const char* caption;
    int captionTop;
    // colour, size and position are the 1-based entries of thetextcolor, textsize and textv that
    // the row's controls edit. The fields ending in Top are those controls' y positions in the
    // window.
    int colour, colourTop;
    int size, sizeArrowTop, sizeBoxTop;
    int position, positionArrowTop, positionBoxTop; // 0: no position controls
};
// This registers GridCase so that a QTest column can carry it.
Q_DECLARE_METATYPE(GridCase)

void TestTextncolorsForm::gridCrossing_data() {
    QTest::addColumn<GridCase>("g");
    // The three orders differ by row. For example, "Top Text" edits colour 4, size 1 and position
    // 4, while "Players Text" edits colour 2, size 4 and position 3. The zeros in "Bottom Text"
    // mean it has no position controls.
    const GridCase rows[] = {
        {"StaticText5", "Top Text", 185, 4, 186, 1, 186, 186, 4, 186, 186},
        {"StaticText2", "Timer Text", 217, 1, 216, 2, 216, 216, 1, 216, 216},
        {"StaticText4", "Blinds Text", 248, 3, 246, 3, 247, 246, 2, 247, 247},
        {"StaticText3", "Players Text", 277, 2, 276, 4, 276, 276, 3, 276, 278},
        {"StaticText12", "Bottom Text", 305, 5, 306, 5, 305, 306, 0, 0, 0},
    };
    for (const GridCase& g : rows)
        QTest::newRow(g.caption) << g;
}

void TestTextncolorsForm::gridCrossing() {
    // Each row's controls carry the index of the array entry they edit, and
    // a click on them edits exactly that entry.
    QFETCH(GridCase, g);
    // Every entry different, so an arrow editing its neighbour shows.
    for (size_t i = 1; i <= 5; ++i) {
        // This makes every entry distinct. Entry 1 gets size 30 and top 107; entry 5 gets size 70
        // and top 135.
        textsize[i] = qint64(20 + 10 * i);
        textv[i] = qint64(100 + 7 * i);
        thetextcolor[i] = QColor(int(i) * 30, 255 - int(i) * 30, int(i));
    }
    textncolors* w = openWindow();

    auto* caption = w->findChild<QLabel*>(QLatin1String(g.captionName));
    QVERIFY(caption);
    QCOMPARE(caption->text(), QLatin1String(g.caption));
    QCOMPARE(caption->geometry().topLeft(), QPoint(20, g.captionTop));
    QCOMPARE(w->Oval1(g.colour)->Index, qint64(g.colour));
    QCOMPARE(w->Oval1(g.colour)->geometry(), QRect(109, g.colourTop, 23, 23));
    QCOMPARE(w->LittleArrows1(g.size)->geometry(), QRect(161, g.sizeArrowTop, 13, 22));
    QCOMPARE(w->sizebox(g.size)->geometry().topLeft(), QPoint(181, g.sizeBoxTop));
    QCOMPARE(w->sizebox(g.size)->Index, qint64(g.size));
    // The box shows the stored size. For size entry 2 that is 20 + 10 * 2 = 40.
    QCOMPARE(w->sizebox(g.size)->text(), QString::number(20 + 10 * g.size));

    // These are taken before any click. Every entry except the one the row edits must still match
    // them afterwards.
    const auto sizes = textsize;
    const auto tops = textv;
    const auto colours = thetextcolor;
    // One Up adds 1 and two Downs then take away 2. Size entry 2, for example, goes 40, 41, 39, so
    // it ends 1 below where it started.
    QTest::mouseClick(w->LittleArrows1(g.size)->upButton(), Qt::LeftButton);
    for (size_t i = 1; i <= 5; ++i)
        QCOMPARE(textsize[i], sizes[i] + (int(i) == g.size ? 1 : 0));
    QCOMPARE(w->sizebox(g.size)->text(), QString::number(21 + 10 * g.size));
    QTest::mouseClick(w->LittleArrows1(g.size)->downButton(), Qt::LeftButton);
    QTest::mouseClick(w->LittleArrows1(g.size)->downButton(), Qt::LeftButton);
    for (size_t i = 1; i <= 5; ++i)
        QCOMPARE(textsize[i], sizes[i] - (int(i) == g.size ? 1 : 0));

    // The fake colour picker hands out the queued colour when the swatch click asks for one.
    fake->colourAnswers.enqueue(QColor(1, 2, 3));
    QTest::mouseClick(w->Oval1(g.colour), Qt::LeftButton);
    for (size_t i = 1; i <= 5; ++i)
        QCOMPARE(thetextcolor[i], int(i) == g.colour ? QColor(1, 2, 3) : colours[i]);

    // The bottom row has no arrows or box at index 5, and none of the clicks above may have moved
    // any top.
    if (g.position == 0) {
        QVERIFY(!w->LittleArrows2(5) && !w->posbox(5));
        QCOMPARE(textv, tops); // the bottom line's position is never touched
        return;
    }
    QCOMPARE(w->LittleArrows2(g.position)->geometry(), QRect(251, g.positionArrowTop, 13, 22));
    QCOMPARE(w->posbox(g.position)->geometry().topLeft(), QPoint(271, g.positionBoxTop));
    QCOMPARE(w->posbox(g.position)->text(), QString::number(100 + 7 * g.position));
    // Position arrows run the opposite way to size: Down adds 8 and Up takes 8. Entry 1, for
    // example, goes 107, 115, 99.
    QTest::mouseClick(w->LittleArrows2(g.position)->downButton(), Qt::LeftButton);
    for (size_t i = 1; i <= 5; ++i)
        QCOMPARE(textv[i], tops[i] + (int(i) == g.position ? 8 : 0));
    QTest::mouseClick(w->LittleArrows2(g.position)->upButton(), Qt::LeftButton);
    QTest::mouseClick(w->LittleArrows2(g.position)->upButton(), Qt::LeftButton);
    for (size_t i = 1; i <= 5; ++i)
        QCOMPARE(textv[i], tops[i] - (int(i) == g.position ? 8 : 0));
    // Entries start at 1, so no control exists for index 0.
    QVERIFY(!w->Oval1(0) && !w->LittleArrows1(0) && !w->sizebox(0) && !w->posbox(0));
}

void TestTextncolorsForm::focusAndKeys() {
    textncolors* w = openWindow();
    const QStringList expected{QStringLiteral("done"),
                               QStringLiteral("scroll"),
                               QStringLiteral("EditField1"),
                               QStringLiteral("PopupMenu1"),
                               QStringLiteral("PopupMenu2"),
                               QStringLiteral("cbShowBlindNumber"),
                               QStringLiteral("cbHideTimeRemaining")};
    QStringList order;
    // This walks the focus chain from OK until it returns to OK. It keeps only direct children of
    // the window that take Tab focus and would be visible, which is why the expected list starts
    // with done.
    QWidget* x = w->done();
    do {
        if ((x->focusPolicy() & Qt::TabFocus) && x->isVisibleTo(w) && w->isAncestorOf(x) &&
            x->parentWidget() == w)
            order << x->objectName();
        x = x->nextInFocusChain();
    } while (x != w->done());
    QCOMPARE(order, expected);

    // Neither Return nor Escape presses OK.
    QVERIFY(!w->done()->isDefault() && !w->done()->autoDefault());
    // If either key ran OK, the window would close and welcometext would become "typed".
    w->EditField1()->setText(QStringLiteral("typed"));
    for (int key : {Qt::Key_Return, Qt::Key_Escape})
        QTest::keyClick(w, Qt::Key(key));
    QVERIFY(w->isVisible());
    QVERIFY(welcometext != QLatin1String("typed"));
}

void TestTextncolorsForm::placement_data() {
    QTest::addColumn<bool>("tournament");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("menuBar");
    QTest::newRow("no tournament") << false << false << true;
    QTest::newRow("full-screen clock") << true << true << false;
    QTest::newRow("clock in a window") << true << false << true;
}

void TestTextncolorsForm::placement() {
    QFETCH(bool, tournament);
    QFETCH(bool, fullScreen);
    QFETCH(bool, menuBar);
    // On this screen, centring the 640 x 453 window gives x = (1440 - 640) / 2 = 400 and y = (900
    // - 453) / 2 = 223.5.
    fake->screen = QSize(1440, 900);
    if (tournament) {
        timerwindow* c = startClock();
        // tog switches the clock out of full screen, giving the windowed case.
        if (!fullScreen) c->tog();
        QCOMPARE(c->FullScreen(), fullScreen);
    }
    textncolors* w = openWindow();
    // The menu bar is hidden only while the clock runs full screen.
    QCOMPARE(w->MenuBarVisible(), menuBar);
    if (!tournament) QCOMPARE(w->geometry().topLeft(), QPoint(400, 223)); // 223.5 truncated
}

void TestTextncolorsForm::openingLoadsTheStoredLook() {
    welcometext = QStringLiteral("Friday Game");
    scrolltext = QStringLiteral("Good luck");
    ShowBlindNumber = true;
    HideTimeRemaining = true;
    BackgroundAnimation = 1;
    textv[1] = -16;
    for (size_t i = 1; i <= 5; ++i)
        thetextcolor[i] = QColor(int(i) * 40, 0, 0);
    textncolors* w = openWindow();
    QCOMPARE(w->EditField1()->text(), welcometext);
    QCOMPARE(w->scroll()->text(), scrolltext);
    QCOMPARE(w->previewtop()->text(), welcometext);
    QCOMPARE(w->previewbottom()->text(), scrolltext);
    QVERIFY(w->cbShowBlindNumber()->isChecked() && w->cbHideTimeRemaining()->isChecked());
    // Index 2 is the stored background; its picture is checked at the end of this test.
    QCOMPARE(w->PopupMenu1()->currentIndex(), 2);
    // BackgroundAnimation 1 selects the second row of the animation pop-up.
    QCOMPARE(w->PopupMenu2()->currentIndex(), 1);
    QCOMPARE(w->posbox(1)->text(), QStringLiteral("-16"));
    // Entry 2 is not set in this test, so its size comes from the fixture's state.
    QCOMPARE(w->sizebox(2)->text(), QStringLiteral("140"));
    for (qint64 i = 1; i <= 5; ++i)
        QCOMPARE(w->Oval1(i)->fillColor(), thetextcolor[size_t(i)]);
    // Colour entries map to samples as follows: 1 is the countdown and its caption, 2 players, 3
    // blinds, 4 the top message and 5 the bottom message.
    QCOMPARE(w->previewtimer()->textColor(), thetextcolor[1]);
    QCOMPARE(w->lblTimeRemaining()->textColor(), thetextcolor[1]);
    QCOMPARE(w->previewplayers()->textColor(), thetextcolor[2]);
    QCOMPARE(w->previewblinds()->textColor(), thetextcolor[3]);
    QCOMPARE(w->previewtop()->textColor(), thetextcolor[4]);
    QCOMPARE(w->previewbottom()->textColor(), thetextcolor[5]);
    // Once opening has finished, justopened is cleared.
    QVERIFY(!w->justopened);
    // No placeholder of the form is left anywhere.
    for (QLabel* l : w->findChildren<QLabel*>())
        QVERIFY2(l->text() != QLatin1String("Label:"), qPrintable(l->objectName()));
    // "Brushed Blue" stored: its picture is built and previewed.
    QCOMPARE(custompic.size(), QSize(640, 425));
    // The 640 x 425 picture is shown scaled down to the preview's 280 x 200.
    QCOMPARE(w->preview()->backdrop().size(), QSize(280, 200));
}

KESTROVA_TEST_MAIN(TestTextncolorsForm)
#include "tst_textncolors_form.moc"
