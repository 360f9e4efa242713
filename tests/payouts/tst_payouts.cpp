/*
 * Drives the payout configuration window and its rule functions through Qt Test. The rule
 * functions are checked without a window: the payout table, totals, money labels and refusal
 * texts. The form itself is then checked: its layout, its opening from stored variables, the
 * handlers that keep pool, chips, amounts and percentages in step, and the Cancel, OK and
 * confirmation paths. Each test starts from fixtureState's values with a fake platform installed
 * by init, reaches the window through configwindow::reach and edits fields through type so their
 * handlers run. It then reads back both the controls and the variables namespace. cleanup closes
 * any confirmation and window and flushes deferred deletes, so the next reach builds a fresh
 * window from the variables.
 */
#include "app/numbers.h"
#include "app/windows.h"
#include "payouts/configwindow.h"
#include "payouts/payoutcalc.h"
#include "payouts/rusure.h"
#include "platform/codeset.h"
#include "platform/fakeplatform.h"
#include "platform/littlearrows.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <limits>
#include <memory>

namespace {

// Ceiling the totals saturate at; rows whose products exceed qint64 expect exactly this value
// rather than a wrapped one.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
// Warning colours: blue when payouts and pool agree (and on the bare form), red when they differ.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// Puts the variables back to their start values and installs built-in defaults with a callback
// that ignores its argument, so no earlier test's changes carry over.
void builtinState() {
    variables::resetToStartValues();
    defaults::setBuiltin([](int) {});
}

// The stored configuration every window test starts from: 10 players at 10,
// 2000 chips each, rebuys and add-ons at 10 for 1000 chips, none taken, one
// paid place holding the whole pool.
void fixtureState() {
    // Starts from the built-in state so anything the fixture does not set still has a known value.
    builtinState();
    variables::gameon = false;
    variables::nplayers = 10;
    variables::nbuyin = 10;
    variables::nccp = 2000;
    variables::rebuyamount = variables::addonamount = 10;
    variables::rebuychips = variables::addonchips = 1000;
    variables::noofrebuys = variables::noofaddons = 0;
    // Stored totals agree with the entries above: 10 x 10 = 100 and 10 x 2000 = 20000, so opening
    // shows no mismatch.
    variables::ntotalprize = 100;
    variables::ntotalchips = 20000;
    variables::nnumberpayouts = 1;
    // Places are 1-based and index 0 is left alone; place 1 holds the whole pool as both amount
    // and percentage.
    variables::npayout[1] = variables::npercents[1] = "100.00";
    for (size_t i = 2; i <= 30; ++i)
        variables::npayout[i] = variables::npercents[i] = "0.00";
    variables::gcurrency = "$";
    // With noerror at 0, OK on unequal totals asks for confirmation first (see confirmation).
    variables::noerror = 0;
}

void closeWindows() {
    // The confirmation is closed before the window; both are only deleted on deferred deletion, so
    // the flush is what makes current() return null and lets the next reach build anew.
    if (rusure* r = rusure::current()) r->close();
    if (configwindow* w = configwindow::current()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QColor colourOf(const QWidget* w) {
    // The text colour as set through the palette, which is how the window colours its labels.
    return w->palette().color(QPalette::WindowText);
}

// Types a text into a field: the field's handler runs as for a key press.
void type(QLineEdit* f, const QString& text) {
    ctl::setText(f, text);
}

QWidget* nextTabStop(QWidget* w) {
    // Walks the focus chain as Tab does, skipping controls without Tab focus, disabled ones and
    // ones hidden within their window; returns null if the chain comes back to w.
    for (QWidget* x = w->nextInFocusChain(); x && x != w; x = x->nextInFocusChain())
        if ((x->focusPolicy() & Qt::TabFocus) && x->isEnabled() && x->isVisibleTo(x->window()))
            return x;
    return nullptr;
}

// The 223 control names in the order of creation.
QStringList creationOrder() {
    // 27 leading names, then five per place for 30 places (150), 16 more, then 30 currency labels:
    // 27 + 150 + 16 + 30 = 223.
    QStringList n{"players",     "buyin",         "chipsperplayer", "StaticText113", "EditField2",
                  "EditField3",  "Statictext108", "EditField4",     "EditField5",    "payouts",
                  "StaticText1", "LittleArrows1", "StaticText2",    "StaticText3",   "StaticText4",
                  "StaticText5", "prizepool",     "LittleArrows2",  "StaticText6",   "totalchips",
                  "StaticText8", "autofill",      "StaticText18",   "totalpayout",   "done",
                  "warning",     "StaticText7"};
    // Row i gives the numbers of the two StaticText labels that follow money(i) and perce(i); row
    // 0 is unused so places index from 1, e.g. place 1 yields StaticText14 and StaticText15.
    const int signs[31][2] = {{0, 0},   {14, 15}, {17, 19},  {21, 22}, {24, 25}, {27, 28}, {30, 31},
                              {33, 34}, {36, 37}, {39, 40},  {42, 43}, {45, 46}, {48, 49}, {51, 52},
                              {54, 55}, {57, 58}, {59, 60},  {62, 63}, {65, 66}, {68, 69}, {71, 72},
                              {74, 75}, {77, 78}, {80, 81},  {83, 84}, {86, 87}, {89, 90}, {92, 93},
                              {95, 96}, {98, 99}, {101, 102}};
    for (int i = 1; i <= 30; ++i)
        n << "ranktext"
          << "money" << QString("StaticText%1").arg(signs[i][0]) << "perce"
          << QString("StaticText%1").arg(signs[i][1]);
    n << "StaticText11"
      << "Separator1"
      << "StaticText12"
      << "StaticText13"
      << "totalpercent"
      << "PushButton1"
      << "StaticText103"
      << "StaticText110"
      << "StaticText111"
      << "StaticText112"
      << "LittleArrows3"
      << "StaticText114"
      << "StaticText115"
      << "StaticText116"
      << "LittleArrows4"
      << "StaticText118";
    // The 30 currency labels come last and share one name; the window tells them apart by Index
    // 0..29.
    for (int k = 0; k < 30; ++k)
        n << "StaticText9";
    return n;
}

QList<QWidget*> controlsOf(QWidget* w) {
    // Direct children only, which Qt keeps in creation order, so nested widgets are not counted
    // and the order can be compared name by name.
    return w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

// Qt Test runs each private slot as a test with init before and cleanup after; each _data slot
// supplies the rows for the slot of the same name.
class TestPayouts : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    // Rules without a window.
    void payoutTable();
    void totals_data();
    void totals();
    void amountAndPercent_data();
    void amountAndPercent();
    void moneyLabels_data();
    void moneyLabels();
    void failingPlaceList();

    // The form.
    void formIsBuiltInItsOrder();
    void freshFormRunsNoHandler();
    void tabRunsThroughTheFields();
    void captionsFitTheirControls();

    // Opening, totals and rows.
    void openingShowsTheStoredConfiguration();
    void openingPlacesTheWindow();
    void storedPayoutsOpenUnchanged();
    void absurdStoredCountsOpen();
    void reachingAgainGivesTheSameWindow();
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

    // Cancel, OK and the confirmation.
    void cancelRestoresRebuysAndAddons();
    void closeBoxRestoresNothing();
    void okRefusals_data();
    void okRefusals();
    void okStoresAndCloses();
    void confirmation_data();
    void confirmation();
    void confirmedOkStillChecksThePayouts();
    void returnAndEscape();

  private:
    // No box may block a test; tests that read the boxes install their own.
    std::unique_ptr<platform::FakeGuard> fake_;
};

void TestPayouts::init() {
    // A fresh fake per test, so recorded messages and screen settings never carry over from the
    // previous test.
    fake_ = std::make_unique<platform::FakeGuard>();
    fixtureState();
}

void TestPayouts::cleanup() {
    // Windows and their deferred deletes are gone before the fake is released.
    closeWindows();
    fake_.reset();
}

// ---------------------------------------------------------------- rules

void TestPayouts::payoutTable() {
    // Counts every share over all rows: 1 + 2 + ... + 30 = 465.
    int texts = 0;
    for (int n = 1; n <= 30; ++n) {
        const QStringList row = payouts::tableRow(n);
        QCOMPARE(row.size(), n);
        texts += int(row.size());
        // Tenths of a percent, so the sum is exact.
        qint64 tenths = 0, previous = kMax;
        for (const QString& t : row) {
            // Each share is a plain number with no trailing ".0" and no bare leading ".".
            QVERIFY2(num::isNumber(t) && !t.endsWith(".0") && !t.startsWith('.'), qPrintable(t));
            // Whole tenths make the sum exact integer arithmetic; 18.6 becomes 186.
            const qint64 v = qRound64(num::val(t) * 10);
            QVERIFY2(v <= previous, qPrintable(QString("row %1").arg(n)));
            previous = v;
            tenths += v;
        }
        // Every row must total 1000 tenths, i.e. exactly 100%.
        QVERIFY2(tenths == 1000, qPrintable(QString("row %1 sums to %2").arg(n).arg(tenths)));
    }
    QCOMPARE(texts, 465);
    // Worked row: 34 + 18.6 + 11 + 8 + 7 + 6 + 5 + 4 + 3 + 2 + 1.4 = 100, each share no larger
    // than the one before.
    QCOMPARE(payouts::tableRow(11).join(' '), QString("34 18.6 11 8 7 6 5 4 3 2 1.4"));
    // Counts outside 1..30 give an empty row, zero and negatives included.
    QVERIFY(payouts::tableRow(0).isEmpty());
    QVERIFY(payouts::tableRow(31).isEmpty());
    QVERIFY(payouts::tableRow(-1).isEmpty());
}

void TestPayouts::totals_data() {
    QTest::addColumn<double>("players");
    QTest::addColumn<double>("each");
    QTest::addColumn<qint64>("rebuys");
    QTest::addColumn<qint64>("perRebuy");
    QTest::addColumn<qint64>("addons");
    QTest::addColumn<qint64>("perAddon");
    QTest::addColumn<qint64>("total");
    // total = players x each + rebuys x perRebuy + addons x perAddon.
    QTest::newRow("10 x 25") << 10.0 << 25.0 << qint64(0) << qint64(0) << qint64(0) << qint64(0)
                             << qint64(250);
    // 10 x 25 + 3 x 20 + 2 x 10 = 250 + 60 + 20 = 330.
    QTest::newRow("with rebuys and add-ons")
        << 10.0 << 25.0 << qint64(3) << qint64(20) << qint64(2) << qint64(10) << qint64(330);
    // The same formula serves chips: 25000 + 3000 + 2000 = 30000.
    QTest::newRow("chips") << 10.0 << 2500.0 << qint64(3) << qint64(1000) << qint64(2)
                           << qint64(1000) << qint64(30000);
    // 2.5 x 3 = 7.5 is truncated to 7, not rounded.
    QTest::newRow("fraction truncated")
        << 2.5 << 3.0 << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(7);
    // 9999999999 squared is about 1e20, beyond the qint64 maximum of about 9.22e18, so the result
    // pins at kMax.
    QTest::newRow("ten digits saturate")
        << 9999999999.0 << 9999999999.0 << qint64(0) << qint64(0) << qint64(0) << qint64(0) << kMax;
    // Saturation also applies when only the rebuy product overflows and the base is zero.
    QTest::newRow("rebuy product saturates")
        << 0.0 << 0.0 << qint64(9999999999) << qint64(9999999999) << qint64(0) << qint64(0) << kMax;
}

void TestPayouts::totals() {
    QFETCH(double, players);
    QFETCH(double, each);
    QFETCH(qint64, rebuys);
    QFETCH(qint64, perRebuy);
    QFETCH(qint64, addons);
    QFETCH(qint64, perAddon);
    QFETCH(qint64, total);
    QCOMPARE(payouts::total(players, each, rebuys, perRebuy, addons, perAddon), total);
}

void TestPayouts::amountAndPercent_data() {
    QTest::addColumn<double>("pool");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<double>("amountIn");
    QTest::addColumn<QString>("percentOut");
    // amountFor gives percent of pool to two decimals; percentFor gives amount over pool as a
    // percentage: 100 / 250 = 40.00.
    QTest::newRow("50% of 250") << 250.0 << 50.0 << "125.00" << 100.0 << "40.00";
    // Nothing caps at 100: 150% of 250 = 375.00 and 300 of 250 = 120.00.
    QTest::newRow("over 100") << 250.0 << 150.0 << "375.00" << 300.0 << "120.00";
    // 12.5% of 1 = 0.125, rounded half up to 0.13.
    QTest::newRow("rounds half up") << 1.0 << 12.5 << "0.13" << 0.125 << "12.50";
    // A pool of 0 gives "0.00" both ways instead of dividing.
    QTest::newRow("pool of 0") << 0.0 << 50.0 << "0.00" << 50.0 << "0.00";
}

void TestPayouts::amountAndPercent() {
    QFETCH(double, pool);
    QFETCH(double, percent);
    QFETCH(QString, amount);
    QFETCH(double, amountIn);
    QFETCH(QString, percentOut);
    QCOMPARE(payouts::amountFor(pool, percent), amount);
    QCOMPARE(payouts::percentFor(amountIn, pool), percentOut);
}

void TestPayouts::moneyLabels_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<double>("value");
    // moneyValue strips the currency prefix and reads the rest, with or without cents.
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
    // The prefix is removed as a whole, digit included: "R1250" with "R1" reads 250, not 1250.
    QTest::newRow("symbol with a digit") << "R1250"
                                         << "R1" << 250.0;
}

void TestPayouts::moneyLabels() {
    QFETCH(QString, label);
    QFETCH(QString, currency);
    QFETCH(double, value);
    QCOMPARE(payouts::moneyValue(label, currency), value);
}

void TestPayouts::failingPlaceList() {
    // failingPlaces lists, each behind a space, the places whose amount or percentage text is not
    // a plain number.
    payouts::PlaceTexts m, p;
    for (size_t i = 1; i <= 30; ++i)
        m[i] = p[i] = "0.00";
    QCOMPARE(payouts::failingPlaces(m, p), QString());
    m[3] = "1 0";
    p[3] = "x";
    p[7] = "5,0";
    // Places come in order, amount checked before percentage; place 3 fails in both fields so it
    // appears twice, and the comma fails place 7.
    QCOMPARE(payouts::failingPlaces(m, p), QString(" 3 3 7"));
    m[3] = p[3] = p[7] = "0.00";
    m[12] = "";
    p[30] = "inf";
    m[1] = "nan";
    p[2] = "1e5";
    // Empty text, "nan", "inf" and exponent form all count as failing.
    QCOMPARE(payouts::failingPlaces(m, p), QString(" 1 2 12 30"));
    // The list follows a carriage return; the double space comes from the list's own leading
    // space.
    QCOMPARE(payouts::okRefusal(" 3 3 7"),
             QString("Entry Fields May Not Contain Spaces, Letters or Commas.\r"
                     "Please Review Payout(s):  3 3 7"));
    // With no places the refusal is the first sentence alone.
    QCOMPARE(payouts::okRefusal(""),
             QString("Entry Fields May Not Contain Spaces, Letters or Commas."));
}

// ---------------------------------------------------------------- the form

void TestPayouts::formIsBuiltInItsOrder() {
    // Built directly rather than through reach, so no opening step fills it.
    configwindow w;
    const QList<QWidget*> controls = controlsOf(&w);
    QStringList names;
    for (QWidget* c : controls)
        names << c->objectName();
    QCOMPARE(names, creationOrder());
    QCOMPARE(controls.size(), 223);
    QCOMPARE(w.size(), QSize(738, 495));
    QCOMPARE(w.windowTitle(), QString("Player and Buy-In Configuration"));

    // Indices of the sets, and where the two columns stand.
    for (int i = 1; i <= 30; ++i) {
        // Places 1..30 carry an Index equal to their place, the currency labels 0..29, and lookups
        // out of range return null.
        QCOMPARE(w.money(i)->Index, qint64(i));
        QCOMPARE(w.perce(i)->Index, qint64(i));
        QCOMPARE(w.ranktext(i)->Index, qint64(i));
        QCOMPARE(w.StaticText9(i - 1)->Index, qint64(i - 1));
    }
    QVERIFY(!w.money(0) && !w.money(31) && !w.StaticText9(30) && !w.StaticText9(-1));
    // Two columns: places 1..15 start at x 322 and places 16..30 at x 554, amounts 80 wide and
    // percentages 34 wide.
    QCOMPARE(w.money(1)->geometry(), QRect(322, 37, 80, 22));
    QCOMPARE(w.perce(15)->geometry(), QRect(427, 422, 34, 22));
    QCOMPARE(w.money(16)->geometry(), QRect(554, 36, 80, 22));
    QCOMPARE(w.perce(30)->geometry(), QRect(659, 421, 34, 22));
    QCOMPARE(w.ranktext(22)->geometry(), QRect(518, 200, 14, 20));
    QCOMPARE(w.StaticText9(0)->geometry(), QRect(307, 36, 12, 21));
    QCOMPARE(w.StaticText9(21)->geometry(), QRect(540, 201, 12, 21));
    QCOMPARE(w.findChild<QLabel*>("StaticText102")->geometry(), QRect(701, 421, 17, 20));
    QCOMPARE(w.findChild<QLabel*>("StaticText14")->text(), QString("="));
    QCOMPARE(w.players()->geometry(), QRect(182, 20, 42, 21));
    QCOMPARE(w.payouts()->geometry(), QRect(183, 322, 41, 22));
    QCOMPARE(w.done()->geometry(), QRect(639, 457, 69, 22));
    QCOMPARE(w.PushButton1()->geometry(), QRect(559, 457, 69, 22));
    QCOMPARE(w.warning()->geometry().topLeft(), QPoint(27, 455));
    QCOMPARE(w.findChild<QFrame*>("Separator1")->geometry(), QRect(23, 263, 236, 4));

    // Sizes, weights and colours the window is read by.
    QCOMPARE(w.prizepool()->font().pixelSize(), 14);
    QVERIFY(w.prizepool()->font().bold());
    QCOMPARE(colourOf(w.prizepool()), QColor(0, 128, 64));
    QCOMPARE(colourOf(w.totalchips()), QColor(3, 28, 132));
    QCOMPARE(colourOf(w.totalpercent()), QColor(128, 0, 0));
    QCOMPARE(w.players()->font().pixelSize(), 12);
    QCOMPARE(w.players()->font().family(), QString("Liberation Sans"));
    QVERIFY(!w.players()->font().bold());
    QVERIFY(w.ranktext(1)->font().bold());
}

void TestPayouts::freshFormRunsNoHandler() {
    // The bare form shows its designed texts (buy-in 25, chips 2500) rather than the fixture's 10
    // and 2000, so construction runs no handler and writes no variable.
    configwindow w;
    QCOMPARE(w.players()->text(), QString("10"));
    QCOMPARE(w.buyin()->text(), QString("25"));
    QCOMPARE(w.chipsperplayer()->text(), QString("2500"));
    QCOMPARE(w.payouts()->text(), QString());
    QCOMPARE(w.prizepool()->text(), QString("$250"));
    QCOMPARE(w.totalchips()->text(), QString("25000"));
    QCOMPARE(w.totalpayout()->text(), QString("$0"));
    QCOMPARE(w.totalpercent()->text(), QString("0%"));
    QCOMPARE(w.warning()->text(), QString("Please Enter Payout Information"));
    QCOMPARE(colourOf(w.warning()), kBlue);
    QCOMPARE(w.ranktext(10)->text(), QString("0"));
    // No opening step has run and no edit is in progress.
    QVERIFY(!w.doneopening() && !w.editingmoney() && !w.editingpercents());
    for (int i = 1; i <= 30; ++i)
        QVERIFY(w.money(i)->isEnabled() && w.perce(i)->isEnabled());
    QCOMPARE(variables::noofrebuys, qint64(0));
}

void TestPayouts::tabRunsThroughTheFields() {
    // All 30 places paid, so every amount and percentage field is enabled and can take Tab.
    variables::nnumberpayouts = 30;
    configwindow* w = configwindow::reach();
    // Tab runs through the nine entry fields, the count, autofill and OK, then into the first
    // amount.
    QWidget* order[] = {w->players(),    w->buyin(),      w->chipsperplayer(), w->StaticText113(),
                        w->EditField2(), w->EditField3(), w->Statictext108(),  w->EditField4(),
                        w->EditField5(), w->payouts(),    w->autofill(),       w->done(),
                        w->money(1)};
    for (size_t k = 0; k + 1 < std::size(order); ++k)
        QCOMPARE(nextTabStop(order[k])->objectName(), order[k + 1]->objectName());
    // Within a place Tab goes amount then percentage; after place 15 it crosses to place 16 in the
    // second column and after place 30 it reaches PushButton1.
    QCOMPARE(nextTabStop(w->money(7)), w->perce(7));
    QCOMPARE(nextTabStop(w->perce(15)), w->money(16));
    QCOMPARE(nextTabStop(w->perce(30)), w->PushButton1());
    // The arrows take no focus, so Tab never stops on them.
    QCOMPARE(w->LittleArrows1()->focusPolicy(), Qt::NoFocus);
}

void TestPayouts::captionsFitTheirControls() {
    // Every place enabled and a first amount far above the pool, so the warning holds kNotEqual
    // while the widths are checked.
    variables::nnumberpayouts = 30;
    variables::npayout[1] = "1000000.00";
    configwindow* w = configwindow::reach();
    QCOMPARE(w->warning()->text(), payouts::kNotEqual);
    // The image is saved for inspection only and compared with nothing.
    w->grab().save(testenv::outputDir() + "/configwindow.png");
    for (QWidget* c : controlsOf(w)) {
        int wanted = 0;
        // Labels need their size hint; buttons need their text plus 8 pixels. Any other control
        // wants 0 and always passes.
        if (auto* l = qobject_cast<QLabel*>(c))
            wanted = l->sizeHint().width();
        else if (auto* b = qobject_cast<QPushButton*>(c))
            wanted = b->fontMetrics().horizontalAdvance(b->text()) + 8;
        QVERIFY2(
            wanted <= c->width(),
            qPrintable(
                QString("%1 needs %2, has %3").arg(c->objectName()).arg(wanted).arg(c->width())));
    }
}

// ---------------------------------------------------------------- opening

void TestPayouts::openingShowsTheStoredConfiguration() {
    // A local fake whose recorded messages this test reads.
    platform::FakeGuard fake;
    configwindow* w = configwindow::reach();
    QVERIFY(w->isVisible());
    QCOMPARE(w->players()->text(), QString("10"));
    QCOMPARE(w->buyin()->text(), QString("10"));
    QCOMPARE(w->chipsperplayer()->text(), QString("2000"));
    QCOMPARE(w->payouts()->text(), QString("1"));
    QCOMPARE(w->prizepool()->text(), QString("$100"));
    QCOMPARE(w->totalchips()->text(), QString("20000"));
    // The paid total shows two decimals where the pool shows none.
    QCOMPARE(w->totalpayout()->text(), QString("$100.00"));
    QCOMPARE(w->totalpercent()->text(), QString("100%"));
    QCOMPARE(w->warning()->text(), payouts::kEqual);
    QCOMPARE(colourOf(w->warning()), kBlue);
    QCOMPARE(w->money(1)->text(), QString("100.00"));
    QCOMPARE(w->perce(1)->text(), QString("100.00"));
    QVERIFY(w->money(1)->isEnabled() && w->perce(1)->isEnabled());
    QCOMPARE(w->perce(1)->cursorPosition(), 0); // "100.00", not "00.00", in the narrow field
    for (int i = 2; i <= 30; ++i) {
        QCOMPARE(w->money(i)->text(), QString("0.00"));
        QCOMPARE(w->perce(i)->text(), QString("0.00"));
        // Unpaid places keep their rank label enabled; only their amount and percentage are
        // disabled.
        QVERIFY(!w->money(i)->isEnabled() && !w->perce(i)->isEnabled());
        QVERIFY(w->ranktext(i)->isEnabled());
    }
    // The rebuy price reads 10 and the count of rebuys so far reads 0, as the fixture stores.
    QCOMPARE(w->EditField2()->text(), QString("10"));
    QCOMPARE(w->StaticText113()->text(), QString("0"));
    // Opening rewrites the rank labels: ranktext(10) reads 10 here where the bare form read 0.
    QCOMPARE(w->ranktext(10)->text(), QString("10"));
    QCOMPARE(w->ranktext(10)->width(), 18);
    QCOMPARE(colourOf(w->ranktext(10)), kBlue);
    // Set once opening has finished; the bare form never sets it.
    QVERIFY(w->doneopening());
    QVERIFY(fake->messages.isEmpty());
    // Opening fills olddata slots 1..6; with the fixture the odd slots up to 4 hold 10, the even
    // ones 1000, and slots 5 and 6 hold 0.
    for (qint64 k = 1; k <= 6; ++k)
        QCOMPARE(variables::olddata[size_t(k)], k <= 4 ? qint64(k % 2 ? 10 : 1000) : qint64(0));
}

void TestPayouts::openingPlacesTheWindow() {
    platform::FakeGuard fake;
    // Centred: (1440 - 738) / 2 = 351 and (900 - 495) / 2 = 202.5, placed at 202.
    fake->screen = QSize(1440, 900);
    // A symbol stored as UTF-8 must reach every currency label and the pool.
    variables::gcurrency = QString::fromUtf8("€");
    configwindow* w = configwindow::reach();
    QCOMPARE(w->geometry().topLeft(), QPoint(351, 202));
    QVERIFY(w->MenuBarVisible());
    for (int k = 0; k < 30; ++k)
        QCOMPARE(w->StaticText9(k)->text(), QString::fromUtf8("€"));
    QCOMPARE(w->findChild<QLabel*>("StaticText3")->text(), QString::fromUtf8("€"));
    QCOMPARE(w->findChild<QLabel*>("StaticText118")->text(), QString::fromUtf8("€"));
    QCOMPARE(w->prizepool()->text(), QString::fromUtf8("€100"));
    QCOMPARE(w->totalchips()->text(), QString("20000"));
    QCOMPARE(w->warning()->text(), payouts::kEqual);
    // Closed and flushed so the next reach builds a new window with gameon set.
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // During a tournament the window keeps its place.
    variables::gameon = true;
    w = configwindow::reach();
    // While gameon is true the centring step is skipped.
    QVERIFY(w->geometry().topLeft() != QPoint(351, 202));
    variables::gameon = false;
}

void TestPayouts::storedPayoutsOpenUnchanged() {
    platform::FakeGuard fake;
    variables::nnumberpayouts = 3;
    // The empty first entry keeps the arrays 1-based like the places.
    const char* amounts[] = {"", "60.00", "25.00", "10.00"};
    // Percentages without decimals; opening shows them as stored, not reformatted.
    const char* percents[] = {"", "61", "24", "9"};
    for (size_t i = 1; i <= 3; ++i) {
        variables::npayout[i] = amounts[i];
        variables::npercents[i] = percents[i];
    }
    configwindow* w = configwindow::reach();
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(w->money(i)->text(), QString(amounts[i]));
        QCOMPARE(w->perce(i)->text(), QString(percents[i]));
    }
    QVERIFY(!w->money(4)->isEnabled());
    // 60 + 25 + 10 = 95 and 61 + 24 + 9 = 94, both short of the pool of 100, so the warning turns
    // red.
    QCOMPARE(w->totalpayout()->text(), QString("$95.00"));
    QCOMPARE(w->totalpercent()->text(), QString("94%"));
    QCOMPARE(w->warning()->text(), payouts::kNotEqual);
    QCOMPARE(colourOf(w->warning()), kRed);
}

void TestPayouts::absurdStoredCountsOpen() {
    // Stored counts are clamped on opening: kMax shows 30 with place 30 enabled, while the minimum
    // and 0 show 1 with place 30 disabled.
    for (qint64 n : {kMax, std::numeric_limits<qint64>::min(), qint64(0)}) {
        variables::nnumberpayouts = n;
        configwindow* w = configwindow::reach();
        QCOMPARE(w->payouts()->text(), n > 30 ? QString("30") : QString("1"));
        QCOMPARE(w->money(30)->isEnabled(), n > 30);
        // Each count needs a freshly opened window, so the previous one is closed and deleted.
        closeWindows();
    }
}

void TestPayouts::reachingAgainGivesTheSameWindow() {
    configwindow* w = configwindow::reach();
    type(w->players(), "12");
    // reach hands back the open window with its unsaved edit intact.
    QCOMPARE(configwindow::reach(), w);
    QCOMPARE(w->players()->text(), QString("12"));
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!configwindow::current());
    // The typed 12 was never stored, so the rebuilt window shows the fixture's 10.
    QCOMPARE(configwindow::reach()->players()->text(), QString("10"));

