// Backgrounds, OK, and what reaches the running clock.
#include "appearancefixture.h"
#include "watchdog.h"

using namespace variables;
using namespace lookfx;

// Each private slot is run by Qt Test; a test sets the shared globals (bkc, picabs, custompic,
// BackgroundAnimation) before openWindow() and then checks what the window and OK leave in them.
// Slots ending in _data feed rows to the slot of the same name.
class TestTextncolorsBackground : public QObject, public AppearanceFixture {
    Q_OBJECT

  private slots:
    // Qt Test calls init() and cleanup() around every test function and every data row, so no row
    // sees the window, fake dialogs or globals left by the one before.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void backgroundRows();
    void customPicture_data();
    void customPicture();
    void openingWithCustomStored_data();
    void openingWithCustomStored();
    void outOfRangeCodes_data();
    void outOfRangeCodes();
    void okWithoutTournament();
    void longMessagesStoredWhole();
    void closeBoxKeepsOnlyWhatWasStored();
    void okDuringTournament_data();
    void okDuringTournament();
    void clockFollowsEveryChange();
    void screenshot();
};

// ---- backgrounds ----------------------------------------------------------

void TestTextncolorsBackground::backgroundRows() {
    // "Rotate Through Backgrounds" stored before any picture was built.
    bkc = 6;
    // With row 6 stored and nothing built yet, the window shows row 6 but has no picture to
    // preview, so the backdrop and custompic both stay null.
    textncolors* w = openWindow();
    QCOMPARE(w->PopupMenu1()->currentIndex(), 6);
    QVERIFY(w->preview()->backdrop().isNull());
    QVERIFY(custompic.isNull());
    QVERIFY(builtin::_x_bk4d());
    // The copy is taken before the loop because building rows 1 to 3 afterwards may change what
    // the returned pointer shows.
    const QImage fiery = *builtin::_x_bk4d(); // the cache keeps one background only
    // Each built-in row from 1 to 4 rebuilds custompic at 640 x 425 and a 280 x 200 preview,
    // custompic2, which the preview shows.
    for (int row = 1; row <= 4; ++row) {
        w->PopupMenu1()->setCurrentIndex(row);
        QCOMPARE(custompic.size(), QSize(640, 425));
        QCOMPARE(custompic2.size(), QSize(280, 200));
        QCOMPARE(w->preview()->backdrop(), custompic2);
    }
    // Row 4 is built last, so custompic holds that background, which is compared unscaled at (5,
    // 5).
    QCOMPARE(custompic.pixelColor(5, 5), fiery.pixelColor(5, 5)); // drawn at its own size
    const QImage last = custompic;
    // Row 6 builds nothing: it previews whatever picture was built last, and the picture is
    // compared to show it was not rebuilt.
    w->PopupMenu1()->setCurrentIndex(6);
    QCOMPARE(custompic, last);
    QCOMPARE(w->preview()->backdrop(), look::previewPicture(last));
    // "None" clears only the preview; custompic survives, so going back to row 6 previews the same
    // picture again.
    w->PopupMenu1()->setCurrentIndex(0);
    QVERIFY(w->preview()->backdrop().isNull());
    QCOMPARE(custompic, last);
    w->PopupMenu1()->setCurrentIndex(6);
    QCOMPARE(w->preview()->backdrop(), look::previewPicture(last));
    QCOMPARE(bkc, qint64(6)); // stored only by OK
    // Row 5 was never chosen here, so no file dialog was asked for.
    QVERIFY(fake->openFilters.isEmpty());
}

// The answer column is what the fake open dialog returns, and taken says whether the window
// accepts it as the new custom picture.
void TestTextncolorsBackground::customPicture_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("taken");
    QTest::newRow("1920 x 1080 JPEG")
        << pictureFile(QStringLiteral("wide.jpg"), {1920, 1080}, QColor(200, 30, 30), "JPG")
        << true;
    QTest::newRow("WebP") << pictureFile(QStringLiteral("a.webp"), {64, 48}, Qt::blue, "WEBP")
                          << true;
    QTest::newRow("TIFF") << pictureFile(QStringLiteral("a.tif"), {64, 48}, Qt::blue, "TIFF")
                          << true;
    // An empty answer stands for a dialog that was cancelled.
    QTest::newRow("cancelled") << QString() << false;
    // A text file with a .jpg name checks that the file's content decides, not its extension.
    QTest::newRow("no picture") << textFile(QStringLiteral("notes.jpg")) << false;
    QTest::newRow("a folder") << testenv::freshDir(QStringLiteral("afolder")) << false;
    // Made by the case itself.
    QTest::newRow("a FIFO") << QStringLiteral("fifo") << false;
}

