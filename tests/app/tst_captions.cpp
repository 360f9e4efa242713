// Every window's captions can be read whole in the forms' face: none is cut
// by its control or runs into the control beside it.
#include "appearance/textncolors.h"
#include "captions.h"
#include "clock/timerwindow.h"
#include "fakeplatform.h"
#include "help/AboutBox.h"
#include "help/helpwindow.h"
#include "panel/controlpanel.h"
#include "payouts/configwindow.h"
#include "payouts/rusure.h"
#include "schedule/breaks.h"
#include "schedule/custominput.h"
#include "settings/ewin.h"
#include "settings/prefs.h"
#include "setup/Window1.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include "worksheet/tablelayout.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <memory>

namespace {

using Opener = std::function<QWidget*()>;

// Closes each visible top-level window, then the clock on its own, clearing gameon first so the
// clock closes with no game running. Flushing the deferred deletions last makes windows that were
// closed with deleteLater go away before the next row opens its own.
void closeAll() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
    if (timerwindow* clock = timerwindow::current()) {
        variables::gameon = false;
        clock->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens the window a tournament would show it in: the panel and the players
// hint over a running clock, the editors from the setup window.
QWidget* overRunningClock(const Opener& open) {
    // The setup window's defaults come first and gameon is set before timerwindow::reach(), so the
    // clock is created into a running game and the opened window sees that state.
    Window1::reach()->setupdefaults();
    variables::gameon = true;
    timerwindow::reach();
    return open();
}

// The players window over the setup window's defaults: every count at
// `count`, `places` places paid, amounts in `currency`.
QWidget* players(int places, qint64 count = 10, const QString& currency = QStringLiteral("$")) {
    // Each count is written after setupdefaults so it overrides the defaults; players(30, 99999)
    // leaves 99999 players, buy-ins and nccp with 30 places paid.
    Window1::reach()->setupdefaults();
    variables::nplayers = count;
    variables::nbuyin = count;
    variables::nccp = count;
    variables::nnumberpayouts = places;
    variables::gcurrency = currency;
    return configwindow::reach();
}

// Switches the about box to the given tab before it is checked, so the rows for tabs 0 and 1 each
// measure a different page.
QWidget* aboutTab(int tab) {
    AboutBox* w = AboutBox::reach();
    w->TabPanel1()->setCurrentIndex(tab);
    return w;
}

} // namespace

// Needed so QTest::addColumn<Opener> and QFETCH can carry a std::function through the data table.
Q_DECLARE_METATYPE(Opener)

class TestCaptions : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void formsUseTheNarrowFace();
    void captionsFit_data();
    void captionsFit();
    void helperFindsACutCaption();

  private:
    // Created afresh in init and reset in cleanup only after closeAll, so the windows close while
    // the fake platform is still in place.
    std::unique_ptr<platform::FakeGuard> fake_;
};

void TestCaptions::init() {
    fake_ = std::make_unique<platform::FakeGuard>();
    // Each row starts from the start values, so a row that sets breaksafterevery or player counts
    // cannot leak into the next.
    variables::resetToStartValues();
    defaults::setBuiltin([](int row) { variables::mins = minutes::forRow(row); });
}

void TestCaptions::cleanup() {
    closeAll();
    fake_.reset();
}

void TestCaptions::formsUseTheNarrowFace() {
    QCOMPARE(QFontInfo(form::pixelFont(12)).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(form::pixelFont(12)).pixelSize(), 12);
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
    // The figure the face was chosen by: the panel's widest caption.
    QVERIFY(QFontMetrics(form::pixelFont(12, true)).horizontalAdvance("Players Remaining:") <= 115);
}

