/*
 * Holds the worksheet's menu entries in one model built from a fixed table, hands out its actions
 * by name and builds a fresh menu bar for each window. shared() makes the single instance on first
 * call and then runs Constructor(), which gives each Edit entry a handler that acts on the focused
 * text field. The two file entries get no handler here; each window binds them itself. Windows
 * call buildBar() to get their own QMenuBar over the same actions.
 */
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
    // qobject_cast yields null both when nothing has focus and when the focused widget is not a
    // QLineEdit, so the entry then does nothing.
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

// Each row gives the menu the entry sits in, its name, its caption and its shortcut. The menu
// titles themselves have an empty first field.
const QList<form::MenuEntry> kEntries{
    {"", "FileMenu", "Open/Save", ""},
    {"FileMenu", "FileOpenTableLayout", "Open Table Layout...", ""},
    {"FileMenu", "FileSaveTableLayout", "Save Table Layout...", ""},
    {"", "EditMenu", "&Edit", ""},
    {"EditMenu", "EditUndo", "&Undo", "Cmd+Z"},
    {"EditMenu", "UntitledMenu1", "-", ""},
    {"EditMenu", "EditCut", "Cu&t", "Cmd+X"},
    {"EditMenu", "EditCopy", "&Copy", "Cmd+C"},
    {"EditMenu", "EditPaste", "&Paste", "Cmd+V"},
    {"EditMenu", "UntitledMenu0", "-", ""},
    {"EditMenu", "EditSelectAll", "Select &All", "Cmd+A"},
};

} // namespace

tablelayoutmenu* tablelayoutmenu::shared() {
    // Created on the first call and kept for the whole run; every window shares these actions.
    static tablelayoutmenu* bar = nullptr;
    if (!bar) {
        bar = new tablelayoutmenu();
        // Wires the Edit handlers once, right after the model has made its actions.
        bar->Constructor();
    }
    return bar;
}

// model_ makes its actions from kEntries in table order.
tablelayoutmenu::tablelayoutmenu() : model_(kEntries) {}

void tablelayoutmenu::Constructor() {
    for (const Item& i : model_.items()) {
        // Only entries inside a menu whose names start with Edit get a handler. Each handler
        // passes its entry's name to editFocused, which ignores any name it does not match.
        if (!i.menu.isEmpty() && i.name.startsWith(QLatin1String("Edit")))
            QObject::connect(i.action, &QAction::triggered, i.action,
                             [name = i.name] { editFocused(name); });
    }
}

// Separators and menu titles are found by name too, like any other entry.
QAction* tablelayoutmenu::item(const QString& name) const {
    return model_.item(name);
}

QMenuBar* tablelayoutmenu::buildBar(QWidget* parent) {
    // Each call makes a new bar for the given parent, built over the shared actions rather than
    // copies of them.
    return model_.buildBar(parent, QStringLiteral("tablelayoutmenu"));
}
