/*
 * Tests the payout window's live arithmetic as entries change: the prize pool and total chips,
 * each place's amount and percentage following each other, comma removal, and the typing limits.
 * It also covers the clamping of the payout count to 1..30, the table autofill, the little-arrow
 * bounds, zero and huge entries, and the currency prefix. Each test starts from `fixtureState()`
 * under a `FakeGuard`, types into the window reached through `configwindow::reach()`, and reads
 * back field texts, globals and recorded messages. Tests that count boxes install their own guard.
 */
#include "app/App.h"
#include "app/num.h"
#include "payoutsfixture.h"
#include "platform/littlearrows.h"
#include <QLabel>
#include <QPushButton>
#include <memory>

using namespace payoutsfixture;

class TestPayoutRows : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void poolAndChipsFollowTheEntries_data();
    void poolAndChipsFollowTheEntries();
    void amountAndPercentFollowEachOther_data();
    void amountAndPercentFollowEachOther();
    void commasAreRemoved();
    void pastedCommasAndTheTypingRule();
    void payoutsAreClamped_data();
    void payoutsAreClamped();
    void tableFillsThePlaces_data();
    void tableFillsThePlaces();
    void arrowsKeepTheirBounds();
    void poolChangeMovesOnlyPaidPlaces();
    void zeroPoolNeverDivides();
    void roundedAmountsShowTheirSum();
    void hugeEntriesSaturate();
    void currencySymbols_data();
    void currencySymbols();

  private:
    // No box may block a test; tests that read the boxes install their own.
    std::unique_ptr<platform::FakeGuard> fake_;
};

void TestPayoutRows::init() {
    fake_ = std::make_unique<platform::FakeGuard>();
    fixtureState();
}

void TestPayoutRows::cleanup() {
    closeWindows();
    fake_.reset();
}

// The pool is players × buy-in + rebuys × price + add-ons × price, e.g. 10×25 + 3×20 + 2×10 =
// $330. Chips follow the same pattern, 25000 + 3×1000 + 2×500 = 29000. With no rebuys, the rebuy
// price of 20 adds nothing ($270). Empty players give $0 and 0 chips.
void TestPayoutRows::poolAndChipsFollowTheEntries_data() {
    QTest::addColumn<QStringList>("entries"); // players, buy-in, chips, then the six below
    QTest::addColumn<QString>("pool");
    QTest::addColumn<QString>("chips");
    // rebuys so far, rebuy price, rebuy chips, add-ons so far, add-on price, add-on chips
    QTest::newRow("10 x 25") << QStringList{"10", "25", "2500", "", "", "", "", "", ""} << "$250"
                             << "25000";
    QTest::newRow("rebuys and add-ons")
        << QStringList{"10", "25", "2500", "3", "20", "1000", "2", "10", "500"} << "$330"
        << "29000";
    QTest::newRow("add-ons only") << QStringList{"10",   "25", "2500", "",   "20",
                                                 "1000", "2",  "10",   "500"}
                                  << "$270"
                                  << "26000";
    QTest::newRow("empty players") << QStringList{"", "25", "2500", "", "", "", "", "", ""} << "$0"
                                   << "0";
}

void TestPayoutRows::poolAndChipsFollowTheEntries() {
    QFETCH(QStringList, entries);
    QFETCH(QString, pool);
    QFETCH(QString, chips);
    configwindow* w = configwindow::reach();
    QLineEdit* fields[] = {w->players(),       w->buyin(),      w->chipsperplayer(),
                           w->StaticText113(), w->EditField2(), w->EditField3(),
                           w->Statictext108(), w->EditField4(), w->EditField5()};
    // Fields and entries are paired by position, so the two lists must keep the same order.
    for (size_t k = 0; k < std::size(fields); ++k)
        type(fields[k], entries[int(k)]);
    QCOMPARE(w->prizepool()->text(), pool);
    QCOMPARE(w->totalchips()->text(), chips);
    // Each field lands in its own value.
    QCOMPARE(variables::noofrebuys, num::intVal(entries[3]));
    QCOMPARE(variables::rebuyamount, num::intVal(entries[4]));
    QCOMPARE(variables::rebuychips, num::intVal(entries[5]));
    QCOMPARE(variables::noofaddons, num::intVal(entries[6]));
    QCOMPARE(variables::addonamount, num::intVal(entries[7]));
    QCOMPARE(variables::addonchips, num::intVal(entries[8]));
}

