#pragma once
// The worksheet's own menu bar: "Open/Save" with the table layout file
// commands and "&Edit" for the cell being edited. One set of actions serves
// the whole run; each worksheet window builds its QMenuBar from it and binds
// the two file commands itself.
#include "platform/formkit.h"
#include <QList>
#include <QString>

class QAction;
class QMenuBar;
class QWidget;

class tablelayoutmenu {
  public:
    using Item = form::MenuModel::Item;

    // The one instance, built on first request.
    static tablelayoutmenu* shared();

    const QList<Item>& items() const { return model_.items(); }
    // The entry of that name, titles and separators included, or nullptr.
    QAction* item(const QString& name) const;
    // A new QMenuBar for a worksheet window, showing the shared entries.
    QMenuBar* buildBar(QWidget* parent);

  private:
    tablelayoutmenu();
    void Constructor();

    form::MenuModel model_;
};
