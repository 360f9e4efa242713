/*
 * Unit tests for the schedule's helper functions: doubling and tenth-parsing of amount text,
 * checks on three columns of 26 level texts, preset tables, ante-start and break arrow steps,
 * one-line break messages and the window's opening layout. Each slot runs between init, which
 * installs a fresh fake platform and the built-in state, and cleanup, which closes windows and
 * then drops the fake. The checks call free functions and compare what they return directly.
 */
#include "app/num.h"
#include "platform/formkit.h"
#include "schedulefixture.h"
#include <optional>

using namespace schedulefixture;
using schedule::Column;

class TestScheduleCalc : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void doublingSaturates();
    void failingLevelList();
    void presetTables();
    void antesStartArrows();
    void breakSteps();
    void breakMessageIsOneLine();
    void openingByTournament();

  private:
    // Valid only between init and cleanup; at any other time fake_ is null and dereferencing it is
    // undefined.
    platform::FakePlatform& fake() { return **fake_; }
    std::unique_ptr<platform::FakeGuard> fake_;
};

void TestScheduleCalc::init() {
    fake_ = std::make_unique<platform::FakeGuard>();
    builtinState();
}

void TestScheduleCalc::cleanup() {
    // Windows are closed while the fake created in init still exists, before it is released.
    closeWindows();
    fake_.reset();
}

void TestScheduleCalc::doublingSaturates() {
    // Doubling truncates toward zero: 12.7 doubles to 25.4 and is kept as 25, and text that is not
    // a number gives 0.
    QCOMPARE(schedule::doubled("12.7"), qint64(25));
    QCOMPARE(schedule::doubled("-12.7"), qint64(-25));
    QCOMPARE(schedule::doubled("abc"), qint64(0));
    // Doubling 5e18 gives 1e19, which is past the type's range, so it clamps to kMax; the negative
    // case goes to the type's minimum, and 1e400 also gives kMax.
    QCOMPARE(schedule::doubled("5000000000000000000"), kMax);
    QCOMPARE(schedule::doubled("-5000000000000000000"), std::numeric_limits<qint64>::min());
    QCOMPARE(schedule::doubled("1e400"), kMax);
    // tenth truncates as well: 25 gives 2, 5 gives 0, and empty text gives 0.
    QCOMPARE(schedule::tenth("25"), qint64(2));
    QCOMPARE(schedule::tenth("5"), qint64(0));
    QCOMPARE(schedule::tenth(""), qint64(0));
}

void TestScheduleCalc::failingLevelList() {
    schedule::LevelTexts s, b, a;
    for (size_t i = 1; i <= 26; ++i)
        s[i] = b[i] = a[i] = "10";
    QCOMPARE(schedule::failingLevels(s, b, a), QString());
    s[3] = "x";
    b[7] = "1 0";
    a[7] = "y";
    // Each failing field adds a space and its level number, so level 7, bad in two columns, is
    // listed twice.
    QCOMPARE(schedule::failingLevels(s, b, a), QString(" 3 7 7"));
    // Empty texts pass, so once the bad fields are cleared only the comma at level 26 fails.
    s[3] = b[7] = a[7] = "";
    a[26] = "1,0";
    QCOMPARE(schedule::failingLevels(s, b, a), QString(" 26"));
    // The list's own leading space follows the colon and space in the message, which puts two
    // spaces before 26; a lone carriage return splits the two lines.
    QCOMPARE(schedule::okRefusal(" 26"),
             QString("Blinds and Ante Fields May Not Contain Spaces, Letters or Commas.\r"
                     "Please Review Blind Number(s):  26"));
}

