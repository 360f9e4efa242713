/*
 * Tests the appearance window (textncolors) and how its changes reach the running clock
 * (timerwindow). Before each case, init resets the stored variables, clears the three pictures and
 * installs a fresh FakeGuard. Its FakePlatform answers colour and file requests from queues and
 * records what was asked; cleanup closes both windows, flushes deferred deletions and drops the
 * guard. Tests drive the window through its handlers, its arrow and swatch slots, its pop-ups and
 * done_Action, then check the global variables and the preview samples. The clock cases rebuild
 * the clock's scene from state with sceneOf, and showsCurrentState compares a fresh render of it
 * with the clock's temppic.
 */
#include "app/builtin.h"
#include "app/windows.h"
#include "appearance/textncolors.h"
#include "appearance/textncolorscalc.h"
#include "clock/background.h"
#include "clock/clockrender.h"
#include "clock/timerwindow.h"
#include "platform/fakeplatform.h"
#include "platform/littlearrows.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <memory>
#include <sys/stat.h>

using namespace variables;
using look::kGrid;

namespace {

// Premultiplied ARGB filled with one colour. It backs every fixture picture file and the small
// pictures put straight into custompic.
QImage solid(QSize size, QColor c) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(c);
    return img;
}

// A folder for this run's fixture files, kept for the whole run.
QString fixtures() {
    // A function-local static is built on the first call and reused afterwards. Every _data
    // function and test case in one run therefore writes into the same freshly made folder.
    static const QString dir = testenv::freshDir(QStringLiteral("fixtures"));
    return dir;
}

// A picture file of a size and colour; its path.
QString pictureFile(const QString& name, QSize size, QColor c, const char* format) {
    const QString path = fixtures() + QLatin1Char('/') + name;
    // A failed save yields an empty path. Rows that expect their picture to be taken check for
    // this before anything else.
    if (!solid(size, c).save(path, format)) return QString();
    return path;
}

// Writes plain text under whatever name is given, often a picture extension, so rejection paths
// see a file that exists but holds no picture. The path is returned even if the write fails.
QString textFile(const QString& name) {
    const QString path = fixtures() + QLatin1Char('/') + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write("not a picture\n");
    return path;
}

// Integer halves pick the middle pixel, e.g. (800, 450) for a 1600x900 image, which keeps the
// reading away from any edge shading.
QColor centre(const QImage& img) {
    return img.pixelColor(img.width() / 2, img.height() / 2);
}

// The scene the running clock draws, built from its state as its own
// repaint builds it; animation stays off in these tests.
clockrender::Scene sceneOf(timerwindow* w) {
    // Each line's baseline is its widget's top plus its size. For example, a widget at y 100 with
    // size 140 has its baseline at 240.
    clockrender::Scene scene;
    scene.size = w->size();
    // The background is custompic3, the picture already sized to the clock, not the chosen picture
    // custompic.
    scene.background = custompic3;
    // The settings icon joins the scene only while Canvas1 is visible, matching what the clock
    // shows.
    if (!w->Canvas1->isHidden()) scene.icon = builtin::_x_settings();
    auto line = [&](const QString& text, const QColor& colour, qint64 size, qint64 baseline) {
        scene.lines.push_back(clockrender::Line{text, colour, size, baseline});
    };
    // The countdown and the time-remaining caption both use colour entry 1; the caption always
    // uses size 14, whatever the size entries hold.
    line(w->scountdowntext, thetextcolor[1], textsize[2], w->countdowntext->y() + textsize[2]);
    if (!HideTimeRemaining)
        line(w->sstatictext1, thetextcolor[1], 14, w->txtTimeRemaining->y() + 14);
    line(welcometext, thetextcolor[4], textsize[1], w->toptext->y() + textsize[1]);
    line(w->sblindstext, thetextcolor[3], textsize[3], w->blindstext->y() + textsize[3]);
    // A second blinds line appears only when the first has text. It sits one line plus 10 below
    // the widget's top: at top 300 with size 60, the baselines are 360 and 430.
    if (!w->sblindstext.isEmpty())
        line(w->sblindstext2, thetextcolor[3], textsize[3],
             w->blindstext->y() + 2 * textsize[3] + 10);
    // Entry 2 colours the alternate text here, and entry 5 colours the bottom line below.
    line(w->salttext, thetextcolor[2], textsize[4], w->alttext->y() + textsize[4]);
    line(w->sbottomtext, thetextcolor[5], textsize[5], w->bottomtext->y() + textsize[5]);
    return scene;
}

