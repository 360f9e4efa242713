/*
 * Builds the pieces every form is made from: pixel-sized fonts, control factories that place, name
 * and dress a widget, two event filters and a number-field validator, and the shared menu model.
 * prepareApplication installs the wheel filter once on the application object; it sees every
 * pop-up's events and keeps a per-box property that records whether the user gave it the focus.
 * Each modal window gets its own minimise filter, as a named child so it is installed only once.
 * Menu actions are made once by MenuModel under an owner object, and MenuBarBuilder copies them
 * into each window's new bar.
 */
#include "platform/formkit.h"
#include "platform/bevelbutton.h"
#include "platform/placement.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QValidator>
#include <QWidget>
#include <limits>

namespace form {

namespace {

// Sizes in pixels keep the 72-dpi layouts from scaling with the screen's resolution; the style
// hint lets font matching fall back to a sans serif when the named face is not installed.
QFont formFont(int px) {
    QFont f(QString::fromLatin1(kFormFamily));
    f.setPixelSize(px);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

// A pop-up menu changes its row by the wheel only while it holds the
// keyboard focus the user gave it (a click, Tab or a shortcut). The focus a
// window hands its first control as it opens shows nothing on a pop-up, so
// it does not count. Turned over any other pop-up, the wheel goes on to the
// window behind it, as it would over a label.
class WheelGuard : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Installed on the application, this filter sees every event of every object, so the cheap
    // type test comes before the cast and lets only five event types through.
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (t != QEvent::Polish && t != QEvent::Wheel && t != QEvent::FocusIn &&
            t != QEvent::FocusOut && t != QEvent::MouseButtonPress)
            return false;
        auto* box = qobject_cast<QComboBox*>(o);
        if (!box) return false;
        switch (t) {
        case QEvent::Polish:
            // The wheel would otherwise hand the pop-up the focus first.
            if (box->focusPolicy() == Qt::WheelFocus) box->setFocusPolicy(Qt::StrongFocus);
            return false;
        case QEvent::FocusIn:
            // Focus a window hands out as it opens or activates carries another reason and leaves
            // the mark unset; the mark lives on the box itself as a dynamic property.
            if (byUser(static_cast<QFocusEvent*>(e)->reason())) box->setProperty(kUserFocus, true);
            return false;
        case QEvent::FocusOut: {
            // Only the user taking the focus elsewhere ends it: another
            // window in front, or the pop-up's own list opening, leaves it
            // where the user put it.
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            if (byUser(r) || r == Qt::MenuBarFocusReason) box->setProperty(kUserFocus, QVariant());
            return false;
        }
        default:
            break;
        }
        if (t == QEvent::MouseButtonPress) {
            // A click on the pop-up that already holds the focus gives it
            // no new one, but it is the user's all the same.
            box->setProperty(kUserFocus, true);
            return false;
        }
        // Only a wheel event gets this far. Returning true keeps it from the box, and because it
        // is ignored, Qt's wheel delivery carries it on to the widgets behind.
        if (box->hasFocus() && box->property(kUserFocus).toBool()) return false;
        e->ignore();
        return true;
    }

  private:
    static constexpr const char* kUserFocus = "wheelFocusGivenByUser";

    static bool byUser(Qt::FocusReason r) {
        return r == Qt::MouseFocusReason || r == Qt::TabFocusReason ||
               r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason;
    }
};

// Brings a minimised modal window back once the window manager has finished
// minimising it: undone at once, the request may be lost inside its own.
class MinimiseGuard : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Always answers false, so the state change is still handled as usual; only a modal window
    // that has just become minimised schedules the restore.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::WindowStateChange) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isMinimized() || w->windowModality() == Qt::NonModal) return false;
        // The window may be deleted before the timer fires; the guard pointer turns null then, and
        // the lambda checks it.
        QPointer<QWidget> target(w);
        QTimer::singleShot(0, this, [target] {
            // Checked again because by then the window may have been hidden or already restored.
            if (!target || !target->isVisible() || !target->isMinimized()) return;
            target->setWindowState(target->windowState() & ~Qt::WindowMinimized);
            target->show();
            target->raise();
            target->activateWindow();
        });
        return false;
    }
};

// Counts ASCII digits only; a digit of another script is left to outsideRule as an odd character.
int digitCount(const QString& s) {
    int n = 0;
    for (QChar c : s)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ++n;
    return n;
}

// Everything but ASCII digits and commas, in order: "12,3x4y" gives "xy".
QString outsideRule(const QString& s) {
    QString out;
    for (QChar c : s)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char(',')) out += c;
    return out;
}

// Greedy scan: "ab" is found in "xaYb", "ba" is not found in "ab", and an empty part is always
// found.
bool isSubsequence(const QString& part, const QString& whole) {
    qsizetype j = 0;
    for (QChar c : part) {
        while (j < whole.size() && whole[j] != c)
            ++j;
        if (j == whole.size()) return false;
        ++j;
    }
    return true;
}

