/*
 * Tests the blind and ante schedule in three parts: the rules in schedule and form that need no
 * window, the schedule editor custominput, and the break window. Each case starts from init with a
 * fresh fake platform guard and the built-in start values, opens a window through reach, changes
 * it with ctl helpers, QTest events or the handlers named _Action, and then checks both the fields
 * and the shared variables. Messages raised by the code land in the fake platform's list, so tests
 * compare their texts and icons. cleanup closes any window and runs deferred deletes before the
 * guard is dropped.
 */
#include "app/MenuBar1.h"
#include "clock/timerwindow.h"
#include "platform/codeset.h"
#include "platform/fakeplatform.h"
#include "platform/littlearrows.h"
#include "platform/modetimer.h"
#include "schedule/breaks.h"
#include "schedule/custominput.h"
#include "schedule/schedulecalc.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <limits>
#include <memory>
#include <optional>

using schedule::Column;

namespace {

// The largest qint64, which the doubling code returns instead of overflowing.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

// Start values first, then the built-in schedule; the lambda sets the level length from
// minutes::forRow for the row the defaults pass in.
void builtinState() {
    variables::resetToStartValues();
    defaults::setBuiltin([](int row) { variables::mins = minutes::forRow(row); });
}

// Closes whatever window a test left open and lets Qt delete it.
void closeWindows() {
    if (custominput* w = custominput::current()) w->close();
    if (breaks* w = breaks::current()) w->close();
    // Closed windows are deleted only when the posted DeferredDelete events run, so they are sent
    // here before the next case opens fresh windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString n(qint64 v) {
    return QString::number(v);
}

// The next control that Tab gives the focus to.
QWidget* nextTabStop(QWidget* w) {
    // Walks the focus chain from the widget's successor and stops on returning to the start;
    // widgets without Tab focus, disabled ones or ones hidden within their window are skipped.
    for (QWidget* x = w->nextInFocusChain(); x && x != w; x = x->nextInFocusChain())
        if ((x->focusPolicy() & Qt::TabFocus) && x->isEnabled() && x->isVisibleTo(x->window()))
            return x;
    // Null when a whole turn of the chain finds no stop.
    return nullptr;
}

// Maps a data-table column to the editor's field; Ante falls out of the switch to the last return,
// so each enumerator yields a field.
QLineEdit* levelField(custominput* w, Column c, int level) {
    switch (c) {
    case Column::Small:
        return w->small(level);
    case Column::Big:
        return w->big(level);
    case Column::Ante:
        break;
    }
    return w->ante(level);
}

// Small, big, ante: the order every expected list in these tests uses.
QStringList levelTexts(custominput* w, int level) {
    return {w->small(level)->text(), w->big(level)->text(), w->ante(level)->text()};
}

// Saves the widget's grab under the test output folder and logs the path so the picture can be
// found after the run.
void savePicture(QWidget* w, const QString& name) {
    const QString path = testenv::outputDir() + QLatin1Char('/') + name;
    QVERIFY(w->grab().save(path));
    qInfo("screenshot: %s", qPrintable(path));
}

} // namespace

// Needed so Column can be a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(Column)

class TestSchedule : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    // The rules without a window
    void numberTest_data();
    void numberTest();
    void doublingSaturates();
    void failingLevelList();
    void presetTables();
    void antesStartArrows();
    void breakSteps();
    void breakMessageIsOneLine();
    void openingByTournament();

    // The schedule editor
    void editorOpensCentredWithStoredSchedule();
    void editorCentringTruncatesTowardZero();
    void editorDuringTournamentStaysInPlace();
    void editorLayoutAndTabOrder();
    void fieldChecks_data();
    void fieldChecks();
    void sameTextStillDoublesTheBigBlind();
    void typingIsLimitedButCodeIsNot();
    void okListsFailingLevels();
    void okStoresTruncatedValues();
    void okAcceptsLoadedScheduleUnchanged();
    void cancelAndCloseBoxStoreNothing();
    void presets_data();
    void presets();
    void presetRowZeroTakesTenths();
    void autoFill_data();
    void autoFill();
    void autoFillRefuses_data();
    void autoFillRefuses();
    void autoFillSaturates();
    void structureChoiceEnablesControls();
    void returnAndEscapePressNothing();
    void timerKeepsMenuBar();
    void editorScreenshot();
    void confirmedScheduleIsWhatTheClockRuns();

    // The break window
    void breaksOpen();
    void breaksCheckBoxStoresAtOnce();
    void breaksCount_data();
    void breaksCount();
    void breaksLengthOutsideList();
    void breaksMessages();
    void breaksReturnEscapeAndTabOrder();
    void breaksScreenshot();

  private:
    // Valid only while fake_ holds a guard, between init and cleanup.
    platform::FakePlatform& fake() { return **fake_; }
    std::unique_ptr<platform::FakeGuard> fake_;
};

// Each case gets its own fake platform and starts from the same stored schedule.
void TestSchedule::init() {
    fake_ = std::make_unique<platform::FakeGuard>();
    builtinState();
}

// Windows go first, while the fake platform is still installed.
void TestSchedule::cleanup() {
    closeWindows();
    fake_.reset();
}

// ---------------------------------------------------------------- rules

void TestSchedule::numberTest_data() {
    // Empty text counts as a number; one leading minus and one decimal point are allowed with
    // digits, but commas, blanks, letters and exponents are not, and a point or sign alone is
    // refused.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::newRow("empty counts as 0") << "" << true;
    QTest::newRow("zero") << "0" << true;
    QTest::newRow("digits") << "1500" << true;
    QTest::newRow("decimal") << "12.7" << true;
    QTest::newRow("negative") << "-25" << true;
    QTest::newRow("comma") << "1,500" << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("trailing letter") << "12a" << false;
    QTest::newRow("leading blank") << " 12" << false;
    QTest::newRow("inner blank") << "1 2" << false;
    QTest::newRow("exponent") << "1e3" << false;
    QTest::newRow("point alone") << "." << false;
    QTest::newRow("two points") << "1.2.3" << false;
    QTest::newRow("sign alone") << "-" << false;
}