    // The setup window's step and the panel's button come through the seam.
    windows::openPlayers();
    QCOMPARE(configwindow::current()->players()->text(), QString("10"));
    QVERIFY(configwindow::current()->isVisible());
}

void TestPayouts::poolAndChipsFollowTheEntries_data() {
    QTest::addColumn<QStringList>("entries"); // players, buy-in, chips, then the six below
    QTest::addColumn<QString>("pool");
    QTest::addColumn<QString>("chips");
    // rebuys so far, rebuy price, rebuy chips, add-ons so far, add-on price, add-on chips
    QTest::newRow("10 x 25") << QStringList{"10", "25", "2500", "", "", "", "", "", ""} << "$250"
                             << "25000";
    // Pool 10 x 25 + 3 x 20 + 2 x 10 = 330; chips 10 x 2500 + 3 x 1000 + 2 x 1000 = 30000.
    QTest::newRow("rebuys and add-ons")
        << QStringList{"10", "25", "2500", "3", "20", "1000", "2", "10", "1000"} << "$330"
        << "30000";
    // Empty text counts as 0, so no players gives pool $0 and chips 0 whatever the other fields
    // hold.
    QTest::newRow("empty players") << QStringList{"", "25", "2500", "", "", "", "", "", ""} << "$0"
                                   << "0";
}

