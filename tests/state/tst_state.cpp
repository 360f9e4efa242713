/*
 * Qt Test cases for the program's global tournament state held in the variables namespace: its
 * start values, the minute-choice mapping, and what Window1::setupdefaults fills in. init runs
 * before every test slot, restoring the start values and deleting the data folder. Each
 * setupdefaults call therefore starts with no saved file and falls back to built-in values. Most
 * tests construct a Window1, call setupdefaults, and then read the globals directly.
 */
#include "builtinlevels.h"
#include "platform/ctl.h"
#include "setup/Window1.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include <QComboBox>
#include <QDir>
#include <QFile>

class TestState : public QObject {
    Q_OBJECT
  private slots:
    // Runs before each test slot; removing the data folder recursively means no auto-save file
    // written by an earlier test can feed setupdefaults.
    void init() {
        variables::resetToStartValues();
        QDir(defaults::dataFolder()).removeRecursively();
    }
    void startValues();
    void minuteChoices();
    void builtinDefaultsWithoutAutoSaveFile();
    void builtinLevelTable();
    void builtinScalars();
    void defaultsKeepSixSettings();
};

void TestState::startValues() {
    QCOMPARE(variables::thetextcolor[3], QColor(0, 0, 0));
    QVERIFY(variables::thetextcolor[3].isValid());
    // The tests index these arrays from 1, so a size of 26 for break texts leaves indices 1 to 25,
    // and 101 small blinds leave levels 1 to 100.
    QCOMPARE(variables::smallblind.size(), size_t(101));
    QCOMPARE(variables::breaktext.size(), size_t(26));
    QCOMPARE(variables::pb.size(), size_t(501));
    QVERIFY(!variables::tune);
    QVERIFY(variables::custompic.isNull());
}

void TestState::minuteChoices() {
    // rowFor maps a minute value to its combo-box row and forRow maps a row back to minutes. A
    // value not in the list, such as 7, or a row outside 0 to 12 gives -1.
    QCOMPARE(minutes::rowFor(3), 0);
    QCOMPARE(minutes::rowFor(90), 12);
    QCOMPARE(minutes::rowFor(7), -1);
    QCOMPARE(minutes::forRow(3), 15);
    QCOMPARE(minutes::forRow(13), -1);
    QCOMPARE(minutes::forRow(-1), -1);
    QCOMPARE(minutes::rowTexts(),
             (QStringList{"3 Mins", "5 Mins", "10 Mins", "15 Mins", "20 Mins", "25 Mins", "30 Mins",
                          "35 Mins", "40 Mins", "45 Mins", "50 Mins", "60 Mins", "90 Mins"}));
    QCOMPARE(minutes::forRow(0), 3);
    QCOMPARE(minutes::forRow(12), 90);
}

void TestState::builtinDefaultsWithoutAutoSaveFile() {
    Window1 w;
    // No auto-save file exists here, so setupdefaults must create the data folder under the test
    // home and choose built-in values.
    w.setupdefaults();
    using namespace variables;
    QVERIFY(QDir(defaults::dataFolder()).exists());
    QCOMPARE(defaults::dataFolder(), testenv::home() + "/.local/share/Kestrova");
    // The minute combo shows row 3, which agrees with mins being 15 because forRow(3) is 15.
    QCOMPARE(w.popupMenu1()->currentText(), QStringLiteral("15 Mins"));
    QCOMPARE(mins, qint64(15));
    QCOMPARE(breaktext[25], QStringLiteral("This Is Break # 25"));
    QCOMPARE(breaktext[9], QStringLiteral("This Is Break # 9"));
    QCOMPARE(smallblind[1], qint64(25));
    QCOMPARE(bigblind[1], qint64(25));
    QCOMPARE(currentante[1], qint64(0));
    QCOMPARE(bigblind[26], qint64(400000));
    QCOMPARE(currentante[24], qint64(10000));
    QCOMPARE(ShowBlindNumber, false);
    QCOMPARE(textv[5], qint64(520));
    QCOMPARE(textsize[2], qint64(140));
    QCOMPARE(thetextcolor[5], QColor(255, 255, 255));
    QCOMPARE(npayout[1], QStringLiteral("100.00"));
    QCOMPARE(npercents[30], QStringLiteral("0.00"));
    QCOMPARE(versiontext, QStringLiteral("1.0 - Kestrova Data File"));
    QCOMPARE(bkc, qint64(2));
    QCOMPARE(saveallsettings, qint64(1));
    QCOMPARE(gcurrency, QStringLiteral("$"));
    QCOMPARE(breaksafterevery, qint64(4));
    QCOMPARE(bmins, qint64(5));
    QCOMPARE(enablebreaks, false);
}