void TestSchedule::numberTest() {
    QFETCH(QString, text);
    QFETCH(bool, number);
    QCOMPARE(schedule::isNumber(text), number);
}

void TestSchedule::doublingSaturates() {
    // Doubling truncates toward zero: 12.7 gives 25.4, kept as 25, and -12.7 gives -25. A text
    // that is no number doubles to 0.
    QCOMPARE(schedule::doubled("12.7"), qint64(25));
    QCOMPARE(schedule::doubled("-12.7"), qint64(-25));
    QCOMPARE(schedule::doubled("abc"), qint64(0));
    // 5e18 doubled is 1e19, above the largest qint64, so it saturates; the negative one stops at
    // the smallest.
    QCOMPARE(schedule::doubled("5000000000000000000"), kMax);
    QCOMPARE(schedule::doubled("-5000000000000000000"), std::numeric_limits<qint64>::min());
    // A value past the double range still saturates instead of giving 0.
    QCOMPARE(schedule::doubled("1e400"), kMax);
    // tenth also truncates: 25 gives 2.5, kept as 2, and 5 gives 0.
    QCOMPARE(schedule::tenth("25"), qint64(2));
    QCOMPARE(schedule::tenth("5"), qint64(0));
    QCOMPARE(schedule::tenth(""), qint64(0));
}

// Levels run 1 to 26; with every field at 10 nothing fails and the list is empty.
void TestSchedule::failingLevelList() {
    schedule::LevelTexts s, b, a;
    for (size_t i = 1; i <= 26; ++i)
        s[i] = b[i] = a[i] = "10";
    QCOMPARE(schedule::failingLevels(s, b, a), QString());
    s[3] = "x";
    b[7] = "1 0";
    a[7] = "y";
    // One entry per failing field, ordered by level: the small blind at 3, then the big blind and
    // the ante at 7, each with a leading blank.
    QCOMPARE(schedule::failingLevels(s, b, a), QString(" 3 7 7"));
    // Emptied fields pass again, since empty counts as a number.
    s[3] = b[7] = a[7] = "";
    a[26] = "1,0";
    QCOMPARE(schedule::failingLevels(s, b, a), QString(" 26"));
    // The list already starts with a blank, so the refusal has two blanks before the first number.
    QCOMPARE(schedule::okRefusal(" 26"),
             QString("Blinds and Ante Fields May Not Contain Spaces, Letters or Commas.\r"
                     "Please Review Blind Number(s):  26"));
}

void TestSchedule::presetTables() {
    // Row 0 is the "Choose A Preset..." row; only rows 1 to 3 carry small blind tables and only
    // rows 1 and 2 ante tables.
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
            QVERIFY2(!t.isEmpty() && schedule::isNumber(t) && !t.contains('.'), qPrintable(t));
}

// The ante start goes from No Antes up through 1 and stops at 26; down from 1 returns to No Antes
// and stays there.
void TestSchedule::antesStartArrows() {
    QCOMPARE(schedule::antesStartUp("No Antes"), QString("1"));
    QCOMPARE(schedule::antesStartUp("25"), QString("26"));
    QCOMPARE(schedule::antesStartUp("26"), QString("26"));
    QCOMPARE(schedule::antesStartDown("1"), QString("No Antes"));
    QCOMPARE(schedule::antesStartDown("26"), QString("25"));
    QCOMPARE(schedule::antesStartDown("No Antes"), QString("No Antes"));
}

void TestSchedule::breakSteps() {
    // Break numbers run 1 to 25: a step past either end yields no value.
    QCOMPARE(schedule::breakNumberStep(1, true), std::optional<qint64>(2));
    QCOMPARE(schedule::breakNumberStep(25, true), std::optional<qint64>());
    QCOMPARE(schedule::breakNumberStep(1, false), std::optional<qint64>());
    QCOMPARE(schedule::breakNumberStep(25, false), std::optional<qint64>(24));
    // A count from a damaged file at the limit of the type does not overflow.
    QCOMPARE(schedule::breakCountStep(std::numeric_limits<qint64>::min(),
                                      std::numeric_limits<qint64>::min(), false),
             std::optional<qint64>());
    QCOMPARE(schedule::breakCountStep(-5, std::numeric_limits<qint64>::max(), true),
             std::optional<qint64>(kMax));
}

// \n, \r\n and \r each become one blank, so "a\r\nb\rc" gives "a b c" with no doubled blank.
void TestSchedule::breakMessageIsOneLine() {
    QCOMPARE(form::oneLine("Dinner\nin the bar"), QString("Dinner in the bar"));
    QCOMPARE(form::oneLine("a\r\nb\rc"), QString("a b c"));
    QCOMPARE(form::oneLine("plain"), QString("plain"));
}

