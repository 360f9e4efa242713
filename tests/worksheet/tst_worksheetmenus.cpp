// The worksheet's menu bar worked as the director works it: every Edit item
// on a focused cell with a selection, the file items on a sheet whose 500
// cells all differ, one command after another.
#include "fakeplatform.h"
#include "state/variables.h"
#include "testenv.h"
#include "worksheet/tablelayout.h"
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

namespace {

void closeWorksheet() {
    if (tablelayout* w = tablelayout::current()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The item as it stands in the window's own bar, found by its caption.
QAction* menuItem(tablelayout* w, const QString& menu, const QString& caption) {
    for (QAction* m : w->menuBar()->actions()) {
        if (m->text() != menu || !m->menu()) continue;
        for (QAction* a : m->menu()->actions())
            if (a->text() == caption) return a;
    }
    return nullptr;
}

QStringList allTexts() {
    QStringList out;
    for (int e = 1; e <= 500; ++e)
        out << tablelayout::cell(e)->text();
    return out;
}

// Table t, row r, written out so that no two cells share a text and a swap
// of tables, rows or neighbours shows.
QStringList everyCellDifferent(const char* tag) {
    QStringList cells;
    for (int t = 1; t <= 10; ++t)
        for (int r = 1; r <= 50; ++r)
            cells << QStringLiteral("%1 table %2 row %3").arg(QLatin1String(tag)).arg(t).arg(r);
    return cells;
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QString writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = testenv::home() + QLatin1Char('/') + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
    f.write(bytes);
    return path;
}

} // namespace

class TestWorksheetMenus : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void editItemOnFocusedCell_data();
    void editItemOnFocusedCell();
    void editItemsOneAfterAnother();
    void saveAndOpenEveryCellTwiceInARow();
    void openFillsTablesInOrder();
    void fullLinesAnywhereInTheFile_data();
    void fullLinesAnywhereInTheFile();
};

void TestWorksheetMenus::init() {
    variables::resetToStartValues();
}

void TestWorksheetMenus::cleanup() {
    closeWorksheet();
}

void TestWorksheetMenus::editItemOnFocusedCell_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("cellText");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("clipboard");
    // Cell 60 holds "Alice Brown" set by the program, then "!" typed at its
    // end; "Alice" is selected; the clipboard holds "Zed".
    QTest::newRow("Undo") << "&Undo"
                          << "Alice Brown"
                          << ""
                          << "Zed";
    QTest::newRow("Cut") << "Cu&t"
                         << " Brown!"
                         << ""
                         << "Alice";
    QTest::newRow("Copy") << "&Copy"
                          << "Alice Brown!"
                          << "Alice"
                          << "Alice";
    QTest::newRow("Paste") << "&Paste"
                           << "Zed Brown!"
                           << ""
                           << "Zed";
    QTest::newRow("Select All") << "Select &All"
                                << "Alice Brown!"
                                << "Alice Brown!"
                                << "Zed";
}

void TestWorksheetMenus::editItemOnFocusedCell() {
    QFETCH(QString, caption);
    QFETCH(QString, cellText);
    QFETCH(QString, selected);
    QFETCH(QString, clipboard);
    platform::FakeGuard fake;
    tablelayout* w = tablelayout::reach();
    QApplication::setActiveWindow(w);
    QLineEdit* c = tablelayout::cell(60);
    QLineEdit* next = tablelayout::cell(61);
    next->setText(QStringLiteral("Carol"));
    c->setText(QStringLiteral("Alice Brown"));
    c->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), c);
    c->end(false);
    QTest::keyClicks(c, QStringLiteral("!"));
    QCOMPARE(c->text(), QStringLiteral("Alice Brown!"));
    c->setSelection(0, 5);
    QGuiApplication::clipboard()->setText(QStringLiteral("Zed"));

    QAction* item = menuItem(w, QStringLiteral("&Edit"), caption);
    QVERIFY2(item, qPrintable(caption));
    item->trigger();

    QCOMPARE(c->text(), cellText);
    QCOMPARE(c->selectedText(), selected);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    // Only the focused cell takes the command.
    QCOMPARE(next->text(), QStringLiteral("Carol"));
    QCOMPARE(tablelayout::cell(1)->text(), QStringLiteral("Table 1"));
}

