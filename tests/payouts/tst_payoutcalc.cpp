/*
 * Checks the payout arithmetic with no window open: the built-in table against the published rows,
 * pool totals, amount and percent texts, money labels read back to numbers, and the list of places
 * whose texts are no numbers. Each test passes fixed inputs to one payouts function and compares
 * the result, so the tests share no state.
 */
#include "app/num.h"
#include "payouts/payoutcalc.h"
#include "payoutsfixture.h"

using namespace payoutsfixture;

class TestPayoutCalc : public QObject {
    Q_OBJECT
  private slots:
    void payoutTable_data();
    void payoutTable();
    void tableRowsOutsideTheTable();
    void totals_data();
    void totals();
    void amountAndPercent_data();
    void amountAndPercent();
    void moneyLabels_data();
    void moneyLabels();
    void failingPlaceList();
};

void TestPayoutCalc::payoutTable_data() {
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 30; ++n)
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

// Every cell of every row, as published: a cell swapped within its row, or
// changed while the row keeps its sum, fails here.
void TestPayoutCalc::payoutTable() {
    QFETCH(int, n);
    const QStringList published = tableRowAsPublished(n);
    QCOMPARE(published.size(), n);
    QCOMPARE(payouts::tableRow(n), published);
    // The published row itself: tenths of a percent, so the sum is exact.
    qint64 tenths = 0;
    // Summing in tenths avoids floating error: 18.6 becomes 186 after rounding, and every row must
    // reach exactly 1000 tenths, that is 100 percent.
    for (const QString& t : published)
        tenths += qRound64(t.toDouble() * 10);
    QCOMPARE(tenths, qint64(1000));
}

// Counts below 1 or above 30, the largest qint64 among them, give an empty row, not a clamped one,
// while both ends of the range still give full rows.
void TestPayoutCalc::tableRowsOutsideTheTable() {
    QVERIFY(payouts::tableRow(0).isEmpty());
    QVERIFY(payouts::tableRow(31).isEmpty());
    QVERIFY(payouts::tableRow(-1).isEmpty());
    QVERIFY(payouts::tableRow(kMax).isEmpty());
    QCOMPARE(payouts::tableRow(1), QStringList{"100"});
    QCOMPARE(payouts::tableRow(30).size(), 30);
}

void TestPayoutCalc::totals_data() {
    QTest::addColumn<double>("players");
    QTest::addColumn<double>("each");
    QTest::addColumn<qint64>("rebuys");
    QTest::addColumn<qint64>("perRebuy");
    QTest::addColumn<qint64>("addons");
    QTest::addColumn<qint64>("perAddon");
    QTest::addColumn<qint64>("total");
    // Total = players x each + rebuys x perRebuy + addons x perAddon: 10 x 25 + 3 x 20 + 2 x 10 =
    // 330, and the same formula counts chips, 25000 + 3000 + 2000 = 30000.
    QTest::newRow("10 x 25") << 10.0 << 25.0 << qint64(0) << qint64(0) << qint64(0) << qint64(0)
                             << qint64(250);
    QTest::newRow("with rebuys and add-ons")
        << 10.0 << 25.0 << qint64(3) << qint64(20) << qint64(2) << qint64(10) << qint64(330);
    QTest::newRow("chips") << 10.0 << 2500.0 << qint64(3) << qint64(1000) << qint64(2)
                           << qint64(1000) << qint64(30000);
    // 2.5 x 3 = 7.5 comes back as 7: the total is truncated, not rounded.
    QTest::newRow("fraction truncated")
        << 2.5 << 3.0 << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(7);
    // About 1e20 is past the qint64 limit of about 9.2e18, so the total stops at kMax; the next
    // row shows the rebuy product alone saturating.
    QTest::newRow("ten digits saturate")
        << 9999999999.0 << 9999999999.0 << qint64(0) << qint64(0) << qint64(0) << qint64(0) << kMax;
    QTest::newRow("rebuy product saturates")
        << 0.0 << 0.0 << qint64(9999999999) << qint64(9999999999) << qint64(0) << qint64(0) << kMax;
}