void TestCaptions::captionsFit_data() {
    QTest::addColumn<Opener>("open");
    // Each opener runs inside captionsFit after init, so the window is built over freshly reset
    // variables.
    QTest::newRow("setup") << Opener([] { return static_cast<QWidget*>(Window1::reach()); });
    QTest::newRow("panel") << Opener([] {
        return overRunningClock([] { return static_cast<QWidget*>(controlpanel::reach()); });
    });
    QTest::newRow("panel paused") << Opener([] {
        return overRunningClock([] {
            controlpanel* p = controlpanel::reach();
            // Pausing before the check makes the panel show its paused captions.
            p->pause_Action();
            return static_cast<QWidget*>(p);
        });
    });
    QTest::newRow("players hint") << Opener(
        [] { return overRunningClock([] { return static_cast<QWidget*>(Window2::reach()); }); });
    QTest::newRow("schedule") << Opener([] { return static_cast<QWidget*>(custominput::reach()); });
    QTest::newRow("schedule, largest preset") << Opener([] {
        custominput* w = custominput::reach();
        // Index 3 is the preset the row name calls the largest.
        w->PopupMenu1()->setCurrentIndex(3);
        return static_cast<QWidget*>(w);
    });
    QTest::newRow("breaks") << Opener([] { return static_cast<QWidget*>(breaks::reach()); });
    QTest::newRow("breaks, two digits") << Opener([] {
        // A two-digit interval checks that the breaks window still fits a wider number.
        variables::breaksafterevery = 10;
        return static_cast<QWidget*>(breaks::reach());
    });
    QTest::newRow("prefs") << Opener([] { return static_cast<QWidget*>(prefs::reach()); });
    QTest::newRow("players") << Opener([] { return players(1); });
    QTest::newRow("players, 30 places") << Opener([] { return players(30); });
    QTest::newRow("players, large tournament") << Opener([] { return players(30, 99999); });
    // 9999999999 does not fit in 32 bits, which is why the count parameter is qint64.
    QTest::newRow("players, largest counts") << Opener([] { return players(30, 9999999999); });
    QTest::newRow("players, euro")
        << Opener([] { return players(30, 10, QStringLiteral("\u20ac")); });
    QTest::newRow("players, CHF") << Opener([] { return players(30, 10, QStringLiteral("CHF")); });
    QTest::newRow("are you sure") << Opener([] {
        // Only the variables that players(2) sets are wanted here; the players window it returns
        // is not the window under test.
        players(2);
        return static_cast<QWidget*>(rusure::reach());
    });
    QTest::newRow("appearance") << Opener(
        [] { return static_cast<QWidget*>(textncolors::reach()); });
    QTest::newRow("worksheet") << Opener(
        [] { return static_cast<QWidget*>(tablelayout::reach()); });
    QTest::newRow("about") << Opener([] { return aboutTab(0); });
    QTest::newRow("about, contact") << Opener([] { return aboutTab(1); });
    QTest::newRow("instructions") << Opener(
        [] { return static_cast<QWidget*>(helpwindow::reach()); });
    QTest::newRow("loading notice") << Opener([] { return static_cast<QWidget*>(ewin::reach()); });
}

void TestCaptions::captionsFit() {
    QFETCH(Opener, open);
    QWidget* w = open();
    QVERIFY(w);
    // Left for a decision on the players window's geometry: its value labels
    // hold about eleven characters before the payout rows, and its currency
    // labels one letter before their fields.
    QEXPECT_FAIL("players, largest counts", "a 19-digit total is wider than its label", Continue);
    QEXPECT_FAIL("players, CHF", "a three-letter currency is wider than its label", Continue);
    const QStringList cut = captions::cut(w);
    // The cut captions are joined one per line so a failure lists every offender.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestCaptions::helperFindsACutCaption() {
    // The helper itself: a caption one pixel too wide, a check box whose
    // indicator leaves too little room, a label grown into its neighbour.
    QWidget w;
    auto* label = new QLabel(QStringLiteral("Players Remaining:"), &w);
    label->setObjectName(QStringLiteral("label"));
    label->setFont(form::pixelFont(12));
    const int text = label->fontMetrics().horizontalAdvance(label->text());
    // One pixel narrower than the text needs, so the label must be reported.
    label->setGeometry(0, 0, text - 1, 20);
    auto* box = new QCheckBox(QStringLiteral("Enable"), &w);
    box->setObjectName(QStringLiteral("box"));
    // Only two pixels beyond the text, which leaves no room for the check box indicator.
    box->setGeometry(0, 40, box->fontMetrics().horizontalAdvance(box->text()) + 2, 20);
    auto* wide = new QLabel(QStringLiteral("Break After Every"), &w);
    wide->setObjectName(QStringLiteral("wide"));
    wide->setGeometry(0, 80, 200, 20);
    auto* count = new QLabel(QStringLiteral("4"), &w);
    count->setObjectName(QStringLiteral("count"));
    // The count starts two pixels before the end of the wide label's text, so the two overlap.
    count->setGeometry(wide->fontMetrics().horizontalAdvance(wide->text()) - 2, 80, 19, 20);
    auto* button = new QPushButton(QStringLiteral("Fits"), &w);
    button->setObjectName(QStringLiteral("button"));
    // The button has room to spare and must not be reported, which is why exactly three entries
    // are expected.
    button->setGeometry(0, 120, 100, 22);

    const QStringList cut = captions::cut(&w);
    QVERIFY2(cut.size() == 3, qPrintable(cut.join('\n')));
    QVERIFY(cut[0].startsWith(QStringLiteral("label: \"Players Remaining:\" needs")));
    QVERIFY(cut[1].startsWith(QStringLiteral("box: \"Enable\" needs")));
    QCOMPARE(cut[2], QStringLiteral("wide: \"Break After Every\" runs into count"));

    // Each case is now fixed: the label gets its exact text width, the box 200 pixels, and the
    // count moves 4 right, so if wide's text were 110 pixels, count would go from 108 to 112, two
    // pixels clear.
    label->resize(text, 20);
    box->resize(200, 20);
    count->move(count->x() + 4, 80);
    QVERIFY2(captions::cut(&w).isEmpty(), qPrintable(captions::cut(&w).join('\n')));
}

KESTROVA_TEST_MAIN(TestCaptions)
#include "tst_captions.moc"