// Copy in one cell, Paste in another twice, Cut, Undo the cut: each item
// acts on the cell focused at that moment.
void TestWorksheetMenus::editItemsOneAfterAnother() {
    platform::FakeGuard fake;
    tablelayout* w = tablelayout::reach();
    QApplication::setActiveWindow(w);
    auto edit = [&](const char* caption) {
        QAction* a = menuItem(w, QStringLiteral("&Edit"), QLatin1String(caption));
        QVERIFY2(a, caption);
        a->trigger();
    };
    QLineEdit* from = tablelayout::cell(2);
    QLineEdit* to = tablelayout::cell(102);
    from->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), from);
    edit("Select &All");
    edit("&Copy");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("John Doe"));

    to->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), to);
    edit("&Paste");
    edit("&Paste");
    QCOMPARE(to->text(), QStringLiteral("John DoeJohn Doe"));
    edit("Select &All");
    edit("Cu&t");
    QCOMPARE(to->text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("John DoeJohn Doe"));
    edit("&Undo");
    QCOMPARE(to->text(), QStringLiteral("John DoeJohn Doe"));
    QCOMPARE(from->text(), QStringLiteral("John Doe"));
}

// Save, Save again over the same file, Open, Open again: the file holds the
// latest cells line by line, and each Open gives back every cell in place.
void TestWorksheetMenus::saveAndOpenEveryCellTwiceInARow() {
    platform::FakeGuard fake;
    tablelayout* w = tablelayout::reach();
    QAction* save =
        menuItem(w, QStringLiteral("Open/Save"), QStringLiteral("Save Table Layout..."));
    QAction* open =
        menuItem(w, QStringLiteral("Open/Save"), QStringLiteral("Open Table Layout..."));
    QVERIFY(save && open);
    const QString path = testenv::home() + QStringLiteral("/every-cell");

    const QStringList first = everyCellDifferent("first");
    for (int e = 1; e <= 500; ++e)
        tablelayout::cell(e)->setText(first.at(e - 1));
    fake->saveAnswers.enqueue(path);
    save->trigger();
    const QStringList second = everyCellDifferent("second");
    for (int e = 1; e <= 500; ++e)
        tablelayout::cell(e)->setText(second.at(e - 1));
    fake->saveAnswers.enqueue(path);
    save->trigger();
    QCOMPARE(fake->saveRequests.size(), 2);

    // The second save replaced the first: 500 lines, no more.
    const QByteArray bytes = readFile(path);
    QCOMPARE(bytes.count('\n'), 500);
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.at(0), QByteArray("second table 1 row 1"));
    QCOMPARE(lines.at(1), QByteArray("second table 1 row 2"));
    QCOMPARE(lines.at(49), QByteArray("second table 1 row 50"));
    QCOMPARE(lines.at(50), QByteArray("second table 2 row 1"));
    QCOMPARE(lines.at(451), QByteArray("second table 10 row 2"));
    QCOMPARE(lines.at(499), QByteArray("second table 10 row 50"));
    QCOMPARE(lines.at(500), QByteArray());
    for (int k = 1; k <= 500; ++k)
        QCOMPARE(QString::fromUtf8(lines.at(k - 1)), second.at(k - 1));

    for (int round = 1; round <= 2; ++round) {
        for (int e = 1; e <= 500; ++e)
            tablelayout::cell(e)->setText(QStringLiteral("old %1").arg(round));
        fake->openAnswers.enqueue(path);
        open->trigger();
        QCOMPARE(allTexts(), second);
    }
    QVERIFY(fake->messages.isEmpty());
    // Cell 51 is table 2's heading, at the top of the second column.
    QCOMPARE(tablelayout::cell(51)->geometry().topLeft(), QPoint(120, 0));
    QCOMPARE(tablelayout::cell(51)->text(), QStringLiteral("second table 2 row 1"));
    QCOMPARE(tablelayout::cell(50)->geometry().topLeft(), QPoint(0, 1078));
    QCOMPARE(tablelayout::cell(50)->text(), QStringLiteral("second table 1 row 50"));
}

