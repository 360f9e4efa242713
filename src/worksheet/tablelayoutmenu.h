#pragma once
// The worksheet's own menu bar: "Open/Save" with the table layout file
// commands and "&Edit" for the cell being edited. One set of actions serves
// the whole run; each worksheet window builds its QMenuBar from it and binds
// the two file commands itself.
#include <QList>
#include <QString>

class QAction;
class QMenuBar;
class QObject;
class QWidget;

class tablelayoutmenu {
  public:
    struct Item {
        QString menu; // name of the menu title it belongs to; empty for titles
        QString name;
        QString caption;
        QString shortcut; // "Cmd+Z" as written; empty when none
        QAction* action;
    };

    // The one instance, built on first request.
    static tablelayoutmenu* shared();

    const QList<Item>& items() const { return items_; }
    // The entry of that name, titles and separators included, or nullptr.
    QAction* item(const QString& name) const;
    // A new QMenuBar for a worksheet window, showing the shared entries.
    QMenuBar* buildBar(QWidget* parent);

  private:
    tablelayoutmenu();
    void Constructor();
    void Untitled0();
    void Untitled1();
    void add(const QString& menu, const QString& name, const QString& caption,
             const QString& shortcut = QString());

    QList<Item> items_;
    QObject* owner_; // parent of the shared actions
};