// The pool is 10 × 25 = $250. So 50% gives 125.00, an amount of 100 gives 40.00%, and 100.01%
// gives 250.025, shown as 250.03. Percentages over 100 raise a message, but an amount over the
// pool does not. "12a" still yields 12/250 = 4.80% along with the entry message.
void TestPayoutRows::amountAndPercentFollowEachOther_data() {
    QTest::addColumn<bool>("percentTyped");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("partner");
    QTest::addColumn<QStringList>("messages");
    const QString over = kOver100;
    const QString field = kFieldMessage;
    QTest::newRow("50%") << true << "50"
                         << "125.00" << QStringList{};
    QTest::newRow("amount 100") << false << "100"
                                << "40.00" << QStringList{};
    QTest::newRow("150%") << true << "150"
                          << "375.00" << QStringList{over};
    QTest::newRow("exactly 100%") << true << "100"
                                  << "250.00" << QStringList{};
    QTest::newRow("100.01%") << true << "100.01"
                             << "250.03" << QStringList{over};
    QTest::newRow("amount over the pool") << false << "300"
                                          << "120.00" << QStringList{};
    QTest::newRow("letter in an amount") << false << "12a"
                                         << "4.80" << QStringList{field};
    // The cleaned text is checked twice over, the box comes once.
    QTest::newRow("comma and letter") << false << "1,0a"
                                      << "4.00" << QStringList{field};
    QTest::newRow("emptied amount") << false << ""
                                    << "0.00" << QStringList{};
}

void TestPayoutRows::amountAndPercentFollowEachOther() {
    QFETCH(bool, percentTyped);
    QFETCH(QString, typed);
    QFETCH(QString, partner);
    QFETCH(QStringList, messages);
    platform::FakeGuard fake;
    variables::nplayers = 10;
    variables::nbuyin = 25;
    variables::nnumberpayouts = 3;
    configwindow* w = configwindow::reach();
    QCOMPARE(w->prizepool()->text(), QString("$250"));
    fake->messages.clear();
    QLineEdit* in = percentTyped ? w->perce(2) : w->money(2);
    QLineEdit* out = percentTyped ? w->money(2) : w->perce(2);
    type(in, typed);
    // The field keeps exactly what was typed with its commas removed.
    QCOMPARE(in->text(), QString(typed).remove(','));
    QCOMPARE(out->text(), partner);
    QCOMPARE(fake->messageTexts(), messages);
    // Both editing flags are false again once the handlers finish.
    QVERIFY(!w->editingmoney() && !w->editingpercents());
    // The totals follow all 30 rows.
    double sum = 0;
    // The total adds all 30 places, paid or not.
    for (int i = 1; i <= 30; ++i)
        sum += num::val(w->money(i)->text());
    QCOMPARE(w->totalpayout()->text(), "$" + App::bignums2(sum));
}

// Removing the comma makes the rebuy price 1000; one rebuy then lifts the fixture's $100 pool to
// $1100. "5,0" becomes 50%, i.e. 550.00.
void TestPayoutRows::commasAreRemoved() {
    platform::FakeGuard fake;
    configwindow* w = configwindow::reach();
    type(w->EditField2(), "1,000");
    QCOMPARE(w->EditField2()->text(), QString("1000"));
    QCOMPARE(variables::rebuyamount, qint64(1000));
    type(w->StaticText113(), "1");
    QCOMPARE(w->prizepool()->text(), QString("$1100"));
    type(w->perce(1), "5,0");
    QCOMPARE(w->perce(1)->text(), QString("50"));
    QCOMPARE(w->money(1)->text(), QString("550.00"));
    type(w->payouts(), "1,2");
    QCOMPARE(w->payouts()->text(), QString("12"));
    QVERIFY(fake->messages.isEmpty());
}

void TestPayoutRows::pastedCommasAndTheTypingRule() {
    platform::FakeGuard fake;
    configwindow* w = configwindow::reach();
    w->buyin()->selectAll();
    // Inserting text this way goes through the same comma removal: 10 players at 1500 give $15000.
    w->buyin()->insert(QStringLiteral("1,500")); // what a paste does
    QCOMPARE(w->buyin()->text(), QString("1500"));
    QCOMPARE(w->prizepool()->text(), QString("$15000"));
    // Typed: digits only, ten at most.
    w->players()->selectAll();
    // The non-digit keys are refused, and so is every key after the tenth digit, leaving
    // 1234567890, all without a box.
    QTest::keyClicks(w->players(), QStringLiteral("12a 34567890123"));
    QCOMPARE(w->players()->text(), QString("1234567890"));
    QVERIFY(fake->messages.isEmpty());
    // The payout fields take any text (the handlers judge it), however long.
    const QString longText = QString(40000, QLatin1Char('x')) + QStringLiteral("end");
    w->money(30)->setText(longText);
    QCOMPARE(w->money(30)->text(), longText);
}

