#include "platform/ctl.h"
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTextEdit>

namespace ctl {

namespace {

// Lives as a child of the control, so the handler goes away with it.
class Binding : public QObject {
  public:
    Binding(QObject* owner, Handler h) : QObject(owner), handler(std::move(h)) {
        setObjectName(QStringLiteral("__change_binding"));
    }
    Handler handler;
    // Set while the handler answers a change the user made.
    bool userChange = false;
};

Binding* bindingOf(QObject* o) {
    return o->findChild<Binding*>(QStringLiteral("__change_binding"), Qt::FindDirectChildrenOnly);
}

Binding* attach(QObject* o, Handler h) {
    if (auto* old =
            o->findChild<Binding*>(QStringLiteral("__change_binding"), Qt::FindDirectChildrenOnly))
        delete old;
    return new Binding(o, std::move(h));
}

void run(QObject* o) {
    if (auto* b =
            o->findChild<Binding*>(QStringLiteral("__change_binding"), Qt::FindDirectChildrenOnly))
        if (b->handler) b->handler();
}

} // namespace

void onText(QLineEdit* e, Handler h) {
    Binding* b = attach(e, std::move(h));
    QObject::connect(e, &QLineEdit::textChanged, b, [b] {
        const auto restore = qScopeGuard([b, outer = b->userChange] { b->userChange = outer; });
        b->userChange = true;
        b->handler();
    });
}
void onText(QTextEdit* e, Handler h) {
    Binding* b = attach(e, std::move(h));
    QObject::connect(e, &QTextEdit::textChanged, b, [b] { b->handler(); });
}
void onText(QPlainTextEdit* e, Handler h) {
    Binding* b = attach(e, std::move(h));
    QObject::connect(e, &QPlainTextEdit::textChanged, b, [b] { b->handler(); });
}
void onIndex(QComboBox* c, Handler h) {
    Binding* b = attach(c, std::move(h));
    QObject::connect(c, &QComboBox::currentIndexChanged, b, [b] { b->handler(); });
}
void onChecked(QAbstractButton* btn, Handler h) {
    Binding* b = attach(btn, std::move(h));
    QObject::connect(btn, &QAbstractButton::toggled, b, [b] { b->handler(); });
}

void setText(QLineEdit* e, const QString& text) {
    {
        const QSignalBlocker block(e);
        e->setText(text);
        // A text longer than the field shows its start, as a number is read;
        // the field being typed in keeps its cursor where the typing goes on.
        const Binding* b = bindingOf(e);
        if (!e->hasFocus() && !(b && b->userChange)) e->setCursorPosition(0);
    }
    run(e);
}
void setText(QTextEdit* e, const QString& text) {
    {
        const QSignalBlocker block(e);
        e->setPlainText(text);
    }
    run(e);
}
void setText(QPlainTextEdit* e, const QString& text) {
    {
        const QSignalBlocker block(e);
        e->setPlainText(text);
    }
    run(e);
}
void setIndex(QComboBox* c, int row) {
    {
        const QSignalBlocker block(c);
        c->setCurrentIndex(row);
    }
    run(c);
}
void setChecked(QAbstractButton* btn, bool on) {
    // A check box's handler answers a change of the box: writing the state
    // it already shows is none.
    if (btn->isChecked() == on) return;
    {
        const QSignalBlocker block(btn);
        btn->setChecked(on);
    }
    run(btn);
}

} // namespace ctl
