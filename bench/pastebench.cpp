// Prints how long a text field takes to refuse a 16 MiB and a 64 MiB paste by
// each way of pasting, with the resident memory before and after, and how
// long a focused field takes to repaint at the longest text it accepts. Runs
// on the offscreen platform unless QT_QPA_PLATFORM says otherwise; not a
// test.
#include "app/MenuBar1.h"
#include "fakeplatform.h"
#include "platform/formkit.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

// The resident set in MiB, from /proc.
double residentMiB() {
    // Takes statm's second field, the resident pages, times the page size: 25600 pages of 4096
    // bytes give 25600 × 4096 / 1048576 = 100 MiB. A missing file or short line gives -1.
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = f.readAll().split(' ');
    if (fields.size() < 2) return -1;
    return double(fields[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void key(QLineEdit* f, Qt::Key k, Qt::KeyboardModifiers m) {
    // Press and release go through sendEvent, so the field has handled the shortcut before this
    // returns and the surrounding timer sees the whole paste.
    QKeyEvent press(QEvent::KeyPress, k, m);
    QApplication::sendEvent(f, &press);
    QKeyEvent release(QEvent::KeyRelease, k, m);
    QApplication::sendEvent(f, &release);
}

// The field's own menu, brought up by a right-click, and its Paste chosen.
void menuPaste(QLineEdit* f) {
    const QPoint at(4, f->height() / 2);
    QContextMenuEvent right(QContextMenuEvent::Mouse, at, f->mapToGlobal(at));
    QApplication::sendEvent(f, &right);
    // The menu is looked for as the active pop-up once the event is handled; without one a line is
    // printed and nothing is pasted.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        std::printf("  (no menu came up)\n");
        return;
    }
    for (QAction* a : menu->actions())
        if (a->text().startsWith(QLatin1String("&Paste"))) {
            a->trigger();
            break;
        }
    // Closed so that no pop-up stays active into the next way.
    menu->close();
}

// One way of pasting: fromClipboard ways read the text from the clipboard, which main fills
// beforehand; the others get it through paste's second argument.
struct Way {
    const char* name;
    bool fromClipboard;
    std::function<void(QLineEdit*, const QString&)> paste;
};

} // namespace

int main(int argc, char** argv) {
    // Offscreen only when no platform was chosen, so the same program can run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    form::prepareApplication();
    platform::FakeGuard fake;
    QLineEdit f;
    // Puts the field under the form kit's length rule, the rule whose refusals the loop below
    // times.
    form::textLimit(&f);
    f.resize(278, 22);
    f.show();
    // Active and focused, since the shortcuts and the Edit menu act on the focused field.
    QApplication::setActiveWindow(&f);
    f.setFocus();
    // A short starting text: the printed character count shows whether a paste changed the field.
    f.setText(QStringLiteral("Final Table"));

    const QList<Way> ways{
        {"Ctrl+V", true,
         [](QLineEdit* e, const QString&) { key(e, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", true,
         [](QLineEdit* e, const QString&) { key(e, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"field menu Paste", true, [](QLineEdit* e, const QString&) { menuPaste(e); }},
        {"worksheet Edit", true, [](QLineEdit* e, const QString&) { form::paste(e); }},
        {"setup Edit menu", true,
         [](QLineEdit* e, const QString&) {
             // The command acts on the field with the keyboard focus.
             QApplication::setActiveWindow(e);
             e->setFocus();
             MenuBar1::shared()->item(QStringLiteral("EditPaste"))->trigger();
         }},
        {"drop", false,
         [](QLineEdit* e, const QString& text) {
             // The data lives on the stack through all three events, sent in a drag's order of
             // enter, move and drop, at one point near the right end.
             QMimeData data;
             data.setText(text);
             const QPoint at(e->width() - 3, e->height() / 2);
             QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
             QApplication::sendEvent(e, &enter);
             QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
             QApplication::sendEvent(e, &move);
             QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
             QApplication::sendEvent(e, &drop);
         }},
        {"input method", false,
         [](QLineEdit* e, const QString& text) {
             QInputMethodEvent commit;
             commit.setCommitString(text);
             QApplication::sendEvent(e, &commit);
         }},
    };

    for (const qsizetype mib : {qsizetype(16), qsizetype(64)}) {
        for (const Way& w : ways) {
            QCoreApplication::processEvents();
            const double before = residentMiB();
            QElapsedTimer t;
            {
                // In an inner scope so the string is gone before the after figure is read: 16 MiB
                // is 16777216 characters, 32 MiB in QString's 16-bit units.
                const QString big(mib * 1024 * 1024, QLatin1Char('x'));
                // Filled before the timer starts, so putting the text on the clipboard is not
                // timed.
                if (w.fromClipboard) QGuiApplication::clipboard()->setText(big);
                t.start();
                w.paste(&f, big);
                QCoreApplication::processEvents();
            }
            const qint64 ms = t.elapsed();
            // Cleared so the clipboard's copy does not count in the after figure or the next way's
            // before.
            QGuiApplication::clipboard()->clear();
            QCoreApplication::processEvents();
            std::printf("%3lld MiB, %-17s refused in %5lld ms, field holds %lld characters, "
                        "%lld box(es); resident %.0f MiB before, %.0f MiB after\n",
                        static_cast<long long>(mib), w.name, static_cast<long long>(ms),
                        static_cast<long long>(f.text().size()),
                        static_cast<long long>(fake->messages.size()), before, residentMiB());
            // Each printed line then counts only the boxes its own way brought up.
            fake->messages.clear();
        }
    }

    // The field's own check, which every other way of editing meets.
    const QString big(1024 * 1024, QLatin1Char('y'));
    QElapsedTimer t;
    t.start();
    f.insert(big);
    std::printf("1 MiB edit refused by the field's rule in %lld ms\n",
                static_cast<long long>(t.elapsed()));

    // Exactly form::kTextLimit characters pasted over the selected text, so the field ends at the
    // longest text it accepts.
    QGuiApplication::clipboard()->setText(QString(form::kTextLimit, QLatin1Char('x')));
    f.selectAll();
    f.paste();
    // Restarted after the paste so only the repaints are timed; the total is divided by the 200
    // repaints.
    t.restart();
    constexpr int repaints = 200;
    for (int i = 0; i < repaints; ++i)
        f.repaint();
    std::printf("focused field at %d characters: %.3f ms a repaint\n", int(f.text().size()),
                double(t.nsecsElapsed()) / 1e6 / repaints);
    return 0;
}
