#pragma once
// The table layout worksheet: ten tables of 50 cells side by side, a free
// seating plan whose texts last for the run and can be saved to and opened
// from a table layout file through the window's own menu bar.
#include "platform/formkit.h"
#include "platform/singlewindow.h"
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

class QAction;
class QMenuBar;
namespace platform {
class ModeTimer;
}

class tablelayout : public platform::SingleWindow<tablelayout, QWidget> {
    Q_OBJECT
  public:
    using Cell = form::Member<QLineEdit>;

    // The content area below the menu bar.
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 485;
    static constexpr int kTables = 10;
    static constexpr int kRows = 50;
    static constexpr int kCellWidth = 120;
    static constexpr int kCellHeight = 22;

    tablelayout();

    // The cell's place in the content area: table t and row r from cell E.
    static QRect cellRect(int cell);
    // Cells with an even number are shaded.
    static bool shaded(int cell) { return cell % 2 == 0; }
    // The sample seating goes in when cells 1, 2 and 51 are all empty.
    static bool looksEmpty(const QString& cell1, const QString& cell2, const QString& cell51);

    // The open worksheet's cell E (1 to 500), or nullptr.
    static QLineEdit* cell(int e);

    Cell* EditField1(qint64 index) const { return index == 0 ? EditField1_ : nullptr; }
    platform::ModeTimer* Timer1() const { return Timer1_; }
    QMenuBar* menuBar() const { return bar_; }
    QWidget* content() const { return content_; }

    // Menu entries, found in the shared bar by name.
    QAction* EditMenu() const;
    QAction* EditSelectAll() const;
    QAction* UntitledMenu0() const;
    QAction* EditPaste() const;
    QAction* EditCopy() const;
    QAction* EditCut() const;
    QAction* UntitledMenu1() const;
    QAction* EditUndo() const;
    QAction* FileMenu() const;
    QAction* FileSaveTableLayout() const;
    QAction* FileOpenTableLayout() const;

    void Timer1_Action();
    bool _FileSaveTableLayout_Action();
    bool _FileOpenTableLayout_Action();

    void Event_Open() override;
    void Event_Close() override;

    void setVisible(bool visible) override;

  private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    Cell* newCell();
    QStringList cellTexts() const;

    QMenuBar* bar_ = nullptr;
    QWidget* content_ = nullptr;
    Cell* EditField1_ = nullptr;
    platform::ModeTimer* Timer1_ = nullptr;
    // Shows a cell's start once the director leaves it.
    QObject* showStart_ = nullptr;
};
