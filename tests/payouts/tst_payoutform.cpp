/*
 * Checks the players window as a form and as it opens: the names, order, places and looks of its
 * 223 direct children, the tab order, the captions, and what configwindow::reach shows over the
 * stored configuration from fixtureState. A configwindow built directly shows the form as
 * designed, while reach runs the opening that loads stored values. init installs a fake platform
 * and resets the stored state before each test; cleanup closes and deletes any window before
 * dropping the fake, so each test starts with no window open.
 */
#include "app/windows.h"
#include "payoutsfixture.h"
#include "platform/littlearrows.h"
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <memory>

using namespace payoutsfixture;

namespace {

// The 223 control names in the order of creation.
QStringList creationOrder() {
    // The 27 controls ahead of the payout rows, compared with the order findChildren gives for
    // direct children.
    QStringList n{"players",     "buyin",         "chipsperplayer", "StaticText113", "EditField2",
                  "EditField3",  "Statictext108", "EditField4",     "EditField5",    "payouts",
                  "StaticText1", "LittleArrows1", "StaticText2",    "StaticText3",   "StaticText4",
                  "StaticText5", "prizepool",     "LittleArrows2",  "StaticText6",   "totalchips",
                  "StaticText8", "autofill",      "StaticText18",   "totalpayout",   "done",
                  "warning",     "StaticText7"};
    // The two caption numbers that follow each row's money and perce fields; entry 0 is unused
    // because places run from 1.
    const int signs[31][2] = {{0, 0},   {14, 15}, {17, 19},  {21, 22}, {24, 25}, {27, 28}, {30, 31},
                              {33, 34}, {36, 37}, {39, 40},  {42, 43}, {45, 46}, {48, 49}, {51, 52},
                              {54, 55}, {57, 58}, {59, 60},  {62, 63}, {65, 66}, {68, 69}, {71, 72},
                              {74, 75}, {77, 78}, {80, 81},  {83, 84}, {86, 87}, {89, 90}, {92, 93},
                              {95, 96}, {98, 99}, {101, 102}};
    // Each of the 30 rows adds five children, rank, money, caption, perce and caption, 150 in all.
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
    // The 30 currency labels come last under one name, told apart by Index: 27 + 150 + 16 + 30 =
    // 223.
    for (int k = 0; k < 30; ++k)
        n << "StaticText9";
    return n;
}

} // namespace

class TestPayoutForm : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void formIsBuiltInItsOrder();
    void freshFormRunsNoHandler();
    void tabRunsThroughTheFields();
    void captionsFitTheirControls();
    void captionsAsWritten();
    void openingShowsTheStoredConfiguration();
    void openingCountsRebuysAndAddonsApart();
    void openingPlacesTheWindow();
    void storedPayoutsOpenUnchanged();
    void absurdStoredCountsOpen();
    void reachingAgainGivesTheSameWindow();

  private:
    // No box may block a test; tests that read the boxes install their own.
    std::unique_ptr<platform::FakeGuard> fake_;
};

// The fake goes in before anything can open a box, and fixtureState gives every test the same
// stored configuration.
void TestPayoutForm::init() {
    fake_ = std::make_unique<platform::FakeGuard>();
    fixtureState();
}

// Windows close while the fake is still installed, so any box raised while closing goes to it.
void TestPayoutForm::cleanup() {
    closeWindows();
    fake_.reset();
}

void TestPayoutForm::formIsBuiltInItsOrder() {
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
        // Each set member's Index is its place, but the currency labels count from 0, so
        // StaticText9(i - 1) stands beside place i, as the geometries of label 0 and money 1 show.
        QCOMPARE(w.money(i)->Index, qint64(i));
        QCOMPARE(w.perce(i)->Index, qint64(i));
        QCOMPARE(w.ranktext(i)->Index, qint64(i));
        QCOMPARE(w.StaticText9(i - 1)->Index, qint64(i - 1));
    }
    // Indices outside each set give null rather than a neighbouring control.
    QVERIFY(!w.money(0) && !w.money(31) && !w.StaticText9(30) && !w.StaticText9(-1));
    QCOMPARE(w.money(1)->geometry(), QRect(322, 37, 80, 22));
    QCOMPARE(w.perce(15)->geometry(), QRect(427, 422, 34, 22));
    // Places 16 to 30 make a second column, money 16 standing 232 pixels right of money 1.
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

