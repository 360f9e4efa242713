// The clock's digit arithmetic, the bottom line's items and the bubble.
#include "clockfixture.h"
#include "testenv.h"

using namespace variables;
using namespace clockfx;

class TestClockDigits : public QObject, public ClockFixture {
    Q_OBJECT

  private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void elapsedCarries_data();
    void elapsedCarries();
    void countdownBorrows_data();
    void countdownBorrows();
    void levelLengths_data();
    void levelLengths();
    void offeredLengths();
    void bottomLineRotation();
    void bottomLineItems();
    void bubbleLife();
    void bubbleRanges();
    void animationFrames();
};

void TestClockDigits::elapsedCarries_data() {
    QTest::addColumn<QList<qint64>>("before"); // ehour, emins2, emins1, esec2, esec1
    QTest::addColumn<QString>("after");
    QTest::newRow("second") << QList<qint64>{0, 0, 0, 0, 8} << "Elapsed Time: 0:00:09";
    QTest::newRow("ten seconds") << QList<qint64>{0, 0, 0, 0, 9} << "Elapsed Time: 0:00:10";
    QTest::newRow("minute") << QList<qint64>{0, 0, 0, 5, 9} << "Elapsed Time: 0:01:00";
    QTest::newRow("hour") << QList<qint64>{0, 5, 9, 5, 9} << "Elapsed Time: 1:00:00";
    QTest::newRow("ten hours") << QList<qint64>{9, 5, 9, 5, 9} << "Elapsed Time: 10:00:00";
    QTest::newRow("mid") << QList<qint64>{1, 0, 5, 0, 8} << "Elapsed Time: 1:05:09";
}

void TestClockDigits::elapsedCarries() {
    QFETCH(QList<qint64>, before);
    QFETCH(QString, after);
    ehour = before[0];
    emins2 = before[1];
    emins1 = before[2];
    esec2 = before[3];
    esec1 = before[4];
    clockdigits::countElapsed();
    QCOMPARE(clockdigits::elapsedText(), after);
}

void TestClockDigits::countdownBorrows_data() {
    QTest::addColumn<QList<qint64>>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("10:00") << QList<qint64>{1, 0, 0, 0} << "09:59";
    QTest::newRow("01:00") << QList<qint64>{0, 1, 0, 0} << "00:59";
    QTest::newRow("00:10") << QList<qint64>{0, 0, 1, 0} << "00:09";
    QTest::newRow("00:01") << QList<qint64>{0, 0, 0, 1} << "00:00";
    QTest::newRow("90:00") << QList<qint64>{9, 0, 0, 0} << "89:59";
    QTest::newRow("99:59, the most the digits hold") << QList<qint64>{9, 9, 5, 9} << "99:58";
    // Never below zero, whatever the length was.
    QTest::newRow("00:00 stays") << QList<qint64>{0, 0, 0, 0} << "00:00";
}

void TestClockDigits::countdownBorrows() {
    QFETCH(QList<qint64>, before);
    QFETCH(QString, after);
    remaining(before[0], before[1], before[2], before[3]);
    clockdigits::countDown();
    QCOMPARE(clockdigits::mirrorCountdown(), after);
    QCOMPARE(timetext[1], rmins2);
    QCOMPARE(timetext[4], rsec1);
}

void TestClockDigits::levelLengths_data() {
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QList<qint64>>("before");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("breakText");
    QTest::newRow("90") << qint64(90) << QList<qint64>{0, 0, 0, 0} << "90:00"
                        << "90:00";
    QTest::newRow("3") << qint64(3) << QList<qint64>{0, 0, 0, 0} << "03:00"
                       << "03:00";
    // A break keeps the seconds it is given.
    QTest::newRow("15 over 01:23") << qint64(15) << QList<qint64>{0, 1, 2, 3} << "15:00"
                                   << "15:23";
    // Not an offered length: a running countdown is left alone...
    QTest::newRow("7 over 12:34") << qint64(7) << QList<qint64>{1, 2, 3, 4} << "12:34"
                                  << "12:34";
    // ...but an empty one takes the nearest offered length instead of
    // counting below zero.
    QTest::newRow("7 over 00:00") << qint64(7) << QList<qint64>{0, 0, 0, 0} << "05:00"
                                  << "05:00";
    QTest::newRow("0 over 00:00") << qint64(0) << QList<qint64>{0, 0, 0, 0} << "03:00"
                                  << "03:00";
    QTest::newRow("huge over 00:00")
        << std::numeric_limits<qint64>::max() << QList<qint64>{0, 0, 0, 0} << "90:00"
        << "90:00";
}