void TestScheduleCalc::presetTables() {
    // There are five rows. Indices 1 to 3 have small blinds and 1 to 2 have antes, and any other
    // index gives an empty list.
    QCOMPARE(schedule::presetRows().size(), 5);
    QCOMPARE(schedule::presetRows()[4], QString("25 - 25 And Then Double Structure - No Antes"));
    for (int row = 1; row <= 3; ++row)
        QCOMPARE(schedule::presetSmallBlinds(row).size(), 26);
    for (int row = 1; row <= 2; ++row)
        QCOMPARE(schedule::presetAntes(row).size(), 26);
    QVERIFY(schedule::presetSmallBlinds(0).isEmpty());
    QVERIFY(schedule::presetSmallBlinds(4).isEmpty());
    QVERIFY(schedule::presetAntes(3).isEmpty());
    // Every text is plain digits, so writing them raises no field message.
    for (int row = 1; row <= 3; ++row)
        for (const QString& t : schedule::presetSmallBlinds(row) + schedule::presetAntes(row))
            QVERIFY2(!t.isEmpty() && num::isNumber(t) && !t.contains('.'), qPrintable(t));
}

void TestScheduleCalc::antesStartArrows() {
    // The ante start runs No Antes, 1, 2 up to 26; stepping up stops at 26 and stepping down stops
    // at No Antes.
    QCOMPARE(schedule::antesStartUp("No Antes"), QString("1"));
    QCOMPARE(schedule::antesStartUp("25"), QString("26"));
    QCOMPARE(schedule::antesStartUp("26"), QString("26"));
    QCOMPARE(schedule::antesStartDown("1"), QString("No Antes"));
    QCOMPARE(schedule::antesStartDown("26"), QString("25"));
    QCOMPARE(schedule::antesStartDown("2"), QString("1"));
    QCOMPARE(schedule::antesStartUp("1"), QString("2"));
    QCOMPARE(schedule::antesStartDown("No Antes"), QString("No Antes"));
}

void TestScheduleCalc::breakSteps() {
    // Break numbers stay within 1 to 25, and a step past either end yields no value rather than a
    // clamped one.
    QCOMPARE(schedule::breakNumberStep(1, true), std::optional<qint64>(2));
    QCOMPARE(schedule::breakNumberStep(25, true), std::optional<qint64>());
    QCOMPARE(schedule::breakNumberStep(1, false), std::optional<qint64>());
    QCOMPARE(schedule::breakNumberStep(25, false), std::optional<qint64>(24));
    QCOMPARE(schedule::breakNumberStep(24, true), std::optional<qint64>(25));
    QCOMPARE(schedule::breakNumberStep(2, false), std::optional<qint64>(1));
    // A count from a damaged file at the limit of the type does not overflow.
    QCOMPARE(schedule::breakCountStep(std::numeric_limits<qint64>::min(),
                                      std::numeric_limits<qint64>::min(), false),
             std::optional<qint64>());
    // Stepping up with the maximum as the second argument clamps to kMax, while the downward step
    // at the minimum gave no value.
    QCOMPARE(schedule::breakCountStep(-5, std::numeric_limits<qint64>::max(), true),
             std::optional<qint64>(kMax));
}

void TestScheduleCalc::breakMessageIsOneLine() {
    // Each line break, whether \n, \r\n or a lone \r, becomes one space, and text with no breaks
    // is unchanged.
    QCOMPARE(form::oneLine("Dinner\nin the bar"), QString("Dinner in the bar"));
    QCOMPARE(form::oneLine("a\r\nb\rc"), QString("a b c"));
    QCOMPARE(form::oneLine("plain"), QString("plain"));
}

void TestScheduleCalc::openingByTournament() {
    // With the first argument false the window is centred and the menu bar shown. With it true the
    // window is not centred, and the menu bar is hidden when the second argument is true and has
    // no value when it is false.
    const auto idle = form::opening(false, true);
    QVERIFY(idle.centre);
    QCOMPARE(idle.menuBarVisible, std::optional<bool>(true));
    const auto full = form::opening(true, true);
    QVERIFY(!full.centre);
    QCOMPARE(full.menuBarVisible, std::optional<bool>(false));
    const auto windowed = form::opening(true, false);
    QVERIFY(!windowed.centre);
    QVERIFY(!windowed.menuBarVisible.has_value());
}

KESTROVA_TEST_MAIN(TestScheduleCalc)
#include "tst_schedulecalc.moc"
