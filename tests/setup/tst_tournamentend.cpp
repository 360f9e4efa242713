// The settings across a tournament, through the setup window's buttons and
// menus: handed over or opened, started, ended from the director's panel,
// read again at the next launch.
#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/windows.h"
#include "clock/timerwindow.h"
#include "controls.h"
#include "fakeplatform.h"
#include "panel/controlpanel.h"
#include "settings/prefs.h"
#include "settings/settingsfile.h"
#include "settingsfixture.h"
#include "setup/Window1.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>

namespace {

namespace sl = settingsline;
using fixtures::joined;

QString autoSave() {
    return defaults::autoSaveFile();
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a new launch does: a fresh setup window over fresh globals.
Window1* relaunch() {
    delete Window1::current();
    variables::resetToStartValues();
    return Window1::reach();
}

void pressStart(Window1* w) {
    controls::press(w, "start");
    QVERIFY(variables::gameon);
}

// "Exit Tournament" on the director's panel, answered "Exit". Only the
// boxes that follow the question stay on the record.
void pressExit(platform::FakePlatform& fake) {
    windows::openPanel();
    controlpanel* panel = controlpanel::current();
    QVERIFY(panel);
    const qsizetype before = fake.messages.size();
    controls::press(panel, "PushButton6");
    QCOMPARE(fake.messages.value(before).text, QStringLiteral("Exit the Tournament?"));
    fake.messages.removeAt(before);
    QVERIFY(!variables::gameon);
    QVERIFY(!timerwindow::current());
}

// A menu command as the window's menu bar hands it on.
void menu(Window1* w, const char* item) {
    QVERIFY(!MenuBar1::shared()->dispatch(QLatin1String(item), w));
}

} // namespace

class TestTournamentEnd : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void foreignDocumentSurvivesTheEnd_data();
    void foreignDocumentSurvivesTheEnd();
    void unreadableAutoSaveAtTheEnd_data();
    void unreadableAutoSaveAtTheEnd();
    void everyLineComesBackThroughEveryReader_data();
    void everyLineComesBackThroughEveryReader();
    void endValuesComeBack_data();
    void endValuesComeBack();
    void saveAsTwice();
    void preferencesOkKeepsWhatWasNotTouched_data();
    void preferencesOkKeepsWhatWasNotTouched();
    void startRefusesSettingsItCouldNotReadBack();
    void stepWindowsOnAFreshInstall_data();
    void stepWindowsOnAFreshInstall();
};

void TestTournamentEnd::init() {
    variables::resetToStartValues();
    QDir(defaults::dataFolder()).removeRecursively();
}

void TestTournamentEnd::cleanup() {
    delete timerwindow::current();
    delete controlpanel::current();
    delete prefs::current();
    delete Window1::current();
}

void TestTournamentEnd::foreignDocumentSurvivesTheEnd_data() {
    QTest::addColumn<int>("tournaments");
    QTest::newRow("one tournament") << 1;
    QTest::newRow("two in a row") << 2;
}

// A document whose first line is another program's header is taken when
// handed over; the auto-save written at the start must still read back at
// the end and at the next launch.
void TestTournamentEnd::foreignDocumentSurvivesTheEnd() {
    QFETCH(int, tournaments);
    platform::FakeGuard fake;
    Window1* w = Window1::reach(); // a fresh install: the built-in settings
    QStringList lines = fixtures::allDifferentLines();
    lines[sl::at(sl::versiontext)] = QStringLiteral("Some Other Data File");
    const QString doc = testenv::home() + QStringLiteral("/other.kvr");
    testenv::writeFile(doc, joined(lines));
    App::Event_OpenDocument(doc);
    QCOMPARE(variables::versiontext, QStringLiteral("Some Other Data File"));
    QCOMPARE(variables::welcometext, QStringLiteral("Friday Night"));
    QCOMPARE(w->popupMenu1()->currentText(), QStringLiteral("45 Mins"));
    // Written as the program's own header; every other line as it came.
    QStringList expected = lines;
    expected[sl::at(sl::versiontext)] = QStringLiteral("1.0 - Kestrova Data File");
    QCOMPARE(settingsfile::compose().mid(0, sl::noerror), expected.mid(0, sl::noerror));
    const QStringList ranWith = settingsfile::compose(); // the last three lines as they were

    for (int t = 0; t < tournaments; ++t) {
        pressStart(w);
        QCOMPARE(contents(autoSave()).split('\n').first(), QByteArray("1.0 - Kestrova Data File"));
        pressExit(*fake);
        QVERIFY2(fake->messages.isEmpty(), qPrintable(fake->messageTexts().join('|')));
        QCOMPARE(settingsfile::compose(), ranWith);
        QCOMPARE(variables::nnumberpayouts, qint64(29));
        QCOMPARE(variables::breaktext[25], QStringLiteral("Pause 25"));
        QCOMPARE(w->popupMenu1()->currentText(), QStringLiteral("45 Mins"));
        QVERIFY(w->isVisible());
    }

    w = relaunch();
    QVERIFY(fake->messages.isEmpty());
    QCOMPARE(settingsfile::compose(), ranWith);
    QCOMPARE(w->popupMenu1()->currentText(), QStringLiteral("45 Mins"));
}

