// The players window worked as the director works it: every pair of arrows
// clicked, the fields typed at the ends they take, OK and Cancel one after
// another, and OK pressed again while its question is up.
#include "payoutsfixture.h"
#include "platform/littlearrows.h"
#include "settings/settingsfile.h"
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <memory>

using namespace payoutsfixture;

namespace {

// Types as the keyboard does, over the whole of the field's text.
void keyIn(QLineEdit* f, const QString& text) {
    // Focus and a full selection make the typed text replace everything in the field. An empty
    // text types nothing through keyClicks, so Delete is sent instead to clear the selection.
    f->setFocus();
    f->selectAll();
    if (text.isEmpty())
        QTest::keyClick(f, Qt::Key_Delete);
    else
        QTest::keyClicks(f, text);
}

// Looks up the pair of arrows by object name anywhere under the window. A missing pair records the
// failure with its name as the message. Otherwise one left click goes to the up or down button.
void clickArrow(configwindow* w, const char* name, bool up) {
    auto* a = w->findChild<platform::LittleArrows*>(QLatin1String(name));
    QVERIFY2(a, name);
    QTest::mouseClick(up ? a->upButton() : a->downButton(), Qt::LeftButton);
}

} // namespace

// QtTest runs init before each private slot and cleanup after it, so each test starts from the
// fixture's state and leaves no window open.
class TestPayoutSequence : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void arrowsClickedReachTheirOwnField_data();
    void arrowsClickedReachTheirOwnField();
    void arrowsUndoneByCancel();
    void fieldEndsStored_data();
    void fieldEndsStored();
    void okThenCancelThenOk();
    void okPressedTwiceAsksOnce();

  private:
    // Owned here and made anew for each test; the tests read its messages list and expect it empty
    // when no message should have been shown.
    std::unique_ptr<platform::FakeGuard> fake_;
};

void TestPayoutSequence::init() {
    // Replacing the guard for each test keeps messages recorded in one test out of the next test's
    // checks.
    fake_ = std::make_unique<platform::FakeGuard>();
    fixtureState();
}

void TestPayoutSequence::cleanup() {
    // Windows are closed while the guard still exists; the guard is dropped last.
    closeWindows();
    fake_.reset();
}

void TestPayoutSequence::arrowsClickedReachTheirOwnField_data() {
    // The arrows are named out of field order: LittleArrows1 is players, 2 is payouts, 3 is rebuys
    // and 4 is add-ons, which is why each row names its pair.
    QTest::addColumn<QString>("arrows");
    QTest::addColumn<bool>("up");
    // players, rebuys so far, add-ons so far, payouts, as the fields show them
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("pool");
    QTest::addColumn<QString>("chips");
    QTest::addColumn<QString>("first"); // the amount of place 1
    // 10 players at 20 with 2000 chips, 2 rebuys at 10 for 1000, 5 add-ons at
    // 15 for 1500: a pool of 295 and 29500 chips, 2 paid places at 60 and 40.
    QTest::newRow("players up") << "LittleArrows1" << true << QStringList{"11", "2", "5", "2"}
                                << "$315"
                                << "31500"
                                << "189.00";
    QTest::newRow("players down") << "LittleArrows1" << false << QStringList{"9", "2", "5", "2"}
                                  << "$275"
                                  << "27500"
                                  << "165.00";
    // One rebuy more adds 10 and 1000 chips: 305, 30500, and 60 percent of 305 is 183.00.
    QTest::newRow("rebuys up") << "LittleArrows3" << true << QStringList{"10", "3", "5", "2"}
                               << "$305"
                               << "30500"
                               << "183.00";
    QTest::newRow("rebuys down") << "LittleArrows3" << false << QStringList{"10", "1", "5", "2"}
                                 << "$285"
                                 << "28500"
                                 << "171.00";
    // One add-on more adds 15 and 1500 chips: 310, 31000, and place 1 is 186.00.
    QTest::newRow("add-ons up") << "LittleArrows4" << true << QStringList{"10", "2", "6", "2"}
                                << "$310"
                                << "31000"
                                << "186.00";
    QTest::newRow("add-ons down") << "LittleArrows4" << false << QStringList{"10", "2", "4", "2"}
                                  << "$280"
                                  << "28000"
                                  << "168.00";
    // The pool stays 295 when only the places change; with three places the first shows 147.50,
    // half of it, and with one place it takes the whole 295.00.
    QTest::newRow("payouts up") << "LittleArrows2" << true << QStringList{"10", "2", "5", "3"}
                                << "$295"
                                << "29500"
                                << "147.50";
    QTest::newRow("payouts down") << "LittleArrows2" << false << QStringList{"10", "2", "5", "1"}
                                  << "$295"
                                  << "29500"
                                  << "295.00";
}

