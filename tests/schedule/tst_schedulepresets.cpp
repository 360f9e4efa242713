/*
 * These tests cover the custom schedule window's structure pop-up, its level-zero ante fill and
 * the auto-fill of doubling blinds from the custom fields. Each test starts from a fresh fake
 * platform and the built-in state, opens the window with custominput::reach, and drives it through
 * the pop-up, fields, arrows or buttons. Results are read back as level texts (small blind, big
 * blind, ante) with levelTexts, or, after the OK action, from the variables arrays. An empty
 * message list on the fake platform shows that no dialog was raised. Cleanup closes every window
 * while the fake still exists, then drops it.
 */
#include "platform/ctl.h"
#include "platform/littlearrows.h"
#include "schedulefixture.h"
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <memory>

using namespace schedulefixture;
using schedule::Column;

class TestSchedulePresets : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void sameTextStillDoublesTheBigBlind();
    void presets_data();
    void presets();
    void presetRowZeroTakesTenths();
    void autoFill_data();
    void autoFill();
    void autoFillRefuses_data();
    void autoFillRefuses();
    void autoFillSaturates();
    void structureChoiceEnablesControls();

  private:
    // Dereferences the guard to reach the fake platform, so tests can read its recorded messages.
    // It is only valid between init and cleanup.
    platform::FakePlatform& fake() { return **fake_; }
    std::unique_ptr<platform::FakeGuard> fake_;
};

void TestSchedulePresets::init() {
    fake_ = std::make_unique<platform::FakeGuard>();
    builtinState();
}

void TestSchedulePresets::cleanup() {
    closeWindows();
    fake_.reset();
}

void TestSchedulePresets::sameTextStillDoublesTheBigBlind() {
    // The built-in level 1 is 25 / 25; the first preset writes "25" into a
    // field that already reads "25", and its handler must still run.
    custominput* w = custominput::reach();
    QCOMPARE(levelTexts(w, 1), (QStringList{"25", "25", "0"}));
    // Row 1 of the pop-up is the WSOP 500 structure, whose level 1 is 25 / 50, as presets_data
    // lists.
    ctl::setIndex(w->PopupMenu1(), 1);
    QCOMPARE(levelTexts(w, 1), (QStringList{"25", "50", "0"}));
}

void TestSchedulePresets::presets_data() {
    // The four structures written out, levels 1 to 26: small blinds and antes;
    // each big blind is twice its small blind, but for level 1 of the last.
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<qint64>>("smalls");
    QTest::addColumn<QList<qint64>>("antes");
    QTest::addColumn<qint64>("firstBig"); // level 1's big blind; twice the small blind after
    QTest::newRow("WSOP 500") << 1 << QList<qint64>{25,    50,    100,   100,   150,   200,   300,
                                                    500,   500,   1000,  1500,  2000,  3000,  4000,
                                                    5000,  5000,  10000, 15000, 20000, 25000, 30000,
                                                    35000, 40000, 45000, 50000, 55000}
                              << QList<qint64>{0,    0,    0,    25,    25,   50,   75,
                                               100,  200,  300,  500,   500,  1000, 1000,
                                               1000, 2000, 3000, 4000,  5000, 5000, 6000,
                                               7000, 8000, 9000, 10000, 11000}
                              << qint64(50);
    QTest::newRow("WSOP 10000") << 2 << QList<qint64>{25,   50,    100,   100,   150,  200,  250,
                                                      300,  400,   500,   600,   800,  1000, 1200,
                                                      1500, 2000,  2500,  3000,  4000, 5000, 6000,
                                                      8000, 10000, 12000, 15000, 20000}
                                << QList<qint64>{0,    0,    0,    25,   50,   50,   50,
                                                 75,   100,  100,  200,  200,  300,  400,
                                                 500,  500,  500,  1000, 1000, 1000, 2000,
                                                 2000, 3000, 4000, 5000, 5000}
                                << qint64(50);
    QTest::newRow("5-10") << 3 << QList<qint64>{5,       10,      15,     25,      50,      100,
                                                200,     300,     500,    1000,    2000,    3000,
                                                5000,    10000,   20000,  30000,   50000,   100000,
                                                200000,  300000,  500000, 1000000, 2000000, 3000000,
                                                5000000, 10000000}
                          << QList<qint64>(26, 0) << qint64(10);
    // Level 1 is 25 / 25, and then the small blind doubles from level 2 on: level 2 is 25 << 0 =
    // 25, level 3 is 50, and level 26 is 25 << 24 = 419,430,400 with a big blind of 838,860,800.
    QList<qint64> doubling{25};
    for (int k = 2; k <= 26; ++k)
        doubling << (25LL << (k - 2));
    QTest::newRow("25-25") << 4 << doubling << QList<qint64>(26, 0) << qint64(25);
}