// With no tournament the window is centred and the bar shown; during a tournament it is not
// centred, and the bar is hidden in the case named full and left alone in the windowed one.
void TestSchedule::openingByTournament() {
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

// ---------------------------------------------------------------- editor

void TestSchedule::editorOpensCentredWithStoredSchedule() {
    fake().screen = QSize(1440, 900);
    // A stored big blind that is not twice its small one must be shown as stored, not recomputed
    // from the small blind.
    variables::bigblind[9] = 777; // not twice its small blind
    custominput* w = custominput::reach();
    QCOMPARE(w->windowTitle(), QString("Tournament Blind And Ante Schedule"));
    QVERIFY(w->isModal());
    // Matches centring the 703 by 585 content: (1440 - 703) / 2 = 368.5 and (900 - 585) / 2 =
    // 157.5, kept as 368 and 157.
    QCOMPARE(w->geometry().topLeft(), QPoint(368, 157));
    QVERIFY(w->menuBar()->isVisibleTo(w));
    QCOMPARE(w->content()->size(), QSize(703, 585));
    // A second reach while open returns the same window.
    QCOMPARE(custominput::reach(), w);

    QCOMPARE(levelTexts(w, 1), (QStringList{"25", "25", "0"}));
    QCOMPARE(w->big(9)->text(), QString("777"));
    for (int i = 1; i <= 26; ++i) {
        QCOMPARE(w->small(i)->text(), n(variables::smallblind[size_t(i)]));
        QCOMPARE(w->big(i)->text(), n(variables::bigblind[size_t(i)]));
        QCOMPARE(w->ante(i)->text(), n(variables::currentante[size_t(i)]));
        // Each small blind field carries its level in Index.
        QCOMPARE(w->small(i)->Index, qint64(i));
        QVERIFY(w->ante(i)->validator());
    }
    // Loading the stored schedule into the fields raises no field message.
    QVERIFY(fake().messages.isEmpty());

    // The structure pane starts afresh.
    QVERIFY(w->RadioButton1(0)->isChecked());
    QVERIFY(!w->RadioButton1(1)->isChecked());
    QCOMPARE(w->PopupMenu1()->currentText(), QString("Choose A Preset..."));
    QVERIFY(w->PopupMenu1()->isEnabled());
    QCOMPARE(w->fsb()->text(), QString());
    QCOMPARE(w->ssb()->text(), QString());
    QCOMPARE(w->saa()->text(), QString("25"));
    QCOMPARE(w->antestart()->text(), QString("No Antes"));
    for (QWidget* c :
         {static_cast<QWidget*>(w->fsb()), static_cast<QWidget*>(w->ssb()),
          static_cast<QWidget*>(w->saa()), static_cast<QWidget*>(w->PushButton2()),
          static_cast<QWidget*>(w->LittleArrows1()), static_cast<QWidget*>(w->antestart())})
        QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));

    // The bar is built from the one shared set of items.
    QList<QAction*> shown;
    // Collects the items of every menu in the bar to find the shared quit item among them.
    for (QAction* m : w->menuBar()->actions())
        if (m->menu()) shown += m->menu()->actions();
    QVERIFY(shown.contains(MenuBar1::shared()->item("FileQuit")));
}

void TestSchedule::editorCentringTruncatesTowardZero() {
    fake().screen = QSize(1440, 480);
    custominput* w = custominput::reach();
    // (480 - 585) / 2 = -52.5; the corner is -52, truncated toward zero rather than rounded down
    // to -53.
    QCOMPARE(w->geometry().topLeft(), QPoint(368, -52));
}

void TestSchedule::editorDuringTournamentStaysInPlace() {
    variables::gameon = true; // the clock is not full screen: bar as designed
    custominput* w = custominput::reach();
    // During a tournament the editor is not placed at the idle centred point, and the bar stays
    // since the clock is not full screen.
    QVERIFY(w->geometry().topLeft() != QPoint(608, 247));
    QVERIFY(w->menuBar()->isVisibleTo(w));
    QCOMPARE(levelTexts(w, 2), (QStringList{n(variables::smallblind[2]), n(variables::bigblind[2]),
                                            n(variables::currentante[2])}));
}

void TestSchedule::editorLayoutAndTabOrder() {
    custominput* w = custominput::reach();
    // Positions are in the content widget's coordinates; the big blind field of level 6 sits one
    // pixel lower than its small one.
    QCOMPARE(w->small(6)->geometry(), QRect(58, 177, 80, 22));
    QCOMPARE(w->big(6)->geometry(), QRect(156, 178, 80, 22));
    QCOMPARE(w->big(19)->geometry(), QRect(512, 177, 80, 22));
    QCOMPARE(w->ante(26)->geometry(), QRect(606, 387, 80, 22));
    QCOMPARE(w->PushButton1()->geometry(), QRect(614, 546, 69, 22));
    QCOMPARE(w->PushButton3()->geometry(), QRect(534, 546, 69, 22));
    QCOMPARE(w->GroupBox1()->geometry(), QRect(25, 430, 451, 138));
    // Group box children stand where the window coordinates say.
    auto at = [w](QWidget* c) { return QRect(c->mapTo(w->content(), QPoint(0, 0)), c->size()); };
    // Group box children are mapped to the content widget so their window coordinates can be
    // compared.
    QCOMPARE(at(w->fsb()), QRect(173, 504, 42, 20));
    QCOMPARE(at(w->PopupMenu1()), QRect(126, 455, 333, 21));
    QCOMPARE(at(w->antestart()).topLeft(), QPoint(399, 530)); // grows with a wide font
    QCOMPARE(at(w->RadioButton1(1)), QRect(33, 517, 21, 20));

    QStringList ordinals;
    // A sample of the ordinal labels, covering 1st to 3rd, 11th to 13th and 21st to 23rd.
    for (int number : {1, 4, 5, 11, 12, 13, 14, 25, 26, 27, 30}) {
        auto* l = w->findChild<QLabel*>(QStringLiteral("StaticText%1").arg(number));
        QVERIFY(l);
        ordinals << l->text();
    }
    QCOMPARE(ordinals, (QStringList{"1st", "2nd", "3rd", "10th", "11th", "12th", "13th", "21st",
                                    "22nd", "23rd", "26th"}));
    QCOMPARE(w->findChild<QLabel*>("StaticText32")->text(), QString("Ante"));

    // Tab goes across one level (small, big, ante) then on to the next level's small blind, even
    // from 13 to 14, and from the last ante to OK.
    QCOMPARE(nextTabStop(w->small(1)), w->big(1));
    QCOMPARE(nextTabStop(w->ante(1)), w->small(2));
    QCOMPARE(nextTabStop(w->ante(13)), w->small(14));
    QCOMPARE(nextTabStop(w->ante(26)), w->PushButton1());
}