void TestPayouts::poolAndChipsFollowTheEntries() {
    QFETCH(QStringList, entries);
    QFETCH(QString, pool);
    QFETCH(QString, chips);
    configwindow* w = configwindow::reach();
    QLineEdit* fields[] = {w->players(),       w->buyin(),      w->chipsperplayer(),
                           w->StaticText113(), w->EditField2(), w->EditField3(),
                           w->Statictext108(), w->EditField4(), w->EditField5()};
    // Typed in field order, so each handler sees the earlier fields already set.
    for (size_t k = 0; k < std::size(fields); ++k)
        type(fields[k], entries[int(k)]);
    QCOMPARE(w->prizepool()->text(), pool);
    QCOMPARE(w->totalchips()->text(), chips);
    // The rebuy count and add-on chips reach the variables while typing, before any OK.
    QCOMPARE(variables::noofrebuys, num::intVal(entries[3]));
    QCOMPARE(variables::addonchips, num::intVal(entries[8]));
}

void TestPayouts::amountAndPercentFollowEachOther_data() {
    QTest::addColumn<bool>("percentTyped");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("partner");
    QTest::addColumn<QStringList>("messages");
    const QString over = payouts::kOver100;
    const QString field = payouts::kFieldMessage;
    // Pool 250 throughout: 50% gives 125.00 and an amount of 100 gives 40.00.
    QTest::newRow("50%") << true << "50"
                         << "125.00" << QStringList{};
    QTest::newRow("amount 100") << false << "100"
                                << "40.00" << QStringList{};
    // Only a percentage over 100 warns; exactly 100 and an amount above the pool do not.
    QTest::newRow("150%") << true << "150"
                          << "375.00" << QStringList{over};
    QTest::newRow("exactly 100%") << true << "100"
                                  << "250.00" << QStringList{};
    QTest::newRow("amount over the pool") << false << "300"
                                          << "120.00" << QStringList{};
    // The letter is reported once, yet the partner still reads 12 / 250 = 4.80%.
    QTest::newRow("letter in an amount") << false << "12a"
                                         << "4.80" << QStringList{field};
    // The comma is removed leaving "10a"; two field messages are expected and the partner is 10 /
    // 250 = 4.00%.
    QTest::newRow("comma and letter") << false << "1,0a"
                                      << "4.00" << QStringList{field, field};
    // An emptied amount counts as 0, giving 0.00%.
    QTest::newRow("emptied amount") << false << ""
                                    << "0.00" << QStringList{};
}