void TestClockDigits::levelLengths() {
    QFETCH(qint64, length);
    QFETCH(QList<qint64>, before);
    QFETCH(QString, level);
    QFETCH(QString, breakText);
    remaining(before[0], before[1], before[2], before[3]);
    clockdigits::setRemaining(length, true);
    QCOMPARE(clockdigits::mirrorCountdown(), level);
    remaining(before[0], before[1], before[2], before[3]);
    clockdigits::setRemaining(length, false);
    QCOMPARE(clockdigits::mirrorCountdown(), breakText);
}

// Only the thirteen offered lengths set a running countdown; every other
// length from 0 to 100 leaves it alone.
void TestClockDigits::offeredLengths() {
    const QList<qint64> offered{3, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 90};
    const QStringList shown{"03:00", "05:00", "10:00", "15:00", "20:00", "25:00", "30:00",
                            "35:00", "40:00", "45:00", "50:00", "60:00", "90:00"};
    for (qint64 length = 0; length <= 100; ++length) {
        remaining(1, 2, 3, 4);
        clockdigits::setRemaining(length, true);
        const qsizetype at = offered.indexOf(length);
        const QString expected = at < 0 ? QStringLiteral("12:34") : shown[at];
        QVERIFY2(clockdigits::mirrorCountdown() == expected, qPrintable(QString::number(length)));
    }
}

void TestClockDigits::bottomLineRotation() {
    // Defaults: one paid place, "Shuffle Up And Deal", no rebuys or add-ons.
    currentblind = 1;
    ehour = 1;
    emins1 = 5;
    esec1 = 9;
    QStringList seen;
    QString text;
    for (int i = 0; i < 6; ++i)
        seen << (text = bottomline::change(text, 10));
    QCOMPARE(seen, (QStringList{"Elapsed Time: 1:05:09", "Next: 25 - 50", "Average Chips: 2000",
                                "Shuffle Up And Deal", "Prize Pool:   1 - $100.00",
                                "Elapsed Time: 1:05:09"}));

    // Rebuys and add-ons taken, a blank message, three places.
    counter2 = 0;
    scrolltext = QStringLiteral("   ");
    noofrebuys = 2;
    noofaddons = 1;
    nnumberpayouts = 3;
    npayout[2] = QStringLiteral("50.00");
    currentblind = 5; // next is level 6, with an ante
    seen.clear();
    for (int i = 0; i < 8; ++i)
        seen << (text = bottomline::change(text, 3));
    QCOMPARE(seen,
             (QStringList{"Elapsed Time: 1:05:09", "Next: 100 - 200 - 25", "Average Chips: 6666",
                          "Rebuys: 2", "Addons: 1", "Prize Pool:   1 - $100.00",
                          "Prize Pool:   2 - $50.00", "Prize Pool:   3 - $0.00"}));
    QCOMPARE(counter2, qint64(0));
}

void TestClockDigits::bottomLineItems() {
    // Level 26: the next level is one no schedule fills.
    QCOMPARE(bottomline::nextLevelText(27), QStringLiteral("Next: 0 - 0"));
    QCOMPARE(bottomline::nextLevelText(1000), QStringLiteral("Next: 0 - 0"));
    QCOMPARE(bottomline::averageText(20000, 3), QStringLiteral("Average Chips: 6666"));
    QCOMPARE(bottomline::averageText(20000, 0), QStringLiteral("Average Chips: 0"));

    // A position past the paid places keeps the text and wraps to the start.
    counter2 = 9;
    QCOMPARE(bottomline::change(QStringLiteral("old"), 10), QStringLiteral("old"));
    QCOMPARE(counter2, qint64(0));

    // More places than the texts can hold stay inside the array.
    nnumberpayouts = 5000;
    counter2 = 105;
    QCOMPARE(bottomline::change(QString(), 10), QStringLiteral("Prize Pool:   100 - $"));
}

