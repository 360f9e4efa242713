/*
 * Tests what the payout window's OK, Cancel and close box do to the shared tournament values in
 * `variables`. It also covers the "Are You Sure?" box that comes between OK and storing when the
 * payouts and the pool differ. Each test starts from `fixtureState()` with a `FakeGuard` recording
 * the message boxes. It reaches the window with `configwindow::reach()`, types into its fields,
 * then presses a button or calls an action slot directly. Results are read back from the
 * `variables` globals, the recorded messages, and `configwindow::current()` / `rusure::current()`,
 * which the tests expect to be null once a window is gone.
 */
#include "payoutsfixture.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <memory>

using namespace payoutsfixture;

class TestPayoutOk : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void cancelRestoresRebuysAndAddons();
    void closeBoxRestoresNothing();
    void okRefusals_data();
    void okRefusals();
    void payoutsAgainstPlayers_data();
    void payoutsAgainstPlayers();
    void okStoresAndCloses();
    void confirmation_data();
    void confirmation();
    void confirmedOkStillChecksThePayouts();
    void returnAndEscape();
    void confirmationTexts();

  private:
    // No box may block a test; tests that read the boxes install their own.
    std::unique_ptr<platform::FakeGuard> fake_;
};

void TestPayoutOk::init() {
    fake_ = std::make_unique<platform::FakeGuard>();
    fixtureState();
}

void TestPayoutOk::cleanup() {
    // The windows are closed while the guard still exists, so nothing they do while closing can
    // raise a real box.
    closeWindows();
    fake_.reset();
}

void TestPayoutOk::cancelRestoresRebuysAndAddons() {
    // Counts set before `reach()` show that Cancel goes back to the values the window opened with,
    // not to the fixture's.
    variables::noofrebuys = 2;
    variables::noofaddons = 1;
    configwindow* w = configwindow::reach();
    type(w->StaticText113(), "3");
    type(w->EditField2(), "20");
    type(w->EditField3(), "2000");
    type(w->Statictext108(), "4");
    type(w->EditField4(), "30");
    type(w->EditField5(), "3000");
    type(w->players(), "40");
    // Typing writes the rebuy and add-on fields straight into the globals, before any button is
    // pressed.
    QCOMPARE(variables::noofrebuys, qint64(3));
    QCOMPARE(variables::rebuyamount, qint64(20));
    QCOMPARE(variables::addonchips, qint64(3000));
    // PushButton1 removes the window at once, with no posted deletion to flush, and puts back all
    // six rebuy and add-on values and the player count.
    press(w, "PushButton1");
    QVERIFY(!configwindow::current());
    // Each of the six back in its own place.
    QCOMPARE(variables::rebuyamount, qint64(10));
    QCOMPARE(variables::rebuychips, qint64(1000));
    QCOMPARE(variables::addonamount, qint64(15));
    QCOMPARE(variables::addonchips, qint64(1500));
    QCOMPARE(variables::noofrebuys, qint64(2));
    QCOMPARE(variables::noofaddons, qint64(1));
    QCOMPARE(variables::nplayers, qint64(10));
    // Reopening shows the restored values in the fields as well: 2 rebuys and a rebuy price of 10.
    w = configwindow::reach();
    QCOMPARE(w->StaticText113()->text(), QString("2"));
    QCOMPARE(w->EditField2()->text(), QString("10"));
}

// The close box is not Cancel: the rebuy count typed as 4 stays stored. `nplayers` stays 10
// because a typed player count is only stored by OK.
void TestPayoutOk::closeBoxRestoresNothing() {
    configwindow* w = configwindow::reach();
    type(w->StaticText113(), "4");
    type(w->players(), "40");
    w->close();
    // Flushing deferred deletions lets `current()` report the closed window as gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!configwindow::current());
    QCOMPARE(variables::noofrebuys, qint64(4));
    QCOMPARE(variables::nplayers, qint64(10));
}