// A file written by hand fills table 1 from line 1, table 2 from line 51;
// what an opened sheet holds survives closing the window.
void TestWorksheetMenus::openFillsTablesInOrder() {
    platform::FakeGuard fake;
    tablelayout* w = tablelayout::reach();
    QByteArray bytes;
    for (int k = 1; k <= 500; ++k)
        bytes += "line " + QByteArray::number(k) + '\n';
    fake->openAnswers.enqueue(writeFile(QStringLiteral("handmade"), bytes));
    menuItem(w, QStringLiteral("Open/Save"), QStringLiteral("Open Table Layout..."))->trigger();
    const QList<QPair<int, QString>> expected{
        {1, "line 1"},     {2, "line 2"},     {50, "line 50"},   {51, "line 51"},
        {52, "line 52"},   {100, "line 100"}, {101, "line 101"}, {451, "line 451"},
        {499, "line 499"}, {500, "line 500"},
    };
    for (const auto& [cell, text] : expected)
        QCOMPARE(tablelayout::cell(cell)->text(), text);
    closeWorksheet();
    QCOMPARE(variables::worksheetstring[51], QStringLiteral("line 51"));
    QCOMPARE(variables::worksheetstring[500], QStringLiteral("line 500"));
    tablelayout::reach();
    QCOMPARE(tablelayout::cell(2)->text(), QStringLiteral("line 2"));
}

void TestWorksheetMenus::fullLinesAnywhereInTheFile_data() {
    // A full cell is 10,000 characters; of three bytes each, a line of 30,000
    // bytes. Three such lines in a row cross the reader's 64 KiB pieces.
    const QByteArray full = QString(10000, QChar(0x20AC)).toUtf8();
    const QByteArray over = QString(10001, QChar(0x20AC)).toUtf8();
    QByteArray before499;
    for (int k = 1; k <= 499; ++k)
        before499 += "line " + QByteArray::number(k) + '\n';
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("fullCell");    // the cell that takes a full line, or 0
    QTest::addColumn<int>("refusedLine"); // the line named as too long, or 0
    QTest::newRow("lines 1 to 3 full") << (full + '\n' + full + '\n' + full + '\n') << 3 << 0;
    QTest::newRow("line 500 full without a line end") << (before499 + full) << 500 << 0;
    QTest::newRow("line 500 full with a line end") << (before499 + full + '\n') << 500 << 0;
    QTest::newRow("line 3 over, after two full lines")
        << (full + '\n' + full + '\n' + over + '\n') << 0 << 3;
    QTest::newRow("line 500 over without a line end") << (before499 + over) << 0 << 500;
}

void TestWorksheetMenus::fullLinesAnywhereInTheFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, fullCell);
    QFETCH(int, refusedLine);
    platform::FakeGuard fake;
    tablelayout* w = tablelayout::reach();
    const QStringList before = allTexts();
    const QString path = writeFile(QStringLiteral("full"), bytes);
    fake->openAnswers.enqueue(path);
    menuItem(w, QStringLiteral("Open/Save"), QStringLiteral("Open Table Layout..."))->trigger();
    if (refusedLine) {
        QCOMPARE(fake->messageTexts(),
                 QStringList{QStringLiteral("The table layout could not be opened from \"%1\": "
                                            "Line %2 is longer than a cell takes (10,000 "
                                            "characters).")
                                 .arg(path)
                                 .arg(refusedLine)});
        QCOMPARE(allTexts(), before);
        return;
    }
    QVERIFY2(fake->messages.isEmpty(), qPrintable(fake->messageTexts().join(QLatin1Char('\n'))));
    QCOMPARE(tablelayout::cell(fullCell)->text(), QString(10000, QChar(0x20AC)));
    QCOMPARE(tablelayout::cell(fullCell)->text().size(), 10000);
    if (fullCell == 500) QCOMPARE(tablelayout::cell(499)->text(), QStringLiteral("line 499"));
    if (fullCell == 3) QCOMPARE(tablelayout::cell(1)->text(), tablelayout::cell(3)->text());
}

KESTROVA_TEST_MAIN(TestWorksheetMenus)
#include "tst_worksheetmenus.moc"