void TestTextncolorsBackground::customPicture() {
    QFETCH(QString, answer);
    QFETCH(bool, taken);
    // The FIFO is made while the case runs, in a fresh folder and under a .png name, so only its
    // content rules it out.
    if (answer == QLatin1String("fifo"))
        answer = testenv::bareFifo(testenv::freshDir(QStringLiteral("fifo")) +
                                   QStringLiteral("/pipe.png"));
    if (taken) QVERIFY2(!answer.isEmpty(), "fixture picture not written");
    // An earlier choice and row 3 are stored so that a refused answer can be seen to leave picabs
    // and custompic exactly as they were.
    picabs = QStringLiteral("/earlier/choice.png");
    bkc = 3;
    textncolors* w = openWindow();
    const QImage before = custompic;
    // The answer is queued first because choosing row 5 opens the dialog, which takes the next
    // queued answer.
    fake->openAnswers.enqueue(answer);
    {
        const testenv::Watchdog dog("a choice of a custom picture");
        // Choosing row 5 may read the file, and reading a FIFO would block, so this call is
        // guarded by the watchdog.
        w->PopupMenu1()->setCurrentIndex(5);
    }
    QCOMPARE(fake->openFilters.size(), 1);
    QVERIFY(fake->openFilters[0].pattern.isEmpty()); // any file may be chosen
    if (taken) {
        // An accepted file keeps its full size in custompic, e.g. 1920 x 1080 for the JPEG, while
        // the preview is always 280 x 200.
        const QImage pic(answer);
        QCOMPARE(picabs, answer);
        QCOMPARE(custompic.size(), pic.size());
        QCOMPARE(w->PopupMenu1()->currentIndex(), 5);
        QCOMPARE(w->preview()->backdrop().size(), QSize(280, 200));
    } else {
        // A refused answer sends the pop-up back to row 0, "None", and empties the preview.
        QCOMPARE(picabs, QStringLiteral("/earlier/choice.png"));
        QCOMPARE(custompic, before);
        QCOMPARE(w->PopupMenu1()->currentIndex(), 0);
        QVERIFY(w->preview()->backdrop().isNull());
    }
}

void TestTextncolorsBackground::openingWithCustomStored_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("hadPicture");
    QTest::addColumn<int>("row");
    QTest::addColumn<QSize>("picture"); // what custompic holds then
    const QString wide =
        pictureFile(QStringLiteral("stored.png"), {1920, 1080}, QColor(20, 90, 20), "PNG");
    const QString gone = testenv::freshDir(QStringLiteral("gone")) + QStringLiteral("/x.png");
    const QString junk = textFile(QStringLiteral("junk.png"));
    QTest::newRow("readable") << wide << false << 5 << QSize(1920, 1080);
    // A stored path that is gone keeps row 5 only when a picture was already built: the 33 x 22
    // one stays. With none built, the window falls back to row 0.
    QTest::newRow("gone, a picture built") << gone << true << 5 << QSize(33, 22);
    QTest::newRow("gone, none built") << gone << false << 0 << QSize(0, 0);
    QTest::newRow("folder gone, none built")
        << QStringLiteral("/no/such/folder/x.png") << false << 0 << QSize(0, 0);
    QTest::newRow("no picture, none built") << junk << false << 0 << QSize(0, 0);
    QTest::newRow("no picture, one built") << junk << true << 5 << QSize(33, 22);
    // An empty path with a picture built opens on row 1, Brushed Metal, and builds it, so the 33 x
    // 22 picture becomes 640 x 425.
    QTest::newRow("empty path") << QString() << true << 1 << QSize(640, 425);
}