// Each row puts one bad text into one field and names the single message OK must show. "players 0"
// fails because the fixture's one payout place is more than 0 players. "1e5" shows that exponent
// notation counts as a bad entry.
void TestPayoutOk::okRefusals_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("more payouts than players")
        << "players"
        << "0"
        << "The Number Of Payouts Is Greater Than The Number Of Players";
    QTest::newRow("letter in an amount") << "money3"
                                         << "1x" << entryMessageFor(" 3");
    QTest::newRow("empty percentage") << "perce2"
                                      << "" << entryMessageFor(" 2");
    QTest::newRow("exponent") << "perce1"
                              << "1e5" << entryMessageFor(" 1");
    QTest::newRow("letter in the rebuy price") << "EditField2"
                                               << "x" << kEntryMessage;
}

void TestPayoutOk::okRefusals() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    platform::FakeGuard fake;
    variables::noerror = 1; // no question between OK and its checks
    configwindow* w = configwindow::reach();
    // The field is picked by the number after the five-letter prefix, e.g. "money3" gives `mid(5)`
    // = "3" and so `money(3)`. Any other name is looked up as an object name.
    QLineEdit* f = field.startsWith("money")   ? w->money(field.mid(5).toInt())
                   : field.startsWith("perce") ? w->perce(field.mid(5).toInt())
                                               : w->findChild<QLineEdit*>(field);
    {
        // With signals blocked the field's own handler does not run, so only `done_Action`'s
        // checks can report the bad text.
        const QSignalBlocker quiet(f); // as it would stand, without the row's own message
        f->setText(text);
    }
    // Messages raised while the window opened and filled are dropped, so only OK's own are
    // compared.
    fake->messages.clear();
    w->done_Action();
    QCOMPARE(fake->messageTexts(), QStringList{message});
    // A refused OK leaves the window open and stores nothing: the percentages, player count and
    // starting pool keep their fixture values.
    QCOMPARE(configwindow::current(), w);
    QVERIFY(w->isVisible());
    QCOMPARE(variables::npercents[2], QString("0.00"));
    QCOMPARE(variables::nplayers, qint64(10));
    QCOMPARE(variables::startingprizepool, qint64(0));
}

// Each row gives a player count, a payout count and whether OK stores; the refused rows have
// exactly one place too many.
void TestPayoutOk::payoutsAgainstPlayers_data() {
    QTest::addColumn<QString>("players");
    QTest::addColumn<QString>("payouts");
    QTest::addColumn<bool>("stored");
    QTest::newRow("3 of 3") << "3"
                            << "3" << true;
    QTest::newRow("4 of 3") << "3"
                            << "4" << false;
    QTest::newRow("30 of 30") << "30"
                              << "30" << true;
    QTest::newRow("30 of 29") << "29"
                              << "30" << false;
}

// As many paid places as players passes; one more is refused, before any
// other check.
void TestPayoutOk::payoutsAgainstPlayers() {
    QFETCH(QString, players);
    QFETCH(QString, payouts);
    QFETCH(bool, stored);
    platform::FakeGuard fake;
    configwindow* w = configwindow::reach();
    type(w->players(), players);
    type(w->payouts(), payouts);
    fake->messages.clear();
    press(w, "done");
    // The only box on refusal is the too-many-payouts message, and no confirmation box is ever
    // opened.
    QCOMPARE(fake->messageTexts(), stored ? QStringList() : QStringList{kTooManyPayouts});
    QCOMPARE(configwindow::current() == nullptr, stored);
    QVERIFY(!rusure::current());
    // On refusal `nplayers` and `nnumberpayouts` keep the fixture's 10 and 1.
    QCOMPARE(variables::nplayers, stored ? players.toLongLong() : qint64(10));
    QCOMPARE(variables::nnumberpayouts, stored ? payouts.toLongLong() : qint64(1));
}

