#pragma once
// What the schedule and break tests share: the built-in schedule they start
// from, the editor's level fields by column, and small helpers to click and
// close.
#include "controls.h"
#include "fakeplatform.h"
#include "schedule/breaks.h"
#include "schedule/custominput.h"
#include "schedule/schedulecalc.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include <QAbstractButton>
#include <QLineEdit>
#include <QStringList>
#include <QToolButton>
#include <QtTest>
#include <limits>

Q_DECLARE_METATYPE(schedule::Column)

namespace schedulefixture {

inline constexpr qint64 kMax = std::numeric_limits<qint64>::max();

inline void builtinState() {
    variables::resetToStartValues();
    defaults::setBuiltin([](int row) { variables::mins = minutes::forRow(row); });
}

// Closes whatever window a test left open and lets Qt delete it.
inline void closeWindows() {
    if (custominput* w = custominput::current()) w->close();
    if (breaks* w = breaks::current()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QString n(qint64 v) {
    return QString::number(v);
}

// The schedule's radio buttons and check boxes take the click on their
// indicator, at the left edge.
inline void press(QWidget* window, const char* name) {
    controls::press(window, name, controls::At::LeftEdge);
}
using controls::nextTabStop;

inline QLineEdit* levelField(custominput* w, schedule::Column c, int level) {
    switch (c) {
    case schedule::Column::Small:
        return w->small(level);
    case schedule::Column::Big:
        return w->big(level);
    case schedule::Column::Ante:
        break;
    }
    return w->ante(level);
}

inline QStringList levelTexts(custominput* w, int level) {
    return {w->small(level)->text(), w->big(level)->text(), w->ante(level)->text()};
}

} // namespace schedulefixture