// Each row clicks one arrow once. It checks the four fields and the totals shown, then presses OK
// and checks what was stored. The rebuy and add-on counts are compared in the variables right
// after the click. Players and payouts are compared only after OK.
void TestPayoutSequence::arrowsClickedReachTheirOwnField() {
    QFETCH(QString, arrows);
    QFETCH(bool, up);
    QFETCH(QStringList, fields);
    QFETCH(QString, pool);
    QFETCH(QString, chips);
    QFETCH(QString, first);
    variables::nbuyin = 20;
    variables::noofrebuys = 2;
    variables::noofaddons = 5;
    variables::nnumberpayouts = 2;
    // Places are indexed from 1. 60 and 40 percent of 295 are 177.00 and 118.00, so the window
    // opens with its amounts adding up to the pool and the warning at kEqual.
    variables::npercents[1] = "60";
    variables::npercents[2] = "40";
    variables::npayout[1] = "177.00";
    variables::npayout[2] = "118.00";
    configwindow* w = configwindow::reach();
    QCOMPARE(w->prizepool()->text(), QString("$295"));
    QCOMPARE(w->totalchips()->text(), QString("29500"));
    QCOMPARE(w->warning()->text(), kEqual);

    clickArrow(w, qPrintable(arrows), up);
    QCOMPARE((QStringList{w->players()->text(), w->StaticText113()->text(),
                          w->Statictext108()->text(), w->payouts()->text()}),
             fields);
    // The rebuy and add-on arrows have already written their counts, before OK is pressed.
    QCOMPARE(variables::noofrebuys, fields[1].toLongLong());
    QCOMPARE(variables::noofaddons, fields[2].toLongLong());
    QCOMPARE(w->prizepool()->text(), pool);
    QCOMPARE(w->totalchips()->text(), chips);
    QCOMPARE(w->money(1)->text(), first);
    QCOMPARE(w->warning()->text(), kEqual);
    QVERIFY((*fake_)->messages.isEmpty());

    press(w, "done");
    QVERIFY(!configwindow::current());
    QVERIFY(!rusure::current());
    QCOMPARE(variables::nplayers, fields[0].toLongLong());
    QCOMPARE(variables::nnumberpayouts, fields[3].toLongLong());
    // mid(1) drops the leading "$", so "$315" compares as 315.
    QCOMPARE(variables::ntotalprize, pool.mid(1).toLongLong());
    QCOMPARE(variables::ntotalchips, chips.toLongLong());
    QCOMPARE(variables::npayout[1], first);
    // Prices and chips of a rebuy and of an add-on stay each their own.
    QCOMPARE(variables::rebuyamount, qint64(10));
    QCOMPARE(variables::rebuychips, qint64(1000));
    QCOMPARE(variables::addonamount, qint64(15));
    QCOMPARE(variables::addonchips, qint64(1500));
}

void TestPayoutSequence::arrowsUndoneByCancel() {
    // The arrows write the counts at once; Cancel puts each back in its place.
    variables::noofrebuys = 2;
    variables::noofaddons = 5;
    configwindow* w = configwindow::reach();
    clickArrow(w, "LittleArrows3", true);
    clickArrow(w, "LittleArrows3", true);
    clickArrow(w, "LittleArrows4", false);
    clickArrow(w, "LittleArrows1", true);
    // Two rebuy clicks take 2 to 4 and one add-on click takes 5 to 4. The players click is not
    // seen in nplayers at all.
    QCOMPARE(variables::noofrebuys, qint64(4));
    QCOMPARE(variables::noofaddons, qint64(4));
    // PushButton1 is the window's Cancel.
    press(w, "PushButton1");
    QVERIFY(!configwindow::current());
    QCOMPARE(variables::noofrebuys, qint64(2));
    QCOMPARE(variables::noofaddons, qint64(5));
    QCOMPARE(variables::nplayers, qint64(10));
    // Reopened, the window shows the counts Cancel restored, not the ones the arrows reached.
    w = configwindow::reach();
    QCOMPARE(w->StaticText113()->text(), QString("2"));
    QCOMPARE(w->Statictext108()->text(), QString("5"));
    QCOMPARE(w->players()->text(), QString("10"));
}

