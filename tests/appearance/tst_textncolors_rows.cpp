// Each row of the grid, clicked where the director sees it, reaches its own
// entry of the three arrays and its own sample; the options and the pop-ups
// at their ends are stored and read back; each background shows its own
// picture in the preview.
#include "appearancefixture.h"
#include "controls.h"
#include "settings/settingsfile.h"

using namespace variables;
using namespace lookfx;
using controls::press;

namespace {

// A click on whatever control the window shows at that point.
void clickAt(QWidget* w, QPoint at) {
    QWidget* c = w->childAt(at);
    QVERIFY2(c, qPrintable(QStringLiteral("nothing at %1,%2").arg(at.x()).arg(at.y())));
    QTest::mouseClick(c, Qt::LeftButton, {}, c->mapFrom(w, at));
}

// The mean colour of a picture.
QColor meanOf(const QImage& img) {
    qint64 r = 0, g = 0, b = 0;
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            r += qRed(line[x]);
            g += qGreen(line[x]);
            b += qBlue(line[x]);
        }
    }
    const qint64 n = qint64(rgb.width()) * rgb.height();
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

int distance(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// A start where no two entries of an array share a value.
void distinctLook() {
    const qint64 sizes[] = {0, 41, 82, 123, 164, 205};
    const qint64 tops[] = {0, 90, 270, 420, 3, 520};
    const QColor colours[] = {QColor(),
                              QColor(250, 10, 10),
                              QColor(10, 250, 10),
                              QColor(10, 10, 250),
                              QColor(250, 250, 10),
                              QColor(10, 250, 250)};
    for (size_t i = 1; i <= 5; ++i) {
        textsize[i] = sizes[i];
        textv[i] = tops[i];
        thetextcolor[i] = colours[i];
    }
}

struct Row {
    const char* caption;
    int sizeTop, swatchTop, positionTop; // where the row's controls stand; 0: none
    int size, colour, position;          // the entries the row edits
    const char* sample;                  // the preview's sample of the row's text
    double sampleBefore, sampleAfter;    // its size before and after one Up
    int yBefore, yAfter;                 // its top before and after one position Down
};

} // namespace

Q_DECLARE_METATYPE(Row)

class TestTextncolorsRows : public QObject, public AppearanceFixture {
    Q_OBJECT

  private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void eachRowReachesItsOwnText_data();
    void eachRowReachesItsOwnText();
    void optionsKeptApart_data();
    void optionsKeptApart();
    void popupEndsStoredAndReadBack_data();
    void popupEndsStoredAndReadBack();
    void eachBackgroundShowsItsOwnPicture_data();
    void eachBackgroundShowsItsOwnPicture();
    void runningClockDrawsEachTextInItsOwnLook();
};

void TestTextncolorsRows::eachRowReachesItsOwnText_data() {
    QTest::addColumn<Row>("row");
    // Sizes 41, 82, 123, 164, 205 (size order); positions 90, 270, 420, 3
    // (position order): preview tops 55 timer, 100 blinds, 150 players, 41 top.
    QTest::newRow("Top Text") << Row{"Top Text", 186,          186,   186,  1,  4,
                                     4,          "previewtop", 10.25, 10.5, 41, 43};
    QTest::newRow("Timer Text") << Row{"Timer Text",   216,  216,   216, 2, 1, 1,
                                       "previewtimer", 20.5, 20.75, 55,  57};
    QTest::newRow("Blinds Text") << Row{"Blinds Text",   247,   246,  247, 3,  3, 2,
                                        "previewblinds", 30.75, 31.0, 100, 102};
    QTest::newRow("Players Text") << Row{"Players Text",   276,  276,   276, 4,  2, 3,
                                         "previewplayers", 41.0, 41.25, 150, 152};
    QTest::newRow("Bottom Text") << Row{"Bottom Text",   305,   306,  0,   5,  5, 0,
                                        "previewbottom", 51.25, 51.5, 217, 217};
}

