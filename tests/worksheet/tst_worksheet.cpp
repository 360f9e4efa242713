/*
 * Tests the table-layout worksheet. Its 500 cells live in the tablelayout window while it is open
 * and in variables::worksheetstring between openings. They are saved to and opened from a 500-line
 * file through the fake platform's dialogs. Each case installs its own FakeGuard, reaches the
 * window and drives it through cells and menu actions. It then checks the cell texts, the dialogs
 * and boxes the fake recorded, and the bytes on disk. cleanup() closes the window and runs the
 * deferred deletions so the next case builds a new one.
 */
#include "app/windows.h"
#include "fakeplatform.h"
#include "ordinaryuser.h"
#include "platform/modetimer.h"
#include "state/variables.h"
#include "testenv.h"
#include "watchdog.h"
#include "worksheet/tablelayout.h"
#include "worksheet/tablelayoutfile.h"
#include "worksheet/tablelayoutmenu.h"
#include <QAction>
#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void closeWorksheet() {
    if (tablelayout* w = tablelayout::current()) w->close();
    // Without the deferred deletions the closed window would still exist, and the next reach()
    // could hand it back instead of building a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString text(int e) {
    // cell() is null while no window is open; the marker text makes that show up in a comparison
    // instead of dereferencing null.
    QLineEdit* c = tablelayout::cell(e);
    return c ? c->text() : QStringLiteral("<no cell>");
}

QStringList allTexts() {
    QStringList out;
    // Element e-1 of the list holds cell e.
    for (int e = 1; e <= 500; ++e)
        out << text(e);
    return out;
}

QString writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = testenv::home() + QLatin1Char('/') + name;
    QFile f(path);
    // An empty path is returned when the file cannot be written, and the fake's open dialog treats
    // an empty path as a cancel.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
    f.write(bytes);
    return path;
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    // The marker keeps a missing file from comparing equal to an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QByteArray numberedLines(int count, const char* end = "\n") {
    QByteArray b;
    for (int i = 1; i <= count; ++i)
        b += "line " + QByteArray::number(i) + end;
    return b;
}

QStringList cellsOf(const QString& text) {
    QStringList cells;
    // text holds %1; "old %1" gives "old 1" through "old 500".
    for (int e = 1; e <= 500; ++e)
        cells << text.arg(e);
    return cells;
}

} // namespace

class TestWorksheet : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void sampleRule_data();
    void sampleRule();
    void textsSurviveCloseAndReopen();
    void gridGeometryShadingAndTabOrder();
    void centring_data();
    void centring();
    void menuBarEntries();
    void editCommandsActOnFocusedCell();

    void saveWritesFiveHundredLines();
    void saveThenOpenGivesBackEveryCell();
    void openFills_data();
    void openFills();
    void openRefusesUnreadable_data();
    void openRefusesUnreadable();
    void failedSaveKeepsOldFile();
    void cancelledDialogsChangeNothing();
    void openedTextsOutliveTheWindow();
    void cellLimitOnBothSides_data();
    void cellLimitOnBothSides();
    void largestCellsSaveAndOpenWhole();
    void saveRefusesWhatOpenWouldRefuse();
    void longTextsShowTheirStart();
    void savesOverFileInLockedFolder();
};

void TestWorksheet::init() {
    // Start values before every case, so cell texts from one case never reach the next.
    variables::resetToStartValues();
}

void TestWorksheet::cleanup() {
    closeWorksheet();
}

void TestWorksheet::sampleRule_data() {
    QTest::addColumn<QStringList>("stored");   // cells 1, 2, 3, 51 before opening
    QTest::addColumn<QStringList>("expected"); // the same cells after
    // Taken together, the rows give this rule: the samples go into cells 1, 2, 3 and 51 when cells
    // 1, 2 and 51 are all empty, whatever cell 3 holds. A single space in cell 1 counts as text
    // and keeps them out.
    const QStringList samples{"Table 1", "John Doe", "Jane Doe", "Table 2"};
    QTest::newRow("first opening") << QStringList{"", "", "", ""} << samples;
    QTest::newRow("samples kept") << samples << samples;
    QTest::newRow("cell 3 replaced") << QStringList{"", "", "Bob", ""} << samples;
    QTest::newRow("cell 2 holds a name")
        << QStringList{"", "Ann", "", ""} << QStringList{"", "Ann", "", ""};
    QTest::newRow("only cell 51") << QStringList{"", "", "", "T2"} << QStringList{"", "", "", "T2"};
    QTest::newRow("blanks are not empty")
        << QStringList{" ", "", "", ""} << QStringList{" ", "", "", ""};
}