// Qt checks an edit only while the text before it passed; a text the
// program wrote that breaks the rule would let anything be typed after it.
// So nothing the program writes counts as failing here, and the director's
// edits are measured against the text the field held before them.
class DigitsRule : public QValidator {
  public:
    // The text at the moment the rule is set counts as the first accepted text.
    DigitsRule(QLineEdit* field, int maxDigits)
        : QValidator(field), field_(field), held_(field->text()), max_(maxDigits) {}

    State validate(QString& input, int&) const override {
        // A write from code leaves the field unmodified; so does undoing back
        // to it.
        if (!field_ || !field_->isModified()) return take(input, Acceptable);
        const int digits = digitCount(input);
        const QString odd = outsideRule(input);
        // Within the rule: only digits and commas, and no more than max_ digits.
        if (odd.isEmpty() && digits <= max_) return take(input, Acceptable);
        // Past the rule, an edit may only take away. With max 3 and held "12345a", "1234a" passes
        // (odd "a" is in "a", and 4 digits is at most 5), while "12345ab" fails because "ab" is
        // not in "a". Intermediate keeps the text, but QLineEdit then reports no acceptable input.
        if (isSubsequence(odd, outsideRule(held_)) && digits <= qMax(max_, digitCount(held_)))
            return take(input, Intermediate);
        // A refused edit leaves held_ as it was, so the next edit is measured against the same
        // text.
        return Invalid;
    }

  private:
    // held_ is mutable because validate() is const.
    State take(const QString& input, State s) const {
        held_ = input;
        return s;
    }

    QPointer<QLineEdit> field_;
    mutable QString held_;
    int max_;
};

} // namespace

QFont pixelFont(int px, bool bold) {
    QFont f = formFont(px);
    f.setBold(bold);
    return f;
}

void prepareApplication() {
    QApplication::setFont(formFont(kFormPixelSize));
    // The guard is a child of the application, so it dies with it and the QPointer turns null; a
    // later application (as in tests) gets a new guard on its next call, and a call made before
    // qApp exists installs nothing.
    static QPointer<WheelGuard> guard;
    if (!guard && qApp) {
        guard = new WheelGuard(qApp);
        qApp->installEventFilter(guard);
    }
}

void digitsOnly(QLineEdit* field, int maxDigits) {
    field->setValidator(new DigitsRule(field, maxDigits));
}

void modalDialog(QDialog* d, const char* name, const QString& title) {
    d->setObjectName(QLatin1String(name));
    d->setWindowTitle(title);
    // CustomizeWindowHint with only the title and close hints leaves out the minimise and maximise
    // buttons.
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowCloseButtonHint);
    d->setWindowModality(Qt::ApplicationModal);
    d->setSizeGripEnabled(false);
    neverLeftMinimised(d);
}

void neverLeftMinimised(QWidget* w) {
    static const QString kName = QStringLiteral("neverLeftMinimised");
    // The named child marks a window as already guarded, so a second call adds no second filter.
    if (w->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)) return;
    auto* guard = new MinimiseGuard(w);
    guard->setObjectName(kName);
    w->installEventFilter(guard);
}

void documentWindow(QWidget* w, const char* name, const QString& title) {
    w->setObjectName(QLatin1String(name));
    w->setWindowTitle(title);
    w->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    w->setMinimumSize(64, 64);
    w->setMaximumSize(32000, 32000);
}

void place(QWidget* w, const char* name, QRect r) {
    w->setObjectName(QLatin1String(name));
    w->setGeometry(r);
}

void fitLabel(QLabel* label) {
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Wrapped or multi-line labels keep their box as given.
    if (label->wordWrap() || label->text().contains(QLatin1Char('\n'))) return;
    const QSize wanted = label->sizeHint();
    // Only ever grows: a 80 x 16 box with a hint of 95 x 14 becomes 95 x 16.
    label->resize(qMax(label->width(), wanted.width()), qMax(label->height(), wanted.height()));
}

// No tournament: centre, bar shown. Tournament with the clock full screen: stay, bar hidden.
// Tournament otherwise: stay, bar left as it is.
Opening opening(bool gameon, bool clockFullScreen) {
    if (!gameon) return {true, true};
    if (clockFullScreen) return {false, false};
    return {false, std::nullopt};
}

void MenuBarFlag::setMenuBarVisible(bool on) {
    visible_ = on;
    if (bar_) bar_->setVisible(on);
}

// The stored flag is applied on attach, so setting the flag before or after attaching a bar gives
// the same result.
void MenuBarFlag::attach(QMenuBar* bar) {
    bar_ = bar;
    if (bar_) bar_->setVisible(visible_);
}

