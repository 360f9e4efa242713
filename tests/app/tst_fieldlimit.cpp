/*
 * Checks that a text field turns away, whole, any edit that would take it past 10,000 characters,
 * by typing, Ctrl+V or the worksheet's Edit menu, and shows one caution box with kTooLong. Text
 * the program sets is kept at any length and may only shrink. The limit holds in every window
 * opened from setup, and a refused huge paste does not disturb the auto-save that the next start
 * reads back. Each test has a FakeGuard collect the boxes. settle() must run before the boxes are
 * counted, and cleanup() closes every window after each row.
 */
#include "app/windows.h"
#include "clock/timerwindow.h"
#include "fakeplatform.h"
#include "platform/bevelbutton.h"
#include "platform/ctl.h"
#include "settings/settingsfile.h"
#include "setup/Window1.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace {

// The exact wording each refusal box must carry; the tests compare collected message texts against
// it.
const QString kTooLong = QStringLiteral(
    "The text is too long for this field and was not entered. A field takes at most 10,000 "
    "characters.");

// Clears gameon before closing the timer window, and flushes deferred deletes before deleting
// Window1, so the next row starts with no windows left over.
void closeEverything() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
    variables::gameon = false;
    if (timerwindow::current()) timerwindow::current()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete Window1::current();
}

// The boxes a refused edit brings come once the edit is over.
void settle() {
    // Delivers the posted events that carry the boxes to the fake, so a count taken after this
    // sees them.
    QCoreApplication::processEvents();
}

enum class Way { Typing, PasteKeys, PasteCommand };

// Typing goes through key clicks one character at a time; both paste ways first load the clipboard
// with the text.
void edit(QLineEdit* f, Way way, const QString& text) {
    if (way == Way::Typing) {
        QTest::keyClicks(f, text);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    if (way == Way::PasteKeys)
        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
    else
        form::paste(f); // the worksheet's Edit menu
}

} // namespace

// Lets Way be a test-data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Way)

class TestFieldLimit : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { closeEverything(); }
    void editsPastTheLimitAreRefusedWhole_data();
    void editsPastTheLimitAreRefusedWhole();
    void storedLongTextIsKeptAndMayOnlyShrink();
    void everyTextFieldOfEveryWindow_data();
    void everyTextFieldOfEveryWindow();
    void hugePasteThenStartKeepsEverySetting();
};

void TestFieldLimit::editsPastTheLimitAreRefusedWhole_data() {
    QTest::addColumn<bool>("digits"); // a number field, with its own typing rule
    QTest::addColumn<QString>("before");
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("boxes");
    // One short of the limit and exactly at it. For example, "bcdef" typed after a9999 lets only
    // "b" in (10,000), and the four refused keys still bring a single box.
    const QString a9999(9999, QLatin1Char('a')), a10000(10000, QLatin1Char('a'));
    QTest::newRow("typing up to the limit")
        << false << a9999 << Way::Typing << "b" << a9999 + "b" << 0;
    QTest::newRow("typing one past it") << false << a10000 << Way::Typing << "b" << a10000 << 1;
    QTest::newRow("keys held past it: one box")
        << false << a9999 << Way::Typing << "bcdef" << a9999 + "b" << 1;
    QTest::newRow("paste of exactly the limit")
        << false << "" << Way::PasteKeys << a10000 << a10000 << 0;
    // 10,001 characters pasted into an empty field are refused whole, leaving it empty rather than
    // cut to 10,000.
    QTest::newRow("paste one past it") << false << "" << Way::PasteKeys << a10000 + "a"
                                       << "" << 1;
    QTest::newRow("paste of 16 MB, Ctrl+V")
        << false << "kept" << Way::PasteKeys << QString(16 * 1024 * 1024, QLatin1Char('x'))
        << "kept" << 1;
    QTest::newRow("paste of 16 MB, Edit menu")
        << false << "kept" << Way::PasteCommand << QString(16 * 1024 * 1024, QLatin1Char('x'))
        << "kept" << 1;
    // "1" plus 10,000 commas is 10,001 characters, so the length rule refuses it even though
    // commas pass the number rule.
    QTest::newRow("number field: commas past it")
        << true << "" << Way::PasteKeys << "1" + QString(10000, QLatin1Char(',')) << "" << 1;
    QTest::newRow("number field: within") << true << "" << Way::PasteKeys << "1,500"
                                          << "1,500" << 0;
    // The number field's own rule drops "x" with no box; only the length rule brings one.
    QTest::newRow("number field keeps its own rule") << true << "12" << Way::Typing << "x"
                                                     << "12" << 0;
}

// A refused edit leaves the field as it was, however it came, and says why.
void TestFieldLimit::editsPastTheLimitAreRefusedWhole() {
    QFETCH(bool, digits);
    QFETCH(QString, before);
    QFETCH(Way, way);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(int, boxes);
    platform::FakeGuard fake;
    QLineEdit f;
    form::textLimit(&f);
    if (digits) form::digitsOnly(&f, 10); // set after the length rule, as the windows do
    f.show();
    // Sets the starting text as the program would, and the cursor goes to its end so typed or
    // pasted text is appended.
    ctl::setText(&f, before);
    f.setCursorPosition(int(before.size()));
    edit(&f, way, typed);
    // Comparing sizes first gives a short failure message instead of a 10,000-character text dump.
    QCOMPARE(f.text().size(), after.size());
    QCOMPARE(f.text(), after);
    // Boxes arrive only after the edit's events are processed.
    settle();
    QCOMPARE(fake->messages.size(), boxes);
    for (const platform::Message& m : fake->messages) {
        QCOMPARE(m.text, kTooLong);
        QCOMPARE(m.icon, platform::Icon::Caution);
    }
}