void TestWorksheet::sampleRule() {
    QFETCH(QStringList, stored);
    QFETCH(QStringList, expected);
    platform::FakeGuard fake;
    const int cells[] = {1, 2, 3, 51};
    // The texts are stored before the window exists, as a run that kept texts from an earlier
    // opening would have them.
    for (int i = 0; i < 4; ++i)
        variables::worksheetstring[size_t(cells[i])] = stored[i];
    tablelayout::reach();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(text(cells[i]), expected[i]);
    // Every other cell stays empty.
    int filled = 0;
    for (const QString& t : allTexts())
        filled += t.isEmpty() ? 0 : 1;
    QCOMPARE(filled, int(std::count_if(expected.begin(), expected.end(),
                                       [](const QString& s) { return !s.isEmpty(); })));
    // The samples reach the run's texts only when the window closes.
    QCOMPARE(variables::worksheetstring[3], stored[2]);
}

void TestWorksheet::textsSurviveCloseAndReopen() {
    platform::FakeGuard fake;
    tablelayout* w = tablelayout::reach();
    QVERIFY(w->isVisible());
    tablelayout::cell(77)->setText(QStringLiteral("Seat 27"));
    tablelayout::cell(500)->setText(QStringLiteral("  last  "));
    // Reaching it again: the same window, texts as they are.
    QCOMPARE(tablelayout::reach(), w);
    windows::openWorksheet(); // the setup window's step and the panel's button
    QCOMPARE(tablelayout::current(), w);
    QCOMPARE(text(77), QStringLiteral("Seat 27"));

    // pb[77] points at the cell widget; the QPointer shows that closing the window deletes the
    // cells.
    QPointer<QObject> old = variables::pb[77];
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    QCOMPARE(variables::worksheetstring[77], QStringLiteral("Seat 27"));
    QCOMPARE(variables::worksheetstring[1], QStringLiteral("Table 1"));
    // Cells are looked up only through an open window, so after closing there is none.
    QVERIFY(tablelayout::cell(77) == nullptr);

    tablelayout::reach();
    QCOMPARE(text(77), QStringLiteral("Seat 27"));
    QCOMPARE(text(500), QStringLiteral("  last  "));
    QCOMPARE(text(2), QStringLiteral("John Doe"));

    // A text the program writes into a cell is never cut.
    const QString longText = QString(40000, QLatin1Char('x')) + QStringLiteral("end");
    // 40,003 characters, four times what a file line may hold, are still stored whole when the
    // window closes.
    tablelayout::cell(3)->setText(longText);
    tablelayout::current()->close();
    QCOMPARE(variables::worksheetstring[3], longText);
}