void TestTournamentEnd::unreadableAutoSaveAtTheEnd_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason"); // after the sentence every such box starts with
    QTest::newRow("another program's header") << "header"
                                              << "";
    QTest::newRow("cut short") << "short"
                               << "";
    QTest::newRow("a blank where a number belongs") << "blank"
                                                    << " Line 141 holds no number.";
    QTest::newRow("a line longer than a field takes")
        << "long"
        << " Line 190 is longer than a field takes (10,000 characters).";
}

// The auto-save file is damaged while the tournament runs: its end costs
// nothing, the settings it ran with stay and the box says why. At the next
// launch the built-in settings stand in.
void TestTournamentEnd::unreadableAutoSaveAtTheEnd() {
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    platform::FakeGuard fake;
    testenv::writeFile(autoSave(), joined(fixtures::allDifferentLines()));
    Window1* w = Window1::reach();
    QCOMPARE(variables::welcometext, QStringLiteral("Friday Night"));
    pressStart(w);
    variables::nplayers = 77; // changed while the tournament runs
    const QStringList ranWith = settingsfile::compose();

    QStringList lines = fixtures::allDifferentLines();
    if (damage == QLatin1String("header")) lines[0] = QStringLiteral("Some Other Data File");
    if (damage == QLatin1String("short")) lines = lines.mid(0, 100);
    if (damage == QLatin1String("blank")) lines[sl::at(sl::nplayers)].clear();
    if (damage == QLatin1String("long"))
        lines[sl::at(sl::welcometext)] = QString(10001, QLatin1Char('W'));
    testenv::writeFile(autoSave(), joined(lines));

    pressExit(*fake);
    const QString file = QDir::toNativeSeparators(autoSave());
    QCOMPARE(fake->messageTexts(),
             QStringList{QStringLiteral("Invalid Settings File. The saved settings in \"%1\" "
                                        "could not be read, so the settings of the tournament "
                                        "just ended are kept.")
                             .arg(file) +
                         reason});
    QCOMPARE(fake->messages[0].icon, platform::Icon::Stop);
    QCOMPARE(settingsfile::compose(), ranWith);
    QCOMPARE(variables::nplayers, qint64(77));
    QCOMPARE(w->popupMenu1()->currentText(), QStringLiteral("45 Mins"));

    fake->messages.clear();
    relaunch();
    QCOMPARE(fake->messageTexts(),
             QStringList{QStringLiteral("Invalid Settings File. The saved settings in \"%1\" "
                                        "could not be read, so the built-in settings are used.")
                             .arg(file) +
                         reason});
    QCOMPARE(variables::welcometext, QStringLiteral("Hold'em Tournament"));
    QCOMPARE(variables::nplayers, qint64(10));
}

void TestTournamentEnd::everyLineComesBackThroughEveryReader_data() {
    QTest::addColumn<QString>("reader");
    QTest::newRow("the auto-save at launch") << "launch";
    QTest::newRow("Open Settings...") << "open";
    QTest::newRow("handed over from the desktop") << "handover";
    QTest::newRow("the auto-save at a tournament's end") << "end";
}