void TestTextncolorsRows::eachRowReachesItsOwnText() {
    QFETCH(Row, row);
    distinctLook();
    textncolors* w = openWindow();
    const QStringList samples{"previewtop", "previewtimer", "previewblinds", "previewplayers",
                              "previewbottom"};
    auto sample = [w](const QString& name) { return w->findChild<look::Sample*>(name); };
    QHash<QString, double> sizes;
    QHash<QString, int> tops;
    QHash<QString, QColor> colours;
    for (const QString& s : samples) {
        QVERIFY2(sample(s), qPrintable(s));
        sizes[s] = sample(s)->textSize();
        tops[s] = sample(s)->y();
        colours[s] = sample(s)->textColor();
    }
    QCOMPARE(sizes[row.sample], row.sampleBefore);
    QCOMPARE(tops[row.sample], row.yBefore);
    const auto storedSizes = textsize;
    const auto storedTops = textv;
    const auto storedColours = thetextcolor;

    // Size: the upper arrow of the row's pair.
    clickAt(w, QPoint(167, row.sizeTop + 5));
    for (size_t i = 1; i <= 5; ++i)
        QCOMPARE(textsize[i], storedSizes[i] + (int(i) == row.size ? 1 : 0));
    for (const QString& s : samples)
        QCOMPARE(sample(s)->textSize(), s == row.sample ? row.sampleAfter : sizes[s]);
    QCOMPARE(w->childAt(QPoint(190, row.sizeTop + 11))->property("text").toString(),
             QString::number(storedSizes[size_t(row.size)] + 1));

    // Position: the lower arrow of the row's pair moves the text 8 down.
    if (row.position) {
        clickAt(w, QPoint(257, row.positionTop + 16));
        for (size_t i = 1; i <= 5; ++i)
            QCOMPARE(textv[i], storedTops[i] + (int(i) == row.position ? 8 : 0));
        for (const QString& s : samples)
            QCOMPARE(sample(s)->y(), s == row.sample ? row.yAfter : tops[s]);
        QCOMPARE(w->childAt(QPoint(280, row.positionTop + 10))->property("text").toString(),
                 QString::number(storedTops[size_t(row.position)] + 8));
    } else {
        // No position arrows in this row.
        for (QWidget* c = w->childAt(QPoint(257, row.sizeTop + 5)); c && c != w;
             c = c->parentWidget())
            QVERIFY(!qobject_cast<platform::LittleArrows*>(c));
    }

    // Colour: a click on the row's swatch.
    fake->colourAnswers.enqueue(QColor(1, 2, 3));
    clickAt(w, QPoint(120, row.swatchTop + 11));
    QCOMPARE(fake->colourRequests.size(), 1);
    QCOMPARE(fake->colourRequests[0].first, storedColours[size_t(row.colour)]);
    for (size_t i = 1; i <= 5; ++i)
        QCOMPARE(thetextcolor[i], int(i) == row.colour ? QColor(1, 2, 3) : storedColours[i]);
    for (const QString& s : samples)
        QCOMPARE(sample(s)->textColor(), s == row.sample ? QColor(1, 2, 3) : colours[s]);
    QCOMPARE(w->lblTimeRemaining()->textColor(),
             row.colour == 1 ? QColor(1, 2, 3) : storedColours[1]);
    QCOMPARE(w->lblTimeRemaining()->y(), w->previewtimer()->y());
}

void TestTextncolorsRows::optionsKeptApart_data() {
    QTest::addColumn<bool>("showNumber");
    QTest::addColumn<bool>("hideCaption");
    QTest::addColumn<qint64>("animation");
    QTest::newRow("number shown, caption kept, no animation") << true << false << qint64(0);
    QTest::newRow("number not shown, caption hidden, animation") << false << true << qint64(1);
    QTest::newRow("number shown, caption kept, animation") << true << false << qint64(1);
}