void TestWorksheet::gridGeometryShadingAndTabOrder() {
    platform::FakeGuard fake;
    tablelayout* w = tablelayout::reach();
    QCOMPARE(w->windowTitle(), QStringLiteral("Table Layout Worksheet"));
    QCOMPARE(w->content()->size(), QSize(720, 485));
    QCOMPARE(w->content()->geometry().top(), w->menuBar()->geometry().bottom() + 1);

    // Each table is a column of 50 rows, 22 pixels high and 120 wide. Cell e sits at x =
    // 120*((e-1)/50), y = 22*((e-1)%50), and odd row indexes are shaded. For cell 272: 271/50 = 5
    // and 271%50 = 21, giving (600, 462), shaded.
    const struct {
        int cell;
        QRect rect;
        bool shaded;
    } spots[] = {
        {1, {0, 0, 120, 22}, false},        {2, {0, 22, 120, 22}, true},
        {50, {0, 1078, 120, 22}, true},     {51, {120, 0, 120, 22}, false},
        {52, {120, 22, 120, 22}, true},     {272, {600, 462, 120, 22}, true},
        {500, {1080, 1078, 120, 22}, true},
    };
    const QColor white(Qt::white), lavender(230, 230, 250);
    for (const auto& s : spots) {
        QLineEdit* c = tablelayout::cell(s.cell);
        QVERIFY(c);
        QCOMPARE(c->geometry(), s.rect);
        QVERIFY(c->isVisible());
        QVERIFY(c->font().bold());
        QCOMPARE(c->palette().color(QPalette::Base), s.shaded ? lavender : white);
    }
    // Tables 1 to 6, rows 1 to 22 are wholly visible at the design size;
    // table 7 and row 23 are not, and nothing scrolls.
    const QRect shown = w->content()->rect();
    // Cell 272 ends at y 484, inside the 485-pixel height; cell 301 starts at x 720, the right
    // edge; cell 23 starts at y 484 and runs past the bottom.
    QVERIFY(shown.contains(tablelayout::cell(272)->geometry()));
    QVERIFY(!shown.contains(tablelayout::cell(301)->geometry()));
    QVERIFY(!shown.contains(tablelayout::cell(23)->geometry()));
    // The template stays hidden at its design place.
    QVERIFY(!w->EditField1(0)->isVisible());
    QCOMPARE(w->EditField1(0)->geometry(), QRect(54, 88, 120, 22));

    // Tab follows the cell numbers, down a table and on to the next one.
    auto next = [](QWidget* x) {
        for (QWidget* n = x->nextInFocusChain(); n && n != x; n = n->nextInFocusChain())
            if ((n->focusPolicy() & Qt::TabFocus) && n->isVisibleTo(n->window())) return n;
        return static_cast<QWidget*>(nullptr);
    };
    // From cell 50 Tab crosses from the foot of the first table to the head of the second.
    QCOMPARE(next(tablelayout::cell(1)), tablelayout::cell(2));
    QCOMPARE(next(tablelayout::cell(50)), tablelayout::cell(51));
    QCOMPARE(next(tablelayout::cell(450)), tablelayout::cell(451));

    // Larger: the cells keep their places.
    w->resize(1300, 1200);
    // The cell keeps its place at the larger size, so the grid is not stretched to the window.
    QCOMPARE(tablelayout::cell(500)->geometry(), QRect(1080, 1078, 120, 22));

    // The picture is for people to look at; only its saving is checked.
    QVERIFY(w->grab().save(testenv::outputDir() + QStringLiteral("/worksheet.png")));
}

void TestWorksheet::centring_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("corner");
    // The corners match halving the screen's room beyond 720 x 485 and truncating toward zero, as
    // C++ integer division does. So (1365-720)/2 = 322, (768-485)/2 = 141, and on 640 x 480,
    // (480-485)/2 = -2, not -3.
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QPoint(600, 297);
    QTest::newRow("640 wide: negative") << QSize(640, 480) << QPoint(-40, -2);
    QTest::newRow("odd difference truncated") << QSize(1365, 768) << QPoint(322, 141);
}

void TestWorksheet::centring() {
    QFETCH(QSize, screen);
    QFETCH(QPoint, corner);
    platform::FakeGuard fake;
    // The window centres on the fake's screenSize(), so each row's screen is set before the window
    // is reached.
    fake->screen = screen;
    tablelayout* w = tablelayout::reach();
    QCOMPARE(w->geometry().topLeft(), corner);
}