// The 26 built-in levels as published: small blind, big blind, ante.
void TestState::builtinLevelTable() {
    // Fixture rows are 0-based while the blind arrays start at level 1, hence levels[i - 1].
    const auto& levels = fixtures::kBuiltinLevels;
    Window1 w;
    w.setupdefaults();
    for (size_t i = 1; i <= 26; ++i) {
        const QString level = QStringLiteral("level %1").arg(i);
        // QVERIFY2 carries the level name so a failure reports which of the 26 levels differs.
        QVERIFY2(variables::smallblind[i] == levels[i - 1][0], qPrintable(level));
        QVERIFY2(variables::bigblind[i] == levels[i - 1][1], qPrintable(level));
        QVERIFY2(variables::currentante[i] == levels[i - 1][2], qPrintable(level));
    }
}

// Values that play parallel roles get each their own default.
void TestState::builtinScalars() {
    Window1 w;
    w.setupdefaults();
    using namespace variables;
    QCOMPARE(nbuyin, qint64(10));
    QCOMPARE(nccp, qint64(2000));
    QCOMPARE(nplayers, qint64(10));
    QCOMPARE(ntotalprize, qint64(100));
    QCOMPARE(ntotalchips, qint64(20000));
    QCOMPARE(nnumberpayouts, qint64(1));
    QCOMPARE(npercents[1], QStringLiteral("100.00"));
    QCOMPARE(npayout[2], QStringLiteral("0.00"));
    QCOMPARE(rebuyamount, qint64(10));
    QCOMPARE(rebuychips, qint64(1000));
    QCOMPARE(addonamount, qint64(10));
    QCOMPARE(addonchips, qint64(1000));
    QCOMPARE(mins, qint64(15));
    QCOMPARE(bmins, qint64(5));
    QCOMPARE(breaktext[1], QStringLiteral("This Is Break # 1"));
    QCOMPARE(breaktext[10], QStringLiteral("This Is Break # 10"));
    QCOMPARE(welcometext, QStringLiteral("Hold'em Tournament"));
    QCOMPARE(scrolltext, QStringLiteral("Shuffle Up And Deal"));
    // Element k-1 of sizes and tops is the expected textsize and textv for text slot k, slots 1 to
    // 5. For example, slot 2 expects size 140 at top 264.
    const qint64 sizes[] = {64, 140, 64, 60, 64};
    const qint64 tops[] = {89, 264, 417, 1, 520};
    for (size_t k = 1; k <= 5; ++k) {
        QCOMPARE(textsize[k], sizes[k - 1]);
        QCOMPARE(textv[k], tops[k - 1]);
    }
    QCOMPARE(audiosetting, qint64(0));
    QCOMPARE(audiosetting2, qint64(0));
    QCOMPARE(noerror, qint64(0));
}

// Six settings and the current blind are set to non-default values before setupdefaults, then
// checked to be unchanged, so built-in defaults must not overwrite them.
void TestState::defaultsKeepSixSettings() {
    using namespace variables;
    BackgroundAnimation = 1;
    ShowBlindNumber = true;
    HideTimeRemaining = true;
    picabs = "/pics/table.png";
    playaudio = true;
    playaudio2 = true;
    currentblind = 9;
    Window1 w;
    w.setupdefaults();
    QCOMPARE(BackgroundAnimation, qint64(1));
    QVERIFY(ShowBlindNumber && HideTimeRemaining && playaudio && playaudio2);
    QCOMPARE(picabs, QStringLiteral("/pics/table.png"));
    QCOMPARE(currentblind, qint64(9)); // run state untouched
}

KESTROVA_TEST_MAIN(TestState)
#include "tst_state.moc"