void TestPayouts::amountAndPercentFollowEachOther() {
    QFETCH(bool, percentTyped);
    QFETCH(QString, typed);
    QFETCH(QString, partner);
    QFETCH(QStringList, messages);
    platform::FakeGuard fake;
    // Pool 10 x 25 = 250 and three paid places, so place 2 is enabled.
    variables::nplayers = 10;
    variables::nbuyin = 25;
    variables::nnumberpayouts = 3;
    configwindow* w = configwindow::reach();
    QCOMPARE(w->prizepool()->text(), QString("$250"));
    // Messages from opening are dropped so only those of the typed edit are compared.
    fake->messages.clear();
    QLineEdit* in = percentTyped ? w->perce(2) : w->money(2);
    QLineEdit* out = percentTyped ? w->money(2) : w->perce(2);
    type(in, typed);
    // Commas vanish from the typed field itself, not only from its value.
    QCOMPARE(in->text(), QString(typed).remove(','));
    QCOMPARE(out->text(), partner);
    QCOMPARE(fake->messageTexts(), messages);
    // Both editing flags are clear again once the edit is done.
    QVERIFY(!w->editingmoney() && !w->editingpercents());
    // The totals follow all 30 rows.
    double sum = 0;
    for (int i = 1; i <= 30; ++i)
        sum += num::val(w->money(i)->text());
    QCOMPARE(w->totalpayout()->text(), "$" + App::bignums2(sum));
}