void TestWorksheet::menuBarEntries() {
    platform::FakeGuard fake;
    tablelayout* w = tablelayout::reach();
    QMenuBar* bar = w->menuBar();
    QVERIFY(bar->isVisible());
    const QList<QAction*> menus = bar->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QStringLiteral("Open/Save"));
    QCOMPARE(menus[1]->text(), QStringLiteral("&Edit"));

    QStringList file, edit;
    for (QAction* a : menus[0]->menu()->actions())
        file << a->objectName() + QLatin1Char('|') + a->text();
    for (QAction* a : menus[1]->menu()->actions())
        if (a->isSeparator()) QVERIFY2(a->text().isEmpty(), "a separator shows no caption");
    for (QAction* a : menus[1]->menu()->actions())
        edit << a->objectName() + QLatin1Char('|') + (a->isSeparator() ? "-" : a->text()) +
                    QLatin1Char('|') + a->shortcut().toString();
    QCOMPARE(file, (QStringList{"FileOpenTableLayout|Open Table Layout...",
                                "FileSaveTableLayout|Save Table Layout..."}));
    QCOMPARE(edit, (QStringList{"EditUndo|&Undo|Ctrl+Z", "UntitledMenu1|-|", "EditCut|Cu&t|Ctrl+X",
                                "EditCopy|&Copy|Ctrl+C", "EditPaste|&Paste|Ctrl+V",
                                "UntitledMenu0|-|", "EditSelectAll|Select &All|Ctrl+A"}));

    // The refresh a moment after opening keeps the same bar in place.
    QCOMPARE(w->Timer1()->Mode(), 1);
    // The timer's action is run directly; the bar must still be the layout's menu bar, and still
    // shown, afterwards.
    w->Timer1_Action();
    QCOMPARE(w->layout()->menuBar(), bar);
    QVERIFY(bar->isVisible());

    // One set of entries serves every opening; the next window binds anew.
    QAction* save = w->FileSaveTableLayout();
    closeWorksheet();
    tablelayout* again = tablelayout::reach();
    // The reopened window hands back the same QAction, and one trigger gives exactly one save
    // request. So the action answers once, not once per window that has ever bound it.
    QCOMPARE(again->FileSaveTableLayout(), save);
    fake->saveAnswers.enqueue(QString());
    save->trigger();
    QCOMPARE(fake->saveRequests.size(), 1);
}

void TestWorksheet::editCommandsActOnFocusedCell() {
    platform::FakeGuard fake;
    tablelayout* w = tablelayout::reach();
    // Edit commands act on the focused widget, so the window is made active and the test waits
    // until the cell really has focus.
    QApplication::setActiveWindow(w);
    QLineEdit* c = tablelayout::cell(60);
    c->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), c);
    QTest::keyClicks(c, QStringLiteral("Alice"));
    w->EditSelectAll()->trigger();
    QCOMPARE(c->selectedText(), QStringLiteral("Alice"));
    w->EditUndo()->trigger();
    QVERIFY(c->text() != QStringLiteral("Alice"));
    // Undo takes the typing back, and cell 61 staying empty shows the keys and commands stayed in
    // cell 60.
    QCOMPARE(text(61), QString());
    // With no focused cell the commands do nothing.
    c->clearFocus();
    // With no cell focused, only returning without harm is checked.
    w->EditSelectAll()->trigger();
    w->EditCut()->trigger();
}

void TestWorksheet::saveWritesFiveHundredLines() {
    platform::FakeGuard fake;
    tablelayout* w = tablelayout::reach();
    tablelayout::cell(7)->setText(QStringLiteral("  padded  "));
    tablelayout::cell(8)->setText(QStringLiteral("two\nlines"));
    const QString path = testenv::home() + QStringLiteral("/layout");
    fake->saveAnswers.enqueue(path);
    // Every cell is written as one line ending in '\n'. A line break inside a cell is written as
    // one space, so the count stays 500; leading and trailing spaces are kept. The default name is
    // "My Layout", no filter pattern is given, and no extension is added.
    QCOMPARE(w->_FileSaveTableLayout_Action(), false);

    QCOMPARE(fake->saveRequests.size(), 1);
    QCOMPARE(fake->saveRequests[0].first, QStringLiteral("My Layout"));
    QVERIFY(fake->saveRequests[0].second.pattern.isEmpty());
    QVERIFY(fake->messages.isEmpty());
    const QByteArray bytes = readFile(path);
    QCOMPARE(bytes.count('\n'), 500);
    QVERIFY(bytes.endsWith('\n'));
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines[0], QByteArray("Table 1"));
    QCOMPARE(lines[1], QByteArray("John Doe"));
    QCOMPARE(lines[2], QByteArray("Jane Doe"));
    QCOMPARE(lines[6], QByteArray("  padded  "));
    QCOMPARE(lines[7], QByteArray("two lines"));
    QCOMPARE(lines[50], QByteArray("Table 2"));
    QCOMPARE(lines[8], QByteArray());
    QCOMPARE(lines[499], QByteArray());
    QVERIFY(!QFile::exists(path + QStringLiteral(".kvr")));
}

