/*
 * Checks the break setup window against the shared variables: where it opens and in what state,
 * its captions and length list, the check box that stores at once, the arrows that step the break
 * count and the break number, and the Return, Escape and Tab keys. Each case gets a fresh fake
 * platform and the built-in start values from init, reaches the one window through breaks::reach,
 * drives it by clicks or by calling its handlers, then reads the variables back. cleanup closes
 * what is still open before the guard goes.
 */
#include "platform/littlearrows.h"
#include "schedulefixture.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <memory>

using namespace schedulefixture;
using schedule::Column;

class TestBreaks : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void breaksOpen();
    void breaksCaptions();
    void breaksCheckBoxStoresAtOnce();
    void breaksCount_data();
    void breaksCount();
    void breaksLengthOutsideList();
    void breaksMessages();
    void breaksReturnEscapeAndTabOrder();

  private:
    // Valid only between init and cleanup, while fake_ holds a guard; tests set the screen size on
    // it.
    platform::FakePlatform& fake() { return **fake_; }
    std::unique_ptr<platform::FakeGuard> fake_;
};

// A new guard for each case, then the start values, so each case opens the window from the same
// stored settings, such as a count of 4 and a length of 5 minutes.
void TestBreaks::init() {
    fake_ = std::make_unique<platform::FakeGuard>();
    builtinState();
}

// Windows are closed and their deferred deletes run while the guard still exists; only then is the
// fake platform released.
void TestBreaks::cleanup() {
    closeWindows();
    fake_.reset();
}

void TestBreaks::breaksOpen() {
    // The expected corner matches centring 285 by 249 on this screen: (1440 - 285) / 2 = 577.5 and
    // (900 - 249) / 2 = 325.5, kept as 577 and 325.
    fake().screen = QSize(1440, 900);
    breaks* w = breaks::reach();
    QCOMPARE(w->windowTitle(), QString("Break Setup"));
    QCOMPARE(w->size(), QSize(285, 249));
    QCOMPARE(w->geometry().topLeft(), QPoint(577, 325));
    QVERIFY(w->MenuBarVisible());
    QCOMPARE(breaks::reach(), w);
    // Breaks start off, so the dependent controls are disabled, while the check box, OK and the
    // separator stay enabled so breaks can be switched on.
    QVERIFY(!w->CheckBox1()->isChecked());
    for (QWidget* c : w->dependentControls())
        QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
    QVERIFY(w->CheckBox1()->isEnabled() && w->PushButton1()->isEnabled() &&
            w->Separator1()->isEnabled());
    QCOMPARE(w->brakeinc()->text(), QString("4"));
    QCOMPARE(w->StaticText5()->text(), QString("1"));
    QCOMPARE(w->EditField1()->text(), QString("This Is Break # 1"));
    QCOMPARE(w->popupMenu1()->currentText(), QString("5 Mins"));
    QCOMPARE(w->popupMenu1()->count(), 13);
    QCOMPARE(w->LittleArrows2()->geometry(), QRect(185, 140, 13, 23));
    QCOMPARE(w->EditField1()->geometry(), QRect(20, 168, 245, 22));
    closeWindows();

    // With breaks on and a tournament running, the window is not centred and the dependent
    // controls come up enabled.
    variables::enablebreaks = true;
    variables::gameon = true; // the clock is not full screen: bar left as designed
    w = breaks::reach();
    QVERIFY(w->geometry().topLeft() != QPoint(577, 325));
    QVERIFY(w->MenuBarVisible());
    QVERIFY(w->CheckBox1()->isChecked());
    for (QWidget* c : w->dependentControls())
        QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));
    QCOMPARE(variables::bmins, qint64(5));
}

