#pragma once
// What every form of the program needs: fonts in pixels, control sets with
// their indices, label fitting, the setting windows' opening placement, the
// menu-bar flag and single-line texts. One copy here, used by every window.
#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <array>
#include <optional>

class BevelButton;
class QAction;
class QCheckBox;
class QDialog;
class QFrame;
class QImage;
class QObject;
class QLabel;
class QPushButton;
class QMenu;
class QLineEdit;
class QMenuBar;
class QWidget;

namespace form {

// The face of every form. The forms' widths were made for a narrower face
// than the desktop's usual sans serif, whose captions would be cut.
inline constexpr const char* kFormFamily = "Liberation Sans";
// The size of captions whose form gives none.
inline constexpr int kFormPixelSize = 12;

// The forms' sizes are pixels (their layouts were made at 72 dpi).
QFont pixelFont(int px, bool bold = false);

// Once, as the application starts (the tests' too): the forms' face as the
// application's font, and pop-up menus that leave the mouse wheel alone
// unless they hold the keyboard focus, so a wheel turned over a window
// never changes a row the director did not choose.
void prepareApplication();

// The most a director may type or paste into one text field. Far more than
// any screen shows, yet short enough that typing, focus and repainting stay
// quick (a line edit holding a million characters keeps the program busy
// while it has the focus), and short enough that the settings file and the
// table layout written from such fields stay within what their readers take.
inline constexpr int kTextLimit = 10000;

// The typing rule of every text field: what the director types, pastes or
// drops may take the text to at most kTextLimit characters. An edit that
// would go past it is refused whole, and a box says so. Text the program
// writes goes in unchanged, however long (a line edit would otherwise keep
// the first 32,767 characters and drop the rest without a word); once such a
// text is over the limit, the director may shorten it but not lengthen it.
// A field's other typing rule (digitsOnly) is kept, whichever is set first.
void textLimit(QLineEdit* field);

// Pastes the clipboard into field as its own Paste does (an Edit menu's
// Paste), under the field's length rule: a text that could never fit is
// refused before the field takes any of it in.
void paste(QLineEdit* field);

// The typing rule of a number field: digits, at most maxDigits of them, and
// commas, which the field's own handler removes. Text the program writes
// goes in unchanged; once such a text breaks the rule, the director may
// still delete from it but adds nothing the rule forbids.
void digitsOnly(QLineEdit* field, int maxDigits);

// The frame every setting window and box shares: a movable dialog, modal
// to the whole program, with a close box and no other title-bar button,
// its size fixed by the caller. Minimised anyway, it comes back.
void modalDialog(QDialog* d, const char* name, const QString& title);

// A modal window that a window manager minimises anyway (from its own menu
// or a key) comes straight back: it blocks every other window, and the
// director would be left with nothing to click. Once per window; modalDialog
// does it.
void neverLeftMinimised(QWidget* w);

// The frame of a document window: resizable from 64 x 64 up, with a close
// box, minimise and zoom in its title bar.
void documentWindow(QWidget* w, const char* name, const QString& title);

// Places a control at its design rectangle and names it; its font is left
// as it is.
void place(QWidget* w, const char* name, QRect r);

// A one-line label whose caption is drawn wider than its box grows to the
// right, and one whose line is taller than its box grows downward, keeping
// its left and top, so no caption loses its last letters or their lower
// half. Labels never take a click: one that grew over its neighbour does
// not swallow its clicks.
void fitLabel(QLabel* label);

// A member of a window's control set: it knows its index, which the set's
// one handler reads to tell the members apart.
template <class Base> class Member : public Base {
  public:
    Member(qint64 index, QWidget* parent) : Base(parent), Index(index) {
        this->setProperty("Index", QVariant::fromValue(index));
    }
    const qint64 Index;
};

// A control set used from index 1, as the forms number their rows; index 0
// stays empty. at() answers nullptr outside the set instead of reading past it.
template <class T, int N> class ControlSet {
  public:
    T*& operator[](qint64 i) { return items_[size_t(i)]; }
    T* at(qint64 i) const { return (i >= 1 && i <= N) ? items_[size_t(i)] : nullptr; }
    static constexpr int size() { return N; }

  private:
    std::array<T*, N + 1> items_{};
};

// How a setting window opens: centred with its menu bar shown when no
// tournament runs; in place while one does, its bar hidden when the clock
// fills the screen and otherwise left as it is.
struct Opening {
    bool centre;
    std::optional<bool> menuBarVisible; // nothing: leave it as it is
};
Opening opening(bool gameon, bool clockFullScreen);

// Whether a window's menu bar shows while it is in front. Windows with a bar
// of their own pass it and the flag shows or hides it; the others have no bar
// on this desktop and keep the flag readable for what follows it.
class MenuBarFlag {
  public:
    explicit MenuBarFlag(bool visible = true) : visible_(visible) {}
    bool MenuBarVisible() const { return visible_; }
    void setMenuBarVisible(bool on);
    void attach(QMenuBar* bar);