// The clock's picture must be what a renderer without any kept work draws
// for the clock's present state. Qt shades the edges of large glyphs a
// little differently from one rasterisation to the next, so only a pixel
// off by more than that counts; a stale size, place, colour or background
// is off by far more.
bool showsCurrentState(timerwindow* w, const char* step) {
    // The scene is rebuilt from present state on every call, so nothing from an earlier check
    // carries over.
    const clockrender::Scene scene = sceneOf(w);
    QImage full;
    // A new Renderer per call has no work kept from earlier frames, which is what makes it the
    // reference for the clock's own, possibly cached, picture.
    clockrender::Renderer().render(full, scene);
    // A size mismatch fails at once, without the warning, since pixels could not be paired.
    if (w->temppic.size() != full.size()) return false;
    int off = 0;
    QRect box;
    for (int y = 0; y < full.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(full.constScanLine(y));
        // Both images are read as 32-bit pixels per scan line; the loop indexes the shown image
        // with the reference's width.
        const auto* b = reinterpret_cast<const QRgb*>(w->temppic.constScanLine(y));
        for (int x = 0; x < full.width(); ++x) {
            // The difference is the largest of the red, green and blue gaps, and alpha is ignored.
            // For example, (200,10,10) against (150,20,10) gives 50.
            const int d =
                std::max({qAbs(qRed(a[x]) - qRed(b[x])), qAbs(qGreen(a[x]) - qGreen(b[x])),
                          qAbs(qBlue(a[x]) - qBlue(b[x]))});
            // Gaps up to 40 are taken as glyph edge shading; anything larger counts as a stale
            // pixel.
            if (d > 40) {
                ++off;
                // Uniting one-pixel rects grows the bounding box of all stale pixels. The default
                // QRect starts null, so the first union is just that pixel.
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    if (off == 0) return true;
    // Reports the step name, the stale pixel count and their bounding box, so a failure shows
    // where the picture went stale.
    qWarning("clock picture is stale after: %s (%d pixels in %d,%d %dx%d)", step, off, box.x(),
             box.y(), box.width(), box.height());
    return false;
}

} // namespace

// One Qt Test class; each private slot is a test function, and a slot ending in _data feeds rows
// to its namesake.
class TestAppearance : public QObject {
    Q_OBJECT

    std::unique_ptr<platform::FakeGuard> guard;
    // Points into guard's platform; it is valid only between init and cleanup, which clears it
    // before the guard is reset.
    platform::FakePlatform* fake = nullptr;

    // Every case gets its window through textncolors::reach; cleanup finds it again through
    // textncolors::current.
    textncolors* openWindow() { return textncolors::reach(); }
    timerwindow* startClock() {
        // gameon is set before reach, so the clock comes up as in a running tournament. cleanup
        // sets it back to false.
        gameon = true;
        return timerwindow::reach();
    }

  private slots:
    // Qt Test runs init before, and cleanup after, every test function and every data row.
    void init();
    void cleanup();

    // the form
    void formLayout_data();
    void formLayout();
    void gridCrossing_data();
    void gridCrossing();
    void focusAndKeys();
    void placement_data();
    void placement();
    void openingLoadsTheStoredLook();

    // sizes, positions, preview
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

    // colours
    void colours();
    void pickerOutlivedByNothing();

    // backgrounds
    void backgroundRows();
    void customPicture_data();
    void customPicture();
    void openingWithCustomStored_data();
    void openingWithCustomStored();
    void outOfRangeCodes_data();
    void outOfRangeCodes();

    // OK and the running clock
    void okWithoutTournament();
    void closeBoxKeepsOnlyWhatWasStored();
    void okDuringTournament_data();
    void okDuringTournament();
    void clockFollowsEveryChange();
    void screenshot();
};

void TestAppearance::init() {
    // The pictures and the stored file path are cleared here too, besides the start values, so no
    // picture built in one case is seen by the next.
    resetToStartValues();
    custompic = custompic2 = custompic3 = QImage();
    // Built-in pictures are read from the Qt resource folder.
    builtin::setFolder(QStringLiteral(":/res/"));
    // The guard is made before fake is taken; &** goes through the unique_ptr and then the guard's
    // own operator* to reach the FakePlatform.
    guard = std::make_unique<platform::FakeGuard>();
    fake = &**guard;
    defaults::setBuiltin(nullptr);
    picabs.clear();
}

void TestAppearance::cleanup() {
    // Closes whichever of the two windows is still open; either may already be gone.
    if (textncolors* w = textncolors::current()) w->close();
    if (timerwindow* c = timerwindow::current()) c->close();
    // Runs pending deferred deletions now, so closed windows are destroyed while the fake platform
    // they may use still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gameon = false;
    fake = nullptr;
    // The guard goes last, after every window that might reach it is closed.
    guard.reset();
}

// ---- the form ---------------------------------------------------------------

void TestAppearance::formLayout_data() {
    // Each row holds a child's object name, its expected geometry and, for labels and buttons, its
    // caption.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    // Controls without a caption take the default empty text.
    const auto row = [](const char* n, QRect r, const char* t = "") {
        QTest::newRow(n) << QString::fromLatin1(n) << r << QString::fromLatin1(t);
    };
    // The frame rectangle sits one pixel outside the preview on each side: 334,44 282x202 around
    // 335,45 280x200.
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

void TestAppearance::formLayout() {
    // Each row checks one named child of a freshly opened window.
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    textv[1] = 165; // puts the countdown sample back on its design top
    textncolors* w = openWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("Appearance Settings"));
    // 640x453, and a minimum equal to the maximum, keep the window at a fixed size.
    QCOMPARE(w->size(), QSize(640, 453));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QWidget* c = w->findChild<QWidget*>(name);
    QVERIFY(c);
    // Position and height must match exactly; only the width may be larger than designed.
    QCOMPARE(c->pos(), rect.topLeft());
    QCOMPARE(c->height(), rect.height());
    // A caption may only grow to show all of itself.
    QVERIFY(c->width() >= rect.width());
    if (auto* l = qobject_cast<QLabel*>(c)) {
        QCOMPARE(l->text(), text);
        // An unwrapped label must be wide enough for its whole text; a wrapped one is exempt.
        if (!l->wordWrap()) QVERIFY(l->sizeHint().width() <= l->width());
    } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
        QCOMPARE(b->text(), text);
        // Push buttons are exempt from the fit check; other buttons must fit their text. The name
        // is shown on failure.
        QVERIFY2(b->sizeHint().width() <= b->width() || qobject_cast<QPushButton*>(b),
                 qPrintable(name));
    }
    // The tip about large blinds is shown disabled.
    if (name == QLatin1String("StaticText11")) QVERIFY(!c->isEnabled());
    // Names of 12 characters starting with StaticText1 are StaticText10 to StaticText19. Of the
    // rows, that leaves StaticText13, 14 and 15 once StaticText11 is excluded, and these column
    // headings must use the colour (0, 45, 119).
    if (name.startsWith(QLatin1String("StaticText1")) && name.size() == 12 &&
        name != QLatin1String("StaticText11"))
        QCOMPARE(static_cast<QLabel*>(c)->palette().color(QPalette::WindowText),
                 QColor(0, 45, 119));
}

void TestAppearance::gridCrossing_data() {
    // kGrid has five rows, named after their captions.
    QTest::addColumn<int>("row");
    for (int r = 0; r < 5; ++r)
        QTest::newRow(kGrid[size_t(r)].caption) << r;
}

void TestAppearance::gridCrossing() {
    // Each row's controls carry the index of the array entry they edit, and
    // a click on them edits exactly that entry.
    QFETCH(int, row);
    // g holds the row's caption, control indexes and the tops where each control must sit.
    const look::GridRow& g = kGrid[size_t(row)];
    textncolors* w = openWindow();

    auto* caption = w->findChild<QLabel*>(QLatin1String(g.captionName));
    QVERIFY(caption);
    QCOMPARE(caption->text(), QLatin1String(g.caption));
    QCOMPARE(caption->geometry().topLeft(), QPoint(20, g.captionTop));
    // A swatch's Index is the colour entry it edits.
    QCOMPARE(w->Oval1(g.colour)->Index, qint64(g.colour));
    QCOMPARE(w->Oval1(g.colour)->geometry(), QRect(109, g.colourTop, 23, 23));
    QCOMPARE(w->LittleArrows1(g.size)->geometry(), QRect(161, g.sizeArrowTop, 13, 22));
    QCOMPARE(w->sizebox(g.size)->geometry().topLeft(), QPoint(181, g.sizeBoxTop));
    QCOMPARE(w->sizebox(g.size)->Index, qint64(g.size));

    // These values from before the clicks are the baseline: after each click only the row's own
    // entry may differ from them.
    const auto sizes = textsize;
    const auto tops = textv;
    const auto colours = thetextcolor;
    // One click on Up raises the size entry by one at once and rewrites its box, e.g. 64 becomes
    // 65.
    w->LittleArrows1(g.size)->upButton()->click();
    for (size_t i = 1; i <= 5; ++i)
        QCOMPARE(textsize[i], sizes[i] + (int(i) == g.size ? 1 : 0));
    QCOMPARE(w->sizebox(g.size)->text(), QString::number(sizes[size_t(g.size)] + 1));

    // The fake answers the next colour request with this queued colour.
    fake->colourAnswers.enqueue(QColor(1, 2, 3));
    QTest::mouseClick(w->Oval1(g.colour), Qt::LeftButton);
    for (size_t i = 1; i <= 5; ++i)
        QCOMPARE(thetextcolor[i], int(i) == g.colour ? QColor(1, 2, 3) : colours[i]);

    // A row with position 0 has no position arrows or box; its line's top is never edited.
    if (g.position == 0) {
        QVERIFY(!w->LittleArrows2(5) && !w->posbox(5));
        QCOMPARE(textv, tops); // the bottom line's position is never touched
        return;
    }
    QCOMPARE(w->LittleArrows2(g.position)->geometry(), QRect(251, g.positionArrowTop, 13, 22));
    QCOMPARE(w->posbox(g.position)->geometry().topLeft(), QPoint(271, g.positionBoxTop));
    // One Down click moves the row's top 8 further down; every other top keeps its value.
    w->LittleArrows2(g.position)->downButton()->click();
    for (size_t i = 1; i <= 5; ++i)
        QCOMPARE(textv[i], tops[i] + (int(i) == g.position ? 8 : 0));
    // Entry 0 has no controls; the arrays are used from index 1.
    QVERIFY(!w->Oval1(0) && !w->LittleArrows1(0) && !w->sizebox(0) && !w->posbox(0));
}

void TestAppearance::focusAndKeys() {
    textncolors* w = openWindow();
    const QStringList expected{QStringLiteral("done"),
                               QStringLiteral("scroll"),
                               QStringLiteral("EditField1"),
                               QStringLiteral("PopupMenu1"),
                               QStringLiteral("PopupMenu2"),
                               QStringLiteral("cbShowBlindNumber"),
                               QStringLiteral("cbHideTimeRemaining")};
    QStringList order;
    // Walks the focus chain once round, starting and ending at OK. It keeps only visible direct
    // children that take Tab focus, in the order met.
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
    // Typed text must not be stored by a key press, since only OK stores it.
    w->EditField1()->setText(QStringLiteral("typed"));
    for (int key : {Qt::Key_Return, Qt::Key_Escape})
        QTest::keyClick(w, Qt::Key(key));
    QVERIFY(w->isVisible());
    // welcometext is unchanged because neither key reached done_Action.
    QVERIFY(welcometext != QLatin1String("typed"));
}

void TestAppearance::placement_data() {
    // Each row gives whether a tournament runs, whether its clock is full screen, and whether the
    // window's menu bar should show.
    QTest::addColumn<bool>("tournament");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("menuBar");
    QTest::newRow("no tournament") << false << false << true;
    QTest::newRow("full-screen clock") << true << true << false;
    QTest::newRow("clock in a window") << true << false << true;
}

void TestAppearance::placement() {
    QFETCH(bool, tournament);
    QFETCH(bool, fullScreen);
    QFETCH(bool, menuBar);
    // Centring 640x453 on 1440x900 gives (1440-640)/2 = 400 and (900-453)/2 = 223.5.
    fake->screen = QSize(1440, 900);
    if (tournament) {
        timerwindow* c = startClock();
        // tog takes the clock out of full screen, which the next line confirms.
        if (!fullScreen) c->tog();
        QCOMPARE(c->FullScreen(), fullScreen);
    }
    textncolors* w = openWindow();
    QCOMPARE(w->menuBar.MenuBarVisible(), menuBar);
    // Position is checked only without a tournament.
    if (!tournament) QCOMPARE(w->geometry().topLeft(), QPoint(400, 223)); // 223.5 truncated
}

void TestAppearance::openingLoadsTheStoredLook() {
    // Each stored value is set before opening, so the checks show what the opening reads back.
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
    // Index 2 is the reset background code, which the checks below take to be "Brushed Blue";
    // index 1 of the second pop-up follows BackgroundAnimation = 1.
    QCOMPARE(w->PopupMenu1()->currentIndex(), 2);
    QCOMPARE(w->PopupMenu2()->currentIndex(), 1);
    QCOMPARE(w->posbox(1)->text(), QStringLiteral("-16"));
    // Entry 2 is left at its reset size, which the box shows as 140.
    QCOMPARE(w->sizebox(2)->text(), QStringLiteral("140"));
    for (qint64 i = 1; i <= 5; ++i)
        QCOMPARE(w->Oval1(i)->fillColor(), thetextcolor[size_t(i)]);
    // The countdown and its caption share entry 1; players use 2, blinds 3, top 4 and bottom 5.
    QCOMPARE(w->previewtimer()->textColor(), thetextcolor[1]);
    QCOMPARE(w->lblTimeRemaining()->textColor(), thetextcolor[1]);
    QCOMPARE(w->previewplayers()->textColor(), thetextcolor[2]);
    QCOMPARE(w->previewblinds()->textColor(), thetextcolor[3]);
    QCOMPARE(w->previewtop()->textColor(), thetextcolor[4]);
    QCOMPARE(w->previewbottom()->textColor(), thetextcolor[5]);
    // justopened is cleared by the end of the opening.
    QVERIFY(!w->justopened);
    // No placeholder of the form is left anywhere.
    for (QLabel* l : w->findChildren<QLabel*>())
        QVERIFY2(l->text() != QLatin1String("Label:"), qPrintable(l->objectName()));
    // "Brushed Blue" stored: its picture is built and previewed.
    QCOMPARE(custompic.size(), QSize(640, 425));
    // The preview shows the picture at its own 280x200 size.
    QCOMPARE(w->preview()->backdrop().size(), QSize(280, 200));
}

// ---- sizes, positions, preview ----------------------------------------------

void TestAppearance::sampleSizes_data() {
    // The sample size is a quarter of the stored size: 141 gives 35.25, -5 gives -1.25, and the
    // largest qint64 gives about 2.3e18.
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<double>("sample");
    QTest::newRow("141") << qint64(141) << 35.25;
    QTest::newRow("15") << qint64(15) << 3.75;
    QTest::newRow("14") << qint64(14) << 3.5;
    QTest::newRow("0 from a file") << qint64(0) << 0.0;
    QTest::newRow("negative from a file") << qint64(-5) << -1.25;
    QTest::newRow("absurd") << std::numeric_limits<qint64>::max() << 2.305843009213694e18;
}

void TestAppearance::sampleSizes() {
    QFETCH(qint64, stored);
    QFETCH(double, sample);
    // No size, however absurd, reaches a font as something it refuses.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QFont")));
    textsize[2] = stored;
    textncolors* w = openWindow();
    QCOMPARE(w->previewtimer()->textSize(), sample);
    // A positive sample's font, converted from points to pixels, must match the sample size up to
    // a cap of 1000. So 35.25 gives 35.25 px, while the absurd row gives 1000 px.
    if (sample > 0) {
        const double px =
            w->previewtimer()->font().pointSizeF() * w->previewtimer()->logicalDpiY() / 72.0;
        QVERIFY2(qAbs(px - std::min(sample, 1000.0)) < 0.01, qPrintable(QString::number(px)));
    }
    // Painting must also pass without a QFont warning.
    w->previewtimer()->grab(); // paints without trouble
}

void TestAppearance::sizeArrows_data() {
    // Each row gives the size entry, its start value, the direction, the value stored afterwards
    // and the sample size, which is a quarter of that value.
    QTest::addColumn<qint64>("index");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<double>("sample");
    // Entry 4 goes down from 15 to 14 but no further; entry 1 does not go below 10.
    QTest::newRow("down at 15") << qint64(4) << qint64(15) << false << qint64(14) << 3.5;
    QTest::newRow("down at 14") << qint64(4) << qint64(14) << false << qint64(14) << 3.5;
    QTest::newRow("down at 10") << qint64(1) << qint64(10) << false << qint64(10) << 2.5;
    QTest::newRow("up at 10") << qint64(1) << qint64(10) << true << qint64(11) << 2.75;
    QTest::newRow("up at 140") << qint64(2) << qint64(140) << true << qint64(141) << 35.25;
}

void TestAppearance::sizeArrows() {
    QFETCH(qint64, index);
    QFETCH(qint64, start);
    QFETCH(bool, up);
    QFETCH(qint64, stored);
    QFETCH(double, sample);
    textsize[size_t(index)] = start;
    textncolors* w = openWindow();
    // A marker in the box shows whether the handler rewrote it.
    w->sizebox(index)->setText(QStringLiteral("marker"));
    textncolors::Arrows* a = w->LittleArrows1(index);
    // The arrow handlers are called directly with the row's arrows.
    up ? w->LittleArrows1_Up(a) : w->LittleArrows1_Down(a);
    QCOMPARE(textsize[size_t(index)], stored);
    // A refused Down does not rewrite the box.
    QCOMPARE(w->sizebox(index)->text(),
             stored == start ? QStringLiteral("marker") : QString::number(stored));
    // The samples are indexed by size entry: 1 top, 2 timer, 3 blinds, 4 players and 5 bottom.
    const look::Sample* samples[] = {nullptr,
                                     w->previewtop(),
                                     w->previewtimer(),
                                     w->previewblinds(),
                                     w->previewplayers(),
                                     w->previewbottom()};
    QCOMPARE(samples[index]->textSize(), sample);
    // The caption keeps size 10 whatever entry 1 holds.
    QCOMPARE(w->lblTimeRemaining()->textSize(), 10.0); // the caption keeps its own size
}

void TestAppearance::positionArrows() {
    textv[4] = 1;
    textv[5] = 520;
    textncolors* w = openWindow();
    // Up lowers the top by 8: 1 becomes -7.
    w->LittleArrows2_Up(w->LittleArrows2(4));
    QCOMPARE(textv[4], qint64(-7));
    QCOMPARE(w->posbox(4)->text(), QStringLiteral("-7"));
    QCOMPARE(w->previewtop()->y(), 37); // -7 / 3 + 40 = 37.67
    w->LittleArrows2_Down(w->LittleArrows2(4));
    QCOMPARE(textv[4], qint64(1));
    // Entry 2 keeps its reset value. A Down then an Up bring it back to it, 264, and leave entry 5
    // unchanged.
    w->LittleArrows2_Down(w->LittleArrows2(2));
    w->LittleArrows2_Up(w->LittleArrows2(2));
    QCOMPARE(textv[2], qint64(264));
    QCOMPARE(textv[5], qint64(520));
    // The bottom sample stays at 217 whatever entry 5 holds.
    QCOMPARE(w->previewbottom()->y(), 217); // the bottom sample never moves
}

void TestAppearance::previewTops_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QList<int>>("tops"); // top, caption, timer, blinds, players
    // The top sample sits at 40 plus a third of entry 4, with the fraction dropped: -200 gives -26
    // and -100 gives 6.
    QTest::newRow("defaults") << 0 << qint64(0) << QList<int>{40, 54, 54, 98, 149};
    QTest::newRow("top at -200") << 4 << qint64(-200) << QList<int>{-26, 54, 54, 98, 149};
    QTest::newRow("top at -100") << 4 << qint64(-100) << QList<int>{6, 54, 54, 98, 149};
    QTest::newRow("timer at 0") << 1 << qint64(0) << QList<int>{40, 25, 25, 98, 149};
    // The largest qint64 for entry 2 must still give a sample top an int can hold.
    QTest::newRow("blinds far below")
        << 2 << std::numeric_limits<qint64>::max() << QList<int>{40, 54, 54, 1073741823, 149};
}