void TestPayouts::commasAreRemoved() {
    platform::FakeGuard fake;
    configwindow* w = configwindow::reach();
    // "1,000" is rewritten as 1000 and goes straight to rebuyamount.
    type(w->EditField2(), "1,000");
    QCOMPARE(w->EditField2()->text(), QString("1000"));
    QCOMPARE(variables::rebuyamount, qint64(1000));
    // One rebuy at 1000 on top of 10 x 10: pool 1100.
    type(w->StaticText113(), "1");
    QCOMPARE(w->prizepool()->text(), QString("$1100"));
    // "5,0" becomes 50%, and 50% of 1100 is 550.00.
    type(w->perce(1), "5,0");
    QCOMPARE(w->perce(1)->text(), QString("50"));
    QCOMPARE(w->money(1)->text(), QString("550.00"));
    type(w->payouts(), "1,2");
    QCOMPARE(w->payouts()->text(), QString("12"));
    // Comma removal raises no message.
    QVERIFY(fake->messages.isEmpty());
}

void TestPayouts::pastedCommasAndTheTypingRule() {
    platform::FakeGuard fake;
    configwindow* w = configwindow::reach();
    w->buyin()->selectAll();
    // insert replaces the selection as a paste does; the comma is stripped afterwards, giving 1500
    // x 10 players = 15000.
    w->buyin()->insert(QStringLiteral("1,500")); // what a paste does
    QCOMPARE(w->buyin()->text(), QString("1500"));
    QCOMPARE(w->prizepool()->text(), QString("$15000"));
    // Typed: digits only, ten at most.
    w->players()->selectAll();
    // The letter and space are rejected and only the first ten digits kept, so thirteen digits
    // become "1234567890".
    QTest::keyClicks(w->players(), QStringLiteral("12a 34567890123"));
    QCOMPARE(w->players()->text(), QString("1234567890"));
    QVERIFY(fake->messages.isEmpty());
    // The payout fields take any text (the handlers judge it), however long.
    const QString longText = QString(40000, QLatin1Char('x')) + QStringLiteral("end");
    w->money(30)->setText(longText);
    QCOMPARE(w->money(30)->text(), longText);
}

