// The Edit menu of the shared bar, chosen from the menu of the window in
// front, acts on the field that has the focus there: Copy copies, Paste
// pastes, each its own work and nothing else.
#include "app/MenuBar1.h"
#include "fakeplatform.h"
#include "schedule/custominput.h"
#include "setup/Window1.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <memory>

namespace {

// Opens a menu of the window's own bar by a click on its title and clicks
// the item of that caption, as the director does.
bool choose(QWidget* window, const QString& menuTitle, const QString& itemCaption) {
    auto* bar = window->findChild<QMenuBar*>();
    if (!bar) return false;
    QAction* title = nullptr;
    for (QAction* a : bar->actions())
        if (a->text() == menuTitle) title = a;
    if (!title || !title->menu()) return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    QMenu* menu = title->menu();
    if (!QTest::qWaitForWindowExposed(menu)) return false;
    for (QAction* a : menu->actions()) {
        if (a->text() != itemCaption) continue;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        return !menu->isVisible();
    }
    return false;
}

} // namespace

class TestEditMenu : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void itemsActOnTheFocusedField_data();
    void itemsActOnTheFocusedField();
    void itemsWithoutATextFieldDoNothing_data();
    void itemsWithoutATextFieldDoNothing();

  private:
    std::unique_ptr<platform::FakeGuard> fake_;
};

void TestEditMenu::init() {
    fake_ = std::make_unique<platform::FakeGuard>();
    variables::resetToStartValues();
    defaults::setBuiltin(nullptr);
}

void TestEditMenu::cleanup() {
    if (custominput* w = custominput::current()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete Window1::current();
    fake_.reset();
}

void TestEditMenu::itemsActOnTheFocusedField_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");      // what the field shows after
    QTest::addColumn<QString>("clipboard"); // what the clipboard holds after
    // The field holds "12345" with "234" selected; the clipboard holds "77".
    QTest::newRow("Copy") << "Copy"
                          << "12345"
                          << "234";
    QTest::newRow("Paste") << "Paste"
                           << "1775"
                           << "77";
}

void TestEditMenu::itemsActOnTheFocusedField() {
    // The schedule editor shows the shared bar over its level fields.
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    custominput* w = custominput::reach();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QLineEdit* f = w->big(7);
    f->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), f);
    f->setText(QStringLiteral("12345"));
    f->setSelection(1, 3);
    QGuiApplication::clipboard()->setText(QStringLiteral("77"));
    (*fake_)->messages.clear();

    QVERIFY(choose(w, QStringLiteral("Edit"), item));
    QCOMPARE(f->text(), text);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    // No other field took the work.
    QCOMPARE(w->small(7)->text(), QString::number(variables::smallblind[7]));
    QCOMPARE(w->ante(7)->text(), QString::number(variables::currentante[7]));
    QVERIFY((*fake_)->messages.isEmpty());
}

void TestEditMenu::itemsWithoutATextFieldDoNothing_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("Copy") << "Copy";
    QTest::newRow("Paste") << "Paste";
}

void TestEditMenu::itemsWithoutATextFieldDoNothing() {
    // The setup window's only focusable control is its level-length pop-up:
    // the items leave it, the clipboard and the log alone.
    QFETCH(QString, item);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No such method")));
    Window1* w = Window1::reach();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->popupMenu1()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w->popupMenu1());
    QGuiApplication::clipboard()->setText(QStringLiteral("77"));
    QVERIFY(choose(w, QStringLiteral("Edit"), item));
    QCOMPARE(w->popupMenu1()->currentText(), QStringLiteral("15 Mins"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("77"));
}

KESTROVA_TEST_MAIN(TestEditMenu)
#include "tst_editmenu.moc"