void TestPayoutSequence::fieldEndsStored_data() {
    QTest::addColumn<QString>("players");
    QTest::addColumn<QString>("payouts");
    QTest::addColumn<QString>("pool");
    QTest::addColumn<QStringList>("amounts"); // places 1, 2 and 30
    // One player and one paid place, at 10 each.
    QTest::newRow("1 player, 1 place") << "1"
                                       << "1"
                                       << "$10" << QStringList{"10.00", "0.00", "0.00"};
    // Ten digits of players, the most the field takes, and 30 places.
    QTest::newRow("9999999999 players, 30 places")
        << "9999999999"
        << "30"
        << "$99999999990" << QStringList{"29999999997.00", "11999999998.80", "999999999.90"};
}

void TestPayoutSequence::fieldEndsStored() {
    QFETCH(QString, players);
    QFETCH(QString, payouts);
    QFETCH(QString, pool);
    QFETCH(QStringList, amounts);
    configwindow* w = configwindow::reach();
    w->activateWindow();
    keyIn(w->players(), players + QStringLiteral("9")); // one digit more is not taken
    // For "1" the field takes "19". For the ten-digit row the eleventh 9 is refused, and the text
    // stays the ten digits.
    QCOMPARE(w->players()->text(), players.size() == 10 ? players : players + QStringLiteral("9"));
    // The real value is typed again over the extra digit before anything is checked.
    keyIn(w->players(), players);
    keyIn(w->payouts(), payouts);
    QCOMPARE(w->payouts()->text(), payouts);
    QCOMPARE(w->prizepool()->text(), pool);
    QCOMPARE((QStringList{w->money(1)->text(), w->money(2)->text(), w->money(30)->text()}),
             amounts);
    QCOMPARE(w->warning()->text(), kEqual);
    press(w, "done");
    QVERIFY(!configwindow::current());
    QVERIFY((*fake_)->messages.isEmpty());
    QCOMPARE(variables::nplayers, players.toLongLong());
    QCOMPARE(variables::nnumberpayouts, payouts.toLongLong());
    QCOMPARE(variables::ntotalprize, pool.mid(1).toLongLong());
    QCOMPARE(variables::npayout[1], amounts[0]);
    QCOMPARE(variables::npayout[2], amounts[1]);
    QCOMPARE(variables::npayout[30], amounts[2]);

    // Through a settings file and back, and opened again on what was read.
    const QString path = testenv::freshDir(QStringLiteral("ends")) + QStringLiteral("/players.kvr");
    // With builtinState() between the write and the read, the comparisons that follow check what
    // readCheckingFile put back.
    settingsfile::write(path);
    builtinState();
    // The int callback is given a no-op; the only result accepted is FileRead::Read.
    QCOMPARE(settingsfile::readCheckingFile(path, [](int) {}), settingsfile::FileRead::Read);
    QCOMPARE(variables::nplayers, players.toLongLong());
    QCOMPARE(variables::nnumberpayouts, payouts.toLongLong());
    QCOMPARE(variables::ntotalprize, pool.mid(1).toLongLong());
    QCOMPARE(variables::npayout[30], amounts[2]);
    w = configwindow::reach();
    QCOMPARE(w->players()->text(), players);
    QCOMPARE(w->payouts()->text(), payouts);
    QCOMPARE(w->money(30)->text(), amounts[2]);
    // Place 30's amount field is enabled only in the row that pays 30 places.
    QCOMPARE(w->money(30)->isEnabled(), payouts == QLatin1String("30"));
    QCOMPARE(w->warning()->text(), kEqual);
}

