#include "app/MenuBar1.h"
#include "platform/formkit.h"
#include <QAction>
#include <QApplication>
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

MenuBar1::MenuBar1() : owner_(new QObject()) {}

void MenuBar1::Constructor() {
    Untitled0();
    Untitled1();
    Untitled2();
}

void MenuBar1::Untitled0() {
    add(QString(), QStringLiteral("FileMenu"), QStringLiteral("&File"), QString(), Kind::Title);
    add(QStringLiteral("FileMenu"), QStringLiteral("FilePreferences"),
        QStringLiteral("Preferences..."), QString(), Kind::Preferences);
    add(QStringLiteral("FileMenu"), QStringLiteral("FileLoadAllSettings"),
        QStringLiteral("Open Settings..."), QStringLiteral("Cmd+O"), Kind::Plain);
    add(QStringLiteral("FileMenu"), QStringLiteral("FileSaveAllSettings"),
        QStringLiteral("Save Settings As..."), QStringLiteral("Cmd+S"), Kind::Plain);
    add(QStringLiteral("FileMenu"), QStringLiteral("UntitledMenu6"), QStringLiteral("-"), QString(),
        Kind::Separator);
    add(QStringLiteral("FileMenu"), QStringLiteral("FileQuit"), QStringLiteral("&Quit"),
        QStringLiteral("Cmd+Q"), Kind::Quit);
}

void MenuBar1::Untitled1() {
    add(QString(), QStringLiteral("EditMenu"), QStringLiteral("Edit"), QString(), Kind::Title);
    add(QStringLiteral("EditMenu"), QStringLiteral("EditCopy"), QStringLiteral("Copy"),
        QStringLiteral("Cmd+C"), Kind::Plain);
    add(QStringLiteral("EditMenu"), QStringLiteral("EditPaste"), QStringLiteral("Paste"),
        QStringLiteral("Cmd+V"), Kind::Plain);
}

void MenuBar1::Untitled2() {
    add(QString(), QStringLiteral("HelpMenu"), QStringLiteral("Help"), QString(), Kind::Title);
    add(QStringLiteral("HelpMenu"), QStringLiteral("Instructions"),
        QStringLiteral("Instructions..."), QString(), Kind::Plain);
    add(QStringLiteral("HelpMenu"), QStringLiteral("AppleAbout"), QStringLiteral("About..."),
        QString(), Kind::AppMenu);
}

void MenuBar1::add(const QString& menu, const QString& name, const QString& caption,
                   const QString& shortcut, Kind kind) {
    QAction* a = form::menuEntry(owner_, name,
                                 kind == Kind::Separator ? QStringLiteral("-") : caption, shortcut);
    // Copy and Paste have no handler of ours: they act on the focused field.
    if (name == QLatin1String("EditCopy") || name == QLatin1String("EditPaste")) {
        const bool copy = name == QLatin1String("EditCopy");
        QObject::connect(a, &QAction::triggered, a, [copy] {
            QWidget* f = QApplication::focusWidget();
            if (!f) return;
            QMetaObject::invokeMethod(f, copy ? "copy" : "paste");
        });
    } else if (kind != Kind::Title && kind != Kind::Separator) {
        QObject::connect(a, &QAction::triggered, a, [this, name] { dispatch(name); });
    }
    items_.append(Item{menu, name, caption, shortcut, kind, a});
}

QAction* MenuBar1::item(const QString& name) const {
    for (const Item& i : items_)
        if (i.name == name) return i.action;
    return nullptr;
}

QMenuBar* MenuBar1::buildBar(QWidget* parent) {
    // The "&" captions stay as they are, so that Alt+F opens File.
    form::MenuBarBuilder b(parent, QStringLiteral("MenuBar1"));
    for (const Item& i : items_)
        b.add(i.menu, i.name, i.caption, i.action);
    return b.bar();
}

void MenuBar1::addShortcutsTo(QWidget* window) {
    for (const Item& i : items_)
        if (i.kind != Kind::Title && i.kind != Kind::Separator) window->addAction(i.action);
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