void TestBreaks::breaksCaptions() {
    breaks* w = breaks::reach();
    const std::pair<const char*, const char*> captions[] = {
        {"StaticText1", "Break After Every"},
        {"StaticText2", "Blind Increases"},
        {"StaticText3", "Break Duration:"},
        {"StaticText4", "Message For Break #"},
        {"CheckBox1", "Enable Breaks During Tournament"},
        {"PushButton1", "OK"},
    };
    // Labels are read through QLabel, the check box and OK through QAbstractButton; QVERIFY2 names
    // a control that is not found.
    for (const auto& [name, caption] : captions) {
        QWidget* c = w->findChild<QWidget*>(name);
        QVERIFY2(c, name);
        if (auto* l = qobject_cast<QLabel*>(c))
            QCOMPARE(l->text(), QString(caption));
        else
            QCOMPARE(qobject_cast<QAbstractButton*>(c)->text(), QString(caption));
    }
    QStringList rows;
    for (int i = 0; i < w->popupMenu1()->count(); ++i)
        rows << w->popupMenu1()->itemText(i);
    QCOMPARE(rows,
             (QStringList{"3 Mins", "5 Mins", "10 Mins", "15 Mins", "20 Mins", "25 Mins", "30 Mins",
                          "35 Mins", "40 Mins", "45 Mins", "50 Mins", "60 Mins", "90 Mins"}));
}

void TestBreaks::breaksCheckBoxStoresAtOnce() {
    breaks* w = breaks::reach();
    // A real click on the indicator: the flag is stored at once, with no OK.
    press(w, "CheckBox1");
    QVERIFY(variables::enablebreaks);
    QVERIFY(w->EditField1()->isEnabled() && w->LittleArrows1()->isEnabled());
    w->CheckBox1()->click();
    QVERIFY(!variables::enablebreaks);
    QVERIFY(!w->EditField1()->isEnabled() && !w->popupMenu1()->isEnabled());
    w->CheckBox1()->click();
    w->close(); // nothing to undo: it was stored at the click
    QVERIFY(variables::enablebreaks);
}

// Up steps only below 10 and down only above 1, so 9 up gives 10 and 10 up stays 10. Counts
// outside that range move only toward it: 12 down gives 11 and 0 up gives 1, while 12 up and 0
// down stay.
void TestBreaks::breaksCount_data() {
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<bool>("up");
    QTest::addColumn<qint64>("after");
    QTest::newRow("10 up") << qint64(10) << true << qint64(10);
    QTest::newRow("9 up") << qint64(9) << true << qint64(10);
    QTest::newRow("1 down") << qint64(1) << false << qint64(1);
    QTest::newRow("2 down") << qint64(2) << false << qint64(1);
    QTest::newRow("1 up") << qint64(1) << true << qint64(2);
    QTest::newRow("10 down") << qint64(10) << false << qint64(9);
    QTest::newRow("4 up") << qint64(4) << true << qint64(5);
    QTest::newRow("4 down") << qint64(4) << false << qint64(3);
    QTest::newRow("0 up") << qint64(0) << true << qint64(1);
    QTest::newRow("0 down") << qint64(0) << false << qint64(0);
    QTest::newRow("12 up") << qint64(12) << true << qint64(12);
    QTest::newRow("12 down") << qint64(12) << false << qint64(11);
}

void TestBreaks::breaksCount() {
    QFETCH(qint64, stored);
    QFETCH(bool, up);
    QFETCH(qint64, after);
    variables::breaksafterevery = stored;
    breaks* w = breaks::reach();
    QCOMPARE(w->brakeinc()->text(), n(stored));
    platform::LittleArrows* a = w->LittleArrows1();
    (up ? a->upButton() : a->downButton())->setEnabled(true);
    // Breaks start off, which disables the arrows; the button and the arrow control are both
    // enabled so the click reaches the handler.
    a->setEnabled(true);
    QTest::mouseClick(up ? a->upButton() : a->downButton(), Qt::LeftButton);
    QCOMPARE(variables::breaksafterevery, after);
    QCOMPARE(w->brakeinc()->text(), n(after));
}

