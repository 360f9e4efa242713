#pragma once
// The application's one menu bar: File, Edit and Help, as one shared set of
// actions. A window that shows the bar builds its own QMenuBar from them;
// a window without a bar can still take the shortcuts. A triggered item runs
// the handler that the window in front has bound under the item's name.
#include "platform/formkit.h"
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class QMenuBar;
class QWidget;

class MenuBar1 {
  public:
    using Item = form::MenuModel::Item;
    using Handler = std::function<bool()>;

    // The shared instance, built on first request.
    static MenuBar1* shared();

    const QList<Item>& items() const { return model_.items(); }
    // The item of that name anywhere in the bar, or nullptr.
    QAction* item(const QString& name) const;

    // A new QMenuBar for a window, showing the shared items.
    QMenuBar* buildBar(QWidget* parent);
    // Lets the bar's shortcuts reach a window that shows no bar.
    void addShortcutsTo(QWidget* window);

    // Binds a window's handler to an item name; bindings go with the window.
    void bind(QWidget* window, const QString& name, Handler h);
    bool hasHandler(QWidget* window, const QString& name) const;
    // Runs the handler bound by the window (the active window by default)
    // under that name. Returns the handler's answer, false when none is bound.
    bool dispatch(const QString& name, QWidget* window = nullptr);

  private:
    MenuBar1();
    void Constructor();

    form::MenuModel model_;
    struct Binding {
        QPointer<QWidget> window;
        QHash<QString, Handler> handlers;
    };
    QList<Binding> bindings_;
};
