// What the settings readers refuse, on both sides of each limit, through
// the ways a file reaches them: the auto-save at launch, "Open Settings..."
// and a document handed over from the desktop.
#include "app/App.h"
#include "app/MenuBar1.h"
#include "fakeplatform.h"
#include "settings/settingsfile.h"
#include "settingsfixture.h"
#include "setup/Window1.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include <QDir>
#include <QFile>

namespace {

namespace sl = settingsline;
using fixtures::joined;

// Builds the launch refusal box the tests expect. The auto-save path appears with native
// separators. A reason is added after one space only when it is non-empty, so launchBox(QString())
// gives the bare sentence that the size-cap refusal expects.
QString launchBox(const QString& reason) {
    QString text = QStringLiteral("Invalid Settings File. The saved settings in \"%1\" could not "
                                  "be read, so the built-in settings are used.")
                       .arg(QDir::toNativeSeparators(defaults::autoSaveFile()));
    if (!reason.isEmpty()) text += QLatin1Char(' ') + reason;
    return text;
}

// Reads data the way `reader` names; returns the settings afterwards.
QStringList readAs(const QString& reader, const QByteArray& data, platform::FakePlatform& fake) {
    // Every reader gets the same bytes at limit.kvr. The launch path also copies them over the
    // auto-save file, so the file read at launch and the document hold identical data.
    const QString doc = testenv::home() + QStringLiteral("/limit.kvr");
    testenv::writeFile(doc, data);
    if (reader == QLatin1String("launch")) {
        // The auto-save is written and the variables are reset before Window1::reach, so the
        // launch reading starts from start values and finds this data rather than a file left by
        // an earlier row.
        testenv::writeFile(defaults::autoSaveFile(), data);
        variables::resetToStartValues();
        Window1::reach();
        return settingsfile::compose();
    }
    // For the document readers the window exists first. fixtures::defaultLines() is called for its
    // effect; its returned list is dropped here.
    Window1::reach();
    fixtures::defaultLines();
    if (reader == QLatin1String("open")) {
        // The queued path is the answer the fake platform gives to the file dialog that the
        // "FileLoadAllSettings" command opens.
        fake.openAnswers.enqueue(doc);
        MenuBar1::shared()->dispatch(QStringLiteral("FileLoadAllSettings"), Window1::current());
    } else {
        // Any reader name other than "launch" and "open" takes this hand-over path.
        App::Event_OpenDocument(doc);
    }
    return settingsfile::compose();
}

} // namespace

// Qt Test runs each private slot once per row of its matching _data slot. init runs before each
// row and cleanup after it.
class TestSettingsLimits : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void lineLongerThanAFieldTakes_data();
    void lineLongerThanAFieldTakes();
    void fileSizeCap_data();
    void fileSizeCap();
    void damagedAutoSave_data();
    void damagedAutoSave();
    void headerWritten_data();
    void headerWritten();
};

void TestSettingsLimits::init() {
    variables::resetToStartValues();
    // Deleting the data folder removes any auto-save an earlier row wrote, so a launch row reads
    // only what readAs puts there.
    QDir(defaults::dataFolder()).removeRecursively();
}

void TestSettingsLimits::cleanup() {
    // Deleting the current window makes the next row's Window1::reach start with a fresh window;
    // deleting a null pointer does nothing.
    delete Window1::current();
}

void TestSettingsLimits::lineLongerThanAFieldTakes_data() {
    QTest::addColumn<QString>("reader");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("read");
    // Each reader gets four rows: the exact limit and one over on the welcome text, then one over
    // on a number line and on the header line.
    const char* readers[] = {"launch", "open", "handover"};
    for (const char* r : readers) {
        QTest::addRow("%s, line 190 of 10,000", r) << r << int(sl::welcometext) << 10000 << true;
        QTest::addRow("%s, line 190 of 10,001", r) << r << int(sl::welcometext) << 10001 << false;
        QTest::addRow("%s, line 2 of 10,001", r) << r << int(sl::smallblind(1)) << 10001 << false;
        QTest::addRow("%s, line 1 of 10,001", r) << r << int(sl::versiontext) << 10001 << false;
    }
    // The hand-over stops after line 216.
    QTest::addRow("launch, line 219 of 10,001") << "launch" << 219 << 10001 << false;
    QTest::addRow("open, line 219 of 10,001") << "open" << 219 << 10001 << false;
    QTest::addRow("handover, line 219 of 10,001") << "handover" << 219 << 10001 << true;
}