void TestPayouts::payoutsAreClamped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // 0 and empty clamp up to 1, 45 down to 30, and 5 stays.
    QTest::newRow("0") << "0"
                       << "1";
    QTest::newRow("empty") << ""
                           << "1";
    QTest::newRow("45") << "45"
                        << "30";
    QTest::newRow("5") << "5"
                       << "5";
}

void TestPayouts::payoutsAreClamped() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    platform::FakeGuard fake;
    variables::nnumberpayouts = 10;
    configwindow* w = configwindow::reach();
    type(w->payouts(), typed);
    QCOMPARE(w->payouts()->text(), shown);
    const int n = shown.toInt();
    // Places up to the count are enabled in both fields, the rest disabled.
    for (int i = 1; i <= 30; ++i) {
        QCOMPARE(w->money(i)->isEnabled(), i <= n);
        QCOMPARE(w->perce(i)->isEnabled(), i <= n);
    }
    // Changing the count refills place 1 with the table's first share for that count and zeroes
    // the first unpaid place.
    QCOMPARE(w->perce(1)->text(), payouts::tableRow(n).first());
    if (n < 30) QCOMPARE(w->perce(n + 1)->text(), QString("0.00"));
    QVERIFY(fake->messages.isEmpty());
}

void TestPayouts::tableFillsThePlaces_data() {
    QTest::addColumn<int>("n");
    QTest::newRow("1") << 1;
    QTest::newRow("11") << 11;
    QTest::newRow("29") << 29;
    QTest::newRow("30") << 30;
}

void TestPayouts::tableFillsThePlaces() {
    QFETCH(int, n);
    // Pool 100 x 10 = 1000, so each amount is amountFor(1000, share).
    variables::nplayers = 100;
    variables::nbuyin = 10;
    configwindow* w = configwindow::reach();
    // Sets the count through its handler before autofill.
    ctl::setText(w->payouts(), QString::number(n));
    type(w->perce(1), "7"); // a typed share is replaced by the table's
    w->autofill_Action();
    const QStringList row = payouts::tableRow(n);
    for (int p = 1; p <= 30; ++p) {
        QCOMPARE(w->perce(p)->text(), p <= n ? row[p - 1] : QString("0.00"));
        QCOMPARE(w->money(p)->text(),
                 p <= n ? payouts::amountFor(1000, num::val(row[p - 1])) : QString("0.00"));
    }
    // Table rows sum to exactly 100 and autofill shows the total with two decimals.
    QCOMPARE(w->totalpercent()->text(), QString("100.00%"));
    QCOMPARE(w->warning()->text(), payouts::kEqual);
}

void TestPayouts::arrowsKeepTheirBounds() {
    configwindow* w = configwindow::reach();
    type(w->players(), "1");
    // The player count stops at 1 going down.
    w->LittleArrows1_Down();
    QCOMPARE(w->players()->text(), QString("1"));
    type(w->players(), "");
    // Empty counts as 0, so one step up gives 1.
    w->LittleArrows1_Up();
    QCOMPARE(w->players()->text(), QString("1"));

    type(w->StaticText113(), "");
    // Up from an empty rebuy count gives 1, and noofrebuys follows at once.
    w->LittleArrows3_Up();
    QCOMPARE(w->StaticText113()->text(), QString("1"));
    QCOMPARE(variables::noofrebuys, qint64(1));
    QCOMPARE(w->prizepool()->text(), QString("$20")); // 1 x 10 + one rebuy at 10
    // Two steps down from 1 stop at 0: rebuy counts may be 0, unlike players.
    w->LittleArrows3_Down();
    w->LittleArrows3_Down();
    QCOMPARE(w->StaticText113()->text(), QString("0"));
    // Add-ons go up to 2 and back down to 1, shown in Statictext108.
    w->LittleArrows4_Up();
    w->LittleArrows4_Up();
    QCOMPARE(variables::noofaddons, qint64(2));
    w->LittleArrows4_Down();
    QCOMPARE(w->Statictext108()->text(), QString("1"));

    type(w->payouts(), "30");
    // The count arrows stop at 30 and at 1.
    w->LittleArrows2_Up();
    QCOMPARE(w->payouts()->text(), QString("30"));
    type(w->payouts(), "1");
    w->LittleArrows2_Down();
    QCOMPARE(w->payouts()->text(), QString("1"));
    // From 1 up to 2 enables place 2 and refills the shares from the two-place row, so perce(2)
    // shows 40.
    w->LittleArrows2_Up();
    QCOMPARE(w->payouts()->text(), QString("2"));
    QCOMPARE(w->perce(2)->text(), QString("40"));
    QVERIFY(w->money(2)->isEnabled() && !w->money(3)->isEnabled());
}

