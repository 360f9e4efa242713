// The start of the program as main() runs it, minus the event loop: under the
// test's own QApplication.
#include "app/handover.h"
#include "app/startup.h"
#include "app/windows.h"
#include "fakeplatform.h"
#include "help/AboutBox.h"
#include "settingsfixture.h"
#include "setup/Window1.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QUrl>

namespace {

// A settings document whose welcome text and level length differ from the
// built-in defaults.
QString document(const QString& name, const QString& welcome, const QString& mins) {
    QStringList lines = fixtures::defaultLines();
    lines[settingsline::at(settingsline::welcometext)] = welcome;
    lines[settingsline::at(settingsline::mins)] = mins;
    const QString path = testenv::home() + QLatin1Char('/') + name;
    testenv::writeFile(path, fixtures::joined(lines));
    return path;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::FakeGuard> fake;
    QString name; // the hand-over socket of this case

  private slots:
    void init();
    void cleanup();

    void firstStartOpensTheSetupWindowWithTheVersion();
    void documentOnTheCommandLineIsRead_data();
    void documentOnTheCommandLineIsRead();
    void secondStartHandsOverAndOpensNothing();
    void laterStartsReachTheRunningProgram();
};

void TestStartup::init() {
    static int n = 0;
    name = testenv::home() + QStringLiteral("/runtime/startup-%1").arg(++n);
    QDir().mkpath(QFileInfo(name).absolutePath());
    variables::resetToStartValues();
    QDir(defaults::dataFolder()).removeRecursively();
    fake = std::make_unique<platform::FakeGuard>();
    // What the start must set, set otherwise before it.
    QCoreApplication::setApplicationName(QStringLiteral("tst_startup"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.0"));
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void TestStartup::cleanup() {
    if (AboutBox* w = AboutBox::current()) delete w;
    if (Window1* w = Window1::current()) delete w;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fake.reset();
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void TestStartup::firstStartOpensTheSetupWindowWithTheVersion() {
    const std::unique_ptr<startup::Running> running =
        startup::begin({QStringLiteral("kestrova")}, name);
    QVERIFY(running);
    QVERIFY(running->receiver().isListening());
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Kestrova"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0"));
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());

    Window1* setup = Window1::current();
    QVERIFY(setup && setup->isVisible());
    QCOMPARE(setup->popupMenu1()->currentText(), QStringLiteral("15 Mins")); // the defaults
    QVERIFY(QFile::exists(defaults::dataFolder()));
    QVERIFY((*fake)->messages.isEmpty());

    // "About..." shows the version this start set.
    windows::openAbout();
    QVERIFY(AboutBox::current());
    QCOMPARE(AboutBox::current()->Label1()->text(), QStringLiteral("1.0"));
}

void TestStartup::documentOnTheCommandLineIsRead_data() {
    QTest::addColumn<bool>("asUrl");
    QTest::newRow("path") << false;
    QTest::newRow("file: address") << true;
}

void TestStartup::documentOnTheCommandLineIsRead() {
    QFETCH(bool, asUrl);
    // An auto-save file that the setup window loads first; the document,
    // read after it, is what holds once the start is over.
    testenv::writeFile(
        defaults::dataFolder() + QStringLiteral("/allsettings.config"), fixtures::joined([] {
            QStringList l = fixtures::defaultLines();
            l[settingsline::at(settingsline::welcometext)] = QStringLiteral("Auto-saved");
            l[settingsline::at(settingsline::mins)] = QStringLiteral("30");
            return l;
        }()));
    const QString doc = document(QStringLiteral("my tournament.kvr"),
                                 QStringLiteral("From the command line"), QStringLiteral("60"));
    const QString arg = asUrl ? QUrl::fromLocalFile(doc).toString() : doc;

    const auto running = startup::begin({QStringLiteral("kestrova"), arg}, name);
    QVERIFY(running);
    QVERIFY(Window1::current() && Window1::current()->isVisible());
    QCOMPARE(variables::welcometext, QStringLiteral("From the command line"));
    QCOMPARE(variables::mins, qint64(60));
    QCOMPARE(Window1::current()->popupMenu1()->currentText(), QStringLiteral("60 Mins"));
    QVERIFY((*fake)->messages.isEmpty());
}

void TestStartup::secondStartHandsOverAndOpensNothing() {
    handover::Receiver first;
    QVERIFY(first.listen(name));
    QSignalSpy spy(&first, &handover::Receiver::documents);
    const QString doc =
        document(QStringLiteral("second.kvr"), QStringLiteral("Handed over"), QStringLiteral("45"));
    QDir(defaults::dataFolder()).removeRecursively();

    QVERIFY(!startup::begin({QStringLiteral("kestrova"), doc}, name));
    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toStringList(), QStringList{doc});
    QVERIFY(!Window1::isOpen());
    QVERIFY(!QFile::exists(defaults::dataFolder())); // nothing loaded, nothing created
    QVERIFY(variables::welcometext != QLatin1String("Handed over"));
}

void TestStartup::laterStartsReachTheRunningProgram() {
    const auto running = startup::begin({QStringLiteral("kestrova")}, name);
    QVERIFY(running);
    Window1* setup = Window1::current();
    QVERIFY(setup);

    // A later start with a document: the running program reads it.
    const QString doc =
        document(QStringLiteral("later.kvr"), QStringLiteral("Opened later"), QStringLiteral("90"));
    QVERIFY(!startup::begin({QStringLiteral("kestrova"), doc}, name));
    QTRY_COMPARE(variables::welcometext, QStringLiteral("Opened later"));
    QCOMPARE(setup->popupMenu1()->currentText(), QStringLiteral("90 Mins"));
    QCOMPARE(Window1::current(), setup);

    // A later start without one brings the setup window forward.
    windows::openAbout();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(AboutBox::current()));
    QVERIFY(!startup::begin({QStringLiteral("kestrova")}, name));
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(setup));
}

KESTROVA_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
