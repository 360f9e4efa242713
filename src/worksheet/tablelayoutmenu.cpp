#include "worksheet/tablelayoutmenu.h"
#include "platform/formkit.h"
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace {

// The Edit entries have no handler of the worksheet: like the desktop's own
// text editing they act on the text field that has the keyboard focus, and
// on nothing when no text field has it.
void editFocused(const QString& name) {
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!field) return;
    if (name == QLatin1String("EditUndo"))
        field->undo();
    else if (name == QLatin1String("EditCut"))
        field->cut();
    else if (name == QLatin1String("EditCopy"))
        field->copy();
    else if (name == QLatin1String("EditPaste"))
        form::paste(field);
    else if (name == QLatin1String("EditSelectAll"))
        field->selectAll();
}

} // namespace

tablelayoutmenu* tablelayoutmenu::shared() {
    static tablelayoutmenu* bar = nullptr;
    if (!bar) {
        bar = new tablelayoutmenu();
        bar->Constructor();
    }
    return bar;
}

tablelayoutmenu::tablelayoutmenu() : owner_(new QObject()) {}

void tablelayoutmenu::Constructor() {
    Untitled0();
    Untitled1();
}

void tablelayoutmenu::Untitled0() {
    const QString menu = QStringLiteral("FileMenu");
    add(QString(), menu, QStringLiteral("Open/Save"));
    add(menu, QStringLiteral("FileOpenTableLayout"), QStringLiteral("Open Table Layout..."));
    add(menu, QStringLiteral("FileSaveTableLayout"), QStringLiteral("Save Table Layout..."));
}

void tablelayoutmenu::Untitled1() {
    const QString menu = QStringLiteral("EditMenu");
    add(QString(), menu, QStringLiteral("&Edit"));
    add(menu, QStringLiteral("EditUndo"), QStringLiteral("&Undo"), QStringLiteral("Cmd+Z"));
    add(menu, QStringLiteral("UntitledMenu1"), QStringLiteral("-"));
    add(menu, QStringLiteral("EditCut"), QStringLiteral("Cu&t"), QStringLiteral("Cmd+X"));
    add(menu, QStringLiteral("EditCopy"), QStringLiteral("&Copy"), QStringLiteral("Cmd+C"));
    add(menu, QStringLiteral("EditPaste"), QStringLiteral("&Paste"), QStringLiteral("Cmd+V"));
    add(menu, QStringLiteral("UntitledMenu0"), QStringLiteral("-"));
    add(menu, QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"),
        QStringLiteral("Cmd+A"));
}

void tablelayoutmenu::add(const QString& menu, const QString& name, const QString& caption,
                          const QString& shortcut) {
    QAction* a = form::menuEntry(owner_, name, caption, shortcut);
    if (name.startsWith(QLatin1String("Edit")) && !menu.isEmpty())
        QObject::connect(a, &QAction::triggered, a, [name] { editFocused(name); });
    items_.append(Item{menu, name, caption, shortcut, a});
}

QAction* tablelayoutmenu::item(const QString& name) const {
    for (const Item& i : items_)
        if (i.name == name) return i.action;
    return nullptr;
}

QMenuBar* tablelayoutmenu::buildBar(QWidget* parent) {
    form::MenuBarBuilder b(parent, QStringLiteral("tablelayoutmenu"));
    for (const Item& i : items_)
        b.add(i.menu, i.name, i.caption, i.action);
    return b.bar();
}