void TestSchedulePresets::presets() {
    QFETCH(int, row);
    QFETCH(QList<qint64>, smalls);
    QFETCH(QList<qint64>, antes);
    QFETCH(qint64, firstBig);
    // Guards the table itself: a list of the wrong length would index past its end in the loops
    // below.
    QCOMPARE(smalls.size(), 26);
    QCOMPARE(antes.size(), 26);
    custominput* w = custominput::reach();
    // Start from another preset so that every field is really rewritten; the
    // director's choice comes through the pop-up itself.
    ctl::setIndex(w->PopupMenu1(), row == 2 ? 1 : 2);
    w->PopupMenu1()->setCurrentIndex(row);
    for (int i = 1; i <= 26; ++i) {
        const qint64 small = smalls[i - 1];
        // For example, with WSOP 500 level 1 is 25 / 50 (firstBig) and level 2 is 50 / 100. With
        // 25-25 level 1 stays 25 / 25.
        const qint64 big = i == 1 ? firstBig : 2 * small;
        QCOMPARE(levelTexts(w, i), (QStringList{n(small), n(big), n(antes[i - 1])}));
    }
    QVERIFY(fake().messages.isEmpty());

    // "OK" stores what the preset filled in.
    w->PushButton1_Action();
    QVERIFY(!custominput::isOpen());
    for (int i = 1; i <= 26; ++i) {
        // The stored arrays are indexed by level number starting at 1, so the level number is used
        // directly as the index.
        const size_t k = size_t(i);
        QCOMPARE(variables::smallblind[k], smalls[i - 1]);
        QCOMPARE(variables::bigblind[k], i == 1 ? firstBig : 2 * smalls[i - 1]);
        QCOMPARE(variables::currentante[k], antes[i - 1]);
    }
}

// Row 0 fills each ante with a tenth of its level's big blind, truncated, and leaves the blinds
// alone. WSOP 500's big blinds of 50, 100, 200, 200 and 300 give antes of 5, 10, 20, 20 and 30,
// and level 5's small blind stays 150. With 25-25, 25 gives 2 and 50 gives 5. An empty big blind
// gives 0, and 9 gives 0 because 0.9 truncates.
void TestSchedulePresets::presetRowZeroTakesTenths() {
    custominput* w = custominput::reach();
    ctl::setIndex(w->PopupMenu1(), 1);
    ctl::setIndex(w->PopupMenu1(), 0);
    QStringList antes;
    for (int i = 1; i <= 5; ++i)
        antes << w->ante(i)->text();
    QCOMPARE(antes, (QStringList{"5", "10", "20", "20", "30"}));
    QCOMPARE(w->small(5)->text(), QString("150"));

    ctl::setIndex(w->PopupMenu1(), 4);
    ctl::setIndex(w->PopupMenu1(), 0);
    QCOMPARE(w->ante(1)->text(), QString("2"));
    QCOMPARE(w->ante(2)->text(), QString("5"));

    ctl::setText(w->big(3), "");
    ctl::setText(w->big(4), "9");
    ctl::setIndex(w->PopupMenu1(), 0);
    QCOMPARE(w->ante(3)->text(), QString("0"));
    QCOMPARE(w->ante(4)->text(), QString("0"));
}

