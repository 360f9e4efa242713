/*
 * Makes a label let mouse clicks pass through, then widens it to its text's preferred width unless
 * it wraps or spans lines.
 */
#include "schedule/labels.h"
#include <QLabel>

namespace schedule {

void fitLabel(QLabel* label) {
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (label->wordWrap() || label->text().contains(QLatin1Char('\n'))) return;
    const int wanted = label->sizeHint().width();
    if (wanted > label->width()) label->resize(wanted, label->height());
}

} // namespace schedule