void TestTextncolorsBackground::openingWithCustomStored() {
    QFETCH(QString, path);
    QFETCH(bool, hadPicture);
    QFETCH(int, row);
    QFETCH(QSize, picture);
    bkc = 5;
    picabs = path;
    // A 33 x 22 yellow picture stands for one built before the window opens.
    if (hadPicture) custompic = solid({33, 22}, Qt::yellow);
    textncolors* w = openWindow();
    QVERIFY(fake->openFilters.isEmpty()); // the opening never asks for a file
    QCOMPARE(w->PopupMenu1()->currentIndex(), row);
    QCOMPARE(custompic.size(), picture);
    // The preview is empty only when the window has fallen back to row 0.
    QCOMPARE(w->preview()->backdrop().isNull(), row == 0);
    QCOMPARE(picabs, path);
    // OK stores the row the window shows, so a stored 5 whose picture cannot be shown is written
    // back as 0.
    w->done_Action();
    QCOMPARE(bkc, qint64(row));
}

void TestTextncolorsBackground::outOfRangeCodes_data() {
    QTest::addColumn<qint64>("background");
    QTest::addColumn<qint64>("animation");
    QTest::newRow("background 7") << qint64(7) << qint64(0);
    QTest::newRow("background -1") << qint64(-1) << qint64(1);
    QTest::newRow("animation 2") << qint64(1) << qint64(2);
    QTest::newRow("animation -3") << qint64(1) << qint64(-3);
    QTest::newRow("both huge") << std::numeric_limits<qint64>::max()
                               << std::numeric_limits<qint64>::min();
}

void TestTextncolorsBackground::outOfRangeCodes() {
    QFETCH(qint64, background);
    QFETCH(qint64, animation);
    bkc = background;
    BackgroundAnimation = animation;
    textncolors* w = openWindow();
    // The range is tested before the int() cast, so the cast only ever sees 0 to 6. Any value
    // outside it, such as -1, 7 or the qint64 maximum, expects row 0; animation likewise allows
    // only 0 and 1.
    const int bRow = background >= 0 && background <= 6 ? int(background) : 0;
    const int aRow = animation >= 0 && animation <= 1 ? int(animation) : 0;
    QCOMPARE(w->PopupMenu1()->currentIndex(), bRow);
    QCOMPARE(w->PopupMenu2()->currentIndex(), aRow);
    // OK writes the corrected rows back, replacing the out-of-range codes.
    w->done_Action();
    QCOMPARE(bkc, qint64(bRow));
    QCOMPARE(BackgroundAnimation, qint64(aRow));
}

// ---- OK and the running clock -----------------------------------------------

void TestTextncolorsBackground::okWithoutTournament() {
    textncolors* w = openWindow();
    w->EditField1()->setText(QStringLiteral("Top"));
    w->scroll()->setText(QStringLiteral("Bottom"));
    w->PopupMenu1()->setCurrentIndex(3);
    w->PopupMenu2()->setCurrentIndex(1);
    w->cbShowBlindNumber()->click();
    w->cbHideTimeRemaining()->click();
    QTest::mouseClick(w->done(), Qt::LeftButton);
    QCOMPARE(welcometext, QStringLiteral("Top"));
    QCOMPARE(scrolltext, QStringLiteral("Bottom"));
    QCOMPARE(bkc, qint64(3));
    QCOMPARE(BackgroundAnimation, qint64(1));
    QVERIFY(ShowBlindNumber && HideTimeRemaining);
    // No clock is running, so OK builds no clock picture and opens no clock.
    QVERIFY(custompic3.isNull());
    QVERIFY(!windows::clockOpen());
    // The window is deleted later. Posting the DeferredDelete events finishes that deletion before
    // isOpen() is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!textncolors::isOpen());
}