// Each reader, then "Save Settings As...": the same file again, byte for
// byte (the hand-over leaves the last three lines to what was there).
void TestTournamentEnd::everyLineComesBackThroughEveryReader() {
    QFETCH(QString, reader);
    platform::FakeGuard fake;
    const QStringList lines = fixtures::allDifferentLines();
    for (int i = 1; i < int(lines.size()); ++i)
        QVERIFY2(lines.at(i) != lines.at(i - 1), qPrintable(QString::number(i + 1)));
    const QString doc = testenv::home() + QStringLiteral("/every.kvr");
    testenv::writeFile(doc, joined(lines));
    if (reader == QLatin1String("launch")) testenv::writeFile(autoSave(), joined(lines));
    Window1* w = Window1::reach();
    if (reader == QLatin1String("open")) {
        fake->openAnswers.enqueue(doc);
        menu(w, "FileLoadAllSettings");
    }
    if (reader == QLatin1String("handover")) {
        variables::ShowBlindNumber = true; // the hand-over leaves lines 217..219 alone
        App::Event_OpenDocument(doc);
    }
    if (reader == QLatin1String("end")) {
        testenv::writeFile(autoSave(), joined(lines));
        variables::saveallsettings = 0; // the start leaves the file as it is
        pressStart(w);
        pressExit(*fake);
    }
    QVERIFY2(fake->messages.isEmpty(), qPrintable(fake->messageTexts().join('|')));
    QCOMPARE(w->popupMenu1()->currentText(), QStringLiteral("45 Mins"));

    const QString out = testenv::home() + QStringLiteral("/every-out.kvr");
    QFile::remove(out);
    fake->saveAnswers.enqueue(out);
    menu(w, "FileSaveAllSettings");
    QStringList expected = lines;
    if (reader == QLatin1String("handover")) {
        expected[sl::at(sl::BackgroundAnimation)] = QStringLiteral("0");
        expected[sl::at(sl::ShowBlindNumber)] = QStringLiteral("1");
        expected[sl::at(sl::HideTimeRemaining)] = QStringLiteral("0");
    }
    QCOMPARE(QString::fromUtf8(contents(out)).split('\n'), (expected << QString()));
}

void TestTournamentEnd::endValuesComeBack_data() {
    QTest::addColumn<int>("row"); // of the level-length pop-up
    QTest::addColumn<qint64>("breaksAfter");
    QTest::addColumn<qint64>("payouts");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("flags");
    QTest::addColumn<QString>("minutes");
    QTest::newRow("the low ends") << 0 << qint64(1) << qint64(1) << qint64(1) << false << "3";
    QTest::newRow("the high ends") << 12 << qint64(10) << qint64(30) << qint64(400) << true << "90";
}

// Settings at the ends of what the windows offer, written by "Save
// Settings As..." and by "Start Tournament", read back by "Open
// Settings..." and at the next launch.
void TestTournamentEnd::endValuesComeBack() {
    QFETCH(int, row);
    QFETCH(qint64, breaksAfter);
    QFETCH(qint64, payouts);
    QFETCH(qint64, size);
    QFETCH(bool, flags);
    QFETCH(QString, minutes);
    platform::FakeGuard fake;
    Window1* w = Window1::reach();
    using namespace variables;
    w->popupMenu1()->setCurrentIndex(row); // as the director picks it
    bmins = row == 0 ? 90 : 3;
    breaksafterevery = breaksAfter;
    nnumberpayouts = payouts;
    for (size_t n = 1; n <= 5; ++n)
        textsize[n] = size + qint64(n) - 1;
    playaudio = playaudio2 = enablebreaks = ShowBlindNumber = HideTimeRemaining = flags;
    BackgroundAnimation = flags ? 1 : 0;
    noerror = flags ? 1 : 0;
    audiosetting = audiosetting2 = flags ? 1 : 0;
    bkc = flags ? 6 : 0;
    const QStringList wanted = settingsfile::compose();
    QCOMPARE(wanted.at(sl::at(sl::mins)), minutes);
    QCOMPARE(wanted.at(sl::at(sl::breaksafterevery)), QString::number(breaksAfter));
    QCOMPARE(wanted.at(sl::at(sl::nnumberpayouts)), QString::number(payouts));
    QCOMPARE(wanted.at(sl::at(sl::HideTimeRemaining)), flags ? QStringLiteral("1") : "0");

    const QString doc = testenv::home() + QStringLiteral("/ends.kvr");
    QFile::remove(doc);
    fake->saveAnswers.enqueue(doc);
    menu(w, "FileSaveAllSettings");
    pressStart(w);
    pressExit(*fake);
    QCOMPARE(settingsfile::compose(), wanted);

    fixtures::defaultLines();
    w->popupMenu1()->setCurrentIndex(3);
    fake->openAnswers.enqueue(doc);
    menu(w, "FileLoadAllSettings");
    QCOMPARE(settingsfile::compose(), wanted);
    QCOMPARE(w->popupMenu1()->currentIndex(), row);

    w = relaunch();
    QCOMPARE(settingsfile::compose(), wanted);
    QCOMPARE(w->popupMenu1()->currentIndex(), row);
    QVERIFY(fake->messages.isEmpty());
}