  private:
    bool visible_;
    QMenuBar* bar_ = nullptr;
};

// A menu entry as the menus are written: a caption of "-" is a separator,
// shown as the line alone (a menu would draw the "-" as a heading); a
// shortcut's "Cmd+" is the desktop's command key, Ctrl here, and works while
// the entry's window is the active one.
QAction* menuEntry(QObject* owner, const QString& name, const QString& caption,
                   const QString& shortcut);

// A window's own menu bar, built from a menu's entries in order: an entry
// with no menu is a title, the others go into the title they name. The bar
// stays inside its window (this desktop has no global menu bar).
class MenuBarBuilder {
  public:
    MenuBarBuilder(QWidget* parent, const QString& objectName);
    void add(const QString& menu, const QString& name, const QString& caption, QAction* action);
    QMenuBar* bar() const { return bar_; }

  private:
    QMenuBar* bar_;
    QHash<QString, QMenu*> menus_;
};

// One line of a menu bar as it is written: the title it goes into (none for
// a title itself), its name, its caption ("-" for a separator) and its
// shortcut ("Cmd+O"; none when empty).
struct MenuEntry {
    QString menu;
    QString name;
    QString caption;
    QString shortcut;
};

// A menu bar's entries with their actions, made once in the table's order
// and shared by every window that shows the bar: a window builds its own
// QMenuBar from them, and a command's shortcut is the same action wherever
// it is shown.
class MenuModel {
  public:
    struct Item : MenuEntry {
        QAction* action;
    };

    explicit MenuModel(const QList<MenuEntry>& entries);
    ~MenuModel();
    MenuModel(const MenuModel&) = delete;
    MenuModel& operator=(const MenuModel&) = delete;

    const QList<Item>& items() const { return items_; }
    // The entry of that name, titles and separators included, or nullptr.
    QAction* item(const QString& name) const;
    // A new bar for a window, showing the shared entries.
    QMenuBar* buildBar(QWidget* parent, const QString& objectName) const;

  private:
    // Parent of the shared actions: gone with the model, or with the
    // application when the model outlives it (a program-wide menu bar).
    QPointer<QObject> owner_;
    QList<Item> items_;
};

// Applies an opening to a setting window: centres it on the main screen (by
// its content's size when given, see platform::centreOnMainScreen) or leaves
// it, and sets its menu-bar flag.
void openSettingWindow(QWidget* w, MenuBarFlag& flag, Opening o, QSize content = QSize());

// A text kept on one line: every line break becomes one blank, because the
// settings and layout files hold one value per line.
QString oneLine(const QString& text);

// How a caption looks: the form's size unless given, left aligned and
// centred on its line, in the palette's text colour unless given. A caption
// grows to fit its text (fitLabel) unless told to keep its box; one that
// wraps its words keeps its box.
struct Caption {
    int px = kFormPixelSize;
    bool bold = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    QColor colour = QColor(); // invalid: the palette's
    bool fit = true;
    bool wrap = false;
};

// The controls every form is made of, placed at their design rectangle and
// named. A label shows its text as it stands (plain text), whoever wrote it:
// a typed "<b>" is two letters and a b, never bold.
QLabel* label(QWidget* parent, const char* name, QRect r, const QString& text,
              const Caption& c = Caption());
// A push button that Return and Escape never press: the forms say which
// keys press which button, and wire those themselves.
QPushButton* button(QWidget* parent, const char* name, QRect r, const QString& caption);
// A text field in the form's face, within the fields' length rule.
QLineEdit* field(QWidget* parent, const char* name, QRect r, const QString& text = QString());
// Where a bevel button's picture sits: at its left edge with the caption
// centred over the whole button, or beside the caption in a 16-pixel square,
// the two centred together.
enum class PictureAt { Edge, BesideCaption };
// A button with a small picture, which takes no focus and which Return and
// Escape never press.
BevelButton* bevelButton(QWidget* parent, const char* name, QRect r, const QString& caption,
                         const QImage* icon, PictureAt at = PictureAt::Edge);
// A sunken horizontal line.
QFrame* separator(QWidget* parent, const char* name, QRect r);
// Sets the colour a label's text is drawn in.
void setTextColour(QWidget* w, const QColor& colour);

// The same dressing for a control made elsewhere, such as a control set's
// member (form::Member<QLabel>): placed, named and dressed as label() and
// field() dress their own, and handed back.
QLabel* asLabel(QLabel* l, const char* name, QRect r, const QString& text,
                const Caption& c = Caption());
QLineEdit* asField(QLineEdit* e, const char* name, QRect r, const QString& text = QString());

// A check box in the form's face, placed at its design rectangle and named.
QCheckBox* checkBox(QWidget* parent, const char* name, QRect r, const QString& caption);

} // namespace form
