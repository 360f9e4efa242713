/*
 * Checks every visible widget of a window for captions that do not fit. cut walks the window's
 * descendants and sends each one, by type, to a checker. The checker measures the text with the
 * widget's font against the room the style gives it and appends a readable message to a shared
 * list for each overflow. Plain, unwrapped labels that are not marked with the sampleText property
 * are also tested for text running into sibling controls. A captionRoom property replaces the
 * measured room of a push button, and an empty result means every checked caption fits.
 */
#include "captions.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QToolButton>
#include <QVariant>

namespace captions {

namespace {

// The caption as drawn: access-key marks are not shown.
QString shown(const QString& text) {
    // "&&" is swapped for a placeholder character first so the single ampersands can be stripped,
    // then restored as one literal ampersand. For example, "Save && &Quit" becomes "Save & Quit".
    QString t = text;
    t.replace(QLatin1String("&&"), QLatin1String("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

// Returns the advance of the longest line, or 0 for an empty list.
int widest(const QFontMetrics& fm, const QStringList& lines) {
    int w = 0;
    for (const QString& l : lines)
        w = qMax(w, fm.horizontalAdvance(l));
    return w;
}

// Falls back to the class name so messages still identify widgets that have no object name.
QString name(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

QString tooWide(const QWidget* w, const QString& text, int need, int room) {
    return QStringLiteral("%1: \"%2\" needs %3 px, has %4 px")
        .arg(name(w), text)
        .arg(need)
        .arg(room);
}

QString tooTall(const QWidget* w, const QString& text, int need, int room) {
    return QStringLiteral("%1: \"%2\" needs %3 px high, has %4 px")
        .arg(name(w), text)
        .arg(need)
        .arg(room);
}

QRect roomOf(const QLabel* l) {
    // contentsRect already excludes the frame; the label's margin is then taken off each side on
    // top of that.
    const int m = l->margin();
    return l->contentsRect().adjusted(m, m, -m, -m);
}

// Where a one-line (or line-broken) label's text is drawn, in its parent.
QRect textRect(const QLabel* l) {
    // Width is the widest line and height is one font line per line, so "a\nb" needs two line
    // heights. The box is aligned inside the room and moved into parent coordinates by the label's
    // position.
    const QFontMetrics fm(l->font());
    const QStringList lines = l->text().split(QLatin1Char('\n'));
    const QSize need(widest(fm, lines), int(lines.size()) * fm.height());
    return QStyle::alignedRect(l->layoutDirection(), l->alignment(), need, roomOf(l))
        .translated(l->pos());
}

bool plainText(const QLabel* l) {
    // Empty labels and pixmap labels have no text to measure. AutoText counts only when Qt would
    // not treat it as rich text, because rich-text layout is not measured here.
    if (l->text().isEmpty() || !l->pixmap().isNull()) return false;
    return l->textFormat() == Qt::PlainText ||
           (l->textFormat() == Qt::AutoText && !Qt::mightBeRichText(l->text()));
}

bool isSample(const QWidget* w) {
    return w->property("sampleText").toBool();
}

// Controls whose area a label's text must stay out of: its visible
// siblings (of a label, its text), but not the frames that hold them.
QStringList collisions(const QLabel* label, const QRect& textInParent, const QWidget* window) {
    // Only direct children of the label's parent are compared, so a label without a parent reports
    // no collisions.
    QStringList out;
    const QWidget* parent = label->parentWidget();
    if (!parent) return out;
    for (QObject* o : parent->children()) {
        auto* s = qobject_cast<QWidget*>(o);
        // Skips the label itself, separate windows, and widgets hidden relative to the window.
        if (!s || s == label || s->isWindow() || !s->isVisibleTo(window)) continue;
        if (qobject_cast<QGroupBox*>(s) || isSample(s)) continue;
        QRect area = s->geometry();
        if (auto* other = qobject_cast<QLabel*>(s)) {
            // Rich-text and word-wrapped labels are not treated as obstacles. Other labels count
            // only by the area their text occupies, not their whole geometry.
            if (!plainText(other) || other->wordWrap()) continue;
            area = textRect(other);
            // Two texts that meet are told once, by the one on the left.
            if (area.left() < textInParent.left()) continue;
        }
        // Any overlap, even one pixel, is reported, with one message per sibling hit.
        if (!area.intersects(textInParent)) continue;
        out << QStringLiteral("%1: \"%2\" runs into %3").arg(name(label), label->text(), name(s));
    }
    return out;
}

void checkLabel(QLabel* l, const QWidget* window, QStringList& out) {
    if (!plainText(l)) return;
    const QFontMetrics fm(l->font());
    const QRect room = roomOf(l);
    const QStringList lines = l->text().split(QLatin1Char('\n'));
    // Wrapped text is laid out by boundingRect within the room's width and is checked for size
    // only. The early return means wrapped labels never get a collision check.
    if (l->wordWrap()) {
        const QRect need = fm.boundingRect(room, int(l->alignment()) | Qt::TextWordWrap, l->text());
        if (need.width() > room.width()) out << tooWide(l, l->text(), need.width(), room.width());
        if (need.height() > room.height())
            out << tooTall(l, l->text(), need.height(), room.height());
        return;
    }
    const QSize need(widest(fm, lines), int(lines.size()) * fm.height());
    if (need.width() > room.width()) out << tooWide(l, l->text(), need.width(), room.width());
    if (need.height() > room.height()) out << tooTall(l, l->text(), need.height(), room.height());
    // Labels marked as sample text are measured for size but not checked against their siblings.
    if (!isSample(l)) out << collisions(l, textRect(l), window);
}

void checkPushButton(QPushButton* b, QStringList& out) {
    const QString text = shown(b->text());
    if (text.isEmpty()) return;
    const QFontMetrics fm(b->font());
    int need = fm.horizontalAdvance(text);
    int room = 0;
    // When a valid captionRoom is set, it replaces the style's contents rect, and neither the icon
    // width nor the height check applies.
    const QVariant own = b->property("captionRoom");
    if (own.isValid()) {
        room = own.toInt();
    } else {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        // The button's flat and default features are copied into the option so the style computes
        // the contents rect for the button as it is configured.
        if (b->isFlat()) opt.features |= QStyleOptionButton::Flat;
        if (b->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
        if (b->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
        const QRect r = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        room = r.width();
        // A visible icon adds its width plus 4 px to the width the caption needs.
        if (!b->icon().isNull()) need += b->iconSize().width() + 4;
        if (fm.height() > r.height()) out << tooTall(b, text, fm.height(), r.height());
    }
    if (need > room) out << tooWide(b, text, need, room);
}

// Shared by check boxes and radio buttons; the caller passes the sub-element whose rect holds the
// caption, next to the indicator.
template <class Box>
void checkIndicatorButton(Box* b, QStyle::SubElement contents, QStringList& out) {
    const QString text = shown(b->text());
    if (text.isEmpty()) return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    const QRect r = b->style()->subElementRect(contents, &opt, b);
    const QFontMetrics fm(b->font());
    int need = fm.horizontalAdvance(text);
    if (!b->icon().isNull()) need += b->iconSize().width() + 4;
    if (need > r.width()) out << tooWide(b, text, need, r.width());
    if (fm.height() > r.height()) out << tooTall(b, text, fm.height(), r.height());
}

void checkGroupBox(QGroupBox* g, QStringList& out) {
    const QString text = shown(g->title());
    if (text.isEmpty()) return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    // The style's label rect is used only for its left offset. For example, a box 200 px wide with
    // the label at left 8 leaves 184 px for the title.
    const QRect label =
        g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    // The title keeps the frame's corner free on either side.
    const int room = g->width() - 2 * qMax(0, label.left());
    const int need = QFontMetrics(g->font()).horizontalAdvance(text);
    if (need > room) out << tooWide(g, text, need, room);
}

void checkComboBox(QComboBox* c, QStringList& out) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    const QRect field =
        c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    const int room = field.width() - 2; // the label keeps a pixel on either side
    const QFontMetrics fm(c->font());
    // Every item is measured, not just the current one, since any item can become the shown text.
    // Height is checked once, because all items share one font.
    for (int i = 0; i < c->count(); ++i) {
        const QString text = c->itemText(i);
        int need = fm.horizontalAdvance(text);
        if (!c->itemIcon(i).isNull()) need += c->iconSize().width() + 4;
        if (need > room) out << tooWide(c, text, need, room);
    }
    if (fm.height() > field.height())
        out << tooTall(c, c->currentText(), fm.height(), field.height());
}

} // namespace

QStringList cut(QWidget* window) {
    QStringList out;
    // findChildren returns all descendants, not just direct children. Each widget gets at most one
    // checker, chosen by the first type that matches, and widgets of other types are not checked.
    const auto all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (w->isWindow() || !w->isVisibleTo(window)) continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            checkLabel(l, window, out);
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            checkIndicatorButton(c, QStyle::SE_CheckBoxContents, out);
        else if (auto* r = qobject_cast<QRadioButton*>(w))
            checkIndicatorButton(r, QStyle::SE_RadioButtonContents, out);
        else if (auto* b = qobject_cast<QPushButton*>(w))
            checkPushButton(b, out);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            checkGroupBox(g, out);
        else if (auto* cb = qobject_cast<QComboBox*>(w))
            checkComboBox(cb, out);
    }
    return out;
}

} // namespace captions