void TestSchedule::fieldChecks_data() {
    QTest::addColumn<Column>("column");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fieldAfter");
    QTest::addColumn<QString>("bigAfter"); // empty: the big blind is not checked
    QTest::addColumn<QStringList>("messages");
    // The note text for the small blind column, as the code under test builds it.
    const QString small = schedule::fieldMessage(Column::Small);
    // Commas are removed and the rest checked; the big blind follows at double the small, so 1500
    // gives 3000 and 12.7 gives 25.
    QTest::newRow("comma taken out") << Column::Small << 4 << "1,500"
                                     << "1500"
                                     << "3000" << QStringList();
    QTest::newRow("letters") << Column::Small << 2 << "abc"
                             << "abc"
                             << "0" << QStringList{small};
    QTest::newRow("decimal truncates") << Column::Small << 1 << "12.7"
                                       << "12.7"
                                       << "25" << QStringList();
    QTest::newRow("emptied") << Column::Small << 5 << ""
                             << ""
                             << "0" << QStringList();
    // The comma is removed and "1a" is still no number, so the small blind note comes twice, while
    // the big blind becomes 2.
    QTest::newRow("still no number after comma") << Column::Small << 3 << "1,a"
                                                 << "1a"
                                                 << "2" << QStringList{small, small};
    // A big blind field is checked on its own and keeps the letters; the small blind is not
    // touched.
    QTest::newRow("big letters")
        << Column::Big << 3 << "x"
        << "x"
        << "x" << QStringList{"Big Blind Fields May Not Contain Spaces, Letters or Commas."};
    QTest::newRow("ante comma") << Column::Ante << 2 << "2,000"
                                << "2000"
                                << "" << QStringList();
    QTest::newRow("ante blank") << Column::Ante << 9 << "1 0"
                                << "1 0"
                                << ""
                                << QStringList{
                                       "Ante Fields May Not Contain Spaces, Letters or Commas."};
}

// Types one value into one field, then checks that field, the big blind of its level, the small
// blind when another column was typed, and the notes raised.
void TestSchedule::fieldChecks() {
    QFETCH(Column, column);
    QFETCH(int, level);
    QFETCH(QString, typed);
    QFETCH(QString, fieldAfter);
    QFETCH(QString, bigAfter);
    QFETCH(QStringList, messages);
    custominput* w = custominput::reach();
    // Kept to show that typing into the big or ante column leaves the small blind alone.
    const QString smallBefore = w->small(level)->text();
    ctl::setText(levelField(w, column, level), typed);
    QCOMPARE(levelField(w, column, level)->text(), fieldAfter);
    if (!bigAfter.isEmpty()) QCOMPARE(w->big(level)->text(), bigAfter);
    if (column != Column::Small) QCOMPARE(w->small(level)->text(), smallBefore);
    QCOMPARE(fake().messageTexts(), messages);
    // Field notes are raised with the Note icon.
    for (const platform::Message& m : fake().messages)
        QCOMPARE(m.icon, platform::Icon::Note);
}

void TestSchedule::sameTextStillDoublesTheBigBlind() {
    // The built-in level 1 is 25 / 25; the first preset writes "25" into a
    // field that already reads "25", and its handler must still run.
    custominput* w = custominput::reach();
    QCOMPARE(levelTexts(w, 1), (QStringList{"25", "25", "0"}));
    // Preset row 1 starts at 25 / 50, so only the big blind changes; the same text in the small
    // field still doubles into it.
    ctl::setIndex(w->PopupMenu1(), 1);
    QCOMPARE(levelTexts(w, 1), (QStringList{"25", "50", "0"}));
}

void TestSchedule::typingIsLimitedButCodeIsNot() {
    custominput* w = custominput::reach();
    QLineEdit* f = w->small(3);
    f->clear();
    // Typing keeps digits only and stops at ten: 1234567890, and the big blind doubles it to
    // 2469135780.
    QTest::keyClicks(f, "12a,3 4567890123");
    QCOMPARE(f->text(), QString("1234567890")); // digits only, ten at most
    QCOMPARE(w->big(3)->text(), QString("2469135780"));
    // Setting text from code passes the ten-digit limit; twelve digits stay and double to
    // 246913578024.
    ctl::setText(w->small(4), "123456789012");
    QCOMPARE(w->small(4)->text(), QString("123456789012"));
    QCOMPARE(w->big(4)->text(), QString("246913578024"));
    QVERIFY(fake().messages.isEmpty());
}

void TestSchedule::okListsFailingLevels() {
    custominput* w = custominput::reach();
    const auto before = variables::smallblind;
    ctl::setText(w->small(3), "x");
    ctl::setText(w->big(7), "y");
    ctl::setText(w->ante(7), "z");
    // The field notes from the typing above are cleared so only the OK refusal is compared.
    fake().messages.clear();
    w->PushButton1_Action();
    QCOMPARE(fake().messageTexts(), QStringList{schedule::okRefusal(" 3 7 7")});
    // The part after \r is the line with the failing levels.
    QCOMPARE(fake().messageTexts()[0].section('\r', 1),
             QString("Please Review Blind Number(s):  3 7 7"));
    // A refusal keeps the window open, the typed text in place and the stored small blinds
    // unchanged.
    QVERIFY(custominput::isOpen());
    QCOMPARE(w->small(3)->text(), QString("x"));
    QVERIFY(variables::smallblind == before);
}

