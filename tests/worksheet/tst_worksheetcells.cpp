// What a worksheet cell shows once the director has typed into it and moved
// on: the start of the name, as after the worksheet opens.
#include "fakeplatform.h"
#include "state/variables.h"
#include "testenv.h"
#include "worksheet/tablelayout.h"
#include <QLineEdit>

namespace {

void closeWorksheet() {
    if (tablelayout* w = tablelayout::current()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

enum class Leave { Tab, ShiftTab, ClickElsewhere, OtherWindow };

} // namespace

Q_DECLARE_METATYPE(Leave)

class TestWorksheetCells : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        for (QString& s : variables::worksheetstring)
            s.clear();
    }
    void cleanup() { closeWorksheet(); }
    void typedNameShowsItsStartOnceLeft_data();
    void typedNameShowsItsStartOnceLeft();
};

void TestWorksheetCells::typedNameShowsItsStartOnceLeft_data() {
    QTest::addColumn<Leave>("leave");
    QTest::addColumn<int>("next"); // the cell that has the focus then, 0 for none
    QTest::newRow("Tab") << Leave::Tab << 3;
    QTest::newRow("Shift+Tab") << Leave::ShiftTab << 1;
    QTest::newRow("click on another cell") << Leave::ClickElsewhere << 52;
    QTest::newRow("click on another window") << Leave::OtherWindow << 0;
}

void TestWorksheetCells::typedNameShowsItsStartOnceLeft() {
    QFETCH(Leave, leave);
    QFETCH(int, next);
    platform::FakeGuard fake;
    QWidget other;
    tablelayout* w = tablelayout::reach();
    QApplication::setActiveWindow(w);
    QLineEdit* c = tablelayout::cell(2);
    c->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), c);
    c->selectAll();
    const QString name = QStringLiteral("Alexander Bartholomew Montgomery-Smith the Third");
    QTest::keyClicks(c, name);
    QCOMPARE(c->text(), name);
    QVERIFY(c->fontMetrics().horizontalAdvance(name) > c->width()); // longer than the cell
    switch (leave) {
    case Leave::Tab:
        QTest::keyClick(c, Qt::Key_Tab);
        break;
    case Leave::ShiftTab:
        QTest::keyClick(c, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case Leave::ClickElsewhere:
        QTest::mouseClick(tablelayout::cell(52), Qt::LeftButton);
        break;
    case Leave::OtherWindow:
        // A floating window beside the worksheet, as the director's panel.
        other.setWindowFlags(Qt::Tool);
        other.show();
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);
        break;
    }
    if (next)
        QCOMPARE(QApplication::focusWidget(), tablelayout::cell(next));
    else
        QCOMPARE(w->focusWidget(), c); // where the typing goes on once back
    QCOMPARE(c->cursorPosition(), 0);
    const QImage left = c->grab().toImage();

    // The same cell as the next opening shows it.
    closeWorksheet();
    tablelayout::reach();
    QCOMPARE(tablelayout::cell(2)->text(), name);
    QCOMPARE(tablelayout::cell(2)->grab().toImage(), left);
}

KESTROVA_TEST_MAIN(TestWorksheetCells)
#include "tst_worksheetcells.moc"
