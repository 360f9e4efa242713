// The preferences window's captions and its OK pressed as a user presses it.
#include "fakeplatform.h"
#include "settings/prefs.h"
#include "settingsfixture.h"
#include "setup/Window1.h"
#include "state/variables.h"
#include "testenv.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Each test opens the main window before the preferences, because OK writes its status line into
// Window1.
class TestPrefs : public QObject {
    Q_OBJECT

  private slots:
    // Each test starts from the program's start values, so one test's preference changes cannot
    // reach the next. Cleanup deletes both windows.
    void init() { variables::resetToStartValues(); }
    void cleanup() {
        delete prefs::current();
        delete Window1::current();
    }
    void captions_data();
    void captions();
    void okStoresWhatIsShown_data();
    void okStoresWhatIsShown();
};

// The rectangle gives each control's position inside the window and its exact height. Its width is
// only a minimum, since the check lets a caption grow.
void TestPrefs::captions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::newRow("CheckBox1") << "CheckBox1" << QRect(36, 32, 281, 20)
                               << "Save All Settings When Tournament Starts";
    QTest::newRow("StaticText1") << "StaticText1" << QRect(36, 63, 108, 20) << "Currency Symbol:";
    QTest::newRow("CheckBox2") << "CheckBox2" << QRect(36, 93, 315, 20)
                               << "Warn Me When Prizepool Does Not Equal Payouts";
    QTest::newRow("PushButton1") << "PushButton1" << QRect(288, 144, 69, 22) << "OK";
}

void TestPrefs::captions() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    Window1::reach();
    fixtures::defaultLines();
    prefs* p = prefs::reach();
    QCOMPARE(p->windowTitle(), QStringLiteral("Kestrova Prefs"));
    QWidget* c = p->findChild<QWidget*>(name);
    QVERIFY(c);
    // Maps the control's origin into the window's coordinates, so the position holds even if the
    // control sits inside a nested widget.
    QCOMPARE(c->mapTo(p, QPoint(0, 0)), geometry.topLeft());
    QCOMPARE(c->height(), geometry.height());
    QVERIFY(c->width() >= geometry.width()); // a caption may only grow
    // Each named control is checked as whichever of a label or a button it turns out to be.
    if (auto* l = qobject_cast<QLabel*>(c)) QCOMPARE(l->text(), text);
    if (auto* b = qobject_cast<QAbstractButton*>(c)) QCOMPARE(b->text(), text);
}

void TestPrefs::okStoresWhatIsShown_data() {
    // The two boxes start from different values, so a box wired to the
    // other's value shows.
    QTest::addColumn<qint64>("save");
    QTest::addColumn<qint64>("noerror");
    QTest::addColumn<QString>("status");
    QTest::newRow("auto-save on, no warning")
        << qint64(1) << qint64(1) << "Auto-Save All Settings Upon Start: On";
    QTest::newRow("auto-save off, warning")
        << qint64(0) << qint64(0) << "Auto-Save Settings Upon Start: Off";
}

void TestPrefs::okStoresWhatIsShown() {
    QFETCH(qint64, save);
    QFETCH(qint64, noerror);
    QFETCH(QString, status);
    Window1* w = Window1::reach();
    fixtures::defaultLines();
    variables::saveallsettings = save;
    variables::noerror = noerror;
    variables::gcurrency = QStringLiteral("$");
    prefs* p = prefs::reach();
    // The two boxes read their settings in opposite senses. CheckBox1 is checked when
    // saveallsettings is 1, and CheckBox2 ("Warn Me") is checked when noerror is 0, so both rows
    // also prove that OK writes each value back unchanged.
    QCOMPARE(p->CheckBox1()->isChecked(), save == 1);
    QCOMPARE(p->CheckBox2()->isChecked(), noerror == 0);
    p->EditField1()->setText(QStringLiteral("EUR"));
    // A real mouse click on OK, which must close the window, store the typed currency and rewrite
    // the main window's status line.
    QTest::mouseClick(p->PushButton1(), Qt::LeftButton);
    QVERIFY(!prefs::isOpen());
    QCOMPARE(variables::saveallsettings, save);
    QCOMPARE(variables::noerror, noerror);
    QCOMPARE(variables::gcurrency, QStringLiteral("EUR"));
    QCOMPARE(w->StaticText10()->text(), status);
}

KESTROVA_TEST_MAIN(TestPrefs)
#include "tst_prefs.moc"