void TestSchedule::okStoresTruncatedValues() {
    custominput* w = custominput::reach();
    // 12.7 also set the big blind to 25, from 25.4 truncated.
    ctl::setText(w->small(1), "12.7");
    // 007 is stored as 7 and an empty ante as 0.
    ctl::setText(w->ante(1), "007");
    ctl::setText(w->small(26), "123456789012");
    ctl::setText(w->ante(2), "");
    w->PushButton1_Action();
    QVERIFY(fake().messages.isEmpty());
    QVERIFY(!custominput::isOpen());
    QCOMPARE(variables::smallblind[1], qint64(12));
    QCOMPARE(variables::bigblind[1], qint64(25));
    QCOMPARE(variables::currentante[1], qint64(7));
    QCOMPARE(variables::currentante[2], qint64(0));
    QCOMPARE(variables::bigblind[26], qint64(246913578024));
    closeWindows();
    // Reopening shows the stored whole numbers, so 12.7 comes back as 12 and 007 as 7.
    custominput* again = custominput::reach();
    QCOMPARE(levelTexts(again, 1), (QStringList{"12", "25", "7"}));
}

void TestSchedule::okAcceptsLoadedScheduleUnchanged() {
    // Antes of 0 from the built-in schedule, and one left blank.
    custominput* w = custominput::reach();
    // The built-in antes are 0, and a blank one counts as a number, so OK accepts the schedule
    // unchanged.
    ctl::setText(w->ante(3), "");
    const auto small = variables::smallblind;
    w->PushButton1_Action();
    QVERIFY(fake().messages.isEmpty());
    QVERIFY(!custominput::isOpen());
    QVERIFY(variables::smallblind == small);
}

void TestSchedule::cancelAndCloseBoxStoreNothing() {
    const auto small = variables::smallblind;
    const auto big = variables::bigblind;
    const auto ante = variables::currentante;
    custominput* w = custominput::reach();
    // A preset fills the fields; Cancel must then close without storing them.
    ctl::setIndex(w->PopupMenu1(), 2);
    w->PushButton3_Action();
    QVERIFY(!custominput::isOpen());
    closeWindows();

    w = custominput::reach();
    // The editor reopens on the "Choose A Preset..." row with fields from the stored schedule.
    QCOMPARE(w->PopupMenu1()->currentIndex(), 0);
    QCOMPARE(w->small(7)->text(), n(small[7]));
    w->RadioButton1(1)->click();
    w->fsb()->setText("5");
    w->ssb()->setText("10");
    w->PushButton2_Action();
    // close returns true: the close box shuts the window after the auto fill without storing.
    QVERIFY(w->close()); // the close box
    closeWindows();
    QVERIFY(variables::smallblind == small);
    QVERIFY(variables::bigblind == big);
    QVERIFY(variables::currentante == ante);

    w = custominput::reach();
    // The structure pane starts afresh on every opening: preset choice, empty and disabled custom
    // fields.
    QVERIFY(w->RadioButton1(0)->isChecked());
    QCOMPARE(w->fsb()->text(), QString());
    QVERIFY(!w->fsb()->isEnabled());
    QCOMPARE(w->small(1)->text(), n(small[1]));
}

// Rows 3 and 4 have no antes. Row 4 starts 25 / 25 and doubles from level 2, so level k has small
// 25 times 2^(k-2): level 26 is 25 << 24 and its big blind 25 << 25.
void TestSchedule::presets_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("500 first") << 1 << 1 << QStringList{"25", "50", "0"};
    QTest::newRow("500 level 4") << 1 << 4 << QStringList{"100", "200", "25"};
    QTest::newRow("500 last") << 1 << 26 << QStringList{"55000", "110000", "11000"};
    QTest::newRow("10000 first") << 2 << 1 << QStringList{"25", "50", "0"};
    QTest::newRow("10000 level 7") << 2 << 7 << QStringList{"250", "500", "50"};
    QTest::newRow("10000 last") << 2 << 26 << QStringList{"20000", "40000", "5000"};
    QTest::newRow("5-10 first") << 3 << 1 << QStringList{"5", "10", "0"};
    QTest::newRow("5-10 level 12") << 3 << 12 << QStringList{"3000", "6000", "0"};
    QTest::newRow("5-10 last") << 3 << 26 << QStringList{"10000000", "20000000", "0"};
    QTest::newRow("25-25 first") << 4 << 1 << QStringList{"25", "25", "0"};
    QTest::newRow("25-25 second") << 4 << 2 << QStringList{"25", "50", "0"};
    QTest::newRow("25-25 third") << 4 << 3 << QStringList{"50", "100", "0"};
    QTest::newRow("25-25 last") << 4 << 26 << QStringList{n(25LL << 24), n(25LL << 25), "0"};
}

void TestSchedule::presets() {
    QFETCH(int, row);
    QFETCH(int, level);
    QFETCH(QStringList, texts);
    custominput* w = custominput::reach();
    // Start from another preset so that every field is really rewritten.
    ctl::setIndex(w->PopupMenu1(), row == 2 ? 1 : 2);
    ctl::setIndex(w->PopupMenu1(), row);
    QCOMPARE(levelTexts(w, level), texts);
    // Rows without antes write 0 into every ante field.
    if (row >= 3)
        for (int i = 1; i <= 26; ++i)
            QCOMPARE(w->ante(i)->text(), QString("0"));
    QVERIFY(fake().messages.isEmpty());

    // "OK" stores what the preset filled in.
    w->PushButton1_Action();
    QCOMPARE(variables::smallblind[size_t(level)], texts[0].toLongLong());
    QCOMPARE(variables::bigblind[size_t(level)], texts[1].toLongLong());
    QCOMPARE(variables::currentante[size_t(level)], texts[2].toLongLong());
}