void TestPayouts::poolChangeMovesOnlyPaidPlaces() {
    variables::nnumberpayouts = 3;
    configwindow* w = configwindow::reach();
    // Three places autofilled on the fixture pool of 100.
    w->autofill_Action();
    ctl::setText(w->money(5), "7.00"); // a disabled place still holding an amount
    // Pool 10 x 20 = 200 rescales the paid places: 100.00 is 50% and 40.00 is 20% of 200.
    type(w->buyin(), "20");
    QCOMPARE(w->prizepool()->text(), QString("$200"));
    QCOMPARE(w->money(1)->text(), QString("100.00"));
    QCOMPARE(w->money(3)->text(), QString("40.00"));
    // The disabled place keeps 7.00 yet still counts: 200 + 7 = 207, so the totals disagree.
    QCOMPARE(w->money(5)->text(), QString("7.00"));
    QCOMPARE(w->totalpayout()->text(), QString("$207.00"));
    QCOMPARE(w->warning()->text(), payouts::kNotEqual);
    // New chips touch nothing but the chips.
    type(w->chipsperplayer(), "3000");
    // 10 players x 3000 = 30000.
    QCOMPARE(w->totalchips()->text(), QString("30000"));
    QCOMPARE(w->money(1)->text(), QString("100.00"));
}

void TestPayouts::zeroPoolNeverDivides() {
    platform::FakeGuard fake;
    configwindow* w = configwindow::reach();
    // No players gives pool 0, which drives the paid amounts to 0.00.
    type(w->players(), "0");
    QCOMPARE(w->prizepool()->text(), QString("$0"));
    QCOMPARE(w->money(1)->text(), QString("0.00"));
    // An amount over a zero pool leaves the percentage at 0.00, with no message.
    type(w->money(1), "50");
    QCOMPARE(w->perce(1)->text(), QString("0.00"));
    QVERIFY(fake->messages.isEmpty());
}

void TestPayouts::roundedAmountsShowTheirSum() {
    configwindow* w = configwindow::reach();
    // 13 x 8 = 104 split over 12 places; each amount rounds to cents (place 2 shows 18.93), and
    // the rounded amounts add to 104.01, one cent over the pool, so the warning reads kNotEqual.
    type(w->players(), "13");
    type(w->buyin(), "8");
    type(w->payouts(), "12");
    QCOMPARE(w->prizepool()->text(), QString("$104"));
    QCOMPARE(w->money(2)->text(), QString("18.93"));
    QCOMPARE(w->totalpayout()->text(), QString("$104.01"));
    QCOMPARE(w->warning()->text(), payouts::kNotEqual);
}

void TestPayouts::hugeEntriesSaturate() {
    configwindow* w = configwindow::reach();
    // Ten digits each: players x buy-in alone passes the qint64 limit, so the pool shows kMax
    // formatted by bignums.
    type(w->players(), "9999999999");
    type(w->buyin(), "9999999999");
    type(w->StaticText113(), "9999999999");
    type(w->EditField2(), "9999999999");
    QCOMPARE(w->prizepool()->text(), "$" + App::bignums(kMax));
    // Chips per player x players saturates the same way.
    type(w->chipsperplayer(), "9999999999");
    QCOMPARE(w->totalchips()->text(), App::bignums(kMax));
    // The arrow adds one past the ten-digit typing limit, giving eleven digits.
    w->LittleArrows3_Up();
    QCOMPARE(w->StaticText113()->text(), QString("10000000000"));
}

void TestPayouts::currencySymbols_data() {
    QTest::addColumn<QString>("currency");
    QTest::newRow("dollar") << "$";
    QTest::newRow("none") << "";
    QTest::newRow("CHF") << "CHF";
}

void TestPayouts::currencySymbols() {
    QFETCH(QString, currency);
    // Pool 10 x 25 = 250 with three places autofilled; the first share gives 125.00.
    variables::gcurrency = currency;
    variables::nplayers = 10;
    variables::nbuyin = 25;
    variables::nnumberpayouts = 3;
    configwindow* w = configwindow::reach();
    w->autofill_Action();
    // The symbol is prefixed as stored; an empty symbol leaves bare numbers.
    QCOMPARE(w->prizepool()->text(), currency + "250");
    QCOMPARE(w->money(1)->text(), QString("125.00"));
    QCOMPARE(w->totalpayout()->text(), currency + "250.00");
    QCOMPARE(w->warning()->text(), payouts::kEqual);
    // With equal totals OK closes at once, with no question, and stores the pool.
    w->done_Action();
    QVERIFY(!configwindow::current());
    QCOMPARE(variables::ntotalprize, qint64(250));
}

// ---------------------------------------------------------------- leaving

void TestPayouts::cancelRestoresRebuysAndAddons() {
    configwindow* w = configwindow::reach();
    // Rebuy and add-on edits go to the variables while typing; the player count does not.
    type(w->StaticText113(), "3");
    type(w->EditField2(), "20");
    type(w->Statictext108(), "2");
    type(w->players(), "40");
    QCOMPARE(variables::noofrebuys, qint64(3));
    QCOMPARE(variables::rebuyamount, qint64(20));
    // PushButton1 is Cancel: it puts back the rebuy and add-on values held when the window opened.
    w->PushButton1_Action();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!configwindow::current());
    QCOMPARE(variables::noofrebuys, qint64(0));
    QCOMPARE(variables::rebuyamount, qint64(10));
    QCOMPARE(variables::noofaddons, qint64(0));
    QCOMPARE(variables::nplayers, qint64(10));
    // Reopening shows the restored rebuy count and price.
    w = configwindow::reach();
    QCOMPARE(w->StaticText113()->text(), QString("0"));
    QCOMPARE(w->EditField2()->text(), QString("10"));
}

void TestPayouts::closeBoxRestoresNothing() {
    configwindow* w = configwindow::reach();
    type(w->StaticText113(), "4");
    type(w->players(), "40");
    // The close box, unlike Cancel, leaves the typed rebuy count in the variables; players are
    // still not stored.
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!configwindow::current());
    QCOMPARE(variables::noofrebuys, qint64(4));
    QCOMPARE(variables::nplayers, qint64(10));
}

void TestPayouts::okRefusals_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Zero players against the one paid place fails the count check.
    QTest::newRow("more payouts than players")
        << "players"
        << "0"
        << "The Number Of Payouts Is Greater Than The Number Of Players";
    // "money3" and "perce2" pick a place by the digits after the five-letter prefix.
    QTest::newRow("letter in an amount") << "money3"
                                         << "1x" << payouts::okRefusal(" 3");
    QTest::newRow("empty percentage") << "perce2"
                                      << "" << payouts::okRefusal(" 2");
    QTest::newRow("exponent") << "perce1"
                              << "1e5" << payouts::okRefusal(" 1");
    // A bad entry field gives kEntryMessage instead of a place list.
    QTest::newRow("letter in the rebuy price") << "EditField2"
                                               << "x" << payouts::kEntryMessage;
}