// Typed payout counts are clamped to 1..30: "0" and empty show 1, while 31 and 45 show 30.
void TestPayoutRows::payoutsAreClamped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0") << "0"
                       << "1";
    QTest::newRow("empty") << ""
                           << "1";
    QTest::newRow("45") << "45"
                        << "30";
    QTest::newRow("1") << "1"
                       << "1";
    QTest::newRow("2") << "2"
                       << "2";
    QTest::newRow("29") << "29"
                        << "29";
    QTest::newRow("30") << "30"
                        << "30";
    QTest::newRow("31") << "31"
                        << "30";
    QTest::newRow("5") << "5"
                       << "5";
}

void TestPayoutRows::payoutsAreClamped() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    platform::FakeGuard fake;
    // Starting from 10 places means every row here changes the number of enabled places.
    variables::nnumberpayouts = 10;
    configwindow* w = configwindow::reach();
    type(w->payouts(), typed);
    QCOMPARE(w->payouts()->text(), shown);
    // Places 1..n are enabled and the rest disabled. Place 1 takes the table's first share and
    // place n+1 is zeroed.
    const int n = shown.toInt();
    for (int i = 1; i <= 30; ++i) {
        QCOMPARE(w->money(i)->isEnabled(), i <= n);
        QCOMPARE(w->perce(i)->isEnabled(), i <= n);
    }
    QCOMPARE(w->perce(1)->text(), tableRowAsPublished(n).first());
    if (n < 30) QCOMPARE(w->perce(n + 1)->text(), QString("0.00"));
    QVERIFY(fake->messages.isEmpty());
}

void TestPayoutRows::tableFillsThePlaces_data() {
    QTest::addColumn<int>("n");
    QTest::newRow("1") << 1;
    QTest::newRow("11") << 11;
    QTest::newRow("29") << 29;
    QTest::newRow("30") << 30;
}

void TestPayoutRows::tableFillsThePlaces() {
    QFETCH(int, n);
    // 100 players at 10 give a $1000 pool, so each table percentage times 10 is the place's
    // amount.
    variables::nplayers = 100;
    variables::nbuyin = 10;
    configwindow* w = configwindow::reach();
    ctl::setText(w->payouts(), QString::number(n));
    type(w->perce(1), "7"); // a typed share is replaced by the table's
    press(w, "autofill");
    const QStringList row = tableRowAsPublished(n);
    for (int p = 1; p <= 30; ++p) {
        QCOMPARE(w->perce(p)->text(), p <= n ? row[p - 1] : QString("0.00"));
        QCOMPARE(w->money(p)->text(),
                 p <= n ? QString::number(row[p - 1].toDouble() * 10, 'f', 2) : QString("0.00"));
    }
    QCOMPARE(w->totalpercent()->text(), QString("100.00%"));
    QCOMPARE(w->warning()->text(), kEqual);
}

void TestPayoutRows::arrowsKeepTheirBounds() {
    configwindow* w = configwindow::reach();
    type(w->players(), "1");
    // The player count stays at least 1, and an empty field stepped up also becomes 1.
    w->LittleArrows1_Down();
    QCOMPARE(w->players()->text(), QString("1"));
    type(w->players(), "");
    w->LittleArrows1_Up();
    QCOMPARE(w->players()->text(), QString("1"));

    type(w->StaticText113(), "");
    w->LittleArrows3_Up();
    QCOMPARE(w->StaticText113()->text(), QString("1"));
    QCOMPARE(variables::noofrebuys, qint64(1));
    QCOMPARE(w->prizepool()->text(), QString("$20")); // 1 x 10 + one rebuy at 10
    // Stepping down stops at 0 rebuys.
    w->LittleArrows3_Down();
    w->LittleArrows3_Down();
    QCOMPARE(w->StaticText113()->text(), QString("0"));
    w->LittleArrows4_Up();
    w->LittleArrows4_Up();
    QCOMPARE(variables::noofaddons, qint64(2));
    w->LittleArrows4_Down();
    QCOMPARE(w->Statictext108()->text(), QString("1"));

    // The payout arrows are clicked through their real buttons: 29 steps up to 30, then stays at
    // 30. Stepping down stops at 1.
    auto* arrows = w->findChild<platform::LittleArrows*>("LittleArrows2");
    QVERIFY(arrows);
    type(w->payouts(), "29");
    QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
    QCOMPARE(w->payouts()->text(), QString("30"));
    QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
    QCOMPARE(w->payouts()->text(), QString("30"));
    type(w->payouts(), "2");
    QTest::mouseClick(arrows->downButton(), Qt::LeftButton);
    QCOMPARE(w->payouts()->text(), QString("1"));
    type(w->payouts(), "1");
    w->LittleArrows2_Down();
    QCOMPARE(w->payouts()->text(), QString("1"));
    // Stepping up to 2 places fills place 2 from the table with 40 and enables exactly places 1
    // and 2.
    w->LittleArrows2_Up();
    QCOMPARE(w->payouts()->text(), QString("2"));
    QCOMPARE(w->perce(2)->text(), QString("40"));
    QVERIFY(w->money(2)->isEnabled() && !w->money(3)->isEnabled());
}

