// The players window over stored payouts that hold no numbers: each message
// comes up once for the opening and once for each later action, not once
// for every row of every recalculation.
#include "app/num.h"
#include "fakeplatform.h"
#include "payouts/configwindow.h"
#include "payouts/payoutcalc.h"
#include "platform/ctl.h"
#include "platform/littlearrows.h"
#include "settings/settingsfile.h"
#include "settingsfixture.h"
#include "state/variables.h"
#include "testenv.h"
#include <QFile>
#include <QRandomGenerator>
#include <QToolButton>

namespace {

const QString kField = QStringLiteral("Fields May Not Contain Spaces, Letters or Commas.");
const QString kOver = QStringLiteral("All Percentages Must Be Under 100");

// Reads a settings file with these contents the way a
// document is read, so the window opens over what a damaged file leaves.
void readFile(const QByteArray& contents) {
    const QString path = testenv::freshDir(QStringLiteral("damaged")) + "/damaged.kvr";
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contents);
    f.close();
    QCOMPARE(settingsfile::readCheckingFile(path, [](int) {}), settingsfile::FileRead::Read);
}

QStringList withPayouts(const QString& value) {
    QStringList lines = fixtures::defaultLines();
    lines[settingsline::at(settingsline::nnumberpayouts)] = QStringLiteral("30");
    lines[settingsline::at(settingsline::nplayers)] = QStringLiteral("40");
    for (int place = 1; place <= 30; ++place) {
        lines[settingsline::at(settingsline::npayout(place))] = value;
        lines[settingsline::at(settingsline::npercents(place))] = value;
    }
    return lines;
}

void closeWindow() {
    if (configwindow* w = configwindow::current()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestDamagedPayouts : public QObject {
    Q_OBJECT
  private slots:
    void init() { closeWindow(); }
    void cleanup() { closeWindow(); }

    void oneBoxPerMessage_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("1e308") << "1e308";
        QTest::newRow("-1e308") << "-1e308";
        QTest::newRow("nan") << "nan";
        QTest::newRow("inf") << "inf";
        // Reads as a number, but too large for one: infinite.
        QTest::newRow("400 digits") << QString(400, QLatin1Char('9'));
    }

    void oneBoxPerMessage() {
        QFETCH(QString, stored);
        readFile(fixtures::joined(withPayouts(stored)));
        platform::FakeGuard fake;
        configwindow* w = configwindow::reach();
        QVERIFY(w);
        QCOMPARE(fake->messageTexts(), QStringList{kField});

        // A recalculation re-checks all 30 rows: still one box per message.
        // The percentages that read above 100 add the second message.
        fake->messages.clear();
        ctl::setText(w->players(), QStringLiteral("50"));
        const QStringList expected =
            num::val(stored) > 100 ? QStringList{kField, kOver} : QStringList{kField};
        QCOMPARE(fake->messageTexts(), expected);

        // Each later action reports again, once.
        fake->messages.clear();
        QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("autofill")), Qt::LeftButton);
        QCOMPARE(fake->messageTexts(), QStringList{});
        fake->messages.clear();
        ctl::setText(w->perce(3), stored);
        QCOMPARE(fake->messageTexts(), expected);
    }

    void arrowsShowEachMessageOnce_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("arrows");
        QTest::addColumn<bool>("up");
        // Whether the rows are checked again: fewer payouts fill them in
        // anew from the prize pool instead.
        QTest::addColumn<bool>("rechecked");
        const struct {
            const char* name;
            const char* caption;
            bool downRechecks;
        } pairs[] = {
            {"LittleArrows1", "players", true},
            {"LittleArrows2", "payouts", false},
            {"LittleArrows3", "rebuys", true},
            {"LittleArrows4", "add-ons", true},
        };
        for (const char* stored : {"1e308", "nan"})
            for (const auto& p : pairs) {
                QTest::addRow("%s, %s up", stored, p.caption) << stored << p.name << true << true;
                QTest::addRow("%s, %s down", stored, p.caption)
                    << stored << p.name << false << p.downRechecks;
            }
    }

    // Each arrow pressed is one action: the rows that fault, all 30 of them,
    // bring each message once, and so does the next press.
    void arrowsShowEachMessageOnce() {
        QFETCH(QString, stored);
        QFETCH(QString, arrows);
        QFETCH(bool, up);
        QFETCH(bool, rechecked);
        readFile(fixtures::joined(withPayouts(stored)));
        variables::noofrebuys = 5;
        variables::noofaddons = 5;
        platform::FakeGuard fake;
        configwindow* w = configwindow::reach();
        QVERIFY(w);
        auto* pair = w->findChild<platform::LittleArrows*>(arrows);
        QVERIFY(pair);
        QWidget* arrow = up ? static_cast<QWidget*>(pair->upButton()) : pair->downButton();
        QStringList expected;
        if (rechecked)
            expected = num::val(stored) > 100 ? QStringList{kField, kOver} : QStringList{kField};
        for (int press = 1; press <= 2; ++press) {
            fake->messages.clear();
            QTest::mouseClick(arrow, Qt::LeftButton);
            QCOMPARE(fake->messageTexts(), expected);
        }
    }

    // Random bytes after a valid header: whatever lines they make, no
    // message comes up more than once while the window opens.
    void randomBytesAfterHeader() {
        QRandomGenerator random(19);
        for (int round = 0; round < 8; ++round) {
            QByteArray bytes = fixtures::joined(fixtures::defaultLines().mid(0, 1));
            for (int line = 2; line <= settingsline::count; ++line) {
                for (int k = random.bounded(1, 12); k > 0; --k) {
                    const char c = char(random.bounded(256));
                    bytes += c == '\n' || c == '\r' ? 'x' : c;
                }
                bytes += '\n';
            }
            readFile(bytes);
            platform::FakeGuard fake;
            QVERIFY(configwindow::reach());
            const QStringList shown = fake->messageTexts();
            QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
            closeWindow();
        }
    }

    void infiniteTextsAreNoNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::newRow("two decimals") << "125.00" << true;
        QTest::newRow("308 digits") << QString(308, QLatin1Char('9')) << true;
        QTest::newRow("400 digits") << QString(400, QLatin1Char('9')) << false;
        QTest::newRow("nan") << "nan" << false;
        QTest::newRow("1e308") << "1e308" << false;
    }

    void infiniteTextsAreNoNumbers() {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QCOMPARE(payouts::isPayoutNumber(text), number);
    }
};

KESTROVA_TEST_MAIN(TestDamagedPayouts)
#include "tst_damagedpayouts.moc"