void TestWorksheet::saveThenOpenGivesBackEveryCell() {
    platform::FakeGuard fake;
    tablelayout* w = tablelayout::reach();
    for (int e = 1; e <= 500; e += 7)
        tablelayout::cell(e)->setText(QStringLiteral(" cell %1 \u00e9 ").arg(e));
    // A CR LF pair comes back as a single space, not two.
    tablelayout::cell(9)->setText(QStringLiteral("a\r\nb"));
    const QStringList before = allTexts();
    const QString path = testenv::home() + QStringLiteral("/round");
    fake->saveAnswers.enqueue(path);
    w->FileSaveTableLayout()->trigger();

    for (int e = 1; e <= 500; ++e)
        tablelayout::cell(e)->setText(QStringLiteral("x"));
    fake->openAnswers.enqueue(path);
    QCOMPARE(w->_FileOpenTableLayout_Action(), false);
    QVERIFY(fake->openFilters.constLast().pattern.isEmpty());
    QStringList expected = before;
    expected[8] = QStringLiteral("a b"); // a line break travels as a blank
    QCOMPARE(allTexts(), expected);
    QVERIFY(fake->messages.isEmpty());
}

void TestWorksheet::openFills_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("first"); // cells 1 to 4
    QTest::addColumn<QString>("cell500");
    // Lines past 500 are ignored, however long and whether or not they end; fewer lines leave the
    // other cells empty. A lone CR also ends a line, and blanks and tabs are kept.
    QTest::newRow("empty file") << QByteArray() << QStringList{"", "", "", ""} << "";
    QTest::newRow("3 lines") << numberedLines(3) << QStringList{"line 1", "line 2", "line 3", ""}
                             << "";
    QTest::newRow("500 lines") << numberedLines(500)
                               << QStringList{"line 1", "line 2", "line 3", "line 4"} << "line 500";
    QTest::newRow("600 lines") << numberedLines(600)
                               << QStringList{"line 1", "line 2", "line 3", "line 4"} << "line 500";
    QTest::newRow("CRLF") << numberedLines(500, "\r\n")
                          << QStringList{"line 1", "line 2", "line 3", "line 4"} << "line 500";
    QTest::newRow("lone CR") << numberedLines(2, "\r") << QStringList{"line 1", "line 2", "", ""}
                             << "";
    QTest::newRow("500 lines, then a line without end past any limit")
        << (numberedLines(500) + QByteArray(200000, 'x'))
        << QStringList{"line 1", "line 2", "line 3", "line 4"} << "line 500";
    QTest::newRow("500 lines ending CRLF, then more")
        << (numberedLines(500, "\r\n") + "\nline 501\n")
        << QStringList{"line 1", "line 2", "line 3", "line 4"} << "line 500";
    QTest::newRow("no last line end")
        << QByteArray("a\n\nc") << QStringList{"a", "", "c", ""} << "";
    QTest::newRow("blanks kept") << QByteArray("  a \n\t\n \n")
                                 << QStringList{"  a ", "\t", " ", ""} << "";
}

void TestWorksheet::openFills() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, first);
    QFETCH(QString, cell500);
    platform::FakeGuard fake;
    tablelayout* w = tablelayout::reach();
    for (int e = 1; e <= 500; ++e)
        tablelayout::cell(e)->setText(QStringLiteral("old"));
    fake->openAnswers.enqueue(writeFile(QStringLiteral("in"), bytes));
    w->FileOpenTableLayout()->trigger();
    QCOMPARE(allTexts().mid(0, 4), first);
    QCOMPARE(text(500), cell500);
    // Only rows with at least 500 '\n' bytes fill cell 250; the lone-CR row has none and leaves it
    // empty.
    QCOMPARE(text(250), bytes.count('\n') >= 500 ? QStringLiteral("line 250") : QString());
    QVERIFY(fake->messages.isEmpty());
}

void TestWorksheet::openRefusesUnreadable_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("folder") << "folder";
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("1 GiB sparse, no line end") << "sparse";
}