void TestPayouts::okRefusals() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    platform::FakeGuard fake;
    variables::noerror = 1; // no question between OK and its checks
    configwindow* w = configwindow::reach();
    QLineEdit* f = field.startsWith("money")   ? w->money(field.mid(5).toInt())
                   : field.startsWith("perce") ? w->perce(field.mid(5).toInt())
                                               : w->findChild<QLineEdit*>(field);
    {
        const QSignalBlocker quiet(f); // as it would stand, without the row's own message
        f->setText(text);
    }
    // Messages from opening are dropped so only OK's refusal is compared.
    fake->messages.clear();
    w->done_Action();
    QCOMPARE(fake->messageTexts(), QStringList{message});
    QCOMPARE(configwindow::current(), w);
    QVERIFY(w->isVisible());
    // A refusal stores nothing: the percentage, players and starting pool keep the fixture's
    // values.
    QCOMPARE(variables::npercents[2], QString("0.00"));
    QCOMPARE(variables::nplayers, qint64(10));
    QCOMPARE(variables::startingprizepool, qint64(0));
}

void TestPayouts::okStoresAndCloses() {
    platform::FakeGuard fake;
    configwindow* w = configwindow::reach();
    // 20 x 50 = 1000 pool and three places, autofilled before the rebuy chips and place 2 are
    // edited.
    type(w->players(), "20");
    type(w->buyin(), "50");
    type(w->payouts(), "3");
    w->autofill_Action();
    type(w->EditField3(), "1500");
    type(w->money(2), "300"); // typed without decimals, stored as typed
    QCOMPARE(w->prizepool()->text(), QString("$1000"));
    QCOMPARE(w->warning()->text(), payouts::kEqual);
    w->done_Action();
    QVERIFY(fake->messages.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!configwindow::current());
    QCOMPARE(variables::nplayers, qint64(20));
    QCOMPARE(variables::nbuyin, qint64(50));
    QCOMPARE(variables::nnumberpayouts, qint64(3));
    QCOMPARE(variables::ntotalprize, qint64(1000));
    QCOMPARE(variables::startingprizepool, qint64(1000));
    // 20 players x 2000 chips = 40000; the starting values equal the stored totals.
    QCOMPARE(variables::ntotalchips, qint64(40000));
    QCOMPARE(variables::startingchips, qint64(40000));
    QCOMPARE(variables::rebuychips, qint64(1500));
    // Place 2 keeps "300" as typed and its percentage is recomputed as "30.00"; the other places
    // keep the table shares as written, and place 4 stays "0.00".
    const char* amounts[] = {"", "500.00", "300", "200.00", "0.00"};
    const char* percents[] = {"", "50", "30.00", "20", "0.00"};
    for (size_t i = 1; i <= 4; ++i) {
        QCOMPARE(variables::npayout[i], QString(amounts[i]));
        QCOMPARE(variables::npercents[i], QString(percents[i]));
    }
}

void TestPayouts::confirmation_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<qint64>("noerror");
    // Only OK stores; the tick sets noerror only together with OK.
    QTest::newRow("OK, ticked") << "ticked" << true << qint64(1);
    QTest::newRow("OK, unticked") << "unticked" << true << qint64(0);
    QTest::newRow("Cancel, ticked") << "cancel" << false << qint64(0);
    QTest::newRow("close box, ticked") << "close" << false << qint64(0);
}

void TestPayouts::confirmation() {
    QFETCH(QString, answer);
    QFETCH(bool, stored);
    QFETCH(qint64, noerror);
    platform::FakeGuard fake;
    configwindow* w = configwindow::reach();
    // 99.99 against a pool of 100 makes the totals unequal, so OK asks first.
    type(w->money(1), "99.99");
    QCOMPARE(w->warning()->text(), payouts::kNotEqual);
    w->done_Action();
    rusure* r = rusure::current();
    QVERIFY(r);
    QVERIFY(r->isVisible());
    QCOMPARE(r->windowTitle(), QString("Are You Sure?"));
    // Cancel is the default button and the box opens unticked.
    QVERIFY(r->PushButton2()->isDefault());
    QVERIFY(!r->CheckBox1()->isChecked());
    QVERIFY(fake->messages.isEmpty());
    if (answer == "ticked") r->grab().save(testenv::outputDir() + "/rusure.png");
    // Nothing is stored while the question is open.
    QCOMPARE(variables::nnumberpayouts, qint64(1));
    // Ticked for every row except "unticked".
    r->CheckBox1()->setChecked(answer != "unticked");
    if (answer == "cancel")
        r->PushButton2_Action();
    else if (answer == "close")
        r->close();
    else
        r->PushButton1_Action();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!rusure::current());
    QCOMPARE(variables::noerror, noerror);
    QCOMPARE(configwindow::current() == nullptr, stored);
    // After OK the stored prize reads 99 instead of 100 and place 1 holds "99.99".
    QCOMPARE(variables::ntotalprize, stored ? qint64(99) : qint64(100));
    QCOMPARE(variables::npayout[1], stored ? QString("99.99") : QString("100.00"));

    // Asked again only while the flag is 0.
    w = configwindow::reach();
    type(w->money(1), "50");
    w->done_Action();
    QCOMPARE(rusure::current() != nullptr, noerror == 0);
}

void TestPayouts::confirmedOkStillChecksThePayouts() {
    platform::FakeGuard fake;
    configwindow* w = configwindow::reach();
    // "90" goes in through the handler; "9O", with a letter O, is then set quietly so only OK's
    // check meets it.
    type(w->money(1), "90");
    {
        const QSignalBlocker quiet(w->money(1));
        w->money(1)->setText("9O");
    }
    w->done_Action();
    rusure* r = rusure::current();
    QVERIFY(r);
    r->CheckBox1()->setChecked(true);
    // Even a confirmed OK runs the payout check, which refuses place 1 and keeps the window open.
    r->PushButton1_Action();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(fake->messageTexts(), QStringList{payouts::okRefusal(" 1")});
    QVERIFY(!rusure::current());
    QCOMPARE(configwindow::current(), w);
    // The tick still takes effect although the store was refused.
    QCOMPARE(variables::noerror, qint64(1));
    QCOMPARE(variables::npayout[1], QString("100.00"));
}

void TestPayouts::returnAndEscape() {
    configwindow* w = configwindow::reach();
    type(w->players(), "20");
    // Return, Enter and Escape, sent to the window and to the players field, neither accept nor
    // cancel.
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(w, Qt::Key(key));
        QTest::keyClick(w->players(), Qt::Key(key));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(configwindow::current(), w);
    // The typed 20 players were not stored.
    QCOMPARE(variables::nplayers, qint64(10));

    // Unequal totals, so OK raises the question.
    type(w->money(1), "1");
    w->done_Action();
    rusure* r = rusure::current();
    QVERIFY(r);
    // Escape does not dismiss the question.
    QTest::keyClick(r, Qt::Key_Escape);
    QCOMPARE(rusure::current(), r);
    r->CheckBox1()->setChecked(true);
    // Return presses the default Cancel: the question closes, the tick is not applied and the
    // window stays open.
    QTest::keyClick(r, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!rusure::current());
    QCOMPARE(variables::noerror, qint64(0));
    QCOMPARE(configwindow::current(), w);
}

KESTROVA_TEST_MAIN(TestPayouts)
#include "tst_payouts.moc"
