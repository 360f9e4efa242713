// The schedule and break windows as a new director meets them: opened from
// the setup window's step buttons on the built-in settings of a fresh
// install and confirmed with "OK"; then their end values, every break
// message and the little arrows pressed one after another.
#include "builtinlevels.h"
#include "platform/littlearrows.h"
#include "schedulefixture.h"
#include "setup/Window1.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <memory>

using namespace schedulefixture;

namespace {

// Builds one "small big ante" line for each stored level from 1 to 26, in the same form as
// builtinLevels(), so the two lists compare directly.
QStringList storedLevels() {
    QStringList out;
    for (size_t l = 1; l <= 26; ++l)
        out << QStringLiteral("%1 %2 %3")
                   .arg(variables::smallblind[l])
                   .arg(variables::bigblind[l])
                   .arg(variables::currentante[l]);
    return out;
}

QStringList builtinLevels() {
    QStringList out;
    // One line per entry of kBuiltinLevels, with its three numbers in order.
    for (const auto& level : fixtures::kBuiltinLevels)
        out << QStringLiteral("%1 %2 %3").arg(level[0]).arg(level[1]).arg(level[2]);
    return out;
}

// The arrow of a pair as it sits on screen, clicked.
void clickArrow(platform::LittleArrows* a, bool up) {
    QTest::mouseClick(up ? a->upButton() : a->downButton(), Qt::LeftButton);
}

} // namespace

// setup holds the setup window found in init; the tests open the editor and the breaks window
// through its step buttons.
class TestScheduleFresh : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void scheduleOkOnAFreshInstall();
    void breaksOkOnAFreshInstall();
    void breakLengthEnds_data();
    void breakLengthEnds();
    void breakCountEndsStoredAndShown_data();
    void breakCountEndsStoredAndShown();
    void everyBreakMessageItsOwn();
    void antesStartArrowsInARow_data();
    void antesStartArrowsInARow();

  private:
    platform::FakePlatform& fake() { return **fake_; }
    std::unique_ptr<platform::FakeGuard> fake_;
    Window1* setup = nullptr;
};

// No settings saved yet: the setup window sets the built-in ones.
void TestScheduleFresh::init() {
    fake_ = std::make_unique<platform::FakeGuard>();
    variables::resetToStartValues();
    // Removing the data folder leaves no saved file from an earlier test, so setupdefaults()
    // starts from nothing.
    QDir(defaults::dataFolder()).removeRecursively();
    setup = Window1::reach();
    setup->setupdefaults();
}

void TestScheduleFresh::cleanup() {
    closeWindows();
    // The setup window, if one exists, is hidden as well.
    if (Window1* w = Window1::current()) w->hide();
    fake_.reset();
}

void TestScheduleFresh::scheduleOkOnAFreshInstall() {
    // The stored levels equal the built-in ones before the editor opens, so the same equality
    // after OK shows nothing changed.
    QCOMPARE(storedLevels(), builtinLevels());
    controls::press(setup, "PushButton1");
    // current() only looks up the open editor, so a null result means the step button did not open
    // it.
    custominput* w = custominput::current();
    QVERIFY(w && w->isVisible());
    QStringList shown;
    for (int l = 1; l <= 26; ++l)
        shown << levelTexts(w, l).join(QLatin1Char(' '));
    QCOMPARE(shown, builtinLevels());
    controls::press(w, "PushButton1");
    QVERIFY(!custominput::isOpen());
    QVERIFY(fake().messages.isEmpty());
    QCOMPARE(storedLevels(), builtinLevels());
    // Confirming the schedule leaves the level length at 15 and the break length at 5.
    QCOMPARE(variables::mins, qint64(15));
    QCOMPARE(variables::bmins, qint64(5));
}

void TestScheduleFresh::breaksOkOnAFreshInstall() {
    controls::press(setup, "PushButton4");
    breaks* w = breaks::current();
    QVERIFY(w && w->isVisible());
    // The breaks window opens with breaks off, a break every 4 levels, 5 minutes, and message 1
    // shown.
    QVERIFY(!w->CheckBox1()->isChecked());
    QCOMPARE(w->brakeinc()->text(), QStringLiteral("4"));
    QCOMPARE(w->popupMenu1()->currentText(), QStringLiteral("5 Mins"));
    QCOMPARE(w->StaticText5()->text(), QStringLiteral("1"));
    QCOMPARE(w->EditField1()->text(), QStringLiteral("This Is Break # 1"));
    press(w, "PushButton1");
    QVERIFY(!breaks::isOpen());
    QVERIFY(!variables::enablebreaks);
    QCOMPARE(variables::breaksafterevery, qint64(4));
    QCOMPARE(variables::bmins, qint64(5));
    QCOMPARE(variables::mins, qint64(15));
    QCOMPARE(variables::breaktext[1], QStringLiteral("This Is Break # 1"));
    // Messages 9, 10 and 25 cover the step from one digit to two and the last message.
    QCOMPARE(variables::breaktext[9], QStringLiteral("This Is Break # 9"));
    QCOMPARE(variables::breaktext[10], QStringLiteral("This Is Break # 10"));
    QCOMPARE(variables::breaktext[25], QStringLiteral("This Is Break # 25"));
}