// A line longer than a field takes (10,000 characters) refuses the file:
// at launch the built-in settings and a box, for a document a box and no
// change. Three-byte characters, so that a count of bytes would not do.
void TestSettingsLimits::lineLongerThanAFieldTakes() {
    QFETCH(QString, reader);
    QFETCH(int, line);
    QFETCH(int, length);
    QFETCH(bool, read);
    platform::FakeGuard fake;
    QStringList lines = fixtures::allDifferentLines();
    QString text;
    // U+20AC is three bytes in UTF-8, so 10,000 of them make 30,000 bytes. A limit counted in
    // bytes would wrongly refuse the 10,000-character row.
    if (line == sl::welcometext) text = QString(length, QChar(0x20AC));
    if (line == sl::smallblind(1)) text = QString(length, QLatin1Char('7'));
    if (line == sl::versiontext)
        text = QStringLiteral("Kestrova Data File") + QString(length - 18, QChar(0x20AC));
    if (line == 219) text = QString(length, QLatin1Char('1'));
    // Catches a row whose line matched none of the cases above, because that would leave text
    // empty.
    QCOMPARE(text.size(), length);
    // Rows number lines from 1; the list is indexed from 0.
    lines[line - 1] = text;

    const QStringList after = readAs(reader, joined(lines), *fake);
    if (read) {
        QVERIFY2(fake->messages.isEmpty(), qPrintable(fake->messageTexts().join('|')));
        if (line == sl::welcometext) QCOMPARE(variables::welcometext, text);
        QCOMPARE(variables::nnumberpayouts, qint64(29)); // the lines after it in place
        QCOMPARE(variables::gcurrency, QStringLiteral("EUR"));
        return;
    }
    // The reason names the 1-based line that broke the limit. At launch it goes into the box; for
    // a document it follows the path after ": ".
    const QString why =
        QStringLiteral("Line %1 is longer than a field takes (10,000 characters).").arg(line);
    if (reader == QLatin1String("launch")) {
        QCOMPARE(fake->messageTexts(), QStringList{launchBox(why)});
        QCOMPARE(after, fixtures::defaultLines());
    } else {
        // The message shows the document path with native separators, so the expected text is
        // built the same way.
        const QString doc = QDir::toNativeSeparators(testenv::home() + "/limit.kvr");
        QCOMPARE(
            fake->messageTexts(),
            QStringList{
                QStringLiteral("The settings could not be opened from \"%1\": %2").arg(doc, why)});
        QCOMPARE(after, fixtures::defaultLines()); // nothing changed
    }
    // The compares above proved exactly one message, so messages[0] exists; both kinds of refusal
    // use the Stop icon.
    QCOMPARE(fake->messages[0].icon, platform::Icon::Stop);
}

void TestSettingsLimits::fileSizeCap_data() {
    QTest::addColumn<QString>("reader");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    for (const char* r : {"launch", "open"}) {
        // 4,194,304 bytes is 4 × 1024 × 1024. The cap includes that size and refuses one byte
        // more. The hand-over has no size rows here.
        QTest::addRow("%s, 4,194,303 bytes", r) << r << qint64(4194303) << true;
        QTest::addRow("%s, 4,194,304 bytes", r) << r << qint64(4194304) << true;
        QTest::addRow("%s, 4,194,305 bytes", r) << r << qint64(4194305) << false;
    }
}

