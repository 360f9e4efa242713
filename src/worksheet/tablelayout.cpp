#include "worksheet/tablelayout.h"
#include "app/App.h"
#include "app/windows.h"
#include "platform/modetimer.h"
#include "platform/placement.h"
#include "platform/platform.h"
#include "state/variables.h"
#include "worksheet/tablelayoutfile.h"
#include "worksheet/tablelayoutmenu.h"
#include <QAction>
#include <QFocusEvent>
#include <QLayout>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

QString item(const char* name) {
    return QLatin1String(name);
}

// A cell the program fills shows the start of its text, as every other
// field does, not its end.
void showStart(QLineEdit* c, const QString& text) {
    c->setText(text);
    c->setCursorPosition(0);
}

// A cell the director leaves for another cell or control, or for another
// window (the director's panel), shows the start of its text again, as
// after the window opened, not the end of a long name just typed. One left
// for a menu keeps its place, so that the menu's Paste goes where the
// typing stopped.
class ShowStartWhenLeft : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
            if (auto* c = qobject_cast<QLineEdit*>(o)) c->setCursorPosition(0);
        return false;
    }
};

} // namespace

tablelayout::tablelayout() {
    Layout();
    CreateControls();
    AddMenuHandlers();
}

QRect tablelayout::cellRect(int cell) {
    const int t = (cell - 1) / kRows + 1;
    const int r = (cell - 1) % kRows + 1;
    return QRect((t - 1) * kCellWidth, (r - 1) * kCellHeight, kCellWidth, kCellHeight);
}

bool tablelayout::looksEmpty(const QString& cell1, const QString& cell2, const QString& cell51) {
    return cell1.isEmpty() && cell2.isEmpty() && cell51.isEmpty();
}

QLineEdit* tablelayout::cell(int e) {
    if (e < 1 || e > kTables * kRows) return nullptr;
    return qobject_cast<QLineEdit*>(variables::pb[size_t(e)].data());
}

void tablelayout::Layout() {
    form::documentWindow(this, "tablelayout", QStringLiteral("Table Layout Worksheet"));

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    bar_ = tablelayoutmenu::shared()->buildBar(this);
    box->setMenuBar(bar_);
    // The cells keep the places the open step gives them; a larger window
    // shows more of the grid, a smaller one less, and nothing scrolls.
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("content"));
    box->addWidget(content_);
    resize(kWidth, kHeight + bar_->sizeHint().height());
}

tablelayout::Cell* tablelayout::newCell() {
    auto* c = new Cell(0, content_);
    form::asField(c, "EditField1", {54, 88, kCellWidth, kCellHeight});
    c->setVisible(false);
    c->setFrame(true);
    QPalette p = c->palette();
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    c->setPalette(p);
    c->setFocusPolicy(Qt::StrongFocus);
    if (!showStart_) showStart_ = new ShowStartWhenLeft(this);
    c->installEventFilter(showStart_);
    return c;
}

void tablelayout::CreateControls() {
    // The hidden design every cell is a copy of.
    EditField1_ = newCell();

    // Hands the window its own bar once more just after it opens.
    Timer1_ = new platform::ModeTimer(10, 1, this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1_, &platform::ModeTimer::Action, this, [this] { Timer1_Action(); });
}

void tablelayout::AddMenuHandlers() {
    // The shared actions outlive every window; these connections go with it.
    connect(FileSaveTableLayout(), &QAction::triggered, this,
            [this] { _FileSaveTableLayout_Action(); });
    connect(FileOpenTableLayout(), &QAction::triggered, this,
            [this] { _FileOpenTableLayout_Action(); });
}

