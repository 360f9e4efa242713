#pragma once
// What the players and payouts tests share: the stored configuration they
// start from, the texts and the payout table as the window must show them,
// and small helpers to type, click and close.
#include "controls.h"
#include "fakeplatform.h"
#include "payouts/configwindow.h"
#include "payouts/rusure.h"
#include "platform/ctl.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include <QAbstractButton>
#include <QLineEdit>
#include <QStringList>
#include <QToolButton>
#include <QtTest>
#include <limits>

namespace payoutsfixture {

inline constexpr qint64 kMax = std::numeric_limits<qint64>::max();
inline const QColor kBlue(0, 0, 255);
inline const QColor kRed(255, 0, 0);

// The window's texts, written out as the director reads them.
inline const QString kEqual = QStringLiteral("Prize Pool and Total Pay Out Are Equal");
inline const QString kNotEqual = QStringLiteral("Prize Pool and Total Pay Out Are Not Equal");
inline const QString kFieldMessage =
    QStringLiteral("Fields May Not Contain Spaces, Letters or Commas.");
inline const QString kOver100 = QStringLiteral("All Percentages Must Be Under 100");
inline const QString kEntryMessage =
    QStringLiteral("Entry Fields May Not Contain Spaces, Letters or Commas.");
inline const QString kTooManyPayouts =
    QStringLiteral("The Number Of Payouts Is Greater Than The Number Of Players");
inline QString entryMessageFor(const QString& places) {
    return kEntryMessage + QStringLiteral("\rPlease Review Payout(s): ") + places;
}

// The built-in payout table, row n for n paid places, place 1 first.
inline QStringList tableRowAsPublished(int n) {
    static const char* const rows[30] = {
        "100",
        "60, 40",
        "50, 30, 20",
        "45, 30, 15, 10",
        "40, 25, 15, 11, 9",
        "40, 24, 12, 10, 8, 6",
        "40, 24, 10, 8, 7, 6, 5",
        "40, 21, 9, 8, 7, 6, 5, 4",
        "35, 21, 11, 8, 7, 6, 5, 4, 3",
        "34, 20, 11, 8, 7, 6, 5, 4, 3, 2",
        "34, 18.6, 11, 8, 7, 6, 5, 4, 3, 2, 1.4",
        "34, 18.2, 10, 8, 7, 6, 5, 4, 3, 2, 1.4, 1.4",
        "33, 18, 10, 8, 7, 6, 5, 4, 3, 2, 1.4, 1.4, 1.2",
        "33, 16.8, 10, 8, 7, 6, 5, 4, 3, 2, 1.4, 1.4, 1.2, 1.2",
        "33, 16.2, 10, 8, 7, 6, 5, 4, 3, 1.4, 1.4, 1.4, 1.2, 1.2, 1.2",
        "33, 16.2, 10, 8, 7, 6, 5, 4, 2, 1.4, 1.4, 1.4, 1.2, 1.2, 1.2, 1",
        "33, 16.2, 10, 8, 7, 6, 5, 3, 2, 1.4, 1.4, 1.4, 1.2, 1.2, 1.2, 1, 1",
        "33, 16.2, 9, 8, 7, 6, 5, 3, 2, 1.4, 1.4, 1.4, 1.2, 1.2, 1.2, 1, 1, 1",
        "32, 16.2, 9, 8, 7, 6, 5, 3, 2, 1.4, 1.4, 1.4, 1.2, 1.2, 1.2, 1, 1, 1, 1",
        "32, 16.2, 9, 8, 7, 6, 4, 3, 2, 1.4, 1.4, 1.4, 1.2, 1.2, 1.2, 1, 1, 1, 1, 1",
        "32, 16.2, 9, 8, 7, 5, 4, 3, 2, 1.4, 1.4, 1.4, 1.2, 1.2, 1.2, 1, 1, 1, 1, 1, 1",
        "32, 16.2, 9, 8, 6, 5, 4, 3, 2, 1.4, 1.4, 1.4, 1.2, 1.2, 1.2, 1, 1, 1, 1, 1, 1, 1",
        "32, 16.2, 9, 7, 6, 5, 4, 3, 2, 1.4, 1.4, 1.4, 1.2, 1.2, 1.2, 1, 1, 1, 1, 1, 1, 1, 1",
        "32, 16.2, 8, 7, 6, 5, 4, 3, 2, 1.4, 1.4, 1.4, 1.2, 1.2, 1.2, 1, 1, 1, 1, 1, 1, 1, 1, 1",
        "31, 16.2, 8, 7, 6, 5, 4, 3, 2, 1.4, 1.4, 1.4, 1.2, 1.2, 1.2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1",
        "31, 15.2, 8, 7, 6, 5, 4, 3, 2, 1.4, 1.4, 1.4, 1.2, 1.2, 1.2, 1, 1, 1, 1, 1, 1, 1, 1, 1, "
        "1, 1",
        "30, 15.2, 8, 7, 6, 5, 4, 3, 2, 1.4, 1.4, 1.4, 1.2, 1.2, 1.2, 1, 1, 1, 1, 1, 1, 1, 1, 1, "
        "1, 1, 1",
        "30, 14, 8, 7, 6, 5, 4, 3, 2, 1.4, 1.4, 1.4, 1.4, 1.2, 1.2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, "
        "1, 1, 1",
        "30, 13, 8, 7, 6, 5, 4, 3, 2, 1.4, 1.4, 1.4, 1.4, 1.2, 1.2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, "
        "1, 1, 1, 1",
        "30, 12, 8, 7, 6, 5, 4, 3, 2, 1.4, 1.4, 1.4, 1.4, 1.2, 1.2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, "
        "1, 1, 1, 1, 1",
    };
    if (n < 1 || n > 30) return {};
    return QString::fromLatin1(rows[n - 1]).split(QStringLiteral(", "));
}

inline void builtinState() {
    variables::resetToStartValues();
    defaults::setBuiltin([](int) {});
}

// The stored configuration every window test starts from: 10 players at 10,
// 2000 chips each, rebuys at 10 for 1000 chips and add-ons at 15 for 1500
// (different, so a rebuy read for an add-on shows), none taken, one paid
// place holding the whole pool.
inline void fixtureState() {
    builtinState();
    variables::gameon = false;
    variables::nplayers = 10;
    variables::nbuyin = 10;
    variables::nccp = 2000;
    variables::rebuyamount = 10;
    variables::rebuychips = 1000;
    variables::addonamount = 15;
    variables::addonchips = 1500;
    variables::noofrebuys = variables::noofaddons = 0;
    variables::ntotalprize = 100;
    variables::ntotalchips = 20000;
    variables::nnumberpayouts = 1;
    variables::npayout[1] = variables::npercents[1] = "100.00";
    for (size_t i = 2; i <= 30; ++i)
        variables::npayout[i] = variables::npercents[i] = "0.00";
    variables::gcurrency = "$";
    variables::noerror = 0;
}

inline void closeWindows() {
    if (rusure* r = rusure::current()) r->close();
    if (configwindow* w = configwindow::current()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QColor colourOf(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

// Types a text into a field: the field's handler runs as for a key press.
inline void type(QLineEdit* f, const QString& text) {
    ctl::setText(f, text);
}

using controls::nextTabStop;
using controls::press;

inline QList<QWidget*> controlsOf(QWidget* w) {
    return w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace payoutsfixture