void TestBreaks::breaksLengthOutsideList() {
    // 7 is not in the list: the popup shows 15 Mins, yet the stored length stays 7 until a row is
    // chosen.
    variables::bmins = 7;
    breaks* w = breaks::reach();
    QCOMPARE(w->popupMenu1()->currentText(), QString("15 Mins"));
    QCOMPARE(variables::bmins, qint64(7));
    w->popupMenu1()->setCurrentIndex(12);
    QCOMPARE(variables::bmins, qint64(90));
    QCOMPARE(variables::mins, qint64(15)); // the level length is not the break's
    w->popupMenu1()->setCurrentIndex(0);
    QCOMPARE(variables::bmins, qint64(3));
}

// Each step of the break number stores the text shown for the break it leaves, then shows the
// stored text of the next one.
void TestBreaks::breaksMessages() {
    variables::enablebreaks = true;
    breaks* w = breaks::reach();
    w->EditField1()->setText("Dinner");
    w->LittleArrows2_Up();
    QCOMPARE(variables::breaktext[1], QString("Dinner"));
    QCOMPARE(w->StaticText5()->text(), QString("2"));
    QCOMPARE(w->EditField1()->text(), QString("This Is Break # 2"));
    w->EditField1()->setText("Colour up");
    w->LittleArrows2_Down();
    QCOMPARE(variables::breaktext[2], QString("Colour up"));
    QCOMPARE(w->StaticText5()->text(), QString("1"));
    QCOMPARE(w->EditField1()->text(), QString("Dinner"));
    w->EditField1()->setText("Soup");
    w->LittleArrows2_Down(); // at 1: nothing stored, nothing cleared
    QCOMPARE(variables::breaktext[1], QString("Dinner"));
    QCOMPARE(w->EditField1()->text(), QString("Soup"));

    // 24 clicks from break 1 reach 25; the first stores Soup as break 1's text.
    for (int i = 1; i < 25; ++i)
        w->LittleArrows2()->upButton()->click();
    QCOMPARE(w->StaticText5()->text(), QString("25"));
    w->EditField1()->setText("Last one");
    // At 25 the up step does nothing: the typed text is neither stored nor replaced.
    w->LittleArrows2_Up();
    QCOMPARE(w->EditField1()->text(), QString("Last one"));
    QCOMPARE(variables::breaktext[25], QString("This Is Break # 25"));
    press(w, "PushButton1");
    QCOMPARE(variables::breaktext[25], QString("Last one"));
    QVERIFY(!breaks::isOpen());
    closeWindows();

    // A line break would split the settings file; it is kept as a blank.
    w = breaks::reach();
    QCOMPARE(w->StaticText5()->text(), QString("1"));
    for (int i = 1; i < 7; ++i)
        w->LittleArrows2_Up();
    w->EditField1()->setText("two\nlines");
    w->PushButton1_Action();
    QCOMPARE(variables::breaktext[7], QString("two lines"));
    closeWindows();

    // The close box drops only the text typed for the break shown.
    w = breaks::reach();
    QCOMPARE(w->StaticText5()->text(), QString("1"));
    w->EditField1()->setText("dropped");
    w->close();
    QCOMPARE(variables::breaktext[1], QString("Soup")); // stored by the first step up
}

// No default button, so Return in the field and Escape on the window neither close it nor store
// the typed text.
void TestBreaks::breaksReturnEscapeAndTabOrder() {
    breaks* w = breaks::reach();
    w->CheckBox1()->click();
    QVERIFY(!w->PushButton1()->isDefault() && !w->PushButton1()->autoDefault());
    w->EditField1()->setText("typed");
    QTest::keyClick(w->EditField1(), Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(breaks::isOpen());
    QCOMPARE(variables::breaktext[1], QString("This Is Break # 1"));

    QCOMPARE(nextTabStop(w->popupMenu1()), w->CheckBox1());
    QCOMPARE(nextTabStop(w->CheckBox1()), w->PushButton1());
    QCOMPARE(nextTabStop(w->PushButton1()), w->EditField1());
}

KESTROVA_TEST_MAIN(TestBreaks)
#include "tst_breaks.moc"