void TestAppearance::previewTops() {
    QFETCH(int, entry);
    QFETCH(qint64, value);
    QFETCH(QList<int>, tops);
    // Entry 0 means no change from the reset values.
    if (entry) textv[size_t(entry)] = value;
    textncolors* w = openWindow();
    const QList<int> got{w->previewtop()->y(), w->lblTimeRemaining()->y(), w->previewtimer()->y(),
                         w->previewblinds()->y(), w->previewplayers()->y()};
    QCOMPARE(got, tops);
}

void TestAppearance::blindsSampleAndCaption() {
    textncolors* w = openWindow();
    // The blinds sample uses fixed example values; showing the blind number adds "(1)".
    QCOMPARE(w->previewblinds()->text(), QStringLiteral("Blinds: 100 - 200\nAnte: 10"));
    QVERIFY(w->lblTimeRemaining()->isVisibleTo(w));
    w->cbShowBlindNumber()->click();
    QCOMPARE(w->previewblinds()->text(), QStringLiteral("Blinds (1): 100 - 200\nAnte: 10"));
    w->cbHideTimeRemaining()->click();
    QVERIFY(!w->lblTimeRemaining()->isVisibleTo(w));
    // Unhiding puts the caption back level with the timer sample.
    w->cbHideTimeRemaining()->click();
    QVERIFY(w->lblTimeRemaining()->isVisibleTo(w));
    QCOMPARE(w->lblTimeRemaining()->y(), w->previewtimer()->y());
    QVERIFY(!ShowBlindNumber && !HideTimeRemaining); // stored only by OK
    w->done_Action();
    // OK stores the checkbox states as left: blind number on, time remaining not hidden after two
    // clicks.
    QVERIFY(ShowBlindNumber && !HideTimeRemaining);
}