void TestScheduleFresh::breakLengthEnds_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<QString>("caption");
    // Both ends of the length pop-up and the row next to each; row 12 is the last.
    QTest::newRow("first row") << 0 << qint64(3) << "3 Mins";
    QTest::newRow("second row") << 1 << qint64(5) << "5 Mins";
    QTest::newRow("next to last row") << 11 << qint64(60) << "60 Mins";
    QTest::newRow("last row") << 12 << qint64(90) << "90 Mins";
}

// Chosen with the keyboard in the pop-up, stored at once, shown again by the
// next opening; the level length stays.
void TestScheduleFresh::breakLengthEnds() {
    QFETCH(int, row);
    QFETCH(qint64, minutes);
    QFETCH(QString, caption);
    controls::press(setup, "PushButton4");
    breaks* w = breaks::current();
    // The check box starts unchecked, so this press switches breaks on.
    press(w, "CheckBox1");
    QComboBox* popup = w->popupMenu1();
    popup->setFocus();
    // Home puts the pop-up on row 0 whatever it showed, then one Down moves it one row.
    QTest::keyClick(popup, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(popup, Qt::Key_Down);
    QCOMPARE(popup->currentText(), caption);
    // bmins changes on the selection itself, before OK.
    QCOMPARE(variables::bmins, minutes);
    press(w, "PushButton1");
    QCOMPARE(variables::bmins, minutes);
    QCOMPARE(variables::mins, qint64(15));
    closeWindows();

    w = breaks::reach();
    QCOMPARE(w->popupMenu1()->currentText(), caption);
    QCOMPARE(variables::bmins, minutes);
}

void TestScheduleFresh::breakCountEndsStoredAndShown_data() {
    QTest::addColumn<QList<bool>>("presses"); // true: up
    QTest::addColumn<QStringList>("shown");   // after each press
    // From the stored 4, down stops at 1 and up stops at 10; a press past either end leaves the
    // count where it is.
    QTest::newRow("down to 1 and past it")
        << QList<bool>{false, false, false, false} << QStringList{"3", "2", "1", "1"};
    QTest::newRow("up to 10 and past it") << QList<bool>{true, true, true, true, true, true, true}
                                          << QStringList{"5", "6", "7", "8", "9", "10", "10"};
    QTest::newRow("up, down, up") << QList<bool>{true, false, true} << QStringList{"5", "4", "5"};
}

// Each press is stored at once; the next opening shows the stored count.
void TestScheduleFresh::breakCountEndsStoredAndShown() {
    QFETCH(QList<bool>, presses);
    QFETCH(QStringList, shown);
    controls::press(setup, "PushButton4");
    breaks* w = breaks::current();
    press(w, "CheckBox1");
    QStringList seen;
    for (bool up : presses) {
        clickArrow(w->LittleArrows1(), up);
        seen << w->brakeinc()->text();
        // After every press the stored count equals the one shown.
        QCOMPARE(variables::breaksafterevery, w->brakeinc()->text().toLongLong());
    }
    QCOMPARE(seen, shown);
    press(w, "PushButton1");
    closeWindows();
    w = breaks::reach();
    // The last count shown is the one the next opening shows.
    QCOMPARE(w->brakeinc()->text(), shown.constLast());
}

// Twenty-five messages, each its own, typed while stepping up with the
// arrow and read back stepping down; "OK" stores the one shown.
void TestScheduleFresh::everyBreakMessageItsOwn() {
    controls::press(setup, "PushButton4");
    breaks* w = breaks::current();
    press(w, "CheckBox1");
    platform::LittleArrows* number = w->LittleArrows2();
    for (int k = 1; k <= 25; ++k) {
        QCOMPARE(w->StaticText5()->text(), QString::number(k));
        QCOMPARE(w->EditField1()->text(), QStringLiteral("This Is Break # %1").arg(k));
        // Select-all and then typing replaces the text shown for break k.
        w->EditField1()->selectAll();
        QTest::keyClicks(w->EditField1(), QStringLiteral("Message %1 of 25").arg(k));
        if (k < 25) clickArrow(number, true);
    }
    clickArrow(number, true); // at 25: stays, keeps the text typed
    QCOMPARE(w->StaticText5()->text(), QStringLiteral("25"));
    QCOMPARE(w->EditField1()->text(), QStringLiteral("Message 25 of 25"));
    // Stepping down shows each message as it was typed, so each number keeps its own text while
    // the arrows move.
    for (int k = 24; k >= 1; --k) {
        clickArrow(number, false);
        QCOMPARE(w->StaticText5()->text(), QString::number(k));
        QCOMPARE(w->EditField1()->text(), QStringLiteral("Message %1 of 25").arg(k));
    }
    w->EditField1()->selectAll();
    QTest::keyClicks(w->EditField1(), QStringLiteral("First, changed"));
    // OK stores the changed first message and also the 24 messages typed earlier.
    press(w, "PushButton1");

    QStringList stored;
    for (size_t k = 1; k <= 25; ++k)
        stored << variables::breaktext[k];
    QStringList expected{QStringLiteral("First, changed")};
    for (int k = 2; k <= 25; ++k)
        expected << QStringLiteral("Message %1 of 25").arg(k);
    QCOMPARE(stored, expected);
}

void TestScheduleFresh::antesStartArrowsInARow_data() {
    QTest::addColumn<QList<bool>>("presses"); // true: up
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("firstAnteLevel"); // 0: no antes
    // From No Antes, down stays put and the first up gives level 1. So up twice then down three
    // times goes 1, 2, 1, No Antes and stays there.
    QTest::newRow("down at the start") << QList<bool>{false} << "No Antes" << 0;
    QTest::newRow("up, down") << QList<bool>{true, false} << "No Antes" << 0;
    QTest::newRow("up three times, down once") << QList<bool>{true, true, true, false} << "2" << 2;
    QTest::newRow("up twice, down three times")
        << QList<bool>{true, true, false, false, false} << "No Antes" << 0;
    // Of 27 presses up, the last one is past 26 and holds there; one more press down gives 25.
    QList<bool> to26(27, true);
    QTest::newRow("up past 26") << to26 << "26" << 26;
    to26 << false;
    QTest::newRow("up past 26, down once") << to26 << "25" << 25;
}

// The arrows decide where Auto Fill starts the antes, as typing would.
void TestScheduleFresh::antesStartArrowsInARow() {
    QFETCH(QList<bool>, presses);
    QFETCH(QString, shown);
    QFETCH(int, firstAnteLevel);
    controls::press(setup, "PushButton1");
    custominput* w = custominput::current();
    // The click at (6, 10) falls inside the 21 by 20 radio button.
    QTest::mouseClick(w->RadioButton1(1), Qt::LeftButton, {}, QPoint(6, 10));
    for (bool up : presses)
        clickArrow(w->LittleArrows1(), up);
    QCOMPARE(w->antestart()->text(), shown);
    QTest::keyClicks(w->fsb(), QStringLiteral("10"));
    QTest::keyClicks(w->ssb(), QStringLiteral("20"));
    // saa starts at 25, so it is selected first and the typed 5 replaces it.
    w->saa()->selectAll();
    QTest::keyClicks(w->saa(), QStringLiteral("5"));
    press(w, "PushButton2");
    QVERIFY(fake().messages.isEmpty());
    for (int l = 1; l <= 26; ++l) {
        // Antes start at firstAnteLevel with 5 and double at each level after it. With a start of
        // 2, level 4 gets 5 << 2 = 20; earlier levels get 0, and so does every level when there
        // are no antes.
        const qint64 expected =
            firstAnteLevel && l >= firstAnteLevel ? qint64(5) << (l - firstAnteLevel) : qint64(0);
        QCOMPARE(w->ante(l)->text(), QString::number(expected));
    }
    // The blinds double at each level from 10 and 20: level 26 is 10 × 2^25 = 335544320 and 20 ×
    // 2^25 = 671088640, whatever the ante start.
    QCOMPARE(w->small(26)->text(), QStringLiteral("335544320"));
    QCOMPARE(w->big(26)->text(), QStringLiteral("671088640"));
}

KESTROVA_TEST_MAIN(TestScheduleFresh)
#include "tst_schedulefresh.moc"