// Row 0 writes a tenth of each level's big blind as its ante: after row 1 level 5 is 150 / 300, so
// its ante is 30.
void TestSchedule::presetRowZeroTakesTenths() {
    custominput* w = custominput::reach();
    ctl::setIndex(w->PopupMenu1(), 1);
    ctl::setIndex(w->PopupMenu1(), 0);
    QStringList antes;
    for (int i = 1; i <= 5; ++i)
        antes << w->ante(i)->text();
    QCOMPARE(antes, (QStringList{"5", "10", "20", "20", "30"}));
    QCOMPARE(w->small(5)->text(), QString("150"));

    // After row 4 the big blinds 25 and 50 give antes 2 and 5, from 2.5 and 5 truncated.
    ctl::setIndex(w->PopupMenu1(), 4);
    ctl::setIndex(w->PopupMenu1(), 0);
    QCOMPARE(w->ante(1)->text(), QString("2"));
    QCOMPARE(w->ante(2)->text(), QString("5"));

    // An empty big blind gives 0, and so does 9, from 0.9 truncated.
    ctl::setText(w->big(3), "");
    ctl::setText(w->big(4), "9");
    ctl::setIndex(w->PopupMenu1(), 0);
    QCOMPARE(w->ante(3)->text(), QString("0"));
    QCOMPARE(w->ante(4)->text(), QString("0"));
}

// Both blinds double at each level: from 25 / 50, level 26 has 25 << 25 and 50 << 25. The ante
// starts at the level the arrow reached and doubles from there: with 4 clicks it is 25 at level 4
// and 25 << 22 at level 26.
void TestSchedule::autoFill_data() {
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
    // The arrow stops at 26, so 30 clicks put the only ante at the last level.
    QTest::newRow("antes at 26 only")
        << "10"
        << "20" << 30 << "5" << QStringList{"10", "20", "0"} << QStringList{"20", "40", "0"}
        << QStringList{n(10LL << 25), n(20LL << 25), "5"}
        << QStringList{"0", "0", "0", "0", "0", "0"};
    // Commas are removed from the blinds and the start ante, so 1,00 becomes a start ante of 100
    // from level 2, and 100 << 24 at level 26.
    QTest::newRow("commas cleaned") << "1,000"
                                    << "2,000" << 2 << "1,00" << QStringList{"1000", "2000", "0"}
                                    << QStringList{"2000", "4000", "100"}
                                    << QStringList{n(1000LL << 25), n(2000LL << 25), n(100LL << 24)}
                                    << QStringList{"0", "100", "200", "400", "800", "1600"};
    // An empty start ante is written as it is at its level, and the doubled levels after it get 0.
    QTest::newRow("empty start ante")
        << "25"
        << "50" << 2 << "" << QStringList{"25", "50", "0"} << QStringList{"50", "100", ""}
        << QStringList{n(25LL << 25), n(50LL << 25), "0"}
        << QStringList{"0", "", "0", "0", "0", "0"};
}

void TestSchedule::autoFill() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, ups);
    QFETCH(QString, startAnte);
    QFETCH(QStringList, level1);
    QFETCH(QStringList, level2);
    QFETCH(QStringList, level26);
    QFETCH(QStringList, antes1to6);
    custominput* w = custominput::reach();
    // Choosing the custom structure enables its fields, the arrow and the fill button.
    w->RadioButton1(1)->click();
    w->fsb()->setText(first);
    w->ssb()->setText(second);
    w->saa()->setText(startAnte);
    for (int i = 0; i < ups; ++i)
        w->LittleArrows1()->upButton()->click();
    w->PushButton2()->click();
    QCOMPARE(levelTexts(w, 1), level1);
    QCOMPARE(levelTexts(w, 2), level2);
    QCOMPARE(levelTexts(w, 26), level26);
    QStringList antes;
    for (int i = 1; i <= 6; ++i)
        antes << w->ante(i)->text();
    QCOMPARE(antes, antes1to6);
    QVERIFY(fake().messages.isEmpty());
}

// Each row gets the same message: the small blind must be a number above 0 and below the big
// blind. Equal blinds are accepted by autoFill.
void TestSchedule::autoFillRefuses_data() {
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

void TestSchedule::autoFillRefuses() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    custominput* w = custominput::reach();
    const QStringList before = levelTexts(w, 1) + levelTexts(w, 26);
    w->RadioButton1(1)->click();
    w->fsb()->setText(first);
    w->ssb()->setText(second);
    w->PushButton2_Action();
    QCOMPARE(fake().messageTexts(),
             QStringList{"The Big Blind Must Be Larger Than The Small Blind."});
    // A refused fill leaves every level as it was.
    QCOMPARE(levelTexts(w, 1) + levelTexts(w, 26), before);
}

// 4e18 doubles to 8e18 at level 2; 1.6e19 at level 3 is past the largest qint64, so level 3 and
// every level after it hold kMax.
void TestSchedule::autoFillSaturates() {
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
    // OK stores the saturated numbers without a message.
    w->PushButton1_Action();
    QCOMPARE(variables::smallblind[26], kMax);
    QCOMPARE(variables::bigblind[1], qint64(4000000000000000000));
}

void TestSchedule::structureChoiceEnablesControls() {
    custominput* w = custominput::reach();
    const QStringList before = levelTexts(w, 5);
    // A preset fills level 5, which the switch to the custom structure must keep.
    ctl::setIndex(w->PopupMenu1(), 3);
    const QStringList filled = levelTexts(w, 5);
    w->RadioButton1(1)->click();
    QVERIFY(!w->RadioButton1(0)->isChecked());
    QVERIFY(!w->PopupMenu1()->isEnabled());
    QCOMPARE(w->PopupMenu1()->currentIndex(), 3); // the chosen row stays shown
    QVERIFY(w->fsb()->isEnabled() && w->saa()->isEnabled() && w->PushButton2()->isEnabled());
    QVERIFY(w->LittleArrows1()->isEnabled() && w->antestart()->isEnabled());
    QVERIFY(w->findChild<QLabel*>("StaticText36")->isEnabled());
    // The custom fields are not checked while typing, so no note is raised.
    w->fsb()->setText("1 0 x"); // letters in the custom fields raise nothing
    w->LittleArrows1()->upButton()->click();
    w->RadioButton1(0)->click();
    // Switching back re-enables the popup and keeps the custom text and the ante start the arrow
    // set.
    QVERIFY(w->PopupMenu1()->isEnabled());
    QVERIFY(!w->fsb()->isEnabled() && !w->PushButton2()->isEnabled());
    QCOMPARE(w->fsb()->text(), QString("1 0 x"));
    QCOMPARE(w->antestart()->text(), QString("1"));
    QCOMPARE(levelTexts(w, 5), filled);
    QVERIFY(filled != before);
    QVERIFY(fake().messages.isEmpty());
}