// The readers take a file of up to 4 MiB; lines after the 219th are
// ignored, whatever their number.
void TestSettingsLimits::fileSizeCap() {
    QFETCH(QString, reader);
    QFETCH(qint64, size);
    QFETCH(bool, read);
    platform::FakeGuard fake;
    QByteArray data = joined(fixtures::allDifferentLines());
    // Each filler line is 9,999 characters plus a newline, under the 10,000-character line limit,
    // so only the total size can cause a refusal.
    const QByteArray filler(9999, 'x');
    // The loop stops once another 10,000 bytes would pass `size`. The 'y' line then takes the rest
    // less one byte for its newline, so the total is exactly `size`.
    while (data.size() + 10000 <= size)
        data += filler + '\n';
    data += QByteArray(size - data.size() - 1, 'y') + '\n';
    QCOMPARE(qint64(data.size()), size);

    readAs(reader, data, *fake);
    if (read) {
        QVERIFY2(fake->messages.isEmpty(), qPrintable(fake->messageTexts().join('|')));
        QCOMPARE(settingsfile::compose(), fixtures::allDifferentLines());
        return;
    }
    // Only launch adds the box text. A refused "Open Settings..." shows the bare "Invalid Settings
    // File. " with its trailing space and no reason.
    QCOMPARE(fake->messageTexts(), QStringList{reader == QLatin1String("launch")
                                                   ? launchBox(QString())
                                                   : QStringLiteral("Invalid Settings File. ")});
    QCOMPARE(fake->messages[0].icon, platform::Icon::Stop);
}

void TestSettingsLimits::damagedAutoSave_data() {
    QTest::addColumn<int>("line"); // 0: no single line
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason"); // "" when the auto-save loads
    // What the same file gives as a document, by the parse rules.
    QTest::addColumn<qint64>("players");
    QTest::addColumn<qint64>("small1");
    QTest::newRow("blank small blind") << int(sl::smallblind(1)) << ""
                                       << "Line 2 holds no number." << qint64(123) << qint64(0);
    QTest::newRow("blank players") << int(sl::nplayers) << ""
                                   << "Line 141 holds no number." << qint64(0) << qint64(1001);
    QTest::newRow("garbage level length")
        << int(sl::mins) << "abc"
        << "Line 161 holds no number." << qint64(123) << qint64(1001);
    QTest::newRow("a number and garbage")
        << int(sl::saveallsettings) << "1x"
        << "Line 195 holds no number." << qint64(123) << qint64(1001);
    QTest::newRow("blank last line") << int(sl::HideTimeRemaining) << ""
                                     << "Line 219 holds no number." << qint64(123) << qint64(1001);
    QTest::newRow("every line blank but the header")
        << -1 << ""
        << "Line 2 holds no number." << qint64(0) << qint64(0);
    QTest::newRow("line 100 deleted, the rest shifted")
        << -100 << ""
        << "Line 144 holds no number." << qint64(246000) << qint64(1001);
    // Odd numbers still load, by the parse rules.
    QTest::newRow("a fraction") << int(sl::smallblind(1)) << "12.9"
                                << "" << qint64(123) << qint64(12);
    QTest::newRow("a negative fraction") << int(sl::smallblind(1)) << "-3.7"
                                         << "" << qint64(123) << qint64(-3);
    QTest::newRow("blanks around a number") << int(sl::nplayers) << " 42 "
                                            << "" << qint64(42) << qint64(1001);
    QTest::newRow("flag of 2") << int(sl::playaudio) << "2"
                               << "" << qint64(123) << qint64(1001);
    QTest::newRow("auto-save flag of 2") << int(sl::saveallsettings) << "2"
                                         << "" << qint64(123) << qint64(1001);
    QTest::newRow("level length off the list") << int(sl::mins) << "7"
                                               << "" << qint64(123) << qint64(1001);
}

