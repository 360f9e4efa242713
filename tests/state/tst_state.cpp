#include "platform/codeset.h"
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
    void init() {
        variables::resetToStartValues();
        QDir(defaults::dataFolder()).removeRecursively();
    }
    void startValues();
    void minuteChoices();
    void builtinDefaultsWithoutAutoSaveFile();
    void defaultsKeepSixSettings();
};

void TestState::startValues() {
    QCOMPARE(variables::thetextcolor[3], QColor(0, 0, 0));
    QVERIFY(variables::thetextcolor[3].isValid());
    QCOMPARE(variables::smallblind.size(), size_t(101));
    QCOMPARE(variables::breaktext.size(), size_t(26));
    QCOMPARE(variables::pb.size(), size_t(501));
    QVERIFY(!variables::tune);
    QVERIFY(variables::custompic.isNull());
}

void TestState::minuteChoices() {
    QCOMPARE(minutes::rowFor(3), 0);
    QCOMPARE(minutes::rowFor(90), 12);
    QCOMPARE(minutes::rowFor(7), -1);
    QCOMPARE(minutes::forRow(3), 15);
    QCOMPARE(minutes::forRow(13), -1);
    QCOMPARE(minutes::forRow(-1), -1);
    QCOMPARE(minutes::rowTexts().first(), QStringLiteral("3 Mins"));
    QCOMPARE(minutes::rowTexts().last(), QStringLiteral("90 Mins"));
}

void TestState::builtinDefaultsWithoutAutoSaveFile() {
    Window1 w;
    w.setupdefaults();
    using namespace variables;
    QVERIFY(QDir(defaults::dataFolder()).exists());
    QCOMPARE(defaults::dataFolder(), testenv::home() + "/.local/share/Kestrova");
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