void TestAppearance::bottomMessage_data() {
    // Each row gives the stored message, what is typed, what the bottom sample shows and what OK
    // stores.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("kept");
    // An empty bottom box shows this elapsed-time text in the sample. Typing exactly this text is
    // taken as empty, while other letter case is a real message.
    const QString elapsed = QStringLiteral("Elapsed Time: 1:13:45");
    QTest::newRow("empty") << QString() << QString() << elapsed << QString();
    QTest::newRow("typed as the placeholder") << QString() << elapsed << elapsed << QString();
    QTest::newRow("other case is a message")
        << QString() << QStringLiteral("elapsed time: 1:13:45")
        << QStringLiteral("elapsed time: 1:13:45") << QStringLiteral("elapsed time: 1:13:45");
    QTest::newRow("message") << QStringLiteral("Deal") << QStringLiteral("Deal")
                             << QStringLiteral("Deal") << QStringLiteral("Deal");
    QTest::newRow("cleared") << QStringLiteral("Deal") << QString() << elapsed << QString();
}

void TestAppearance::bottomMessage() {
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, sample);
    QFETCH(QString, kept);
    scrolltext = stored;
    textncolors* w = openWindow();
    QCOMPARE(w->scroll()->text(), stored);
    // Setting the text updates the sample without a key press.
    w->scroll()->setText(typed);
    QCOMPARE(w->previewbottom()->text(), sample);
    w->EditField1()->clear(); // the top sample has no placeholder
    QCOMPARE(w->previewtop()->text(), QString());
    w->done_Action();
    // OK stores the kept message and the cleared top message.
    QCOMPARE(scrolltext, kept);
    QCOMPARE(welcometext, QString());
}