// The program writes a number on every line that holds one: an auto-save
// file with a blank or a non-number there was damaged, and the built-in
// settings stand in at launch. As a document it reads by the parse rules.
void TestSettingsLimits::damagedAutoSave() {
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    QFETCH(qint64, players);
    QFETCH(qint64, small1);
    platform::FakeGuard fake;
    QStringList lines = fixtures::allDifferentLines();
    if (line > 0) lines[line - 1] = text;
    if (line == -1)
        for (int i = 1; i < int(lines.size()); ++i)
            lines[i].clear();
    if (line == -100) lines.removeAt(99);
    const QByteArray data = joined(lines);

    // An empty reason means the auto-save is expected to load with no message.
    readAs(QStringLiteral("launch"), data, *fake);
    if (reason.isEmpty()) {
        QVERIFY2(fake->messages.isEmpty(), qPrintable(fake->messageTexts().join('|')));
        QCOMPARE(variables::nplayers, players);
        QCOMPARE(variables::smallblind[1], small1);
        // The welcome text is untouched by every row, so finding it shows the rest of the file was
        // taken too.
        QCOMPARE(variables::welcometext, QStringLiteral("Friday Night"));
        if (line == sl::mins) QCOMPARE(variables::mins, qint64(7));
        if (line == sl::playaudio) QVERIFY(!variables::playaudio); // the start value, kept
        if (line == sl::saveallsettings) QCOMPARE(variables::saveallsettings, qint64(2));
        return;
    }
    // A damaged auto-save gives the box with its reason, and the settings fall back to the
    // built-in lines.
    QCOMPARE(fake->messageTexts(), QStringList{launchBox(reason)});
    QCOMPARE(settingsfile::compose(), fixtures::defaultLines());

    // Clearing the launch box lets the check below see only what the document read shows.
    fake->messages.clear();
    // The same bytes refused at launch load as a document with no message, giving the values from
    // the parse rules.
    readAs(QStringLiteral("open"), data, *fake);
    QVERIFY(fake->messages.isEmpty());
    QCOMPARE(variables::nplayers, players);
    QCOMPARE(variables::smallblind[1], small1);
}

void TestSettingsLimits::headerWritten_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("written");
    // A stored header is written unchanged only when it contains "Kestrova Data File" in that
    // exact letter case. Otherwise the built-in header is written, as the lower-case and empty
    // rows show.
    QTest::newRow("built-in") << "1.0 - Kestrova Data File"
                              << "1.0 - Kestrova Data File";
    QTest::newRow("the words inside") << "v2 Kestrova Data File (copy)"
                                      << "v2 Kestrova Data File (copy)";
    QTest::newRow("another program's") << "Some Other Data File"
                                       << "1.0 - Kestrova Data File";
    QTest::newRow("other letter case") << "kestrova data file"
                                       << "1.0 - Kestrova Data File";
    QTest::newRow("empty") << ""
                           << "1.0 - Kestrova Data File";
}

// Every file written passes the header test of its own reader.
void TestSettingsLimits::headerWritten() {
    QFETCH(QString, stored);
    QFETCH(QString, written);
    fixtures::defaultLines();
    variables::versiontext = stored;
    const QString path = testenv::home() + QStringLiteral("/header.kvr");
    settingsfile::write(path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // readLine keeps the newline, and chopped(1) removes it before the compare.
    QCOMPARE(QString::fromUtf8(f.readLine()).chopped(1), written);
    QCOMPARE(variables::versiontext, stored); // the setting itself is left
    // Setting a different value first proves the read below changes versiontext, rather than
    // leaving the stored value in place.
    variables::versiontext = QStringLiteral("before");
    // The written file must pass its own reader's header test, and versiontext must take the
    // header that was written.
    QCOMPARE(settingsfile::readCheckingFile(path, {}), settingsfile::FileRead::Read);
    QCOMPARE(variables::versiontext, written);
}

KESTROVA_TEST_MAIN(TestSettingsLimits)
#include "tst_settingslimits.moc"