// Two saves in a row, one over the other's file: each file holds the
// settings of its own save.
void TestTournamentEnd::saveAsTwice() {
    platform::FakeGuard fake;
    Window1* w = Window1::reach();
    const QString first = testenv::home() + QStringLiteral("/first.kvr");
    const QString second = testenv::home() + QStringLiteral("/second.kvr");
    QFile::remove(first);
    QFile::remove(second);
    variables::welcometext = QStringLiteral("First");
    fake->saveAnswers.enqueue(first);
    menu(w, "FileSaveAllSettings");
    variables::welcometext = QStringLiteral("Second");
    fake->saveAnswers.enqueue(second);
    menu(w, "FileSaveAllSettings");
    QCOMPARE(contents(first).split('\n').at(sl::at(sl::welcometext)), QByteArray("First"));
    QCOMPARE(contents(second).split('\n').at(sl::at(sl::welcometext)), QByteArray("Second"));
    variables::welcometext = QStringLiteral("Third");
    fake->saveAnswers.enqueue(first);
    menu(w, "FileSaveAllSettings");
    QCOMPARE(contents(first).split('\n').at(sl::at(sl::welcometext)), QByteArray("Third"));
    QCOMPARE(contents(first).count('\n'), 219);
    QCOMPARE(contents(second).split('\n').at(sl::at(sl::welcometext)), QByteArray("Second"));
    QVERIFY(fake->messages.isEmpty());
}

void TestTournamentEnd::preferencesOkKeepsWhatWasNotTouched_data() {
    QTest::addColumn<QString>("stored"); // auto-save flag, payout warning flag; "" a fresh install
    QTest::addColumn<qint64>("save");
    QTest::addColumn<qint64>("noerror");
    QTest::addColumn<QString>("status");
    QTest::newRow("a fresh install")
        << "" << qint64(1) << qint64(0) << "Auto-Save All Settings Upon Start: On";
    QTest::newRow("stored 1, 1") << "1,1" << qint64(1) << qint64(1)
                                 << "Auto-Save All Settings Upon Start: On";
    QTest::newRow("stored 0, 0") << "0,0" << qint64(0) << qint64(0)
                                 << "Auto-Save Settings Upon Start: Off";
    // A box left alone writes nothing; OK reads the warning box (2 is
    // "no warning", stored as 1).
    QTest::newRow("stored 2, 2") << "2,2" << qint64(2) << qint64(1)
                                 << "Auto-Save Settings Upon Start: Off";
}