// Built without reach, the window keeps its design texts, 10 players at 25 with 2500 chips, not
// the stored 10 at 10 with 2000, which shows that no handler ran; its totals already match those
// texts, 10 x 25 = $250 and 10 x 2500 = 25000.
void TestPayoutForm::freshFormRunsNoHandler() {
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
    // All three flags stay false until an opening runs.
    QVERIFY(!w.doneopening() && !w.editingmoney() && !w.editingpercents());
    for (int i = 1; i <= 30; ++i)
        QVERIFY(w.money(i)->isEnabled() && w.perce(i)->isEnabled());
    QCOMPARE(variables::noofrebuys, qint64(0));
}

void TestPayoutForm::tabRunsThroughTheFields() {
    // All 30 places are enabled, so every money and perce field can take focus from tab.
    variables::nnumberpayouts = 30;
    configwindow* w = configwindow::reach();
    QWidget* order[] = {w->players(),    w->buyin(),      w->chipsperplayer(), w->StaticText113(),
                        w->EditField2(), w->EditField3(), w->Statictext108(),  w->EditField4(),
                        w->EditField5(), w->payouts(),    w->autofill(),       w->done(),
                        w->money(1)};
    // Tab runs down the setup fields, through autofill and OK, then into place 1.
    for (size_t k = 0; k + 1 < std::size(order); ++k)
        QCOMPARE(nextTabStop(order[k])->objectName(), order[k + 1]->objectName());
    // In the table tab goes from a place's money to its perce, from the foot of the first column
    // to the top of the second, and from the last field to Cancel.
    QCOMPARE(nextTabStop(w->money(7)), w->perce(7));
    QCOMPARE(nextTabStop(w->perce(15)), w->money(16));
    QCOMPARE(nextTabStop(w->perce(30)), w->PushButton1());
    // The arrows take no focus and so never stand in the tab chain.
    QCOMPARE(w->LittleArrows1()->focusPolicy(), Qt::NoFocus);
}