void TestWorksheet::openRefusesUnreadable() {
    QFETCH(QString, kind);
    platform::FakeGuard fake;
    tablelayout* w = tablelayout::reach();
    const QStringList before = allTexts();
    // Each kind must bring exactly one Stop box naming the path, leave every cell as it was and
    // keep the window open.
    QString path = testenv::home() + QStringLiteral("/bad-") + kind;
    if (kind == QLatin1String("folder")) {
        path = testenv::freshDir(QStringLiteral("afolder"));
    } else if (kind == QLatin1String("pipe")) {
        testenv::bareFifo(path);
    } else if (kind == QLatin1String("sparse")) {
        // qint64(1) << 30 is 1 GiB of zeros with no line end, so a line-based reader finds no end
        // to its first line.
        path = testenv::sparseFile(path, qint64(1) << 30);
    }
    fake->openAnswers.enqueue(path);
    const qint64 readBefore = testenv::bytesRead();
    {
        // The FIFO has no writer, so opening it to read would block; the watchdog ends the program
        // with a failure if the action does not return.
        const testenv::Watchdog dog("the opening of a table layout");
        w->FileOpenTableLayout()->trigger();
    }
    // The huge file is given up on at its first line, not read whole.
    QVERIFY(testenv::bytesRead() - readBefore < 16 * 1024 * 1024);
    QCOMPARE(fake->messages.size(), 1);
    QCOMPARE(fake->messages[0].icon, platform::Icon::Stop);
    QVERIFY2(fake->messages[0].text.contains(path), qPrintable(fake->messages[0].text));
    QCOMPARE(allTexts(), before);
    QVERIFY(w->isVisible());
}

void TestWorksheet::failedSaveKeepsOldFile() {
    platform::FakeGuard fake;
    tablelayout* w = tablelayout::reach();
    const QString path = testenv::home() + QStringLiteral("/keep-layout");
    fake->saveAnswers.enqueue(path);
    w->FileSaveTableLayout()->trigger();
    // The first save leaves a 500-line file whose bytes must survive the failed save.
    const QByteArray old = readFile(path);
    QCOMPARE(old.count('\n'), 500);

    // The disk "fills up" half-way through the new file.
    for (int e = 1; e <= 500; ++e)
        tablelayout::cell(e)->setText(QString(40, QLatin1Char('y')));
    // 500 cells of 40 characters need more than 20,000 bytes, far over the 4096-byte file-size
    // limit. SIGXFSZ is ignored, so a write past the limit fails with an error instead of killing
    // the process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    fake->saveAnswers.enqueue(path);
    w->FileSaveTableLayout()->trigger();
    // The limit is restored at once, so the test's own reads and later cases are not held to it.
    setrlimit(RLIMIT_FSIZE, &saved);

    QCOMPARE(fake->messages.size(), 1);
    QCOMPARE(fake->messages[0].icon, platform::Icon::Stop);
    QVERIFY2(fake->messages[0].text.contains(path), qPrintable(fake->messages[0].text));
    QCOMPARE(readFile(path), old);

    // A folder that does not exist: reported, nothing created.
    fake->saveAnswers.enqueue(testenv::home() + QStringLiteral("/no/such/folder/layout"));
    w->_FileSaveTableLayout_Action();
    // The missing folder is reported in a second box and not created.
    QCOMPARE(fake->messages.size(), 2);
    QVERIFY(!QFile::exists(testenv::home() + QStringLiteral("/no/such/folder/layout")));
}

void TestWorksheet::cancelledDialogsChangeNothing() {
    platform::FakeGuard fake;
    tablelayout* w = tablelayout::reach();
    tablelayout::cell(5)->setText(QStringLiteral("kept"));
    const QStringList before = allTexts();
    const QStringList filesBefore = QDir(testenv::home()).entryList(QDir::Files);
    // No answers are queued, so both dialogs return an empty path, which counts as cancel.
    QCOMPARE(w->_FileSaveTableLayout_Action(), false); // no answer queued: cancelled
    QCOMPARE(w->_FileOpenTableLayout_Action(), false);
    QCOMPARE(fake->saveRequests.size(), 1);
    QCOMPARE(fake->openFilters.size(), 1);
    QCOMPARE(allTexts(), before);
    QCOMPARE(QDir(testenv::home()).entryList(QDir::Files), filesBefore);
    QVERIFY(fake->messages.isEmpty());
}