// Autofill spreads the $100 pool over 3 places, and place 5 is disabled but still holds 7.00. A
// buy-in of 20 doubles the pool to $200: the paid places scale, place 5 keeps 7.00, and it still
// counts, so the total is $207.00.
void TestPayoutRows::poolChangeMovesOnlyPaidPlaces() {
    variables::nnumberpayouts = 3;
    configwindow* w = configwindow::reach();
    w->autofill_Action();
    ctl::setText(w->money(5), "7.00"); // a disabled place still holding an amount
    type(w->buyin(), "20");
    QCOMPARE(w->prizepool()->text(), QString("$200"));
    QCOMPARE(w->money(1)->text(), QString("100.00"));
    QCOMPARE(w->money(3)->text(), QString("40.00"));
    QCOMPARE(w->money(5)->text(), QString("7.00"));
    QCOMPARE(w->totalpayout()->text(), QString("$207.00"));
    QCOMPARE(w->warning()->text(), kNotEqual);
    // New chips touch nothing but the chips.
    type(w->chipsperplayer(), "3000");
    QCOMPARE(w->totalchips()->text(), QString("30000"));
    QCOMPARE(w->money(1)->text(), QString("100.00"));
}

// A player count of 0 makes the pool $0. An amount on a zero pool gives 0.00% with no message,
// rather than a division.
void TestPayoutRows::zeroPoolNeverDivides() {
    platform::FakeGuard fake;
    configwindow* w = configwindow::reach();
    type(w->players(), "0");
    QCOMPARE(w->prizepool()->text(), QString("$0"));
    QCOMPARE(w->money(1)->text(), QString("0.00"));
    type(w->money(1), "50");
    QCOMPARE(w->perce(1)->text(), QString("0.00"));
    QVERIFY(fake->messages.isEmpty());
}

// 13 players at 8 give $104 over 12 places. The rounded amounts, such as 18.93, add up to $104.01,
// so the totals differ by a cent.
void TestPayoutRows::roundedAmountsShowTheirSum() {
    configwindow* w = configwindow::reach();
    type(w->players(), "13");
    type(w->buyin(), "8");
    type(w->payouts(), "12");
    QCOMPARE(w->prizepool()->text(), QString("$104"));
    QCOMPARE(w->money(2)->text(), QString("18.93"));
    QCOMPARE(w->totalpayout()->text(), QString("$104.01"));
    QCOMPARE(w->warning()->text(), kNotEqual);
}

void TestPayoutRows::hugeEntriesSaturate() {
    configwindow* w = configwindow::reach();
    // 9999999999 × 9999999999 is about 1e20, beyond a 64-bit integer, so the pool and chips show
    // `kMax`.
    type(w->players(), "9999999999");
    type(w->buyin(), "9999999999");
    type(w->StaticText113(), "9999999999");
    type(w->EditField2(), "9999999999");
    QCOMPARE(w->prizepool()->text(), "$" + App::bignums(kMax));
    type(w->chipsperplayer(), "9999999999");
    QCOMPARE(w->totalchips()->text(), App::bignums(kMax));
    // The arrow steps past the ten-digit typing limit, giving an eleven-digit count.
    w->LittleArrows3_Up();
    QCOMPARE(w->StaticText113()->text(), QString("10000000000"));
}

void TestPayoutRows::currencySymbols_data() {
    QTest::addColumn<QString>("currency");
    QTest::newRow("dollar") << "$";
    QTest::newRow("none") << "";
    QTest::newRow("CHF") << "CHF";
}

void TestPayoutRows::currencySymbols() {
    QFETCH(QString, currency);
    // The currency goes before the pool and the total payout but not before place amounts, and an
    // empty one leaves bare numbers.
    variables::gcurrency = currency;
    variables::nplayers = 10;
    variables::nbuyin = 25;
    variables::nnumberpayouts = 3;
    configwindow* w = configwindow::reach();
    w->autofill_Action();
    QCOMPARE(w->prizepool()->text(), currency + "250");
    QCOMPARE(w->money(1)->text(), QString("125.00"));
    QCOMPARE(w->totalpayout()->text(), currency + "250.00");
    QCOMPARE(w->warning()->text(), kEqual);
    // The totals are equal, so OK stores the $250 pool and closes without asking.
    w->done_Action();
    QVERIFY(!configwindow::current());
    QCOMPARE(variables::ntotalprize, qint64(250));
}

KESTROVA_TEST_MAIN(TestPayoutRows)
#include "tst_payoutrows.moc"
