#pragma once
// One translucent circle that grows, fades in, fades out and starts again
// somewhere else: the clock's background animation.
#include <QColor>
#include <QtGlobal>

class cBubble {
  public:
    cBubble(qint64 width, qint64 height);

    // One frame: fade, grow, drift; a bubble that has faded out starts anew.
    void Animate();
    // A new bubble: new size, place and colour, fully transparent. Each one
    // draws from a freshly seeded generator.
    void SetNewStats();

    qint64 X = 0;
    qint64 Y = 0;
    qint64 Size = 0;
    qint64 Transparency = 0; // percent: 100 invisible, 0 opaque
    qint64 TransDir = 0;
    qint64 myWidth = 0;
    qint64 myHeight = 0;
    QColor myColor = QColor(255, 255, 255);
};
