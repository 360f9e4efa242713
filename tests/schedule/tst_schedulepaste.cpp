// Text reaching a level field by the other ways than typing: the editor's
// Edit menu, Ctrl+V and a drop. Each goes by the fields' one rule: digits
// and commas, the commas taken out, ten digits at most, and the big blind
// following the small one.
#include "schedulefixture.h"
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <memory>

using namespace schedulefixture;

namespace {

// Walks the menu bar for the top-level item captioned "Edit" that has a submenu, then returns the
// first entry in it whose caption matches exactly. It returns null when either is missing, and
// each caller turns that into a failing QVERIFY instead of dereferencing it.
QAction* editItem(custominput* w, const QString& caption) {
    for (QAction* m : w->menuBar()->actions()) {
        if (m->text() != QLatin1String("Edit") || !m->menu()) continue;
        for (QAction* a : m->menu()->actions())
            if (a->text() == caption) return a;
    }
    return nullptr;
}

} // namespace

class TestSchedulePaste : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void pastedOrDropped_data();
    void pastedOrDropped();
    void copyFromTheEditMenu();

  private:
    // Created fresh in init and dropped in cleanup, after the windows are closed. pastedOrDropped
    // reads its message list to show that neither refused nor accepted text raised a message.
    std::unique_ptr<platform::FakeGuard> fake_;
};

void TestSchedulePaste::init() {
    fake_ = std::make_unique<platform::FakeGuard>();
    builtinState();
}

void TestSchedulePaste::cleanup() {
    closeWindows();
    fake_.reset();
}

// Each of the three ways gets the same four texts. For example, "1,500" loses its comma and gives
// small 1500 and big 3000, twice the small one. Eleven digits or a letter are refused whole, so
// the emptied field stays empty and the big blind stays at the "0" it showed after the delete.
void TestSchedulePaste::pastedOrDropped_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("small"); // level 4's small blind afterwards, emptied first
    QTest::addColumn<QString>("big");
    for (const char* way : {"menu", "keys", "drop"}) {
        const QString w = QLatin1String(way);
        QTest::addRow("%s: 1,500", way) << w << "1,500"
                                        << "1500"
                                        << "3000";
        QTest::addRow("%s: ten digits", way) << w << "2147483647"
                                             << "2147483647"
                                             << "4294967294";
        QTest::addRow("%s: eleven digits", way) << w << "21474836470"
                                                << ""
                                                << "0";
        QTest::addRow("%s: a letter", way) << w << "12x"
                                           << ""
                                           << "0";
    }
}

void TestSchedulePaste::pastedOrDropped() {
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(QString, small);
    QFETCH(QString, big);
    custominput* w = custominput::reach();
    QApplication::setActiveWindow(w);
    QLineEdit* f = w->small(4);
    f->setFocus();
    // The paste, the key click and the checks below all concern this field, so the test waits
    // until it really holds focus rather than assuming setFocus took effect at once.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f));
    // Emptying the field first makes each expected text the field's whole content, not an
    // insertion into "100" or similar. The big blind reading "0" afterwards is the baseline the
    // refusing rows expect to keep.
    f->selectAll();
    QTest::keyClick(f, Qt::Key_Delete);
    QCOMPARE(f->text(), QString());
    QCOMPARE(w->big(4)->text(), QStringLiteral("0"));

    if (way == QLatin1String("drop")) {
        QMimeData data;
        data.setText(text);
        // Two pixels in from the left and halfway down puts the drop point inside the field.
        // Enter, move and drop are then sent in that order, as a real drag delivers them.
        const QPointF at(2, f->height() / 2);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(f, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(f, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(f, &drop);
    } else {
        // The menu and the keys both paste from the system clipboard, so they share this setup,
        // and only the trigger differs.
        QGuiApplication::clipboard()->setText(text);
        if (way == QLatin1String("menu")) {
            QAction* paste = editItem(w, QStringLiteral("Paste"));
            QVERIFY(paste);
            paste->trigger();
        } else {
            QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        }
    }
    QCOMPARE(f->text(), small);
    QCOMPARE(w->big(4)->text(), big);
    // Level 5 must still read 75 afterwards, which shows that the text changed only level 4 and
    // its own big blind.
    QCOMPARE(w->small(5)->text(), QStringLiteral("75"));
    QVERIFY((*fake_)->messages.isEmpty());
}

// The clipboard is first set to "before", so a Copy item that did nothing would leave that text
// instead of "200". The field keeps its text, showing that Copy is not Cut.
void TestSchedulePaste::copyFromTheEditMenu() {
    custominput* w = custominput::reach();
    QApplication::setActiveWindow(w);
    QLineEdit* f = w->big(6);
    f->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f));
    f->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QAction* copy = editItem(w, QStringLiteral("Copy"));
    QVERIFY(copy);
    copy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("200"));
    QCOMPARE(f->text(), QStringLiteral("200"));
}

KESTROVA_TEST_MAIN(TestSchedulePaste)
#include "tst_schedulepaste.moc"
