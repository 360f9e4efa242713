#pragma once
// Values written from code must run a text field's or pop-up's change
// handler even when the value does not change, as the windows rely on it;
// Qt only signals a real change. A check box's handler runs only when its
// state changes, from code as by a click. Bind each control's handler here
// and write through set*().
#include <QString>
#include <functional>

class QLineEdit;
class QComboBox;
class QAbstractButton;
class QTextEdit;
class QPlainTextEdit;

namespace ctl {

using Handler = std::function<void()>;

// The handler runs on every user change and on every set*() call, except a
// setChecked() that leaves the box as it was.
void onText(QLineEdit* e, Handler h);
void onText(QTextEdit* e, Handler h);
void onText(QPlainTextEdit* e, Handler h);
void onIndex(QComboBox* c, Handler h);
void onChecked(QAbstractButton* b, Handler h);

// A field without the keyboard focus shows the start of what was written.
void setText(QLineEdit* e, const QString& text);
void setText(QTextEdit* e, const QString& text);
void setText(QPlainTextEdit* e, const QString& text);
void setIndex(QComboBox* c, int row);
void setChecked(QAbstractButton* b, bool on);

} // namespace ctl