void TestTextncolorsBackground::longMessagesStoredWhole() {
    // Neither message has a length limit: a line edit's own 32,767 would
    // cut a longer one without a word.
    const QString top = QString(40000, QLatin1Char('t')) + QStringLiteral("end");
    const QString bottom = QString(40000, QLatin1Char('b')) + QStringLiteral("end");
    textncolors* w = openWindow();
    w->EditField1()->setText(top);
    w->scroll()->setText(bottom);
    // OK is called directly; the stored texts must match whole, including the "end" after 40,000
    // characters.
    w->done_Action();
    QCOMPARE(welcometext, top);
    QCOMPARE(scrolltext, bottom);
}

void TestTextncolorsBackground::closeBoxKeepsOnlyWhatWasStored() {
    textncolors* w = openWindow();
    w->EditField1()->setText(QStringLiteral("Top"));
    w->PopupMenu1()->setCurrentIndex(4);
    w->cbShowBlindNumber()->click();
    // Raising text size 3 changes it only inside the window until OK.
    w->LittleArrows1_Up(w->LittleArrows1(3));
    w->close();
    // Closing the window stores nothing, so every global keeps the value it had before the window
    // opened.
    QCOMPARE(welcometext, QStringLiteral("Hold'em Tournament"));
    QCOMPARE(bkc, qint64(2));
    QVERIFY(!ShowBlindNumber);
    QCOMPARE(textsize[3], qint64(65));
    QCOMPARE(custompic.size(), QSize(640, 425)); // the pop-up's picture stays built
}

void TestTextncolorsBackground::okDuringTournament_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expect"); // grey, metal, felt, kept, picture
    QTest::addColumn<bool>("repaint");
    const QString wide =
        pictureFile(QStringLiteral("ok.jpg"), {1920, 1080}, QColor(200, 30, 30), "JPG");
    const QString gone = testenv::freshDir(QStringLiteral("okgone")) + QStringLiteral("/x.png");
    QTest::newRow("0 none") << 0 << QString() << "grey" << true;
    QTest::newRow("1 brushed metal") << 1 << QString() << "metal" << true;
    QTest::newRow("3 felt") << 3 << QString() << "felt" << true;
    QTest::newRow("5 picture") << 5 << wide << "picture" << true;
    // A vanished file leaves the clock's own picture in place and repaints. An unreadable file or
    // no path falls back to Brushed Metal without repainting at once.
    QTest::newRow("5 file gone") << 5 << gone << "kept" << true;
    QTest::newRow("5 no picture") << 5 << textFile(QStringLiteral("ok.png")) << "metal" << false;
    QTest::newRow("5 no path") << 5 << QString() << "metal" << false;
    QTest::newRow("6 rotate") << 6 << QString() << "kept" << true;
}

void TestTextncolorsBackground::okDuringTournament() {
    QFETCH(int, row);
    QFETCH(QString, path);
    QFETCH(QString, expect);
    QFETCH(bool, repaint);
    // The screen size fixes the clock's size, which custompic3 must match after OK: 1600 x 900.
    fake->screen = QSize(1600, 900);
    timerwindow* c = startClock();
    textncolors* w = openWindow();
    // What the clock shows before: a picture of its own.
    custompic = solid({50, 40}, QColor(1, 2, 3));
    custompic3 = background::stretched(custompic, c->size());
    c->drawthescreen();
    const QImage shownBefore = shownPicture(c);
    {
        const QSignalBlocker block(w->PopupMenu1()); // the row as stored, not as built here
        w->PopupMenu1()->setCurrentIndex(row);
    }
    // The path is set after the pop-up is moved, so OK is the only step that reads it.
    picabs = path;
    // A new top message: a repaint shows it whatever the background.
    w->EditField1()->setText(QStringLiteral("New Top Message"));
    w->done_Action();
    QCOMPARE(bkc, qint64(row));
    QCOMPARE(custompic3.size(), QSize(1600, 900));
    QColor want;
    if (expect == QLatin1String("grey")) want = QColor(200, 200, 200);
    if (expect == QLatin1String("metal")) want = centre(*builtin::_x_bk1());
    if (expect == QLatin1String("felt")) want = centre(*builtin::_x_feltb());
    if (expect == QLatin1String("kept")) want = QColor(1, 2, 3);
    if (expect == QLatin1String("picture")) {
        QCOMPARE(custompic.size(), QSize(1920, 1080));
        want = centre(QImage(path));
    }
    const QColor got = centre(custompic3);
    // Summed channel differences up to 6 allow for JPEG and scaling rounding: for example, got
    // (198, 31, 29) against want (200, 30, 30) sums to 4.
    QVERIFY2(qAbs(got.red() - want.red()) + qAbs(got.green() - want.green()) +
                     qAbs(got.blue() - want.blue()) <=
                 6,
             qPrintable(got.name() + QLatin1Char(' ') + want.name()));
    // Shown at once, or left to the clock's next repaint.
    QCOMPARE(shownPicture(c) != shownBefore, repaint);
    if (repaint) QVERIFY(showsCurrentState(c, "OK"));
    // Whether or not OK repainted, a forced redraw must now show the stored state.
    c->drawthescreen();
    QVERIFY(showsCurrentState(c, "next repaint"));
}

