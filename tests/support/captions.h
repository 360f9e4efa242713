#pragma once
// Whether every caption of a window can be read whole: no label, button,
// check box, radio button, group box title or pop-up row wider (or taller)
// than the room its control gives it, and no label's text running into a
// control beside it. Measured with the controls' own fonts and the style's
// own margins and indicators, so the window need not be shown.
#include <QStringList>

class QWidget;

namespace captions {

// One line for each caption that is cut or collides, naming the control,
// the caption and what it needs against what it has; empty when all fit.
// Open the window as a director would see it, then:
//   const QStringList cut = captions::cut(w);
//   QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
// A control that draws its own caption may say how wide it may be through
// an int property "captionRoom". A label that shows a sample of text drawn
// elsewhere, placed and sized by the director's settings and drawn over
// what lies beneath it (the appearance window's miniature of the clock),
// says so through a bool property "sampleText": its own box must still
// hold its text, but it may lie over other controls, and they over it.
QStringList cut(QWidget* window);

} // namespace captions