// "Preferences..." from the menu, OK clicked, nothing else touched.
void TestTournamentEnd::preferencesOkKeepsWhatWasNotTouched() {
    QFETCH(QString, stored);
    QFETCH(qint64, save);
    QFETCH(qint64, noerror);
    QFETCH(QString, status);
    platform::FakeGuard fake;
    if (!stored.isEmpty()) {
        QStringList lines = fixtures::allDifferentLines();
        lines[sl::at(sl::saveallsettings)] = stored.section(',', 0, 0);
        lines[sl::at(sl::noerror)] = stored.section(',', 1, 1);
        testenv::writeFile(autoSave(), joined(lines));
    }
    Window1* w = Window1::reach();
    QStringList before = settingsfile::compose();
    menu(w, "FilePreferences");
    prefs* p = prefs::current();
    QVERIFY(p && p->isVisible());
    controls::press(p, "PushButton1");
    QVERIFY(!prefs::isOpen());
    QCOMPARE(variables::saveallsettings, save);
    QCOMPARE(variables::noerror, noerror);
    before[sl::at(sl::noerror)] = QString::number(noerror);
    QCOMPARE(settingsfile::compose(), before);
    QCOMPARE(w->StaticText10()->text(), status);
    QVERIFY(fake->messages.isEmpty());
}

// A text too long to read back stops "Start Tournament" with a box that
// names it; the auto-save file stays as it was and no clock opens.
void TestTournamentEnd::startRefusesSettingsItCouldNotReadBack() {
    platform::FakeGuard fake;
    Window1* w = Window1::reach();
    controls::press(w, "start");
    pressExit(*fake);
    const QByteArray good = contents(autoSave());
    variables::welcometext = QString(1500000, QChar(0xFFFD));
    controls::press(w, "start");
    QVERIFY(!variables::gameon);
    QVERIFY(!timerwindow::current());
    QVERIFY(w->isVisible());
    QCOMPARE(fake->messages.size(), 1);
    QCOMPARE(fake->messages[0].icon, platform::Icon::Stop);
    QVERIFY2(fake->messages[0].text.contains(
                 QStringLiteral("The longest text is \"Message For Top Of Timer Window\" in the "
                                "window \"Appearance Settings\", with 1,500,000 characters: "
                                "shorten it and try again.")),
             qPrintable(fake->messages[0].text));
    QCOMPARE(contents(autoSave()), good);
}

void TestTournamentEnd::stepWindowsOnAFreshInstall_data() {
    QTest::addColumn<QString>("step");   // the setup window's button
    QTest::addColumn<QString>("window"); // the window it opens
    QTest::addColumn<QString>("ok");     // that window's OK
    // The audio window's built-in choice, shown as it opens, switches the
    // two test flags on (lines 144 and 207): the one change on the way.
    QTest::addColumn<bool>("testFlags");
    QTest::newRow("schedule") << "PushButton1"
                              << "custominput"
                              << "PushButton1" << false;
    QTest::newRow("players and payouts") << "PushButton2"
                                         << "configwindow"
                                         << "done" << false;
    QTest::newRow("audio") << "PushButton3"
                           << "audio"
                           << "done" << true;
    QTest::newRow("breaks") << "PushButton4"
                            << "breaks"
                            << "PushButton1" << false;
    QTest::newRow("appearance") << "PushButton5"
                                << "textncolors"
                                << "done" << false;
}

// The built-in settings of a fresh install, each step's window opened and
// OK pressed without a change: every setting as it was, no box.
void TestTournamentEnd::stepWindowsOnAFreshInstall() {
    QFETCH(QString, step);
    QFETCH(QString, window);
    QFETCH(QString, ok);
    QFETCH(bool, testFlags);
    platform::FakeGuard fake;
    const QStringList builtin = fixtures::defaultLines();
    variables::resetToStartValues();
    Window1* w = Window1::reach();
    QStringList before = settingsfile::compose();
    QCOMPARE(before, builtin);
    if (testFlags) before[sl::at(sl::playaudio)] = before[sl::at(sl::playaudio2)] = "1";
    controls::press(w, step.toLatin1().constData());
    QWidget* opened = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == window && t->isVisible()) opened = t;
    QVERIFY2(opened, qPrintable(window));
    controls::press(opened, ok.toLatin1().constData());
    for (QWidget* t : QApplication::topLevelWidgets())
        QVERIFY2(t->objectName() != window || !t->isVisible(), qPrintable(window));
    QVERIFY2(fake->messages.isEmpty(), qPrintable(fake->messageTexts().join('|')));
    QCOMPARE(settingsfile::compose(), before);
}

KESTROVA_TEST_MAIN(TestTournamentEnd)
#include "tst_tournamentend.moc"
