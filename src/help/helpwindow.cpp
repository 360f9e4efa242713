/*
 * Shows the built-in instructions in a read-only editor with Close and Print buttons, and prints
 * them on two pages. The constructor sizes the window first and then builds the controls at the
 * positions places() gives for that size. resizeEvent asks places() again, so the text area grows
 * with the window while the buttons stay in the bottom corners. Close is the default button and
 * also answers Escape. Print splits the editor's text at the page-break marker through
 * helptext::pages.
 */
#include "help/helpwindow.h"
#include "app/Module1.h"
#include "help/helptext.h"
#include "platform/formkit.h"
#include "platform/platform.h"
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>

namespace {

// The text grows with the window; the buttons keep to the bottom corners.
struct Places {
    QRect text;
    QRect close;
    QRect print;
};

// Fixed margins around the window size. At the starting 667 by 508 the text area is (20, 14, 627,
// 437), Close sits at (567, 466) and Print at (20, 466), both 80 by 22.
Places places(QSize window) {
    const int w = window.width();
    const int h = window.height();
    return {QRect(20, 14, w - 40, h - 14 - 57), QRect(w - 20 - 80, h - 20 - 22, 80, 22),
            QRect(20, h - 20 - 22, 80, 22)};
}

} // namespace

helpwindow::helpwindow() {
    Layout();
    CreateControls();
}

void helpwindow::Layout() {
    form::documentWindow(this, "helpwindow", QStringLiteral("Instructions"));
    resize(kWidth, kHeight);
}

void helpwindow::CreateControls() {
    // Uses the size Layout has just set, so the constructor must call Layout before
    // CreateControls.
    const Places at = places(size());
    EditField1_ = new QPlainTextEdit(this);
    form::place(EditField1_, "EditField1", at.text);
    EditField1_->setFont(form::pixelFont(12));
    EditField1_->setReadOnly(true);
    EditField1_->setTabChangesFocus(true);
    EditField1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditField1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditField1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette p = EditField1_->palette();
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    EditField1_->setPalette(p);
    EditField1_->setPlainText(helptext::text());

    PushButton1_ = form::button(this, "PushButton1", at.close, QStringLiteral("&Close"));
    PushButton1_->setDefault(true);
    // Clicked, or pressed through keyPressEvent's click(), closes the window.
    connect(PushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });

    PushButton2_ = form::button(this, "PushButton2", at.print, QStringLiteral("&Print"));
    connect(PushButton2_, &QPushButton::clicked, this, [this] { PushButton2_Action(); });

    setTabOrder(EditField1_, PushButton1_);
    setTabOrder(PushButton1_, PushButton2_);
}

void helpwindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const Places at = places(size());
    EditField1_->setGeometry(at.text);
    PushButton1_->setGeometry(at.close);
    PushButton2_->setGeometry(at.print);
}

void helpwindow::keyPressEvent(QKeyEvent* e) {
    // "&Close" is the default and the cancel button.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Counts only a bare key or a key from the number pad, so keypad Enter closes too. With
        // Ctrl or Shift held, these keys go on to the base handler.
        if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
            PushButton1_->click();
            e->accept();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(e);
}

void helpwindow::PushButton1_Action() {
    close();
}

void helpwindow::PushButton2_Action() {
    // A new page setup every time: nothing of an earlier print carries over.
    QPrinter printer;
    // Cancelling either dialog ends the print before a painter is opened.
    if (!platform::current().pageSetup(printer)) return;
    if (!platform::current().printDialog(printer, nullptr)) return;

    QPainter painter;
    if (!painter.begin(&printer)) {
        // Reached when painting on the chosen printer cannot start; the message box is the only
        // report.
        Module1::ShowMessageBox(QStringLiteral("The instructions could not be printed."), 2);
        return;
    }
    QFont f = painter.font();
    f.setPointSizeF(10);
    painter.setFont(f);

    // Each half is drawn into the whole device area and wrapped at word breaks. newPage between
    // the two draws puts the second half on its own sheet.
    const QRect page(0, 0, painter.device()->width(), painter.device()->height());
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // Prints what the editor holds, which is helptext::text() set in CreateControls.
    const helptext::Pages pages = helptext::pages(EditField1_->toPlainText());
    painter.drawText(page, flags, pages.first);
    printer.newPage();
    painter.drawText(page, flags, pages.second);
    painter.end();
}