// 20 players at 50 give a $1000 pool, and the new rebuy and add-on prices leave it unchanged.
// Autofill over 3 places gives 500, 300 and 200, so retyping place 2 as "300" keeps payouts equal
// to the pool and OK stores without asking.
void TestPayoutOk::okStoresAndCloses() {
    platform::FakeGuard fake;
    configwindow* w = configwindow::reach();
    type(w->players(), "20");
    type(w->buyin(), "50");
    type(w->payouts(), "3");
    w->autofill_Action();
    type(w->EditField2(), "12");
    type(w->EditField3(), "1100");
    type(w->EditField4(), "17");
    type(w->EditField5(), "1700");
    type(w->money(2), "300"); // typed without decimals, stored as typed
    QCOMPARE(w->prizepool()->text(), QString("$1000"));
    QCOMPARE(w->warning()->text(), kEqual);
    press(w, "done");
    QVERIFY(fake->messages.isEmpty());
    // Flushing deferred deletions lets `current()` show that OK removed the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!configwindow::current());
    QCOMPARE(variables::nplayers, qint64(20));
    QCOMPARE(variables::nbuyin, qint64(50));
    QCOMPARE(variables::nnumberpayouts, qint64(3));
    QCOMPARE(variables::ntotalprize, qint64(1000));
    QCOMPARE(variables::startingprizepool, qint64(1000));
    QCOMPARE(variables::ntotalchips, qint64(40000));
    QCOMPARE(variables::startingchips, qint64(40000));
    QCOMPARE(variables::rebuyamount, qint64(12));
    QCOMPARE(variables::rebuychips, qint64(1100));
    QCOMPARE(variables::addonamount, qint64(17));
    QCOMPARE(variables::addonchips, qint64(1700));
    // Index 0 is unused because places count from 1. Place 2's percentage was recomputed as
    // "30.00" from the typed amount, places 1 and 3 keep the table's "50" and "20", and the unpaid
    // place 4 holds "0.00".
    const char* amounts[] = {"", "500.00", "300", "200.00", "0.00"};
    const char* percents[] = {"", "50", "30.00", "20", "0.00"};
    for (size_t i = 1; i <= 4; ++i) {
        QCOMPARE(variables::npayout[i], QString(amounts[i]));
        QCOMPARE(variables::npercents[i], QString(percents[i]));
    }
}

// `answer` says how the box is left, `stored` whether OK's values land, and `noerror` the flag
// afterwards. Only OK with the box ticked sets the flag to 1; Cancel and the close box leave it 0
// even when ticked.
void TestPayoutOk::confirmation_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<qint64>("noerror");
    QTest::newRow("OK, ticked") << "ticked" << true << qint64(1);
    QTest::newRow("OK, unticked") << "unticked" << true << qint64(0);
    QTest::newRow("Cancel, ticked") << "cancel" << false << qint64(0);
    QTest::newRow("close box, ticked") << "close" << false << qint64(0);
}