// Each level doubles the one before, so level 26 is the first value shifted by 25. Antes begin at
// the level reached by the arrow clicks (4 clicks put them at level 4, and 30 clicks stop at 26)
// and double from there. Level 26's ante from level 4 is therefore 25 << 22. "1,00" cleans to 100,
// and an empty start ante leaves only its own level's ante empty.
void TestSchedulePresets::autoFill_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("ups"); // clicks on the ante start arrow
    QTest::addColumn<QString>("startAnte");
    QTest::addColumn<QStringList>("level1");
    QTest::addColumn<QStringList>("level2");
    QTest::addColumn<QStringList>("level26");
    QTest::addColumn<QStringList>("antes1to6");
    QTest::newRow("no antes") << "25"
                              << "50" << 0 << "25" << QStringList{"25", "50", "0"}
                              << QStringList{"50", "100", "0"}
                              << QStringList{n(25LL << 25), n(50LL << 25), "0"}
                              << QStringList{"0", "0", "0", "0", "0", "0"};
    QTest::newRow("equal blinds") << "25"
                                  << "25" << 0 << "25" << QStringList{"25", "25", "0"}
                                  << QStringList{"50", "50", "0"}
                                  << QStringList{n(25LL << 25), n(25LL << 25), "0"}
                                  << QStringList{"0", "0", "0", "0", "0", "0"};
    QTest::newRow("antes from 4") << "25"
                                  << "50" << 4 << "25" << QStringList{"25", "50", "0"}
                                  << QStringList{"50", "100", "0"}
                                  << QStringList{n(25LL << 25), n(50LL << 25), n(25LL << 22)}
                                  << QStringList{"0", "0", "0", "25", "50", "100"};
    QTest::newRow("antes from 1") << "10"
                                  << "20" << 1 << "5" << QStringList{"10", "20", "5"}
                                  << QStringList{"20", "40", "10"}
                                  << QStringList{n(10LL << 25), n(20LL << 25), n(5LL << 25)}
                                  << QStringList{"5", "10", "20", "40", "80", "160"};
    QTest::newRow("antes at 26 only")
        << "10"
        << "20" << 30 << "5" << QStringList{"10", "20", "0"} << QStringList{"20", "40", "0"}
        << QStringList{n(10LL << 25), n(20LL << 25), "5"}
        << QStringList{"0", "0", "0", "0", "0", "0"};
    QTest::newRow("commas cleaned") << "1,000"
                                    << "2,000" << 2 << "1,00" << QStringList{"1000", "2000", "0"}
                                    << QStringList{"2000", "4000", "100"}
                                    << QStringList{n(1000LL << 25), n(2000LL << 25), n(100LL << 24)}
                                    << QStringList{"0", "100", "200", "400", "800", "1600"};
    QTest::newRow("empty start ante")
        << "25"
        << "50" << 2 << "" << QStringList{"25", "50", "0"} << QStringList{"50", "100", ""}
        << QStringList{n(25LL << 25), n(50LL << 25), "0"}
        << QStringList{"0", "", "0", "0", "0", "0"};
}

void TestSchedulePresets::autoFill() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, ups);
    QFETCH(QString, startAnte);
    QFETCH(QStringList, level1);
    QFETCH(QStringList, level2);
    QFETCH(QStringList, level26);
    QFETCH(QStringList, antes1to6);
    custominput* w = custominput::reach();
    // A real mouse press on the button, not click(), so the path a director's click takes is
    // exercised.
    QTest::mouseClick(w->RadioButton1(1), Qt::LeftButton, {}, QPoint(6, 10));
    QVERIFY(w->RadioButton1(1)->isChecked());
    w->fsb()->setText(first);
    w->ssb()->setText(second);
    w->saa()->setText(startAnte);
    // Each press of the up arrow moves the ante start one level later. The count is what
    // autoFill_data calls "ups".
    for (int i = 0; i < ups; ++i)
        QTest::mouseClick(w->LittleArrows1()->upButton(), Qt::LeftButton);
    press(w, "PushButton2");
    QCOMPARE(levelTexts(w, 1), level1);
    QCOMPARE(levelTexts(w, 2), level2);
    QCOMPARE(levelTexts(w, 26), level26);
    QStringList antes;
    for (int i = 1; i <= 6; ++i)
        antes << w->ante(i)->text();
    QCOMPARE(antes, antes1to6);
    QVERIFY(fake().messages.isEmpty());
}