// ---- colours ----------------------------------------------------------------

void TestAppearance::colours() {
    // Entries 4 and 1 are given known colours, so the picker request can be checked against them.
    thetextcolor[4] = QColor(10, 20, 30);
    thetextcolor[1] = QColor(40, 50, 60);
    textncolors* w = openWindow();
    // "Top Text" swatch: entry 4, its sample only.
    fake->colourAnswers.enqueue(QColor(255, 0, 0));
    // The release coordinates do not matter to the handler.
    w->Oval1_MouseUp(w->Oval1(4), 3, 3);
    QCOMPARE(fake->colourRequests.size(), 1);
    // The picker is asked with the entry's present colour and the title "Choose a color".
    QCOMPARE(fake->colourRequests[0].first, QColor(10, 20, 30));
    QCOMPARE(fake->colourRequests[0].second, QStringLiteral("Choose a color"));
    QCOMPARE(thetextcolor[4], QColor(255, 0, 0));
    QCOMPARE(w->Oval1(4)->fillColor(), QColor(255, 0, 0));
    QCOMPARE(w->previewtop()->textColor(), QColor(255, 0, 0));
    // "Timer Text": the countdown and its caption.
    fake->colourAnswers.enqueue(QColor(0, 255, 0));
    // Entry 1 colours both the countdown sample and its caption.
    w->Oval1_MouseUp(w->Oval1(1), 0, 0);
    QCOMPARE(w->previewtimer()->textColor(), QColor(0, 255, 0));
    QCOMPARE(w->lblTimeRemaining()->textColor(), QColor(0, 255, 0));
    // Cancel stores the swatch's colour again.
    thetextcolor[2] = QColor(1, 1, 1); // changed behind the window's back
    // With no answer queued, this pick is taken as a cancel. The entry then gets the swatch's own
    // colour, white, not the value changed behind the window.
    w->Oval1_MouseUp(w->Oval1(2), 0, 0);
    QCOMPARE(thetextcolor[2], QColor(255, 255, 255));
    QCOMPARE(w->Oval1(2)->fillColor(), QColor(255, 255, 255));
    // The release reaches the swatch wherever the pointer is.
    fake->colourAnswers.enqueue(QColor(0, 0, 255));
    // The press is inside the swatch and the release is far outside it; the pick still happens and
    // stores entry 5.
    QTest::mousePress(w->Oval1(5), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(w->Oval1(5), Qt::LeftButton, {}, QPoint(200, -50));
    QCOMPARE(thetextcolor[5], QColor(0, 0, 255));
    // Changing a colour opens no clock.
    QVERIFY(!windows::clockOpen());
}

void TestAppearance::pickerOutlivedByNothing() {
    // The clock, and the window itself, may close while the picker is up.
    timerwindow* c = startClock();
    textncolors* w = openWindow();
    // This runs while the picker is up: it ends the tournament, closes the clock and destroys it
    // at once.
    fake->onPickColor = [&] {
        gameon = false;
        c->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    fake->colourAnswers.enqueue(QColor(9, 9, 9));
    w->Oval1_MouseUp(w->Oval1(3), 0, 0);
    // The answer is still stored after the clock is gone.
    QCOMPARE(thetextcolor[3], QColor(9, 9, 9));
    QVERIFY(!windows::clockOpen());

    // This time the window itself is closed, and possibly deleted, during the pick.
    fake->onPickColor = [&] {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // The QPointer becomes null if the window is deleted, so the check below only touches a window
    // that still exists.
    const QPointer<textncolors> alive(w);
    fake->colourAnswers.enqueue(QColor(8, 8, 8));
    textncolors::Oval* swatch = w->Oval1(3);
    w->Oval1_MouseUp(swatch, 0, 0);
    if (alive) QVERIFY(!alive->isVisible());
}

// ---- backgrounds ----------------------------------------------------------

void TestAppearance::backgroundRows() {
    // Code 0 opens with no backdrop and no picture built.
    bkc = 0;
    textncolors* w = openWindow();
    QVERIFY(w->preview()->backdrop().isNull());
    QVERIFY(custompic.isNull());
    // Row 4's picture; the loop ends on row 4, so the pixel check below compares against it.
    const QImage* fiery = builtin::_x_bk4d();
    QVERIFY(fiery);
    for (int row = 1; row <= 4; ++row) {
        // Choosing each of rows 1 to 4 builds a 640x425 picture and its 280x200 preview copy, and
        // the preview shows that copy.
        w->PopupMenu1()->setCurrentIndex(row);
        QCOMPARE(custompic.size(), QSize(640, 425));
        QCOMPARE(custompic2.size(), QSize(280, 200));
        QCOMPARE(w->preview()->backdrop(), custompic2);
    }
    // Pixel (5,5) matching the built-in picture shows it was drawn unscaled.
    QCOMPARE(custompic.pixelColor(5, 5), fiery->pixelColor(5, 5)); // drawn at its own size
    const QImage last = custompic;
    // Row 6 keeps the last picture and previews it.
    w->PopupMenu1()->setCurrentIndex(6);
    QCOMPARE(custompic, last);
    QCOMPARE(w->preview()->backdrop(), look::previewPicture(last));
    // Row 0 blanks the preview but leaves the built picture as it was, so row 6 can show it again.
    w->PopupMenu1()->setCurrentIndex(0);
    QVERIFY(w->preview()->backdrop().isNull());
    QCOMPARE(custompic, last);
    w->PopupMenu1()->setCurrentIndex(6);
    QCOMPARE(w->preview()->backdrop(), look::previewPicture(last));
    QCOMPARE(bkc, qint64(0)); // stored only by OK
    // None of these rows asks for a file.
    QVERIFY(fake->openFilters.isEmpty());
}

void TestAppearance::customPicture_data() {
    // Each row gives the file chooser's answer and whether the picture is taken.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("taken");
    // JPEG, WebP and TIFF files of known sizes are taken; an empty path is taken as a cancel.
    QTest::newRow("1920 x 1080 JPEG")
        << pictureFile(QStringLiteral("wide.jpg"), {1920, 1080}, QColor(200, 30, 30), "JPG")
        << true;
    QTest::newRow("WebP") << pictureFile(QStringLiteral("a.webp"), {64, 48}, Qt::blue, "WEBP")
                          << true;
    QTest::newRow("TIFF") << pictureFile(QStringLiteral("a.tif"), {64, 48}, Qt::blue, "TIFF")
                          << true;
    QTest::newRow("cancelled") << QString() << false;
    QTest::newRow("no picture") << textFile(QStringLiteral("notes.jpg")) << false;
    QTest::newRow("a folder") << testenv::freshDir(QStringLiteral("afolder")) << false;
    const QString fifo = testenv::freshDir(QStringLiteral("fifo")) + QStringLiteral("/pipe.png");
    // If mkfifo fails, the row's answer is empty and the case behaves like a cancel.
    QTest::newRow("a FIFO") << (mkfifo(fifo.toLocal8Bit().constData(), 0600) == 0 ? fifo
                                                                                  : QString())
                            << false;
}

void TestAppearance::customPicture() {
    QFETCH(QString, answer);
    QFETCH(bool, taken);
    if (taken) QVERIFY2(!answer.isEmpty(), "fixture picture not written");
    // The earlier path must survive any refused choice.
    picabs = QStringLiteral("/earlier/choice.png");
    // Code 3 opens with that row's picture built, so before holds it.
    bkc = 3;
    textncolors* w = openWindow();
    const QImage before = custompic;
    fake->openAnswers.enqueue(answer);
    // Row 5 asks for a file, answered from the queue.
    w->PopupMenu1()->setCurrentIndex(5);
    QCOMPARE(fake->openFilters.size(), 1);
    // An empty filter pattern lets any file be chosen.
    QVERIFY(fake->openFilters[0].pattern.isEmpty()); // any file may be chosen
    if (taken) {
        const QImage pic(answer);
        QCOMPARE(picabs, answer);
        QCOMPARE(custompic.size(), pic.size());
        // A taken picture keeps row 5, with custompic at the file's own size.
        QCOMPARE(w->PopupMenu1()->currentIndex(), 5);
        QCOMPARE(w->preview()->backdrop().size(), QSize(280, 200));
    } else {
        QCOMPARE(picabs, QStringLiteral("/earlier/choice.png"));
        QCOMPARE(custompic, before);
        // A refused choice falls back to row 0 with no backdrop and leaves the picture and path as
        // they were.
        QCOMPARE(w->PopupMenu1()->currentIndex(), 0);
        QVERIFY(w->preview()->backdrop().isNull());
    }
}

void TestAppearance::openingWithCustomStored_data() {
    // Each row gives the stored path, whether a 33x22 picture was already built, the row the
    // window opens on and the picture's size afterwards.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("hadPicture");
    QTest::addColumn<int>("row");
    QTest::addColumn<QSize>("picture"); // what custompic holds then
    const QString wide =
        pictureFile(QStringLiteral("stored.png"), {1920, 1080}, QColor(20, 90, 20), "PNG");
    // A path inside a fresh folder that is never written.
    const QString gone = testenv::freshDir(QStringLiteral("gone")) + QStringLiteral("/x.png");
    const QString junk = textFile(QStringLiteral("junk.png"));
    QTest::newRow("readable") << wide << false << 5 << QSize(1920, 1080);
    QTest::newRow("gone, a picture built") << gone << true << 5 << QSize(33, 22);
    QTest::newRow("gone, none built") << gone << false << 0 << QSize(0, 0);
    QTest::newRow("folder gone, none built")
        << QStringLiteral("/no/such/folder/x.png") << false << 0 << QSize(0, 0);
    QTest::newRow("no picture, none built") << junk << false << 0 << QSize(0, 0);
    QTest::newRow("no picture, one built") << junk << true << 5 << QSize(33, 22);
    // An empty path with a picture already built opens on row 1, with row 1's 640x425 picture
    // built.
    QTest::newRow("empty path") << QString() << true << 1 << QSize(640, 425);
}

void TestAppearance::openingWithCustomStored() {
    QFETCH(QString, path);
    QFETCH(bool, hadPicture);
    QFETCH(int, row);
    QFETCH(QSize, picture);
    bkc = 5;
    picabs = path;
    // A picture of its own size marks an earlier build, so rows that keep it show 33x22.
    if (hadPicture) custompic = solid({33, 22}, Qt::yellow);
    textncolors* w = openWindow();
    QVERIFY(fake->openFilters.isEmpty()); // the opening never asks for a file
    QCOMPARE(w->PopupMenu1()->currentIndex(), row);
    QCOMPARE(custompic.size(), picture);
    QCOMPARE(w->preview()->backdrop().isNull(), row == 0);
    QCOMPARE(picabs, path);
    w->done_Action();
    // OK stores the row the window opened on, not the stored code 5.
    QCOMPARE(bkc, qint64(row));
}

void TestAppearance::outOfRangeCodes_data() {
    // Background codes outside 0 to 6 and animation codes outside 0 to 1 open on row 0, and OK
    // then stores 0.
    QTest::addColumn<qint64>("background");
    QTest::addColumn<qint64>("animation");
    QTest::newRow("background 7") << qint64(7) << qint64(0);
    QTest::newRow("background -1") << qint64(-1) << qint64(1);
    QTest::newRow("animation 2") << qint64(1) << qint64(2);
    QTest::newRow("animation -3") << qint64(1) << qint64(-3);
    QTest::newRow("both huge") << std::numeric_limits<qint64>::max()
                               << std::numeric_limits<qint64>::min();
}

void TestAppearance::outOfRangeCodes() {
    QFETCH(qint64, background);
    QFETCH(qint64, animation);
    // The codes are set before opening; the window must map them to rows without failing.
    bkc = background;
    BackgroundAnimation = animation;
    textncolors* w = openWindow();
    const int bRow = background >= 0 && background <= 6 ? int(background) : 0;
    const int aRow = animation >= 0 && animation <= 1 ? int(animation) : 0;
    QCOMPARE(w->PopupMenu1()->currentIndex(), bRow);
    QCOMPARE(w->PopupMenu2()->currentIndex(), aRow);
    w->done_Action();
    QCOMPARE(bkc, qint64(bRow));
    QCOMPARE(BackgroundAnimation, qint64(aRow));
}

// ---- OK and the running clock -----------------------------------------------

void TestAppearance::okWithoutTournament() {
    textncolors* w = openWindow();
    // Every form value is changed, then OK stores them all.
    w->EditField1()->setText(QStringLiteral("Top"));
    w->scroll()->setText(QStringLiteral("Bottom"));
    w->PopupMenu1()->setCurrentIndex(3);
    w->PopupMenu2()->setCurrentIndex(1);
    w->cbShowBlindNumber()->click();
    w->cbHideTimeRemaining()->click();
    w->done_Action();
    QCOMPARE(welcometext, QStringLiteral("Top"));
    QCOMPARE(scrolltext, QStringLiteral("Bottom"));
    QCOMPARE(bkc, qint64(3));
    QCOMPARE(BackgroundAnimation, qint64(1));
    QVERIFY(ShowBlindNumber && HideTimeRemaining);
    // With no clock running, OK builds no clock-sized picture.
    QVERIFY(custompic3.isNull());
    QVERIFY(!windows::clockOpen());
    // The window is deleted once deferred deletions run; isOpen then reports it closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!textncolors::isOpen());
}

void TestAppearance::closeBoxKeepsOnlyWhatWasStored() {
    textncolors* w = openWindow();
    w->EditField1()->setText(QStringLiteral("Top"));
    w->PopupMenu1()->setCurrentIndex(4);
    w->cbShowBlindNumber()->click();
    // The size arrow stores at once, so its change outlives the close box, unlike the text, pop-up
    // and checkbox.
    w->LittleArrows1_Up(w->LittleArrows1(3));
    w->close();
    // The close box stores nothing from the text, pop-up or checkbox: the reset message and
    // background code 2 remain.
    QCOMPARE(welcometext, QStringLiteral("Hold'em Tournament"));
    QCOMPARE(bkc, qint64(2));
    QVERIFY(!ShowBlindNumber);
    QCOMPARE(textsize[3], qint64(65));
    // The picture built by choosing row 4 stays built after the close.
    QCOMPARE(custompic.size(), QSize(640, 425)); // the pop-up's picture stays built
}

void TestAppearance::okDuringTournament_data() {
    // Each row gives the stored row, the stored path and the expected centre of the clock's
    // picture. The last column says whether OK redraws the clock at once.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expect"); // grey, metal, felt, kept, picture
    QTest::addColumn<bool>("repaint");
    const QString wide =
        pictureFile(QStringLiteral("ok.jpg"), {1920, 1080}, QColor(200, 30, 30), "JPG");
    // A path that is never written, so the stored file is gone.
    const QString gone = testenv::freshDir(QStringLiteral("okgone")) + QStringLiteral("/x.png");
    QTest::newRow("0 none") << 0 << QString() << "grey" << true;
    QTest::newRow("1 brushed metal") << 1 << QString() << "metal" << true;
    QTest::newRow("3 felt") << 3 << QString() << "felt" << true;
    QTest::newRow("5 picture") << 5 << wide << "picture" << true;
    QTest::newRow("5 file gone") << 5 << gone << "kept" << true;
    // A text file or no path falls back to the metal picture, and OK does not redraw the clock.
    QTest::newRow("5 no picture") << 5 << textFile(QStringLiteral("ok.png")) << "metal" << false;
    QTest::newRow("5 no path") << 5 << QString() << "metal" << false;
    QTest::newRow("6 rotate") << 6 << QString() << "kept" << true;
}

void TestAppearance::okDuringTournament() {
    QFETCH(int, row);
    QFETCH(QString, path);
    QFETCH(QString, expect);
    QFETCH(bool, repaint);
    // custompic3 must come out at this 1600x900 size after OK.
    fake->screen = QSize(1600, 900);
    timerwindow* c = startClock();
    textncolors* w = openWindow();
    // What the clock shows before: a picture of its own.
    custompic = solid({50, 40}, QColor(1, 2, 3));
    custompic3 = background::stretched(custompic, c->size());
    c->drawthescreen();
    const QImage shownBefore = c->temppic;
    {
        const QSignalBlocker block(w->PopupMenu1()); // the row as stored, not as built here
        w->PopupMenu1()->setCurrentIndex(row);
    }
    // The path is stored after the pop-up change, so only OK reads it.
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
    // The channel gaps at the centre may total at most 6, allowing for JPEG loss and scaling.
    QVERIFY2(qAbs(got.red() - want.red()) + qAbs(got.green() - want.green()) +
                     qAbs(got.blue() - want.blue()) <=
                 6,
             qPrintable(got.name() + QLatin1Char(' ') + want.name()));
    // Shown at once, or left to the clock's next repaint.
    QCOMPARE(c->temppic != shownBefore, repaint);
    if (repaint) QVERIFY(showsCurrentState(c, "OK"));
    // After the clock's next repaint, every row must show its present state.
    c->drawthescreen();
    QVERIFY(showsCurrentState(c, "next repaint"));
}

void TestAppearance::clockFollowsEveryChange() {
    // Each change reaches the running clock's picture, with nothing kept by
    // its renderer standing in for what changed.
    timerwindow* c = startClock();
    // Three ticks before opening, so the clock is past its first frames.
    for (int i = 0; i < 3; ++i)
        c->Timer1_Action();
    textncolors* w = openWindow();
    QVERIFY(showsCurrentState(c, "opening"));

    // A size change redraws the clock at once: temppic is not null and matches a fresh render.
    w->LittleArrows1_Up(w->LittleArrows1(2));
    QCOMPARE(c->temppic.isNull(), false);
    QVERIFY(showsCurrentState(c, "timer larger"));
    // Thirty more steps test a much larger timer, beyond any kept glyphs.
    for (int i = 0; i < 30; ++i)
        w->LittleArrows1_Up(w->LittleArrows1(2));
    QVERIFY(showsCurrentState(c, "timer much larger"));
    w->LittleArrows1_Down(w->LittleArrows1(3));
    QVERIFY(showsCurrentState(c, "blinds smaller"));

    // One position change places every clock text at its stored top; the time-remaining caption
    // sits 4 above the countdown.
    w->LittleArrows2_Down(w->LittleArrows2(2));
    QCOMPARE(c->blindstext->y(), int(textv[2]));
    QCOMPARE(c->countdowntext->y(), int(textv[1]));
    QCOMPARE(c->txtTimeRemaining->y(), int(textv[1]) - 4);
    QCOMPARE(c->alttext->y(), int(textv[3]));
    QCOMPARE(c->toptext->y(), int(textv[4]));
    QVERIFY(showsCurrentState(c, "blinds down"));
    // One step up from the top's reset value gives -7.
    w->LittleArrows2_Up(w->LittleArrows2(4));
    QCOMPARE(c->toptext->y(), -7);
    QVERIFY(showsCurrentState(c, "top message up"));

    // A colour shows at the clock's next repaint.
    fake->colourAnswers.enqueue(QColor(255, 0, 0));
    // A colour is not redrawn at once; the next drawthescreen must show it.
    w->Oval1_MouseUp(w->Oval1(1), 0, 0);
    c->drawthescreen();
    QVERIFY(showsCurrentState(c, "timer red"));

    // OK's new background shows at once.
    w->PopupMenu1()->setCurrentIndex(4);
    w->done_Action();
    QVERIFY(showsCurrentState(c, "fiery clouds"));
    // A later tick must still show the same state.
    c->Timer1_Action();
    QVERIFY(showsCurrentState(c, "a tick later"));
}

void TestAppearance::screenshot() {
    ShowBlindNumber = true;
    textncolors* w = openWindow();
    // The grab must match the window's fixed 640x453.
    QImage img = w->grab().toImage();
    QCOMPARE(img.size(), QSize(640, 453));
    // Saved into the test output folder.
    QVERIFY(img.save(testenv::outputDir() + QStringLiteral("/appearance-window.png")));
}

KESTROVA_TEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