void TestTextncolorsRows::optionsKeptApart() {
    // The two boxes and the animation never hold the same value here: one
    // read or stored for another shows.
    QFETCH(bool, showNumber);
    QFETCH(bool, hideCaption);
    QFETCH(qint64, animation);
    ShowBlindNumber = showNumber;
    HideTimeRemaining = hideCaption;
    BackgroundAnimation = animation;
    bkc = 3;
    textncolors* w = openWindow();
    QCOMPARE(w->cbShowBlindNumber()->isChecked(), showNumber);
    QCOMPARE(w->cbHideTimeRemaining()->isChecked(), hideCaption);
    QCOMPARE(w->PopupMenu2()->currentText(),
             animation ? QStringLiteral("Background Animation") : QStringLiteral("No Animation"));
    QCOMPARE(w->PopupMenu1()->currentText(), QStringLiteral("Green Table Felt"));
    QCOMPARE(w->previewblinds()->text(), showNumber
                                             ? QStringLiteral("Blinds (1): 100 - 200\nAnte: 10")
                                             : QStringLiteral("Blinds: 100 - 200\nAnte: 10"));
    QCOMPARE(w->lblTimeRemaining()->isVisibleTo(w), !hideCaption);

    // One box clicked: only its own sample and, after OK, its own setting.
    press(w, "cbShowBlindNumber", controls::At::LeftEdge);
    QCOMPARE(w->previewblinds()->text(), showNumber
                                             ? QStringLiteral("Blinds: 100 - 200\nAnte: 10")
                                             : QStringLiteral("Blinds (1): 100 - 200\nAnte: 10"));
    QCOMPARE(w->lblTimeRemaining()->isVisibleTo(w), !hideCaption);
    QCOMPARE(ShowBlindNumber, showNumber); // nothing stored before OK
    press(w, "done");
    QVERIFY(!textncolors::isOpen());
    QCOMPARE(ShowBlindNumber, !showNumber);
    QCOMPARE(HideTimeRemaining, hideCaption);
    QCOMPARE(BackgroundAnimation, animation);
    QCOMPARE(bkc, qint64(3));

    // The other box, in a window opened anew on what was stored.
    w = openWindow();
    QCOMPARE(w->cbShowBlindNumber()->isChecked(), !showNumber);
    press(w, "cbHideTimeRemaining", controls::At::LeftEdge);
    QCOMPARE(w->lblTimeRemaining()->isVisibleTo(w), hideCaption);
    press(w, "done");
    QCOMPARE(ShowBlindNumber, !showNumber);
    QCOMPARE(HideTimeRemaining, !hideCaption);
    QCOMPARE(BackgroundAnimation, animation);
}

void TestTextncolorsRows::popupEndsStoredAndReadBack_data() {
    QTest::addColumn<QString>("popup");
    QTest::addColumn<qint64>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("background, first row")
        << "PopupMenu1" << qint64(3) << int(Qt::Key_Home) << qint64(0) << "None";
    QTest::newRow("background, last row") << "PopupMenu1" << qint64(3) << int(Qt::Key_End)
                                          << qint64(6) << "Rotate Through Backgrounds";
    QTest::newRow("animation, first row")
        << "PopupMenu2" << qint64(1) << int(Qt::Key_Home) << qint64(0) << "No Animation";
    QTest::newRow("animation, last row")
        << "PopupMenu2" << qint64(0) << int(Qt::Key_End) << qint64(1) << "Background Animation";
}

void TestTextncolorsRows::popupEndsStoredAndReadBack() {
    QFETCH(QString, popup);
    QFETCH(qint64, before);
    QFETCH(int, key);
    QFETCH(qint64, stored);
    QFETCH(QString, shown);
    const bool background = popup == QLatin1String("PopupMenu1");
    qint64& setting = background ? bkc : BackgroundAnimation;
    qint64& other = background ? BackgroundAnimation : bkc;
    setting = before;
    other = background ? 1 : 4; // neither end of the pop-up under test
    textncolors* w = openWindow();
    auto* box = w->findChild<QComboBox*>(popup);
    QVERIFY(box);
    box->setFocus();
    QTest::keyClick(box, Qt::Key(key));
    QCOMPARE(box->currentText(), shown);
    QCOMPARE(setting, before); // stored only by OK
    press(w, "done");
    QCOMPARE(setting, stored);
    QCOMPARE(other, background ? qint64(1) : qint64(4));

    // Through a settings file and back.
    const QString path = testenv::freshDir(QStringLiteral("ends")) + QStringLiteral("/look.kvr");
    settingsfile::write(path);
    setting = before;
    other = 0;
    QCOMPARE(settingsfile::readCheckingFile(path, [](int) {}), settingsfile::FileRead::Read);
    QCOMPARE(setting, stored);
    QCOMPARE(other, background ? qint64(1) : qint64(4));
    w = openWindow();
    QCOMPARE(w->findChild<QComboBox*>(popup)->currentText(), shown);
}