void TestPayoutSequence::okThenCancelThenOk() {
    // Cancel puts back what the last OK stored, not what the first opening
    // found; an OK on an unchanged window changes nothing.
    configwindow* w = configwindow::reach();
    // The fixture pays 10 players at 10 with no add-ons, so three rebuys at 20 make the 160
    // checked below.
    type(w->EditField2(), "20");
    type(w->EditField5(), "2500");
    type(w->StaticText113(), "3");
    // done is the OK button.
    press(w, "done");
    QVERIFY(!configwindow::current());
    QCOMPARE(variables::rebuyamount, qint64(20));
    QCOMPARE(variables::addonchips, qint64(2500));
    QCOMPARE(variables::noofrebuys, qint64(3));
    QCOMPARE(variables::ntotalprize, qint64(160)); // 10 x 10 + 3 x 20

    w = configwindow::reach();
    QCOMPARE(w->EditField2()->text(), QString("20"));
    QCOMPARE(w->prizepool()->text(), QString("$160"));
    type(w->EditField2(), "30");
    type(w->EditField4(), "40");
    type(w->StaticText113(), "7");
    type(w->Statictext108(), "1");
    type(w->players(), "12");
    press(w, "PushButton1");
    QVERIFY(!configwindow::current());
    // Each value typed before Cancel is undone to what the first OK stored: 20, not 30; 15, not
    // 40; 3 rebuys, not 7; 0 add-ons, not 1; and 10 players, not 12.
    QCOMPARE(variables::rebuyamount, qint64(20));
    QCOMPARE(variables::rebuychips, qint64(1000));
    QCOMPARE(variables::addonamount, qint64(15));
    QCOMPARE(variables::addonchips, qint64(2500));
    QCOMPARE(variables::noofrebuys, qint64(3));
    QCOMPARE(variables::noofaddons, qint64(0));
    QCOMPARE(variables::nplayers, qint64(10));

    w = configwindow::reach();
    press(w, "done");
    QVERIFY(!configwindow::current());
    QVERIFY((*fake_)->messages.isEmpty());
    // Nothing is typed this time, so each stored value matches the first OK. The single paid place
    // takes the whole 160.00 at 100.00 percent.
    QCOMPARE(variables::nplayers, qint64(10));
    QCOMPARE(variables::nbuyin, qint64(10));
    QCOMPARE(variables::nccp, qint64(2000));
    QCOMPARE(variables::ntotalprize, qint64(160));
    QCOMPARE(variables::ntotalchips, qint64(23000)); // 10 x 2000 + 3 x 1000
    QCOMPARE(variables::nnumberpayouts, qint64(1));
    QCOMPARE(variables::npayout[1], QString("160.00"));
    QCOMPARE(variables::npercents[1], QString("100.00"));
    QCOMPARE(variables::rebuyamount, qint64(20));
    QCOMPARE(variables::addonchips, qint64(2500));
}

void TestPayoutSequence::okPressedTwiceAsksOnce() {
    // OK pressed again while its question is up gets the same question; its
    // OK then stores once and closes both windows.
    configwindow* w = configwindow::reach();
    type(w->money(1), "90");
    // 90 no longer adds up to the pool, so the warning switches to kNotEqual and OK asks its
    // question.
    QCOMPARE(w->warning()->text(), kNotEqual);
    press(w, "done");
    rusure* r = rusure::current();
    QVERIFY(r);
    w->done_Action(); // the dialog is modal: a second click reaches no further
    QCOMPARE(rusure::current(), r);
    // Exactly one rusure child exists, so the second press built no second question.
    QCOMPARE(w->findChildren<rusure*>().size(), 1);
    // The question's check box starts unchecked.
    QVERIFY(!r->CheckBox1()->isChecked());
    // PushButton1 is the question's OK; both windows must close after it, and no message may be
    // shown.
    press(r, "PushButton1");
    QVERIFY(!rusure::current());
    QVERIFY(!configwindow::current());
    QVERIFY((*fake_)->messages.isEmpty());
    QCOMPARE(variables::npayout[1], QString("90"));
    QCOMPARE(variables::npercents[1], QString("90.00"));
    QCOMPARE(variables::ntotalprize, qint64(90));
    QCOMPARE(variables::noerror, qint64(0));
}

KESTROVA_TEST_MAIN(TestPayoutSequence)
#include "tst_payoutsequence.moc"
