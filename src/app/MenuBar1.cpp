#include "app/MenuBar1.h"
#include "platform/formkit.h"
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

MenuBar1* MenuBar1::shared() {
    static MenuBar1* bar = nullptr;
    if (!bar) {
        auto* b = new MenuBar1();
        b->Constructor();
        bar = b;
    }
    return bar;
}

namespace {

const QList<form::MenuEntry> kEntries{
    {"", "FileMenu", "&File", ""},
    {"FileMenu", "FilePreferences", "Preferences...", ""},
    {"FileMenu", "FileLoadAllSettings", "Open Settings...", "Cmd+O"},
    {"FileMenu", "FileSaveAllSettings", "Save Settings As...", "Cmd+S"},
    {"FileMenu", "UntitledMenu6", "-", ""},
    {"FileMenu", "FileQuit", "&Quit", "Cmd+Q"},
    {"", "EditMenu", "Edit", ""},
    {"EditMenu", "EditCopy", "Copy", "Cmd+C"},
    {"EditMenu", "EditPaste", "Paste", "Cmd+V"},
    {"", "HelpMenu", "Help", ""},
    {"HelpMenu", "Instructions", "Instructions...", ""},
    {"HelpMenu", "AppleAbout", "About...", ""},
};

// Titles and separators run nothing and take no shortcut.
bool isCommand(const MenuBar1::Item& i) {
    return !i.menu.isEmpty() && !i.action->isSeparator();
}

} // namespace

MenuBar1::MenuBar1() : model_(kEntries) {}

void MenuBar1::Constructor() {
    for (const Item& i : model_.items()) {
        if (!isCommand(i)) continue;
        QAction* a = i.action;
        // Copy and Paste have no handler of ours: they act on the focused field.
        if (i.name == QLatin1String("EditCopy") || i.name == QLatin1String("EditPaste")) {
            const bool copy = i.name == QLatin1String("EditCopy");
            QObject::connect(a, &QAction::triggered, a, [copy] {
                // A pop-up or a button in focus has nothing to copy or paste:
                // the item then does nothing, and says nothing either.
                QWidget* f = QApplication::focusWidget();
                if (!f || f->metaObject()->indexOfMethod(copy ? "copy()" : "paste()") < 0) return;
                // A text field's paste keeps to the field's length rule.
                if (auto* field = qobject_cast<QLineEdit*>(f); field && !copy)
                    form::paste(field);
                else
                    QMetaObject::invokeMethod(f, copy ? "copy" : "paste");
            });
        } else {
            QObject::connect(a, &QAction::triggered, a, [this, name = i.name] { dispatch(name); });
        }
    }
}

QAction* MenuBar1::item(const QString& name) const {
    return model_.item(name);
}

QMenuBar* MenuBar1::buildBar(QWidget* parent) {
    // The "&" captions stay as they are, so that Alt+F opens File.
    return model_.buildBar(parent, QStringLiteral("MenuBar1"));
}

void MenuBar1::addShortcutsTo(QWidget* window) {
    for (const Item& i : model_.items())
        if (isCommand(i)) window->addAction(i.action);
}

void MenuBar1::bind(QWidget* window, const QString& name, Handler h) {
    bindings_.removeIf([](const Binding& b) { return b.window.isNull(); });
    for (Binding& b : bindings_) {
        if (b.window == window) {
            b.handlers.insert(name, std::move(h));
            return;
        }
    }
    Binding b;
    b.window = window;
    b.handlers.insert(name, std::move(h));
    bindings_.append(std::move(b));
}

bool MenuBar1::hasHandler(QWidget* window, const QString& name) const {
    for (const Binding& b : bindings_)
        if (b.window == window && b.handlers.contains(name)) return true;
    return false;
}

bool MenuBar1::dispatch(const QString& name, QWidget* window) {
    if (!window) window = QApplication::activeWindow();
    if (!window) return false;
    window = window->window();
    for (const Binding& b : bindings_) {
        if (b.window == window) {
            auto it = b.handlers.constFind(name);
            if (it == b.handlers.constEnd()) return false;
            Handler h = it.value(); // the handler may close the window that bound it
            return h();
        }
    }
    return false;
}