void TestClockDigits::bubbleLife() {
    cBubble b(800, 600);
    QCOMPARE(b.Transparency, qint64(100));
    QCOMPARE(b.TransDir, qint64(-1));
    b.Size = 50;
    b.X = 25;
    b.Y = 25;
    for (int i = 0; i < 25; ++i)
        b.Animate();
    QCOMPARE(b.Transparency, qint64(75));
    QCOMPARE(b.TransDir, qint64(1));
    QCOMPARE(b.Size, qint64(175));
    QCOMPARE(b.X, qint64(-25));
    QCOMPARE(b.Y, qint64(-25));
    for (int i = 0; i < 24; ++i)
        b.Animate();
    QCOMPARE(b.Transparency, qint64(99));
    b.Animate(); // fades out and starts anew in the same frame
    QCOMPARE(b.Transparency, qint64(100));
    QCOMPARE(b.TransDir, qint64(-1));
    QVERIFY(b.Size >= 50 && b.Size <= 250);
}

void TestClockDigits::bubbleRanges() {
    cBubble b(800, 600);
    QSet<QRgb> colours;
    for (int i = 0; i < 300; ++i) {
        b.SetNewStats();
        QVERIFY(b.Size >= 50 && b.Size <= 250);
        QVERIFY(b.X >= 25 && b.X <= 775);
        QVERIFY(b.Y >= 25 && b.Y <= 575);
        colours << b.myColor.rgb();
    }
    QVERIFY(colours.size() > 250); // reseeded: not one bubble over and over
    cBubble tiny(10, 10);          // an area smaller than the margins
    QCOMPARE(tiny.X, qint64(25));
    QCOMPARE(tiny.Y, qint64(25));
}

void TestClockDigits::animationFrames() {
    timerwindow* w = open();
    // Off: the frame timer rests, and a frame changes and draws nothing.
    QCOMPARE(w->Timer4()->Mode(), 0);
    const qint64 t = w->myBubble->Transparency, size = w->myBubble->Size;
    const QImage before = shownPicture(w);
    w->Timer4_Action();
    QCOMPARE(w->myBubble->Transparency, t);
    QCOMPARE(w->myBubble->Size, size);
    QCOMPARE(shownPicture(w), before);

    // Switched on while the tournament runs: it runs again from the next
    // render (or housekeeping tick on), from where the bubble stood.
    BackgroundAnimation = 1;
    w->Timer3_Action();
    QCOMPARE(w->Timer4()->Mode(), 2);
    w->myBubble->Transparency = 80;
    w->myBubble->myColor = QColor(255, 0, 0);
    w->myBubble->X = 702; // clear of every text
    w->myBubble->Y = 602;
    w->Timer4_Action();
    QCOMPARE(w->myBubble->Transparency, qint64(79));
    QCOMPARE(w->myBubble->Size, size + 5);
    QCOMPARE(w->myBubble->X, qint64(700));
    const QRect r(int(w->myBubble->X), int(w->myBubble->Y), int(w->myBubble->Size),
                  int(w->myBubble->Size));
    const QColor centre = shownPicture(w).pixelColor(r.center());
    const QColor under = custompic3.pixelColor(r.center());
    QVERIFY(centre.red() > under.red()); // a translucent red circle over the background

    BackgroundAnimation = 0;
    w->Timer4_Action();
    QCOMPARE(w->Timer4()->Mode(), 0);
    QCOMPARE(w->myBubble->Transparency, qint64(79));
}

KESTROVA_TEST_MAIN(TestClockDigits)
#include "tst_digits.moc"