void TestPayoutCalc::totals() {
    QFETCH(double, players);
    QFETCH(double, each);
    QFETCH(qint64, rebuys);
    QFETCH(qint64, perRebuy);
    QFETCH(qint64, addons);
    QFETCH(qint64, perAddon);
    QFETCH(qint64, total);
    QCOMPARE(payouts::total(players, each, rebuys, perRebuy, addons, perAddon), total);
}

void TestPayoutCalc::amountAndPercent_data() {
    QTest::addColumn<double>("pool");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<double>("amountIn");
    QTest::addColumn<QString>("percentOut");
    // amountFor gives pool x percent / 100 as two-decimal text and percentFor the reverse, 100 of
    // 250 being 40.00. Values over 100 percent are not clamped, and 12.5 percent of 1 is 0.125,
    // which rounds up to 0.13.
    QTest::newRow("50% of 250") << 250.0 << 50.0 << "125.00" << 100.0 << "40.00";
    QTest::newRow("over 100") << 250.0 << 150.0 << "375.00" << 300.0 << "120.00";
    QTest::newRow("rounds half up") << 1.0 << 12.5 << "0.13" << 0.125 << "12.50";
    // A pool of 0 gives 0.00 both ways instead of a division by zero.
    QTest::newRow("pool of 0") << 0.0 << 50.0 << "0.00" << 50.0 << "0.00";
}

void TestPayoutCalc::amountAndPercent() {
    QFETCH(double, pool);
    QFETCH(double, percent);
    QFETCH(QString, amount);
    QFETCH(double, amountIn);
    QFETCH(QString, percentOut);
    QCOMPARE(payouts::amountFor(pool, percent), amount);
    QCOMPARE(payouts::percentFor(amountIn, pool), percentOut);
}

void TestPayoutCalc::moneyLabels_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<double>("value");
    QTest::newRow("dollar") << "$250"
                            << "$" << 250.0;
    QTest::newRow("dollar cents") << "$99.99"
                                  << "$" << 99.99;
    QTest::newRow("no symbol") << "250.00"
                               << "" << 250.0;
    QTest::newRow("three letters") << "CHF250.00"
                                   << "CHF" << 250.0;
    QTest::newRow("two letters") << "kr104.01"
                                 << "kr" << 104.01;
    // With currency R1, R1250 reads as 250: the currency text is removed as a whole from the
    // front, not by skipping every non-digit.
    QTest::newRow("symbol with a digit") << "R1250"
                                         << "R1" << 250.0;
}

void TestPayoutCalc::moneyLabels() {
    QFETCH(QString, label);
    QFETCH(QString, currency);
    QFETCH(double, value);
    QCOMPARE(payouts::moneyValue(label, currency), value);
}

// failingPlaces lists, by place, each amount and each percent that is no payout number, each with
// a leading space, so a place failing in both texts appears twice, as 3 does; empty text, nan, inf
// and 1e5 all fail.
void TestPayoutCalc::failingPlaceList() {
    payouts::PlaceTexts m, p;
    for (size_t i = 1; i <= 30; ++i)
        m[i] = p[i] = "0.00";
    QCOMPARE(payouts::failingPlaces(m, p), QString());
    m[3] = "1 0";
    p[3] = "x";
    p[7] = "5,0";
    QCOMPARE(payouts::failingPlaces(m, p), QString(" 3 3 7"));
    m[3] = p[3] = p[7] = "0.00";
    m[12] = "";
    p[30] = "inf";
    m[1] = "nan";
    p[2] = "1e5";
    QCOMPARE(payouts::failingPlaces(m, p), QString(" 1 2 12 30"));
    // The list follows a carriage return, and its own leading space leaves two spaces after the
    // colon; an empty list gives the first sentence alone.
    QCOMPARE(payouts::okRefusal(" 3 3 7"),
             QString("Entry Fields May Not Contain Spaces, Letters or Commas.\r"
                     "Please Review Payout(s):  3 3 7"));
    QCOMPARE(payouts::okRefusal(""),
             QString("Entry Fields May Not Contain Spaces, Letters or Commas."));
}

KESTROVA_TEST_MAIN(TestPayoutCalc)
#include "tst_payoutcalc.moc"