void TestPayoutForm::captionsFitTheirControls() {
    // Thirty enabled rows and a first amount of 1000000.00 put long texts into the totals and the
    // Not Equal warning, so each caption is measured at that length.
    variables::nnumberpayouts = 30;
    variables::npayout[1] = "1000000.00";
    configwindow* w = configwindow::reach();
    QCOMPARE(w->warning()->text(), kNotEqual);
    w->grab().save(testenv::outputDir() + "/configwindow.png");
    for (QWidget* c : controlsOf(w)) {
        int wanted = 0;
        // Labels must fit their size hint, buttons their text width plus 8 pixels; other controls
        // are not measured.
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

void TestPayoutForm::captionsAsWritten() {
    configwindow w;
    const std::pair<const char*, const char*> captions[] = {
        {"StaticText1", "Total Number Of Players:"},
        {"StaticText2", "Player Buy-In Amount:"},
        {"StaticText3", "$"},
        {"StaticText8", "Starting Chips Per Player:"},
        {"StaticText103", "# Of Rebuys So Far:"},
        {"StaticText110", "Rebuy Amount:"},
        {"StaticText111", "Additional Chips:"},
        {"StaticText112", "$"},
        {"StaticText114", "# Of Addons So Far:"},
        {"StaticText115", "Addon Amount:"},
        {"StaticText116", "Additional Chips:"},
        {"StaticText118", "$"},
        {"StaticText4", "Number of Payouts:"},
        {"StaticText5", "Total Prize Pool:"},
        {"StaticText6", "Total Chips On Table:"},
        {"StaticText18", "Total Pay Out:"},
        {"StaticText7", "Rank"},
        {"StaticText11", "Rank"},
        {"StaticText12", "Accounting Status:"},
        {"StaticText13", "Total % Used:"},
    };
    // A missing label fails with its name rather than a null dereference.
    for (const auto& [name, caption] : captions) {
        auto* l = w.findChild<QLabel*>(name);
        QVERIFY2(l, name);
        QCOMPARE(l->text(), QString(caption));
    }
    QCOMPARE(w.autofill()->text(), QString("Auto Calc Payouts and Percentages"));
    QCOMPARE(w.done()->text(), QString("OK"));
    QCOMPARE(w.PushButton1()->text(), QString("Cancel"));
    QCOMPARE(w.warning()->text(), QString("Please Enter Payout Information"));
}

void TestPayoutForm::openingShowsTheStoredConfiguration() {
    platform::FakeGuard fake;
    configwindow* w = configwindow::reach();
    QVERIFY(w->isVisible());
    QCOMPARE(w->players()->text(), QString("10"));
    QCOMPARE(w->buyin()->text(), QString("10"));
    QCOMPARE(w->chipsperplayer()->text(), QString("2000"));
    QCOMPARE(w->payouts()->text(), QString("1"));
    QCOMPARE(w->prizepool()->text(), QString("$100"));
    QCOMPARE(w->totalchips()->text(), QString("20000"));
    // The pool shows whole money while the total payout keeps two decimals.
    QCOMPARE(w->totalpayout()->text(), QString("$100.00"));
    QCOMPARE(w->totalpercent()->text(), QString("100%"));
    QCOMPARE(w->warning()->text(), kEqual);
    QCOMPARE(colourOf(w->warning()), kBlue);
    QCOMPARE(w->money(1)->text(), QString("100.00"));
    QCOMPARE(w->perce(1)->text(), QString("100.00"));
    QVERIFY(w->money(1)->isEnabled() && w->perce(1)->isEnabled());
    QCOMPARE(w->perce(1)->cursorPosition(), 0); // "100.00", not "00.00", in the narrow field
    // With one paid place, rows 2 to 30 show 0.00 and are disabled, yet their rank captions stay
    // enabled.
    for (int i = 2; i <= 30; ++i) {
        QCOMPARE(w->money(i)->text(), QString("0.00"));
        QCOMPARE(w->perce(i)->text(), QString("0.00"));
        QVERIFY(!w->money(i)->isEnabled() && !w->perce(i)->isEnabled());
        QVERIFY(w->ranktext(i)->isEnabled());
    }
    QCOMPARE(w->EditField2()->text(), QString("10"));
    QCOMPARE(w->StaticText113()->text(), QString("0"));
    // Opening fills rank 10's caption, which reads 0 in the bare form, and widens it to 18.
    QCOMPARE(w->ranktext(10)->text(), QString("10"));
    QCOMPARE(w->ranktext(10)->width(), 18);
    QCOMPARE(colourOf(w->ranktext(10)), kBlue);
    QVERIFY(w->doneopening());
    // An opening over consistent values raises no box.
    QVERIFY(fake->messages.isEmpty());
    // Rebuy price, rebuy chips, add-on price, add-on chips, rebuys, add-ons.
    const qint64 snapshot[] = {10, 1000, 15, 1500, 0, 0};
    // olddata keeps the values found at opening in slots 1 to 6; slot 0 is not checked.
    for (size_t k = 1; k <= 6; ++k)
        QCOMPARE(variables::olddata[k], snapshot[k - 1]);
    QCOMPARE(w->EditField3()->text(), QString("1000"));
    QCOMPARE(w->EditField4()->text(), QString("15"));
    QCOMPARE(w->EditField5()->text(), QString("1500"));
}

// Rebuys and add-ons taken before the opening count at their own prices and
// chips, and each count lands in its own field.
void TestPayoutForm::openingCountsRebuysAndAddonsApart() {
    variables::noofrebuys = 1;
    variables::noofaddons = 2;
    configwindow* w = configwindow::reach();
    QCOMPARE(w->StaticText113()->text(), QString("1"));
    QCOMPARE(w->Statictext108()->text(), QString("2"));
    QCOMPARE(w->prizepool()->text(), QString("$140"));   // 10 x 10 + 1 x 10 + 2 x 15
    QCOMPARE(w->totalchips()->text(), QString("24000")); // 10 x 2000 + 1 x 1000 + 2 x 1500
    QCOMPARE(variables::olddata[5], qint64(1));
    QCOMPARE(variables::olddata[6], qint64(2));
}

void TestPayoutForm::openingPlacesTheWindow() {
    platform::FakeGuard fake;
    // (1440 - 738) / 2 = 351 and (900 - 495) / 2 = 202.5, kept as 202: the point the opening gives
    // the 738 by 495 window on this screen.
    fake->screen = QSize(1440, 900);
    variables::gcurrency = QString::fromUtf8("€");
    configwindow* w = configwindow::reach();
    QCOMPARE(w->geometry().topLeft(), QPoint(351, 202));
    QVERIFY(w->MenuBarVisible());
    // The stored currency text goes into all 30 row labels and both price labels, but never into
    // the chip total.
    for (int k = 0; k < 30; ++k)
        QCOMPARE(w->StaticText9(k)->text(), QString::fromUtf8("€"));
    QCOMPARE(w->findChild<QLabel*>("StaticText3")->text(), QString::fromUtf8("€"));
    QCOMPARE(w->findChild<QLabel*>("StaticText118")->text(), QString::fromUtf8("€"));
    QCOMPARE(w->prizepool()->text(), QString::fromUtf8("€100"));
    QCOMPARE(w->totalchips()->text(), QString("20000"));
    QCOMPARE(w->warning()->text(), kEqual);
    w->close();
    // Deleting the closed window lets the next reach build a new one that opens again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // During a tournament the window keeps its place.
    variables::gameon = true;
    w = configwindow::reach();
    // With a tournament on, the opening does not move the window to that point.
    QVERIFY(w->geometry().topLeft() != QPoint(351, 202));
    variables::gameon = false;
}

void TestPayoutForm::storedPayoutsOpenUnchanged() {
    platform::FakeGuard fake;
    // The stored percents 61, 24 and 9 do not match the amounts out of 100; the opening shows them
    // as stored, neither given two decimals nor worked out again from the amounts.
    variables::nnumberpayouts = 3;
    const char* amounts[] = {"", "60.00", "25.00", "10.00"};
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
    // Totals add the stored fields: 60 + 25 + 10 = 95.00 and 61 + 24 + 9 = 94 percent, so payout
    // and pool of 100 differ and the warning turns red.
    QCOMPARE(w->totalpayout()->text(), QString("$95.00"));
    QCOMPARE(w->totalpercent()->text(), QString("94%"));
    QCOMPARE(w->warning()->text(), kNotEqual);
    QCOMPARE(colourOf(w->warning()), kRed);
}

void TestPayoutForm::absurdStoredCountsOpen() {
    // kMax opens as 30, while the smallest qint64 and 0 open as 1; money 30 is enabled only when
    // the count is over 30.
    for (qint64 n : {kMax, std::numeric_limits<qint64>::min(), qint64(0)}) {
        variables::nnumberpayouts = n;
        configwindow* w = configwindow::reach();
        QCOMPARE(w->payouts()->text(), n > 30 ? QString("30") : QString("1"));
        QCOMPARE(w->money(30)->isEnabled(), n > 30);
        // Closing each time makes the next reach open a new window over the next count.
        closeWindows();
    }
}

void TestPayoutForm::reachingAgainGivesTheSameWindow() {
    // While the window is open, reach returns it with the typed text; once it is closed and
    // deleted, current gives null and a new window shows the stored 10, so the typed 12 was never
    // stored.
    configwindow* w = configwindow::reach();
    type(w->players(), "12");
    QCOMPARE(configwindow::reach(), w);
    QCOMPARE(w->players()->text(), QString("12"));
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!configwindow::current());
    QCOMPARE(configwindow::reach()->players()->text(), QString("10"));

    // The setup window's step and the panel's button come through the seam.
    windows::openPlayers();
    // openPlayers leaves a visible window showing the stored player count.
    QCOMPARE(configwindow::current()->players()->text(), QString("10"));
    QVERIFY(configwindow::current()->isVisible());
}

KESTROVA_TEST_MAIN(TestPayoutForm)
#include "tst_payoutform.moc"