void TestSchedule::returnAndEscapePressNothing() {
    custominput* w = custominput::reach();
    ctl::setText(w->small(2), "7");
    // No button is a default one, so the keys below press nothing.
    for (auto* b : {w->PushButton1(), w->PushButton2(), w->PushButton3()})
        QVERIFY(!b->isDefault() && !b->autoDefault());
    QTest::keyClick(w->small(2), Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_Enter);
    QTest::keyClick(w->small(2), Qt::Key_Escape);
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(custominput::isOpen());
    QVERIFY(w->isVisible());
    // The edited small blind was not stored: the window never closed through OK.
    QVERIFY(variables::smallblind[2] != 7);
}

void TestSchedule::timerKeepsMenuBar() {
    custominput* w = custominput::reach();
    // The editor's timer runs in mode 1 with a period of 10.
    QCOMPARE(w->Timer1()->Mode(), 1);
    QCOMPARE(w->Timer1()->Period(), 10);
    w->menuBar()->hide(); // as when the clock fills the screen
    QMenuBar* bar = w->menuBar();
    // The handler keeps the same bar in the layout and follows its shown or hidden state rather
    // than forcing it.
    w->Timer1_Action();
    QCOMPARE(w->layout()->menuBar(), bar);
    QVERIFY(!bar->isVisibleTo(w));
    w->menuBar()->show();
    w->Timer1_Action();
    QVERIFY(bar->isVisibleTo(w));
}

void TestSchedule::confirmedScheduleIsWhatTheClockRuns() {
    custominput* w = custominput::reach();
    // Setting the small blind to 30 makes the big blind 60.
    ctl::setText(w->small(2), QStringLiteral("30")); // its big blind follows: 60
    ctl::setText(w->ante(2), QStringLiteral("5"));
    w->PushButton1()->click();
    QVERIFY(!custominput::isOpen());
    variables::gameon = true;
    timerwindow* clock = timerwindow::reach();
    // The clock moves to level 2 and shows what OK stored.
    clock->doincrease();
    QCOMPARE(variables::currentblind, qint64(2));
    QCOMPARE(clock->core().sblindstext, QStringLiteral("Blinds: 30 - 60"));
    QCOMPARE(clock->core().sblindstext2, QStringLiteral("Ante: 5"));
    // The tournament is ended before closing, and deferred deletes are run so the clock is gone
    // before the next case.
    variables::gameon = false;
    clock->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestSchedule::editorScreenshot() {
    custominput* w = custominput::reach();
    // One picture of the opened editor, then one with a preset, the custom structure and an ante
    // start of 1.
    savePicture(w, "custominput.png");
    ctl::setIndex(w->PopupMenu1(), 1);
    w->RadioButton1(1)->click();
    w->fsb()->setText("25");
    w->ssb()->setText("50");
    w->LittleArrows1()->upButton()->click();
    savePicture(w, "custominput-custom.png");
}

// ---------------------------------------------------------------- breaks

void TestSchedule::breaksOpen() {
    fake().screen = QSize(1440, 900);
    breaks* w = breaks::reach();
    QCOMPARE(w->windowTitle(), QString("Break Setup"));
    QCOMPARE(w->size(), QSize(285, 249));
    // Matches centring 285 by 249 on 1440 by 900: 577.5 and 325.5, kept as 577 and 325.
    QCOMPARE(w->geometry().topLeft(), QPoint(577, 325));
    QVERIFY(w->menuBarVisible());
    QCOMPARE(breaks::reach(), w);
    QVERIFY(!w->CheckBox1()->isChecked());
    // Breaks start off, so every dependent control is disabled until the check box is set.
    for (QWidget* c : w->dependentControls())
        QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
    QVERIFY(w->CheckBox1()->isEnabled() && w->PushButton1()->isEnabled() &&
            w->Separator1()->isEnabled());
    QCOMPARE(w->brakeinc()->text(), QString("4"));
    QCOMPARE(w->StaticText5()->text(), QString("1"));
    QCOMPARE(w->EditField1()->text(), QString("This Is Break # 1"));
    QCOMPARE(w->popupMenu1()->currentText(), QString("5 Mins"));
    QCOMPARE(w->popupMenu1()->count(), 13);
    QCOMPARE(w->LittleArrows2()->geometry(), QRect(185, 140, 13, 23));
    QCOMPARE(w->EditField1()->geometry(), QRect(20, 168, 245, 22));
    closeWindows();

    variables::enablebreaks = true;
    // Breaks on and a tournament running: the window is not centred and its dependent controls
    // come up enabled.
    variables::gameon = true; // the clock is not full screen: bar left as designed
    w = breaks::reach();
    QVERIFY(w->geometry().topLeft() != QPoint(577, 325));
    QVERIFY(w->menuBarVisible());
    QVERIFY(w->CheckBox1()->isChecked());
    for (QWidget* c : w->dependentControls())
        QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));
    QCOMPARE(variables::bmins, qint64(5));
}

void TestSchedule::breaksCheckBoxStoresAtOnce() {
    breaks* w = breaks::reach();
    // The flag is stored at the click; the dependent controls follow it.
    w->CheckBox1()->click();
    QVERIFY(variables::enablebreaks);
    QVERIFY(w->EditField1()->isEnabled() && w->LittleArrows1()->isEnabled());
    w->CheckBox1()->click();
    QVERIFY(!variables::enablebreaks);
    QVERIFY(!w->EditField1()->isEnabled() && !w->popupMenu1()->isEnabled());
    w->CheckBox1()->click();
    w->close(); // nothing to undo: it was stored at the click
    QVERIFY(variables::enablebreaks);
}

