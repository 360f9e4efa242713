// Every way a director can put text into a field meets the length rule the
// same way: a text that would take the field past 10,000 characters is
// turned away before the field takes any of it in, with one box, and a text
// that fits goes in whole. Each way is worked as the director works it: keys,
// the field's own right-click menu, a drop, an input method, the Edit menus.
#include "app/windows.h"
#include "appearance/textncolors.h"
#include "fakeplatform.h"
#include "payouts/configwindow.h"
#include "platform/ctl.h"
#include "schedule/custominput.h"
#include "setup/Window1.h"
#include "state/variables.h"
#include "testenv.h"
#include "worksheet/tablelayout.h"
#include "worksheet/tablelayoutmenu.h"
#include <QAction>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalSpy>

namespace {

const QString kTooLong = QStringLiteral(
    "The text is too long for this field and was not entered. A field takes at most 10,000 "
    "characters.");

enum class Field { ScheduleBlind, TopMessage, Amount, Percent, WorksheetCell };
enum class Route {
    CtrlV,
    ShiftInsert,
    FieldMenu,
    Drop,
    InputMethod,
    SetupEditMenu,
    WorksheetEditMenu,
};

void closeEverything() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != Window1::current()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The boxes a refused paste brings come once the paste is over.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens the field's window and gives the field the keyboard focus, holding
// `start` with the cursor at its end.
QLineEdit* openField(Field which, const QString& start) {
    QLineEdit* f = nullptr;
    switch (which) {
    case Field::ScheduleBlind:
        windows::openSchedule();
        f = custominput::current()->small(1);
        break;
    case Field::TopMessage:
        windows::openAppearance();
        f = textncolors::current()->EditField1();
        break;
    case Field::Amount:
    case Field::Percent:
        variables::nplayers = 10;
        variables::nbuyin = 10;
        variables::nnumberpayouts = 3; // places 1 to 3 open for entries
        windows::openPlayers();
        f = which == Field::Amount ? configwindow::current()->money(1)
                                   : configwindow::current()->perce(1);
        break;
    case Field::WorksheetCell:
        windows::openWorksheet();
        f = tablelayout::cell(5);
        break;
    }
    if (!f) return nullptr;
    // Once the window is active, or its activation would move the focus.
    QApplication::setActiveWindow(f->window());
    if (!QTest::qWaitForWindowActive(f->window())) return nullptr;
    f->setFocus(Qt::MouseFocusReason);
    ctl::setText(f, start);
    f->end(false);
    return f;
}

QAction* pasteIn(QMenu* menu, const QString& caption) {
    for (QAction* a : menu->actions())
        if (a->text().section(QLatin1Char('\t'), 0, 0) == caption) return a;
    return nullptr;
}

// The Paste entry of the Edit menu of the setup window's menu bar, as the
// schedule editor shows it too.
QAction* setupEditPaste(QLineEdit* f) {
    auto* bar = f->window()->findChild<QMenuBar*>(QStringLiteral("MenuBar1"));
    if (!bar) bar = Window1::current()->findChild<QMenuBar*>(QStringLiteral("MenuBar1"));
    if (!bar) return nullptr;
    for (QAction* title : bar->actions())
        if (title->menu() && title->text() == QLatin1String("Edit"))
            return pasteIn(title->menu(), QStringLiteral("Paste"));
    return nullptr;
}

// Puts text into the focused field f the route's way.
void paste(QLineEdit* f, Route route, const QString& text) {
    switch (route) {
    case Route::CtrlV:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        break;
    case Route::ShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(f, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Route::FieldMenu: {
        QGuiApplication::clipboard()->setText(text);
        const QPoint at(4, f->height() / 2);
        QContextMenuEvent right(QContextMenuEvent::Mouse, at, f->mapToGlobal(at));
        QApplication::sendEvent(f, &right);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY2(menu, "no menu came up");
        QAction* item = pasteIn(menu, QStringLiteral("&Paste"));
        QVERIFY2(item, "the menu has no Paste");
        QVERIFY(item->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QVERIFY(!menu->isVisible());
        break;
    }
    case Route::Drop: {
        QMimeData data;
        data.setText(text);
        const QPoint at(f->width() - 3, f->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(f, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(f, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(f, &drop);
        break;
    }
    case Route::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(f, &commit);
        break;
    }
    case Route::SetupEditMenu: {
        QGuiApplication::clipboard()->setText(text);
        QAction* item = setupEditPaste(f);
        QVERIFY2(item, "the setup window's Edit menu has no Paste");
        item->trigger();
        break;
    }
    case Route::WorksheetEditMenu:
        QGuiApplication::clipboard()->setText(text);
        tablelayoutmenu::shared()->item(QStringLiteral("EditPaste"))->trigger();
        break;
    }
}

const QList<QPair<const char*, Route>> kRoutes{
    {"Ctrl+V", Route::CtrlV},
    {"Shift+Insert", Route::ShiftInsert},
    {"field menu", Route::FieldMenu},
    {"drop", Route::Drop},
    {"input method", Route::InputMethod},
    {"setup Edit menu", Route::SetupEditMenu},
    {"worksheet Edit menu", Route::WorksheetEditMenu},
};

} // namespace

Q_DECLARE_METATYPE(Field)
Q_DECLARE_METATYPE(Route)

class TestPasteRoutes : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        variables::resetToStartValues();
        Window1::reach();
    }
    void init() { variables::resetToStartValues(); }
    void cleanup() { closeEverything(); }
    void everyRouteOnBothSidesOfTheLimit_data();
    void everyRouteOnBothSidesOfTheLimit();
    void sixteenMebibytesByEveryRoute_data();
    void sixteenMebibytesByEveryRoute();
    void refusedThenFittingPasteInARow_data();
    void refusedThenFittingPasteInARow();
    void pastesWhileTheBoxIsUp_data();
    void pastesWhileTheBoxIsUp();
};

void TestPasteRoutes::everyRouteOnBothSidesOfTheLimit_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("selected"); // all of start selected before the paste
    struct Kind {
        const char* name;
        Field field;
        QString start;
        QChar head;     // the first pasted character
        QChar filler;   // the others
        QString fitted; // what the field shows after the fitting paste
    };
    // Every field starts with two characters but the blind, which holds one:
    // a paste of 9,998 (blind 9,999) characters makes 10,000 and fits, one
    // more makes 10,001 and is refused. A blind's commas go again at once.
    const QList<Kind> kinds{
        {"schedule blind", Field::ScheduleBlind, "1", '5', ',', "15"},
        {"top message", Field::TopMessage, "ab", 'c', 'c', "ab" + QString(9998, 'c')},
        {"payout amount", Field::Amount, "0.", '0', '0', "0." + QString(9998, '0')},
        {"payout %", Field::Percent, "0.", '0', '0', "0." + QString(9998, '0')},
        {"worksheet cell", Field::WorksheetCell, "ab", 'c', 'c', "ab" + QString(9998, 'c')},
    };
    for (const Kind& k : kinds) {
        const int fits = k.field == Field::ScheduleBlind ? 9999 : 9998;
        for (const auto& [routeName, route] : kRoutes) {
            QTest::addRow("%s, %s, 10,000", k.name, routeName)
                << k.field << route << k.start << k.head + QString(fits - 1, k.filler) << k.fitted
                << false << false;
            QTest::addRow("%s, %s, 10,001", k.name, routeName)
                << k.field << route << k.start << k.head + QString(fits, k.filler) << k.start
                << true << false;
        }
    }
    // A full field of 10,000 characters, all of it selected: what is pasted
    // takes the selection's place, so the field holds only what came in. A
    // drop never lands on the selection: the field lets go of it as the text
    // is dragged over, and the drop goes in beside all 10,000 characters.
    struct Full {
        const char* name;
        Field field;
        QString held;
        QString pasted;
    };
    const QList<Full> fulls{
        {"schedule blind", Field::ScheduleBlind, QString(10000, '5'), "200"},
        {"top message", Field::TopMessage, QString(10000, 'c'), "Final Table"},
        {"payout amount", Field::Amount, "0." + QString(9998, '0'), "12.50"},
        {"payout %", Field::Percent, "0." + QString(9998, '0'), "50"},
        {"worksheet cell", Field::WorksheetCell, QString(10000, 'c'), "John Doe"},
    };
    for (const Full& k : fulls)
        for (const auto& [routeName, route] : kRoutes) {
            const bool drop = route == Route::Drop;
            QTest::addRow("%s, %s, all of 10,000 selected, short", k.name, routeName)
                << k.field << route << k.held << k.pasted << (drop ? k.held : k.pasted) << drop
                << true;
        }
    // Both sides of the limit over the whole selection.
    const QString full(10000, 'c');
    for (const auto& [routeName, route] : kRoutes) {
        const bool drop = route == Route::Drop;
        QTest::addRow("top message, %s, all of 10,000 selected, 10,000", routeName)
            << Field::TopMessage << route << full << QString(10000, 'd')
            << (drop ? full : QString(10000, 'd')) << drop << true;
        QTest::addRow("top message, %s, all of 10,000 selected, 10,001", routeName)
            << Field::TopMessage << route << full << QString(10001, 'd') << full << true << true;
    }
}

// The field never takes a refused text in (it would have to give it back
// again: seconds for a big one), so it never rejects an edit of its own.
void TestPasteRoutes::everyRouteOnBothSidesOfTheLimit() {
    QFETCH(Field, field);
    QFETCH(Route, route);
    QFETCH(QString, start);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(bool, refused);
    QFETCH(bool, selected);
    platform::FakeGuard fake;
    QLineEdit* f = openField(field, start);
    QVERIFY(f);
    QTRY_COMPARE(QApplication::focusWidget(), f);
    QCOMPARE(f->text(), start);
    if (selected) {
        f->selectAll();
        QCOMPARE(f->selectedText(), start);
    }
    fake->messages.clear();
    QSignalSpy rejected(f, &QLineEdit::inputRejected);
    paste(f, route, pasted);
    QCOMPARE(f->text().size(), after.size());
    QCOMPARE(f->text(), after);
    QCOMPARE(rejected.count(), 0);
    settle();
    QCOMPARE(fake->messageTexts(), refused ? QStringList{kTooLong} : QStringList{});
    if (refused) QCOMPARE(fake->messages[0].icon, platform::Icon::Caution);
}

void TestPasteRoutes::sixteenMebibytesByEveryRoute_data() {
    QTest::addColumn<Route>("route");
    for (const auto& [routeName, route] : kRoutes)
        QTest::newRow(routeName) << route;
}

// The paste that held the program for seconds, by each way.
void TestPasteRoutes::sixteenMebibytesByEveryRoute() {
    QFETCH(Route, route);
    platform::FakeGuard fake;
    QLineEdit* f = openField(Field::TopMessage, QStringLiteral("Final Table"));
    QVERIFY(f);
    QTRY_COMPARE(QApplication::focusWidget(), f);
    fake->messages.clear();
    QSignalSpy rejected(f, &QLineEdit::inputRejected);
    paste(f, route, QString(16 * 1024 * 1024, QLatin1Char('M')));
    QGuiApplication::clipboard()->clear();
    QCOMPARE(f->text(), QStringLiteral("Final Table"));
    QCOMPARE(rejected.count(), 0);
    settle();
    QCOMPARE(fake->messageTexts(), QStringList{kTooLong});
}

void TestPasteRoutes::refusedThenFittingPasteInARow_data() {
    sixteenMebibytesByEveryRoute_data();
}

// A paste turned away leaves nothing behind: the next one, straight after
// and before the box came, goes in whole; the box comes once.
void TestPasteRoutes::refusedThenFittingPasteInARow() {
    QFETCH(Route, route);
    platform::FakeGuard fake;
    QLineEdit* f = openField(Field::WorksheetCell, QStringLiteral("ab"));
    QVERIFY(f);
    QTRY_COMPARE(QApplication::focusWidget(), f);
    fake->messages.clear();
    paste(f, route, QString(9999, QLatin1Char('x')));
    QCOMPARE(f->text(), QStringLiteral("ab"));
    paste(f, route, QString(9998, QLatin1Char('y')));
    QCOMPARE(f->text(), QStringLiteral("ab") + QString(9998, QLatin1Char('y')));
    settle();
    QCOMPARE(fake->messageTexts(), QStringList{kTooLong});
    // A later refusal gets a box of its own.
    f->setSelection(0, 2);
    paste(f, route, QStringLiteral("zzz"));
    QCOMPARE(f->text(), QStringLiteral("ab") + QString(9998, QLatin1Char('y')));
    settle();
    QCOMPARE(fake->messageTexts(), (QStringList{kTooLong, kTooLong}));
}

void TestPasteRoutes::pastesWhileTheBoxIsUp_data() {
    sixteenMebibytesByEveryRoute_data();
}

// While the box is up a refused paste brings no second box over it, and a
// paste that fits goes in.
void TestPasteRoutes::pastesWhileTheBoxIsUp() {
    QFETCH(Route, route);
    platform::FakeGuard fake;
    QLineEdit* f = openField(Field::TopMessage, QStringLiteral("ab"));
    QVERIFY(f);
    QTRY_COMPARE(QApplication::focusWidget(), f);
    fake->messages.clear();
    QStringList seenWhileUp;
    fake->onMessage = [&](const platform::Message&) {
        if (!seenWhileUp.isEmpty()) return;
        paste(f, route, QString(9999, QLatin1Char('x')));
        seenWhileUp << f->text();
        paste(f, route, QStringLiteral("cd"));
        seenWhileUp << f->text();
    };
    paste(f, route, QString(10000, QLatin1Char('x')));
    settle();
    settle();
    QCOMPARE(seenWhileUp, (QStringList{"ab", "abcd"}));
    QCOMPARE(fake->messageTexts(), QStringList{kTooLong});
    QCOMPARE(f->text(), QStringLiteral("abcd"));
}

KESTROVA_TEST_MAIN(TestPasteRoutes)
#include "tst_pasteroutes.moc"