void TestPayoutOk::confirmation() {
    QFETCH(QString, answer);
    QFETCH(bool, stored);
    QFETCH(qint64, noerror);
    platform::FakeGuard fake;
    configwindow* w = configwindow::reach();
    // 99.99 for the single place makes the payouts differ from the $100 pool, so `done_Action`
    // asks instead of storing.
    type(w->money(1), "99.99");
    QCOMPARE(w->warning()->text(), kNotEqual);
    w->done_Action();
    rusure* r = rusure::current();
    QVERIFY(r);
    QVERIFY(r->isVisible());
    QCOMPARE(r->parentWidget(), w); // stands over the window that asks
    QCOMPARE(r->windowTitle(), QString("Are You Sure?"));
    // PushButton2 is the default button, so Return in the box answers with it.
    QVERIFY(r->PushButton2()->isDefault());
    QVERIFY(!r->CheckBox1()->isChecked());
    QVERIFY(fake->messages.isEmpty());
    if (answer == "ticked") r->grab().save(testenv::outputDir() + "/rusure.png");
    // Nothing is stored while the question is open.
    QCOMPARE(variables::nnumberpayouts, qint64(1));
    // A real mouse click goes through the check box's own click handling, unlike `setChecked`.
    if (answer != "unticked") QTest::mouseClick(r->CheckBox1(), Qt::LeftButton, {}, QPoint(6, 8));
    QCOMPARE(r->CheckBox1()->isChecked(), answer != "unticked");
    if (answer == "cancel")
        press(r, "PushButton2");
    else if (answer == "close")
        r->close();
    else
        press(r, "PushButton1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!rusure::current());
    QCOMPARE(variables::noerror, noerror);
    QCOMPARE(configwindow::current() == nullptr, stored);
    // The stored prize total is 99 from the 99.99 payout, while the place amount keeps its text.
    QCOMPARE(variables::ntotalprize, stored ? qint64(99) : qint64(100));
    QCOMPARE(variables::npayout[1], stored ? QString("99.99") : QString("100.00"));

    // Asked again only while the flag is 0.
    w = configwindow::reach();
    type(w->money(1), "50");
    w->done_Action();
    QCOMPARE(rusure::current() != nullptr, noerror == 0);
}

// The guard from `init` records any boxes; here only the box's texts and size are checked.
void TestPayoutOk::confirmationTexts() {
    configwindow* w = configwindow::reach();
    type(w->money(1), "99");
    QCOMPARE(w->warning()->text(), kNotEqual);
    // The "not equal" warning is shown in red.
    QCOMPARE(colourOf(w->warning()), kRed);
    press(w, "done");
    rusure* r = rusure::current();
    QVERIFY(r);
    QCOMPARE(r->windowTitle(), QString("Are You Sure?"));
    // The line ends as a label shows one; the trailing blank stays.
    QCOMPARE(r->StaticText1()->text(),
             QString("The Total Prize Pool And Total Payouts Are Not Equal. \n"
                     "Do You Wish To Continue?"));
    QCOMPARE(r->PushButton1()->text(), QString("OK"));
    QCOMPARE(r->PushButton2()->text(), QString("Cancel"));
    QCOMPARE(r->CheckBox1()->text(), QString("Don't Ask Again"));
    // The box keeps a fixed size of 371 by 138.
    QCOMPARE(r->size(), QSize(371, 138));
}

// With signals blocked, "9O" (a letter O) replaces the valid "90" unseen by the field's handler.
// After a ticked OK, OK's own checks still report place 1 and store nothing.
void TestPayoutOk::confirmedOkStillChecksThePayouts() {
    platform::FakeGuard fake;
    configwindow* w = configwindow::reach();
    type(w->money(1), "90");
    {
        const QSignalBlocker quiet(w->money(1));
        w->money(1)->setText("9O");
    }
    w->done_Action();
    rusure* r = rusure::current();
    QVERIFY(r);
    r->CheckBox1()->setChecked(true);
    r->PushButton1_Action();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(fake->messageTexts(), QStringList{entryMessageFor(" 1")});
    QVERIFY(!rusure::current());
    QCOMPARE(configwindow::current(), w);
    // The tick has already taken effect even though storing was then refused.
    QCOMPARE(variables::noerror, qint64(1));
    QCOMPARE(variables::npayout[1], QString("100.00"));
}

// Return, Enter and Escape, sent to the window and to a field, neither close it nor store the
// typed player count.
void TestPayoutOk::returnAndEscape() {
    configwindow* w = configwindow::reach();
    type(w->players(), "20");
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(w, Qt::Key(key));
        QTest::keyClick(w->players(), Qt::Key(key));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(configwindow::current(), w);
    QCOMPARE(variables::nplayers, qint64(10));

    type(w->money(1), "1");
    w->done_Action();
    rusure* r = rusure::current();
    QVERIFY(r);
    // Escape does not dismiss the confirmation box.
    QTest::keyClick(r, Qt::Key_Escape);
    QCOMPARE(rusure::current(), r);
    r->CheckBox1()->setChecked(true);
    // Return presses the default PushButton2, which acts as Cancel: the box goes, the flag stays 0
    // despite the tick, and the window stays open.
    QTest::keyClick(r, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!rusure::current());
    QCOMPARE(variables::noerror, qint64(0));
    QCOMPARE(configwindow::current(), w);
}

KESTROVA_TEST_MAIN(TestPayoutOk)
#include "tst_payoutok.moc"