void TestSchedule::breaksCount_data() {
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<bool>("up");
    QTest::addColumn<qint64>("after");
    // Up moves only below 10 and down only above 1; counts outside that range move only toward it.
    QTest::newRow("10 up") << qint64(10) << true << qint64(10);
    QTest::newRow("1 down") << qint64(1) << false << qint64(1);
    QTest::newRow("4 up") << qint64(4) << true << qint64(5);
    QTest::newRow("4 down") << qint64(4) << false << qint64(3);
    QTest::newRow("0 up") << qint64(0) << true << qint64(1);
    QTest::newRow("0 down") << qint64(0) << false << qint64(0);
    QTest::newRow("12 up") << qint64(12) << true << qint64(12);
    QTest::newRow("12 down") << qint64(12) << false << qint64(11);
}

void TestSchedule::breaksCount() {
    QFETCH(qint64, stored);
    QFETCH(bool, up);
    QFETCH(qint64, after);
    variables::breaksafterevery = stored;
    breaks* w = breaks::reach();
    QCOMPARE(w->brakeinc()->text(), n(stored));
    platform::LittleArrows* a = w->LittleArrows1();
    (up ? a->upButton() : a->downButton())->setEnabled(true);
    // The arrows are disabled while breaks are off, so both are enabled by hand before the click.
    a->setEnabled(true);
    (up ? a->upButton() : a->downButton())->click();
    QCOMPARE(variables::breaksafterevery, after);
    QCOMPARE(w->brakeinc()->text(), n(after));
}

void TestSchedule::breaksLengthOutsideList() {
    variables::bmins = 7;
    breaks* w = breaks::reach();
    // A stored 7 is not in the list: the popup shows 15 Mins while 7 stays stored.
    QCOMPARE(w->popupMenu1()->currentText(), QString("15 Mins"));
    QCOMPARE(variables::bmins, qint64(7));
    w->popupMenu1()->setCurrentIndex(12);
    QCOMPARE(variables::bmins, qint64(90));
}

// Each step stores the shown text for the break it leaves, then shows the next break's stored
// text.
void TestSchedule::breaksMessages() {
    variables::enablebreaks = true;
    breaks* w = breaks::reach();
    w->EditField1()->setText("Dinner");
    w->LittleArrows2_Up();
    QCOMPARE(variables::breaktext[1], QString("Dinner"));
    QCOMPARE(w->StaticText5()->text(), QString("2"));
    QCOMPARE(w->EditField1()->text(), QString("This Is Break # 2"));
    w->EditField1()->setText("Colour up");
    w->LittleArrows2_Down();
    QCOMPARE(variables::breaktext[2], QString("Colour up"));
    QCOMPARE(w->StaticText5()->text(), QString("1"));
    QCOMPARE(w->EditField1()->text(), QString("Dinner"));
    w->EditField1()->setText("Soup");
    w->LittleArrows2_Down(); // at 1: nothing stored, nothing cleared
    QCOMPARE(variables::breaktext[1], QString("Dinner"));
    QCOMPARE(w->EditField1()->text(), QString("Soup"));

    // 24 steps from break 1 reach 25, the last break number.
    for (int i = 1; i < 25; ++i)
        w->LittleArrows2()->upButton()->click();
    QCOMPARE(w->StaticText5()->text(), QString("25"));
    w->EditField1()->setText("Last one");
    // Break 25 is the end, so this step neither stores nor replaces the text.
    w->LittleArrows2_Up();
    QCOMPARE(w->EditField1()->text(), QString("Last one"));
    QCOMPARE(variables::breaktext[25], QString("This Is Break # 25"));
    w->PushButton1_Action();
    QCOMPARE(variables::breaktext[25], QString("Last one"));
    QVERIFY(!breaks::isOpen());
    closeWindows();

    // A line break would split the settings file; it is kept as a blank.
    w = breaks::reach();
    QCOMPARE(w->StaticText5()->text(), QString("1"));
    for (int i = 1; i < 7; ++i)
        w->LittleArrows2_Up();
    // The newline is stored as a blank by OK.
    w->EditField1()->setText("two\nlines");
    w->PushButton1_Action();
    QCOMPARE(variables::breaktext[7], QString("two lines"));
    closeWindows();

    // The close box drops only the text typed for the break shown.
    w = breaks::reach();
    // The window reopens on break 1 with the text stored before.
    QCOMPARE(w->StaticText5()->text(), QString("1"));
    w->EditField1()->setText("dropped");
    w->close();
    QCOMPARE(variables::breaktext[1], QString("Soup")); // stored by the first step up
}

void TestSchedule::breaksReturnEscapeAndTabOrder() {
    breaks* w = breaks::reach();
    // Turning breaks on enables the message field for the key test.
    w->CheckBox1()->click();
    QVERIFY(!w->PushButton1()->isDefault() && !w->PushButton1()->autoDefault());
    w->EditField1()->setText("typed");
    QTest::keyClick(w->EditField1(), Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(breaks::isOpen());
    QCOMPARE(variables::breaktext[1], QString("This Is Break # 1"));

    // Tab runs popup, check box, OK and then the message field.
    QCOMPARE(nextTabStop(w->popupMenu1()), w->CheckBox1());
    QCOMPARE(nextTabStop(w->CheckBox1()), w->PushButton1());
    QCOMPARE(nextTabStop(w->PushButton1()), w->EditField1());
}

void TestSchedule::breaksScreenshot() {
    // Breaks on so the picture shows every control enabled.
    variables::enablebreaks = true;
    breaks* w = breaks::reach();
    savePicture(w, "breaks.png");
}

KESTROVA_TEST_MAIN(TestSchedule)
#include "tst_schedule.moc"