void TestFieldLimit::storedLongTextIsKeptAndMayOnlyShrink() {
    platform::FakeGuard fake;
    QLineEdit f;
    form::textLimit(&f);
    f.show();
    // A text the program writes is never cut, whatever its length.
    const QString stored = QString(40000, QLatin1Char('s')) + QStringLiteral("end");
    ctl::setText(&f, stored);
    QCOMPARE(f.text(), stored);
    f.setCursorPosition(int(stored.size()));
    // Backspace shrinks it to 40,002, which is allowed. The "x" after it would grow it back, so it
    // is refused with one box.
    QTest::keyClick(&f, Qt::Key_Backspace);
    QCOMPARE(f.text(), stored.chopped(1));
    QTest::keyClicks(&f, QStringLiteral("x"));
    QCOMPARE(f.text(), stored.chopped(1));
    settle();
    QCOMPARE(fake->messageTexts(), QStringList{kTooLong});
    // Replacing the whole text with a short one is fine.
    f.selectAll();
    QTest::keyClicks(&f, QStringLiteral("short"));
    QCOMPARE(f.text(), QStringLiteral("short"));
}

void TestFieldLimit::everyTextFieldOfEveryWindow_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("fields"); // text fields the window shows
    QTest::newRow("Preferences") << 0 << 1;
    QTest::newRow("Breaks") << 1 << 1;
    // A count of -1 means the number of fields is not fixed; the test then only requires more than
    // one.
    QTest::newRow("Blind schedule") << 2 << -1;
    QTest::newRow("Players and buy-in") << 3 << -1;
    QTest::newRow("Appearance") << 4 << 2;
    QTest::newRow("Worksheet") << 5 << 500;
}

// Every text field a window shows takes at most 10,000 characters from the
// director.
void TestFieldLimit::everyTextFieldOfEveryWindow() {
    QFETCH(int, window);
    QFETCH(int, fields);
    platform::FakeGuard fake;
    Window1::reach();
    switch (window) {
    case 0:
        windows::openPreferences();
        break;
    case 1:
        windows::openBreaks();
        break;
    case 2:
        windows::openSchedule();
        break;
    case 3:
        windows::openPlayers();
        break;
    case 4:
        windows::openAppearance();
        break;
    case 5:
        windows::openWorksheet();
        break;
    }
    // Only visible fields in visible windows other than the setup window are collected, so hidden
    // controls are not counted.
    QList<QLineEdit*> found;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top != Window1::current())
            for (QLineEdit* e : top->findChildren<QLineEdit*>())
                if (e->isVisible()) found << e;
    if (fields >= 0)
        QCOMPARE(found.size(), fields);
    else
        QVERIFY(found.size() > 1);
    // Digits, so number fields refuse on length alone, and 10,001 of them, one past the limit.
    // Each field's text is selected first, so the paste would replace it all.
    QGuiApplication::clipboard()->setText(QString(10001, QLatin1Char('7')));
    for (QLineEdit* e : found) {
        const QString before = e->text();
        e->selectAll();
        e->paste();
        QVERIFY2(e->text() == before, qPrintable(e->objectName()));
    }
    settle();
    // One box per field: each refused paste is its own edit.
    QCOMPARE(fake->messages.size(), found.size());
}

// A 16 MB paste into "Message For Top Of Timer Window", then "Start
// Tournament" with auto-save on: the next start keeps every setting.
void TestFieldLimit::hugePasteThenStartKeepsEverySetting() {
    // Removing the data folder means no settings file from an earlier run is read back.
    QDir(defaults::dataFolder()).removeRecursively();
    platform::FakeGuard fake;
    variables::resetToStartValues();
    Window1* setup = Window1::reach();
    QCOMPARE(variables::saveallsettings, qint64(1));
    windows::openAppearance();
    QLineEdit* top = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("textncolors"))
            top = w->findChild<QLineEdit*>(QStringLiteral("EditField1"));
    QVERIFY(top);
    const QString before = top->text();
    QGuiApplication::clipboard()->setText(QString(16 * 1024 * 1024, QLatin1Char('M')));
    QTest::keyClick(top, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(top->text(), before);
    settle();
    QCOMPARE(fake->messageTexts(), QStringList{kTooLong});
    fake->messages.clear();
    // After the refusal the field still takes ordinary typing at its end.
    QTest::keyClick(top, Qt::Key_End);
    QTest::keyClicks(top, QStringLiteral(" Final Table"));
    QTest::mouseClick(top->window()->findChild<QAbstractButton*>(QStringLiteral("done")),
                      Qt::LeftButton);
    QCOMPARE(variables::welcometext, before + QStringLiteral(" Final Table"));

    // Starting the tournament with saveallsettings at 1 writes the auto-save file read below.
    QTest::mouseClick(setup->start(), Qt::LeftButton);
    QVERIFY(variables::gameon);
    QFile file(defaults::autoSaveFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList saved = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Splitting 219 newline-ended lines gives 220 parts, the last one empty.
    QCOMPARE(saved.size(), 220); // 219 lines, each ended
    closeEverything();

    // Resetting and reaching the setup window again reads the file back; no boxes and an identical
    // composition mean every setting survived.
    variables::resetToStartValues();
    Window1::reach();
    QVERIFY(fake->messages.isEmpty());
    QCOMPARE(settingsfile::compose(), saved.mid(0, 219));
    QCOMPARE(variables::welcometext, before + QStringLiteral(" Final Table"));
}

KESTROVA_TEST_MAIN(TestFieldLimit)
#include "tst_fieldlimit.moc"