void TestTextncolorsBackground::clockFollowsEveryChange() {
    // Each change reaches the running clock's picture, with nothing kept by
    // its renderer standing in for what changed.
    timerwindow* c = startClock();
    // Three ticks let the clock show a countdown that has already moved before the window opens.
    for (int i = 0; i < 3; ++i)
        c->Timer1_Action();
    textncolors* w = openWindow();
    QVERIFY(showsCurrentState(c, "opening"));

    w->LittleArrows1_Up(w->LittleArrows1(2));
    QCOMPARE(shownPicture(c).isNull(), false);
    QVERIFY(showsCurrentState(c, "timer larger"));
    for (int i = 0; i < 30; ++i)
        w->LittleArrows1_Up(w->LittleArrows1(2));
    QVERIFY(showsCurrentState(c, "timer much larger"));
    w->LittleArrows1_Down(w->LittleArrows1(3));
    QVERIFY(showsCurrentState(c, "blinds smaller"));

    w->LittleArrows2_Down(w->LittleArrows2(2));
    // Moving text 2 down repositions every clock label from textv: blinds at textv[2], countdown
    // at textv[1], time remaining 4 pixels above it, the alternate text at textv[3] and the top
    // message at textv[4].
    QCOMPARE(c->blindstext()->y(), int(textv[2]));
    QCOMPARE(c->countdowntext()->y(), int(textv[1]));
    QCOMPARE(c->txtTimeRemaining()->y(), int(textv[1]) - 4);
    QCOMPARE(c->alttext()->y(), int(textv[3]));
    QCOMPARE(c->toptext()->y(), int(textv[4]));
    QVERIFY(showsCurrentState(c, "blinds down"));
    w->LittleArrows2_Up(w->LittleArrows2(4));
    QCOMPARE(c->toptext()->y(), -7);
    QVERIFY(showsCurrentState(c, "top message up"));

    // A colour shows at the clock's next repaint.
    fake->colourAnswers.enqueue(QColor(255, 0, 0));
    // The queued colour is taken by the fake colour dialog that this mouse-up opens. The clock
    // only shows it after the explicit redraw.
    w->Oval1_MouseUp(w->Oval1(1), 0, 0);
    c->drawthescreen();
    QVERIFY(showsCurrentState(c, "timer red"));

    // OK's new background shows at once.
    w->PopupMenu1()->setCurrentIndex(4);
    // Unlike a colour, the new background from OK must show without a redraw; row 4 is Fiery
    // Clouds.
    w->done_Action();
    QVERIFY(showsCurrentState(c, "fiery clouds"));
    c->Timer1_Action();
    QVERIFY(showsCurrentState(c, "a tick later"));
}

void TestTextncolorsBackground::screenshot() {
    // Blind numbers are turned on so that the screenshot shows that checkbox checked.
    ShowBlindNumber = true;
    textncolors* w = openWindow();
    QImage img = w->grab().toImage();
    // The window is grabbed at its own size, 640 x 453, and saved to the test output folder.
    QCOMPARE(img.size(), QSize(640, 453));
    QVERIFY(img.save(testenv::outputDir() + QStringLiteral("/appearance-window.png")));
}

KESTROVA_TEST_MAIN(TestTextncolorsBackground)
#include "tst_textncolors_background.moc"