void TestTextncolorsRows::eachBackgroundShowsItsOwnPicture_data() {
    QTest::addColumn<int>("row");
    QTest::newRow("Brushed Metal") << 1;
    QTest::newRow("Brushed Blue") << 2;
    QTest::newRow("Green Table Felt") << 3;
    QTest::newRow("Fiery Clouds") << 4;
    QTest::newRow("Custom...") << 5;
}

void TestTextncolorsRows::eachBackgroundShowsItsOwnPicture() {
    // The preview shows the top-left 640 x 425 of the row's own picture,
    // squeezed: its colour, not only its size, is that picture's.
    QFETCH(int, row);
    QImage* (*const builtins[])() = {nullptr, builtin::_x_bk1, builtin::_x_bk2b, builtin::_x_feltb,
                                     builtin::_x_bk4d};
    QList<QColor> means;
    for (int r = 1; r <= 4; ++r) {
        QImage* pic = builtins[r]();
        QVERIFY(pic);
        means << meanOf(pic->copy(0, 0, 640, 425));
    }
    means << QColor(40, 160, 200); // the custom picture below
    for (int a = 0; a < means.size(); ++a)
        for (int b = a + 1; b < means.size(); ++b)
            QVERIFY2(distance(means[a], means[b]) > 30, "two backgrounds look alike");

    bkc = 0;
    textncolors* w = openWindow();
    w->show();
    if (row == 5)
        fake->openAnswers.enqueue(
            pictureFile(QStringLiteral("custom.png"), {900, 600}, QColor(40, 160, 200), "PNG"));
    w->PopupMenu1()->setFocus();
    for (int i = 0; i < row; ++i)
        QTest::keyClick(w->PopupMenu1(), Qt::Key_Down);
    QCOMPARE(w->PopupMenu1()->currentIndex(), row);
    const QColor shown = meanOf(w->preview()->grab().toImage());
    QVERIFY2(distance(shown, means[row - 1]) <= 12,
             qPrintable(shown.name() + QLatin1Char(' ') + means[row - 1].name()));

    // Back on "None": the preview's frame shows through, light grey.
    QTest::keyClick(w->PopupMenu1(), Qt::Key_Home);
    QCOMPARE(w->grab(QRect(337, 47, 6, 6)).toImage().pixelColor(2, 2), QColor(230, 230, 230));
}

void TestTextncolorsRows::runningClockDrawsEachTextInItsOwnLook() {
    // Five colours and five sizes, no two alike: the clock draws each text
    // in the entries of its own index in each order.
    distinctLook();
    bkc = 0;
    timerwindow* c = startClock();
    textncolors* w = openWindow();
    c->drawthescreen();
    QVERIFY(showsCurrentState(c, "opening"));
    const int sizeTops[] = {186, 216, 247, 276, 305};
    for (int top : sizeTops) {
        clickAt(w, QPoint(167, top + 5));
        QVERIFY(showsCurrentState(c, "size up"));
    }
    const int swatchTops[] = {186, 216, 246, 276, 306};
    int k = 0;
    for (int top : swatchTops) {
        ++k;
        fake->colourAnswers.enqueue(QColor(40 * k, 255 - 40 * k, 120));
        clickAt(w, QPoint(120, top + 11));
    }
    c->drawthescreen();
    QVERIFY(showsCurrentState(c, "new colours"));
    const QColor want[] = {QColor(),
                           QColor(80, 175, 120),
                           QColor(160, 95, 120),
                           QColor(120, 135, 120),
                           QColor(40, 215, 120),
                           QColor(200, 55, 120)};
    for (size_t i = 1; i <= 5; ++i)
        QCOMPARE(thetextcolor[i], want[i]);

    // OK with the caption hidden: the clock shows it gone at once.
    press(w, "cbHideTimeRemaining", controls::At::LeftEdge);
    press(w, "done");
    QVERIFY(HideTimeRemaining && !ShowBlindNumber);
    QVERIFY(showsCurrentState(c, "caption hidden"));
}

KESTROVA_TEST_MAIN(TestTextncolorsRows)
#include "tst_textncolors_rows.moc"