// Every case here expects the same single message, including an empty, zero or lettered small
// blind, where the big blind is not actually smaller.
void TestSchedulePresets::autoFillRefuses_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("small above big") << "50"
                                     << "25";
    QTest::newRow("small empty") << ""
                                 << "50";
    QTest::newRow("small zero") << "0"
                                << "50";
    QTest::newRow("small letters") << "abc"
                                   << "50";
}

void TestSchedulePresets::autoFillRefuses() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    custominput* w = custominput::reach();
    // Snapshots levels 1 and 26 so the final compare shows that a refused auto-fill wrote no level
    // at all.
    const QStringList before = levelTexts(w, 1) + levelTexts(w, 26);
    w->RadioButton1(1)->click();
    w->fsb()->setText(first);
    w->ssb()->setText(second);
    w->PushButton2_Action();
    QCOMPARE(fake().messageTexts(),
             QStringList{"The Big Blind Must Be Larger Than The Small Blind."});
    QCOMPARE(levelTexts(w, 1) + levelTexts(w, 26), before);
}

// 4e18 doubles once to 8e18, which still fits in a signed 64-bit value. The next doubling would be
// 1.6e19, beyond it, so level 3 and every later level show kMax instead of wrapping. OK then
// stores kMax for level 26 and raises no message.
void TestSchedulePresets::autoFillSaturates() {
    custominput* w = custominput::reach();
    w->fsb()->setText("4000000000000000000");
    w->ssb()->setText("4000000000000000000");
    w->PushButton2_Action();
    QCOMPARE(w->small(1)->text(), QString("4000000000000000000"));
    QCOMPARE(w->small(2)->text(), QString("8000000000000000000"));
    QCOMPARE(w->small(3)->text(), n(kMax));
    QCOMPARE(w->big(3)->text(), n(kMax));
    QCOMPARE(w->big(26)->text(), n(kMax));
    QVERIFY(fake().messages.isEmpty());
    w->PushButton1_Action();
    QCOMPARE(variables::smallblind[26], kMax);
    QCOMPARE(variables::bigblind[1], qint64(4000000000000000000));
}

// Choosing the custom radio disables the pop-up but keeps its shown row, and enables the custom
// fields, arrows and their label. Choosing the preset radio again reverses that. Neither switch
// clears the typed custom text, resets the ante start of 1 reached by one arrow click, or undoes
// the level texts the preset filled in. filled differing from before shows that the preset really
// rewrote level 5.
void TestSchedulePresets::structureChoiceEnablesControls() {
    custominput* w = custominput::reach();
    const QStringList before = levelTexts(w, 5);
    ctl::setIndex(w->PopupMenu1(), 3);
    const QStringList filled = levelTexts(w, 5);
    w->RadioButton1(1)->click();
    QVERIFY(!w->RadioButton1(0)->isChecked());
    QVERIFY(!w->PopupMenu1()->isEnabled());
    QCOMPARE(w->PopupMenu1()->currentIndex(), 3); // the chosen row stays shown
    QVERIFY(w->fsb()->isEnabled() && w->saa()->isEnabled() && w->PushButton2()->isEnabled());
    QVERIFY(w->LittleArrows1()->isEnabled() && w->antestart()->isEnabled());
    QVERIFY(w->findChild<QLabel*>("StaticText36")->isEnabled());
    w->fsb()->setText("1 0 x"); // letters in the custom fields raise nothing
    w->LittleArrows1()->upButton()->click();
    w->RadioButton1(0)->click();
    QVERIFY(w->PopupMenu1()->isEnabled());
    QVERIFY(!w->fsb()->isEnabled() && !w->PushButton2()->isEnabled());
    QCOMPARE(w->fsb()->text(), QString("1 0 x"));
    QCOMPARE(w->antestart()->text(), QString("1"));
    QCOMPARE(levelTexts(w, 5), filled);
    QVERIFY(filled != before);
    QVERIFY(fake().messages.isEmpty());
}

KESTROVA_TEST_MAIN(TestSchedulePresets)
#include "tst_schedulepresets.moc"