void TestWorksheet::openedTextsOutliveTheWindow() {
    platform::FakeGuard fake;
    tablelayout* w = tablelayout::reach();
    // The file's first line is empty and its second holds the text, so cell 1 is emptied and cell
    // 2 filled.
    fake->openAnswers.enqueue(writeFile(QStringLiteral("kept"), QByteArray("\nOnly cell 2\n")));
    w->FileOpenTableLayout()->trigger();
    QCOMPARE(text(1), QString());
    closeWorksheet();
    QCOMPARE(variables::worksheetstring[2], QStringLiteral("Only cell 2"));
    QCOMPARE(variables::worksheetstring[1], QString());
    // Cell 2 holds a name: no samples this time.
    tablelayout::reach();
    QCOMPARE(text(1), QString());
    QCOMPARE(text(2), QStringLiteral("Only cell 2"));
    QCOMPARE(text(3), QString());
}

void TestWorksheet::cellLimitOnBothSides_data() {
    QTest::addColumn<QString>("line3");
    QTest::addColumn<bool>("opens");
    QTest::newRow("10,000 characters") << QString(10000, QLatin1Char('n')) << true;
    // The limit counts characters, not bytes: 10,000 euro signs are 30,000 bytes of UTF-8 and
    // still open.
    QTest::newRow("10,000 characters of three bytes") << QString(10000, QChar(0x20AC)) << true;
    QTest::newRow("10,001 characters") << QString(10001, QLatin1Char('n')) << false;
    QTest::newRow("10,001 characters of three bytes") << QString(10001, QChar(0x20AC)) << false;
    QTest::newRow("4 MB") << QString(4000000, QLatin1Char('n')) << false;
}

// A line longer than a cell takes refuses the file, naming the line; no
// cell changes.
void TestWorksheet::cellLimitOnBothSides() {
    QFETCH(QString, line3);
    QFETCH(bool, opens);
    platform::FakeGuard fake;
    tablelayout* w = tablelayout::reach();
    const QStringList before = allTexts();
    const QString path =
        writeFile(QStringLiteral("limit"), "one\ntwo\n" + line3.toUtf8() + "\nfour\n");
    fake->openAnswers.enqueue(path);
    w->FileOpenTableLayout()->trigger();
    if (opens) {
        QVERIFY(fake->messages.isEmpty());
        QCOMPARE(text(3), line3);
        QCOMPARE(text(4), QStringLiteral("four"));
        return;
    }
    QCOMPARE(fake->messageTexts(),
             QStringList{QStringLiteral("The table layout could not be opened from \"%1\": Line 3 "
                                        "is longer than a cell takes (10,000 characters).")
                             .arg(path)});
    QCOMPARE(fake->messages[0].icon, platform::Icon::Stop);
    QCOMPARE(allTexts(), before);
}

// Whatever Save writes, Open reads back whole: every cell at its limit.
void TestWorksheet::largestCellsSaveAndOpenWhole() {
    platform::FakeGuard fake;
    tablelayout* w = tablelayout::reach();
    // 500 cells of 10,000 three-byte characters make a file of about 15 MB, which must come back
    // with no box and every cell whole.
    const QString full(10000, QChar(0x20AC));
    for (int e = 1; e <= 500; ++e)
        tablelayout::cell(e)->setText(full);
    const QString path = testenv::home() + QStringLiteral("/largest");
    fake->saveAnswers.enqueue(path);
    w->FileSaveTableLayout()->trigger();
    for (int e = 1; e <= 500; ++e)
        tablelayout::cell(e)->setText(QString());
    fake->openAnswers.enqueue(path);
    w->FileOpenTableLayout()->trigger();
    QVERIFY2(fake->messages.isEmpty(), qPrintable(fake->messageTexts().join(QLatin1Char('\n'))));
    QCOMPARE(allTexts(), QStringList(500, full));
}

