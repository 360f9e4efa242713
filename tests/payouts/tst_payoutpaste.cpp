// A payout amount or percentage that is not a number is reported once for
// each paste or key, however many runs of the field's handler the cleaning
// of its commas takes.
#include "payoutsfixture.h"
#include <QClipboard>
#include <QMenu>

using namespace payoutsfixture;

namespace {

// The three ways text reaches a field: Ctrl+V, Paste from the field's context menu, or one key per
// character.
enum class Way { CtrlV, FieldMenu, Typed };

// Gives f the keyboard focus with all its text selected.
void focusAll(QLineEdit* f) {
    // The window must be active for the field to take keyboard focus and receive the key events.
    QApplication::setActiveWindow(f->window());
    f->setFocus(Qt::MouseFocusReason);
    f->selectAll();
}

// Typed text goes in key by key; both paste ways go through the system clipboard first.
void putIn(QLineEdit* f, Way way, const QString& text) {
    if (way == Way::Typed) {
        QTest::keyClicks(f, text);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    if (way == Way::CtrlV) {
        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    // The field's own menu, brought up by a right-click.
    const QPoint at(4, f->height() / 2);
    // Sending the context-menu event opens the field's menu at once, where `activePopupWidget` can
    // find it.
    QContextMenuEvent right(QContextMenuEvent::Mouse, at, f->mapToGlobal(at));
    QApplication::sendEvent(f, &right);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    for (QAction* a : menu->actions())
        if (a->text().startsWith(QLatin1String("&Paste"))) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return;
        }
    QFAIL("the menu has no Paste");
}

} // namespace

// The declaration lets `Way` be a data column and be fetched with `QFETCH`.
Q_DECLARE_METATYPE(Way)

class TestPayoutPaste : public QObject {
    Q_OBJECT
  private slots:
    void init() { fixtureState(); }
    void cleanup() { closeWindows(); }
    void oneBoxPerPasteOrKey_data();
    void oneBoxPerPasteOrKey();
};

void TestPayoutPaste::oneBoxPerPasteOrKey_data() {
    QTest::addColumn<bool>("percent"); // the % field, else the amount
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("text");
    // `shown` is what the field keeps once its commas are removed; `partner` is the other field's
    // computed value.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("partner");
    // `boxes` is how many entry messages must appear in all.
    QTest::addColumn<int>("boxes");
    // The pool is $100, so 12 is 12.00 either way.
    for (const bool percent : {false, true}) {
        const char* f = percent ? "%" : "amount";
        QTest::addRow("%s: Ctrl+V of 1,2x", f) << percent << Way::CtrlV << "1,2x"
                                               << "12x"
                                               << "12.00" << 1;
        QTest::addRow("%s: field menu Paste of 1,2x", f) << percent << Way::FieldMenu << "1,2x"
                                                         << "12x"
                                                         << "12.00" << 1;
        // Without a letter, the comma alone is removed silently, so no box appears.
        QTest::addRow("%s: Ctrl+V of 1,2", f) << percent << Way::CtrlV << "1,2"
                                              << "12"
                                              << "12.00" << 0;
        QTest::addRow("%s: typed 1,2x", f) << percent << Way::Typed << "1,2x"
                                           << "12x"
                                           << "12.00" << 1;
        // The letter is one key, the comma after it another.
        QTest::addRow("%s: typed 12x,", f) << percent << Way::Typed << "12x,"
                                           << "12x"
                                           << "12.00" << 2;
    }
}

void TestPayoutPaste::oneBoxPerPasteOrKey() {
    QFETCH(bool, percent);
    QFETCH(Way, way);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, partner);
    QFETCH(int, boxes);
    platform::FakeGuard fake;
    configwindow* w = configwindow::reach();
    QCOMPARE(w->prizepool()->text(), QStringLiteral("$100"));
    QLineEdit* in = percent ? w->perce(1) : w->money(1);
    QLineEdit* out = percent ? w->money(1) : w->perce(1);
    focusAll(in);
    // Activation and focus can arrive later, so the check waits for the focus to land.
    QTRY_COMPARE(QApplication::focusWidget(), in);
    fake->messages.clear();
    putIn(in, way, text);
    // Any events the paste or keys queued are handled before the field texts are read.
    QCoreApplication::processEvents();
    QCOMPARE(in->text(), shown);
    QCOMPARE(out->text(), partner);
    QCOMPARE(
        fake->messageTexts(),
        QStringList(boxes, QStringLiteral("Fields May Not Contain Spaces, Letters or Commas.")));
    // Each recorded box must carry the note icon.
    for (const platform::Message& m : fake->messages)
        QCOMPARE(m.icon, platform::Icon::Note);
}

KESTROVA_TEST_MAIN(TestPayoutPaste)
#include "tst_payoutpaste.moc"