QAction* menuEntry(QObject* owner, const QString& name, const QString& caption,
                   const QString& shortcut) {
    const bool separator = caption == QLatin1String("-");
    auto* a = new QAction(separator ? QString() : caption, owner);
    a->setObjectName(name);
    a->setSeparator(separator);
    if (!shortcut.isEmpty()) {
        QString keys = shortcut;
        // Only the literal "Cmd+" is rewritten; the rest is parsed as Qt's portable key text, so
        // "Cmd+O" becomes Ctrl+O.
        keys.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"));
        a->setShortcut(QKeySequence(keys));
        a->setShortcutContext(Qt::WindowShortcut);
    }
    return a;
}

MenuBarBuilder::MenuBarBuilder(QWidget* parent, const QString& objectName)
    : bar_(new QMenuBar(parent)) {
    bar_->setObjectName(objectName);
    bar_->setNativeMenuBar(false);
}

// Entries must come in order: a title before its items. An item whose title has not been added yet
// is dropped without a word, and a title's own action goes unused here.
void MenuBarBuilder::add(const QString& menu, const QString& name, const QString& caption,
                         QAction* action) {
    if (menu.isEmpty()) {
        QMenu* m = bar_->addMenu(caption);
        m->setObjectName(name);
        menus_.insert(name, m);
    } else if (QMenu* m = menus_.value(menu)) {
        m->addAction(action);
    }
}

// Every action is made once, here; bars built later only add these same actions.
MenuModel::MenuModel(const QList<MenuEntry>& entries) : owner_(new QObject(qApp)) {
    for (const MenuEntry& e : entries)
        items_.append(Item{e, menuEntry(owner_, e.name, e.caption, e.shortcut)});
}

// If the application already deleted the owner, the guard pointer is null and this deletes
// nothing; otherwise the shared actions go with it.
MenuModel::~MenuModel() {
    delete owner_.data();
}

// Linear search; with duplicate names the first entry wins.
QAction* MenuModel::item(const QString& name) const {
    for (const Item& i : items_)
        if (i.name == name) return i.action;
    return nullptr;
}

// Each call makes a new bar from the same actions, so a shortcut triggers the same action from
// whichever window is active.
QMenuBar* MenuModel::buildBar(QWidget* parent, const QString& objectName) const {
    MenuBarBuilder b(parent, objectName);
    for (const Item& i : items_)
        b.add(i.menu, i.name, i.caption, i.action);
    return b.bar();
}

void openSettingWindow(QWidget* w, MenuBarFlag& flag, Opening o, QSize content) {
    if (o.menuBarVisible) flag.setMenuBarVisible(*o.menuBarVisible);
    if (o.centre) platform::centreOnMainScreen(w, content);
}

QString oneLine(const QString& text) {
    QString t = text;
    // "\r\n" is replaced first so that a Windows line end becomes one blank, not two: "a\r\nb"
    // gives "a b".
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Unicode's line and paragraph separators break a line too.
    t.replace(QChar(0x2028), QLatin1Char(' '));
    t.replace(QChar(0x2029), QLatin1Char(' '));
    return t;
}

QLabel* label(QWidget* parent, const char* name, QRect r, const QString& text, const Caption& c) {
    return asLabel(new QLabel(parent), name, r, text, c);
}

QPushButton* button(QWidget* parent, const char* name, QRect r, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    place(b, name, r);
    // Without autoDefault, a QDialog never makes this button its default when it takes the focus,
    // so Return does not press it.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

BevelButton* bevelButton(QWidget* parent, const char* name, QRect r, const QString& caption,
                         const QImage* icon, PictureAt at) {
    auto* b = new BevelButton(caption, icon, parent, at);
    place(b, name, r);
    return b;
}

QLineEdit* field(QWidget* parent, const char* name, QRect r, const QString& text) {
    return asField(new QLineEdit(parent), name, r, text);
}

QFrame* separator(QWidget* parent, const char* name, QRect r) {
    auto* s = new QFrame(parent);
    place(s, name, r);
    s->setFrameShape(QFrame::HLine);
    s->setFrameShadow(QFrame::Sunken);
    return s;
}

void setTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

QLabel* asLabel(QLabel* l, const char* name, QRect r, const QString& text, const Caption& c) {
    // Plain text is set before the text, so the label never reads the text as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    place(l, name, r);
    l->setFont(pixelFont(c.px, c.bold));
    l->setAlignment(c.align);
    l->setWordWrap(c.wrap);
    if (c.colour.isValid()) setTextColour(l, c.colour);
    // Both branches leave the label transparent to mouse clicks, because fitLabel sets that
    // attribute before anything else.
    if (c.fit)
        fitLabel(l);
    else
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

QLineEdit* asField(QLineEdit* e, const char* name, QRect r, const QString& text) {
    e->setText(text);
    place(e, name, r);
    e->setFont(pixelFont(kFormPixelSize));
    textLimit(e);
    return e;
}

QCheckBox* checkBox(QWidget* parent, const char* name, QRect r, const QString& caption) {
    auto* c = new QCheckBox(caption, parent);
    place(c, name, r);
    c->setFont(pixelFont(kFormPixelSize));
    return c;
}

} // namespace form