QAction* tablelayout::EditMenu() const {
    return tablelayoutmenu::shared()->item(item("EditMenu"));
}
QAction* tablelayout::EditSelectAll() const {
    return tablelayoutmenu::shared()->item(item("EditSelectAll"));
}
QAction* tablelayout::UntitledMenu0() const {
    return tablelayoutmenu::shared()->item(item("UntitledMenu0"));
}
QAction* tablelayout::EditPaste() const {
    return tablelayoutmenu::shared()->item(item("EditPaste"));
}
QAction* tablelayout::EditCopy() const {
    return tablelayoutmenu::shared()->item(item("EditCopy"));
}
QAction* tablelayout::EditCut() const {
    return tablelayoutmenu::shared()->item(item("EditCut"));
}
QAction* tablelayout::UntitledMenu1() const {
    return tablelayoutmenu::shared()->item(item("UntitledMenu1"));
}
QAction* tablelayout::EditUndo() const {
    return tablelayoutmenu::shared()->item(item("EditUndo"));
}
QAction* tablelayout::FileMenu() const {
    return tablelayoutmenu::shared()->item(item("FileMenu"));
}
QAction* tablelayout::FileSaveTableLayout() const {
    return tablelayoutmenu::shared()->item(item("FileSaveTableLayout"));
}
QAction* tablelayout::FileOpenTableLayout() const {
    return tablelayoutmenu::shared()->item(item("FileOpenTableLayout"));
}

void tablelayout::Event_Open() {
    // Centred by the cells' area alone; the window, menu bar included,
    // starts at that corner.
    platform::centreOnMainScreen(this, QSize(kWidth, kHeight));

    for (int e = 1; e <= kTables * kRows; ++e) {
        Cell* c = newCell();
        variables::pb[size_t(e)] = c;
        c->setGeometry(cellRect(e));
        c->setVisible(true);
        QFont f = c->font();
        f.setBold(true);
        c->setFont(f);
        showStart(c, variables::worksheetstring[size_t(e)]);
        if (shaded(e)) {
            QPalette p = c->palette();
            p.setColor(QPalette::Base, QColor(230, 230, 250));
            c->setPalette(p);
        }
    }

    if (looksEmpty(cell(1)->text(), cell(2)->text(), cell(51)->text())) {
        cell(1)->setText(QStringLiteral("Table 1"));
        cell(2)->setText(QStringLiteral("John Doe"));
        cell(3)->setText(QStringLiteral("Jane Doe"));
        cell(51)->setText(QStringLiteral("Table 2"));
    }
}

void tablelayout::Event_Close() {
    for (int e = 1; e <= kTables * kRows; ++e) {
        if (QLineEdit* c = cell(e)) variables::worksheetstring[size_t(e)] = c->text();
        // No reference outlives the cells it names.
        variables::pb[size_t(e)] = nullptr;
    }
}

void tablelayout::setVisible(bool visible) {
    QWidget::setVisible(visible);
    // Shown from the panel, it must come up above a full-screen clock.
    if (visible) {
        raise();
        activateWindow();
    }
}

void tablelayout::Timer1_Action() {
    if (QLayout* l = layout()) l->setMenuBar(l->menuBar());
}

QStringList tablelayout::cellTexts() const {
    QStringList texts;
    for (int e = 1; e <= kTables * kRows; ++e) {
        QLineEdit* c = cell(e);
        texts << (c ? c->text() : QString());
    }
    return texts;
}

bool tablelayout::_FileSaveTableLayout_Action() {
    const QString path =
        platform::current().saveFile(QStringLiteral("My Layout"), platform::FileFilter{});
    if (path.isEmpty()) return false;
    try {
        layoutfile::write(path, cellTexts());
    } catch (const layoutfile::Error& e) {
        App::Event_UnhandledException(e.message());
    }
    return false;
}

bool tablelayout::_FileOpenTableLayout_Action() {
    const QString path = platform::current().openFile(platform::FileFilter{});
    if (path.isEmpty()) return false;
    QStringList texts;
    try {
        texts = layoutfile::read(path);
    } catch (const layoutfile::Error& e) {
        // Nothing was read into the cells: they keep what they held.
        App::Event_UnhandledException(e.message());
        return false;
    }
    for (int e = 1; e <= kTables * kRows; ++e)
        if (QLineEdit* c = cell(e)) showStart(c, texts.value(e - 1));
    return false;
}
