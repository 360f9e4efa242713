// The length rule of the form kit's text fields (form::textLimit).
#include "app/num.h"
#include "platform/formkit.h"
#include "platform/platform.h"
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QValidator>
#include <limits>

namespace form {

namespace {

QString tooLongMessage() {
    return QStringLiteral("The text is too long for this field and was not entered. A field "
                          "takes at most %1 characters.")
        .arg(num::grouped(kTextLimit));
}

// Whether a text of `length` may take the place of what the field holds:
// within the limit, or no longer than a stored text already is.
bool allowed(qsizetype length, qsizetype held) {
    return length <= kTextLimit || length <= held;
}

class LengthGuard;
LengthGuard* guardOf(const QLineEdit* field);

// Qt lets a line edit's typing rule refuse an edit: the edit is then undone
// whole, whichever way it came (keys, paste, drop, input method). Nothing
// the program writes is refused, and the director's edits are measured
// against the text the field held before them, so a long stored text can
// still be shortened.
class LengthRule : public QValidator {
  public:
    LengthRule(QLineEdit* field, const QValidator* inner)
        : QValidator(field), field_(field), inner_(inner), held_(field->text()) {}

    State validate(QString& input, int& pos) const override;

    void fixup(QString& input) const override {
        if (inner_) inner_->fixup(input);
    }

  private:
    QPointer<QLineEdit> field_;
    QPointer<const QValidator> inner_;
    mutable QString held_;
};

// Keeps the length rule in front of any typing rule given to the field after
// it, and turns a paste or drop that could never fit away before the field
// takes it in: a line edit takes a huge text in (and out again) a character
// at a time, which would hold the program up for seconds.
class LengthGuard : public QObject {
  public:
    explicit LengthGuard(QLineEdit* field) : QObject(field), field_(field) { ensure(); }

    void ensure() {
        const QValidator* v = field_->validator();
        if (v && dynamic_cast<const LengthRule*>(v)) return;
        field_->setValidator(new LengthRule(field_, v));
    }

    // Whether `incoming` characters keep the rule, put over the selection
    // or, where the field lets the selection be, beside it.
    bool fits(qsizetype incoming, bool overSelection = true) const {
        const qsizetype held = field_->text().size();
        const qsizetype kept = overSelection ? held - field_->selectedText().size() : held;
        return allowed(kept + incoming, held);
    }

    // The box comes once the event at hand is over, never from inside the
    // field's own edit: the field would otherwise lay out the refused text
    // while the box waits. A key held down past the limit gives one box, not
    // one per repeat.
    void refused() {
        if (pending_) return;
        pending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                platform::Message m;
                m.text = tooLongMessage();
                m.icon = platform::Icon::Caution;
                platform::current().message(m);
                pending_ = false;
            },
            Qt::QueuedConnection);
    }

    void paste(QClipboard::Mode mode = QClipboard::Clipboard) {
        ensure();
        if (field_->isReadOnly()) return;
        const QString text = QGuiApplication::clipboard()->text(mode);
        if (!fits(text.size()))
            refused();
        else if (mode == QClipboard::Clipboard)
            field_->paste();
        else
            field_->insert(text);
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
            ensure();
            if (auto* key = static_cast<QKeyEvent*>(e); key->matches(QKeySequence::Paste)) {
                // Ctrl+Shift+Insert takes the desktop's selection, as in the
                // field itself.
                const bool selection =
                    key->key() == Qt::Key_Insert &&
                    key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                    QGuiApplication::clipboard()->supportsSelection();
                paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease:
            ensure();
            // The desktop's selection, pasted by the middle button beside
            // the field's own selection, which the field drops first.
            if (static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton &&
                !field_->isReadOnly() && QGuiApplication::clipboard()->supportsSelection() &&
                !fits(QGuiApplication::clipboard()->text(QClipboard::Selection).size(), false)) {
                refused();
                return true;
            }
            return false;
        case QEvent::Drop: {
            ensure();
            auto* drop = static_cast<QDropEvent*>(e);
            if (drop->mimeData() && !fits(drop->mimeData()->text().size())) {
                drop->ignore();
                refused();
                return true;
            }
            return false;
        }
        case QEvent::ContextMenu:
            ensure();
            contextMenu(static_cast<QContextMenuEvent*>(e));
            return true;
        case QEvent::InputMethod: {
            ensure();
            // What an input method commits takes the selection's place and
            // any text the method says it replaces.
            auto* im = static_cast<QInputMethodEvent*>(e);
            if (!field_->isReadOnly() &&
                !fits(im->commitString().size() - qMax(0, im->replacementLength()))) {
                refused();
                return true;
            }
            return false;
        }
        case QEvent::Show:
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
        case QEvent::DragEnter:
            ensure();
            return false;
        default:
            return false;
        }
    }

  private:
    // The field's own menu, with its Paste going through the rule.
    void contextMenu(QContextMenuEvent* e) {
        QMenu* menu = field_->createStandardContextMenu();
        if (!menu) return;
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (QAction* pasteItem = pasteItemOf(menu)) {
            // Only the item's own way to the field goes; the menu keeps its
            // links to the item.
            QObject::disconnect(pasteItem, nullptr, field_, nullptr);
            connect(pasteItem, &QAction::triggered, this, [this] { paste(); });
        }
        menu->popup(e->globalPos());
    }

    // The Paste of a line edit's standard menu. Qt 6.4 gives the item no
    // name (later versions call it "edit-paste"): it is the item with the
    // line edit's own caption for Paste, translated as the menu is, its
    // shortcut text aside.
    static QAction* pasteItemOf(const QMenu* menu) {
        const QString caption = QLineEdit::tr("&Paste");
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String("edit-paste") ||
                (!a->isSeparator() && !a->menu() &&
                 a->text().section(QLatin1Char('\t'), 0, 0) == caption))
                return a;
        return nullptr;
    }

    QLineEdit* field_;
    bool pending_ = false;
};

LengthGuard* guardOf(const QLineEdit* field) {
    for (QObject* c : field->children())
        if (auto* g = dynamic_cast<LengthGuard*>(c)) return g;
    return nullptr;
}

QValidator::State LengthRule::validate(QString& input, int& pos) const {
    // A write from code leaves the field unmodified.
    if (field_ && field_->isModified() && !allowed(input.size(), held_.size())) {
        if (LengthGuard* g = guardOf(field_)) g->refused();
        return Invalid;
    }
    const State s = inner_ ? inner_->validate(input, pos) : Acceptable;
    if (s != Invalid) held_ = input;
    return s;
}

} // namespace

void textLimit(QLineEdit* field) {
    if (guardOf(field)) return;
    field->setMaxLength(std::numeric_limits<int>::max());
    field->installEventFilter(new LengthGuard(field));
}

void paste(QLineEdit* field) {
    if (LengthGuard* g = guardOf(field))
        g->paste();
    else
        field->paste();
}

} // namespace form