// A cell text the program wrote past the limit is not saved into a file Open
// would refuse: nothing is written and the old file stays.
void TestWorksheet::saveRefusesWhatOpenWouldRefuse() {
    platform::FakeGuard fake;
    tablelayout* w = tablelayout::reach();
    const QString path = writeFile(QStringLiteral("kept-old"), "old\n");
    tablelayout::cell(4)->setText(QString(10001, QLatin1Char('z')));
    fake->saveAnswers.enqueue(path);
    w->FileSaveTableLayout()->trigger();
    // The refusal comes before anything is written: the box names cell 4 and the old file's bytes
    // stay.
    QCOMPARE(fake->messageTexts(),
             QStringList{QStringLiteral("The table layout could not be saved to \"%1\": Cell 4 "
                                        "holds more than a cell takes (10,000 characters).")
                             .arg(path)});
    QCOMPARE(readFile(path), QByteArray("old\n"));
}

// A cell filled by the program shows the start of its text, after Open and
// after reopening the window.
void TestWorksheet::longTextsShowTheirStart() {
    platform::FakeGuard fake;
    tablelayout* w = tablelayout::reach();
    const QString name = QStringLiteral("Alexander Bartholomew Montgomery-Smith");
    fake->openAnswers.enqueue(writeFile(QStringLiteral("names"), name.toUtf8() + "\n"));
    w->FileOpenTableLayout()->trigger();
    QCOMPARE(text(1), name);
    // Cursor position 0 keeps a line edit showing the start of a text too wide for the cell.
    QCOMPARE(tablelayout::cell(1)->cursorPosition(), 0);
    closeWorksheet();
    tablelayout::reach();
    QCOMPARE(text(1), name);
    QCOMPARE(tablelayout::cell(1)->cursorPosition(), 0);
}

// Saving over a writable file in a folder that takes no new file writes the
// file in place; a write cut short there puts the old content back.
void TestWorksheet::savesOverFileInLockedFolder() {
    // The folder is under the system temp folder, which an ordinary user can reach, unlike the
    // test home; the process id in its name keeps test programs running at once apart.
    const QString dir = QDir::tempPath() + QStringLiteral("/kestrova-locked-%1").arg(getpid());
    QDir(dir).removeRecursively();
    QVERIFY(QDir().mkpath(dir));
    const QString path = dir + QStringLiteral("/layout");
    const QByteArray old = layoutfile::compose(cellsOf(QStringLiteral("old %1")));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    ::chmod(QFile::encodeName(path).constData(), 0666);
    ::chmod(QFile::encodeName(dir).constData(), 0555);
    // The result is 0 when written, 1 for an error naming the path and 2 for any other error; it
    // travels as the child process's exit code.
    auto save = [&](const QStringList& cells) {
        try {
            layoutfile::write(path, cells);
            return 0;
        } catch (const layoutfile::Error& e) {
            return e.message().contains(path) ? 1 : 2;
        }
    };
    // A full disk: the longer new content does not fit.
    const int cut = testenv::asOrdinaryUser([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small{};
        getrlimit(RLIMIT_FSIZE, &small);
        rlimit saved = small;
        // The limit is the old file's size plus 100 bytes, which the longer new texts cannot fit
        // in.
        small.rlim_cur = rlim_t(old.size() + 100);
        setrlimit(RLIMIT_FSIZE, &small);
        const int r = save(cellsOf(QStringLiteral("a longer new text %1")));
        setrlimit(RLIMIT_FSIZE, &saved);
        return r;
    });
    // 1 means a refusal naming the path, and the file must still hold the old bytes afterwards.
    QCOMPARE(cut, 1);
    QCOMPARE(readFile(path), old);

    const QStringList fresh = cellsOf(QStringLiteral("new %1"));
    QCOMPARE(testenv::asOrdinaryUser([&] { return save(fresh); }), 0);
    QCOMPARE(readFile(path), layoutfile::compose(fresh));
    // Hidden names are listed too, so any leftover file besides "layout" would show.
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"layout"});
    QCOMPARE(layoutfile::read(path), fresh);

    ::chmod(QFile::encodeName(dir).constData(), 0755);
    // The folder is made writable first; otherwise the layout file inside could not be removed.
    QDir(dir).removeRecursively();
}

// The macro calls testenv::prepare() before the QApplication exists, so Qt starts on the offscreen
// platform in the temporary home.
KESTROVA_TEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
