/*
 * Tests the About box and the Instructions window against a fake platform that records messages,
 * opened links, dialog answers and print output. Each window is reached through a static reach()
 * that returns the live instance when there is one. Every case takes its own platform::FakeGuard,
 * and cleanup closes both windows, flushes deferred deletes and restores the application version
 * one case changes. The About cases cover placement, hiding on OK versus destruction on close,
 * default-button keys, the link label and captions. The Instructions cases check the help text's
 * paragraph layout, its split at the page marker, and printing to a PDF that helpers read back by
 * counting page objects and running pdftotext.
 */
#include "app/windows.h"
#include "fakeplatform.h"
#include "help/AboutBox.h"
#include "help/helptext.h"
#include "help/helpwindow.h"
#include "testenv.h"
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>

namespace {

// close() only schedules deletion; sending the DeferredDelete events deletes the windows now, so
// current() returns null afterwards, as aboutCloseBoxDestroys checks.
void closeWindows() {
    if (AboutBox* w = AboutBox::current()) w->close();
    if (helpwindow* w = helpwindow::current()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Pages in a PDF file: its page objects, not the page tree ("/Pages").
int pdfPages(const QString& path) {
    QFile f(path);
    // Returns -1 when the file cannot be opened, so a print that wrote nothing fails any
    // comparison with a page count.
    if (!f.open(QIODevice::ReadOnly)) return -1;
    // Latin-1 maps each byte to one character, so binary stream data cannot break the decoding.
    const QString pdf = QString::fromLatin1(f.readAll());
    // The negative lookahead skips "/Pages". Whitespace between the two names is allowed, so
    // "/Type /Page" and "/Type/Page" both count.
    return int(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s])"))));
}

// The text of one page of a PDF file as a reader takes it out, or a null
// string when it cannot be read.
QString pdfPageText(const QString& path, int page) {
    QProcess p;
    // The same number is passed as first (-f) and last (-l) page so that only that page is
    // extracted; "-" sends the text to standard output.
    const QString n = QString::number(page);
    // In drawing order: the reader's layout mode drops close repeated
    // characters, such as the hyphens of the separator line.
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-raw"), QStringLiteral("-f"), n, QStringLiteral("-l"), n,
             QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // A missing program, a run longer than 20 seconds or a non-zero exit all give the null string,
    // which squeezes to empty and fails the caller's non-empty check.
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A text without its white space: where the lines of a printed page wrap is
// the printer's business, not what the page says.
QString squeezed(const QString& text) {
    QString out;
    // For example "Step 1: Choose" becomes "Step1:Choose", the form the page checks compare.
    for (QChar c : text)
        if (!c.isSpace()) out += c;
    return out;
}

// Finds a child by object name and warns with that name when it is missing, so a failing click
// shows which control was absent; it then returns null.
template <typename T> T* control(QWidget* window, const char* name) {
    T* c = window->findChild<T*>(QLatin1String(name));
    if (!c) qWarning("no control %s", name);
    return c;
}

// Gives the horizontal centre in top-level window coordinates, with integer halving: a widget at x
// 183 that is 69 wide gives 183 + 34 = 217.
int centreX(QWidget* w) {
    const QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    return r.left() + r.width() / 2;
}

} // namespace

// A slot with a _data partner runs once per row of that table, taking the row's values through
// QFETCH.
class TestHelp : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanup();

    void aboutPlacement_data();
    void aboutPlacement();
    void aboutOkHidesAndKeepsPlaceAndTab();
    void aboutCloseBoxDestroys();
    void aboutReturnAndEscapePressOk_data();
    void aboutReturnAndEscapePressOk();
    void aboutVersionAndLayout();
    void aboutLinkOpensOnReleaseOfItsOwnPress();
    void aboutTexts_data();
    void aboutTexts();

    void instructionsTextStructure();
    void instructionsQuotedLines_data();
    void instructionsQuotedLines();
    void pageSplitOnRealText();
    void printCancelled_data();
    void printCancelled();
    void printsTwoPagesEveryTimeAfresh();
    void printedPagesHoldTheirOwnText();
    void printFailureIsReported();
    void instructionsWindow();
    void instructionsKeysPressClose_data();
    void instructionsKeysPressClose();
    void menuItemsReachTheWindows();
};

void TestHelp::initTestCase() {
    // The About box's version label reads the application version, so the version is set before
    // any case runs.
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));
}

void TestHelp::cleanup() {
    closeWindows();
    // It is put back after each case because aboutVersionAndLayout sets a different version.
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));
}

// The 435 by 260 box is placed at half the spare screen on each axis, truncated toward zero. For
// example (800 − 435) / 2 = 182 and (600 − 260) / 2 = 170; (430 − 435) / 2 gives −2, not −3; and
// (1920 − 435) / 2 = 742.
void TestHelp::aboutPlacement_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("800 x 600") << QSize(800, 600) << QPoint(182, 170);
    QTest::newRow("430 wide: truncated toward zero") << QSize(430, 250) << QPoint(-2, -5);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QPoint(742, 410);
}

void TestHelp::aboutPlacement() {
    QFETCH(QSize, screen);
    QFETCH(QPoint, corner);
    // The fake's screen size is set before reach builds the box, so it decides the placement.
    platform::FakeGuard fake;
    fake->screen = screen;
    AboutBox* w = AboutBox::reach();
    QCOMPARE(w->geometry(), QRect(corner, QSize(435, 260)));
    QCOMPARE(w->windowTitle(), QStringLiteral("Kestrova"));
}

// Clicking OK only hides the box: the same instance stays current and keeps its moved position and
// chosen tab.
void TestHelp::aboutOkHidesAndKeepsPlaceAndTab() {
    platform::FakeGuard fake;
    AboutBox* w = AboutBox::reach();
    w->show();
    w->move(50, 60);
    const QPoint place = w->pos();
    w->TabPanel1()->setCurrentIndex(1);
    QTest::mouseClick(control<QPushButton>(w, "PushButton1"), Qt::LeftButton);
    QVERIFY(!w->isVisible());
    QCOMPARE(AboutBox::current(), w);

    QCOMPARE(AboutBox::reach(), w); // no second instance, no new open step
    w->show();
    QVERIFY(w->isVisible());
    QCOMPARE(w->pos(), place);
    QCOMPARE(w->TabPanel1()->currentIndex(), 1);
}

// Closing through the close box deletes the box once deferred deletes run. The next reach builds
// and shows a new box on its first tab.
void TestHelp::aboutCloseBoxDestroys() {
    platform::FakeGuard fake;
    AboutBox* w = AboutBox::reach();
    w->move(5, 5);
    w->TabPanel1()->setCurrentIndex(1);
    QPointer<AboutBox> old = w;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    QVERIFY(!AboutBox::current());

    AboutBox* again = AboutBox::reach();
    QVERIFY(again->isVisible());
    // This is the corner of the 1920 by 1080 row of aboutPlacement, so the move to (5, 5) was not
    // kept.
    QCOMPARE(again->geometry().topLeft(), QPoint(742, 410));
    QCOMPARE(again->TabPanel1()->currentIndex(), 0);
    QCOMPARE(again->TabPanel1()->tabText(0), QStringLiteral("About"));
    QCOMPARE(again->TabPanel1()->tabText(1), QStringLiteral("Contact Information"));
}

// Return, Enter and Escape must each click OK exactly once, even with the focus on the tab widget
// rather than the button.
void TestHelp::aboutReturnAndEscapePressOk_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TestHelp::aboutReturnAndEscapePressOk() {
    QFETCH(int, key);
    platform::FakeGuard fake;
    AboutBox* w = AboutBox::reach();
    // The spy counts clicked signals, so a key that hid the box some other way would still fail.
    QSignalSpy pressed(w->PushButton1(), &QPushButton::clicked);
    // With the focus on the tabs, as after a click on one.
    w->TabPanel1()->setFocus();
    QTest::keyClick(w->TabPanel1(), Qt::Key(key));
    QCOMPARE(pressed.size(), 1);
    QVERIFY(!w->isVisible());
    QCOMPARE(AboutBox::current(), w);
}

void TestHelp::aboutVersionAndLayout() {
    platform::FakeGuard fake;
    AboutBox* w = AboutBox::reach();
    QCOMPARE(w->Label1()->text(), QStringLiteral(KESTROVA_VERSION));
    // Pins the built-in version, so the label check above also checks its value.
    QCOMPARE(QStringLiteral(KESTROVA_VERSION), QStringLiteral("1.0"));

    // The version label holds exactly what the application reports.
    closeWindows();
    // The box was destroyed just before, so the next reach builds a new label from the changed
    // version.
    QCoreApplication::setApplicationVersion(QStringLiteral("2.5 beta"));
    w = AboutBox::reach();
    QCOMPARE(w->Label1()->text(), QStringLiteral("2.5 beta"));

    // The version sits centred under the icon; OK is centred in the window.
    auto* icon = w->findChild<QLabel*>(QStringLiteral("Canvas1"));
    QVERIFY(icon && !icon->pixmap().isNull());
    QCOMPARE(centreX(icon), 296);
    QCOMPARE(centreX(w->Label1()), 296);
    // x 183 and width 69 put the button's centre at 217, which is 435 / 2 rounded down, the middle
    // of the box.
    QCOMPARE(w->PushButton1()->geometry(), QRect(183, 218, 69, 22));
    QVERIFY(w->PushButton1()->isDefault());
    QCOMPARE(w->Label1()->mapTo(w, QPoint(0, 0)), QPoint(246, 147));

    // Every caption fits the box the layout gives it.
    int checked = 0;
    // Only labels with text and a designRect property are measured, and the height check allows 2
    // pixels over the design height.
    for (QLabel* l : w->findChildren<QLabel*>()) {
        const QRect design = l->property("designRect").toRect();
        if (l->text().isEmpty() || design.isNull()) continue;
        QVERIFY2(l->sizeHint().width() <= design.width(), qPrintable(l->objectName()));
        QVERIFY2(l->sizeHint().height() <= design.height() + 2, qPrintable(l->objectName()));
        ++checked;
    }
    // Exactly 12 labels qualify, so a label that lost its text or its designRect property fails
    // here instead of being skipped.
    QCOMPARE(checked, 12);

    // Saves a picture of each tab to the output folder; the save is checked, the picture's content
    // is not.
    QVERIFY(w->grab().save(testenv::outputDir() + QStringLiteral("/about-1.png")));
    w->TabPanel1()->setCurrentIndex(1);
    QVERIFY(w->grab().save(testenv::outputDir() + QStringLiteral("/about-2.png")));
}

// The link label opens its URL when a left-button press that began on it is released, wherever the
// release lands. The URL opened is the label's text at the moment of release.
void TestHelp::aboutLinkOpensOnReleaseOfItsOwnPress() {
    platform::FakeGuard fake;
    AboutBox* w = AboutBox::reach();
    w->TabPanel1()->setCurrentIndex(1);
    AboutBox::PressLabel* link = w->StaticText12();
    QVERIFY(link->text().startsWith(QLatin1String("https://")));

    // A press on the link, released far outside it.
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(fake->openedUrls.isEmpty());
    // (-200, 400) lies outside the label, yet the open still happens on this release.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-200, 400));
    QCOMPARE(fake->openedUrls, QStringList{link->text()});

    // The label's text at the release is what opens.
    link->setText(QStringLiteral("https://other.kestrova.example/"));
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(fake->openedUrls.size(), 2);
    QCOMPARE(fake->openedUrls.constLast(), QStringLiteral("https://other.kestrova.example/"));

    // A release over it of a press that began elsewhere opens nothing, nor
    // does a click on the e-mail address.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(5, 5));
    auto* mail = w->findChild<QLabel*>(QStringLiteral("StaticText10"));
    QTest::mouseClick(mail, Qt::LeftButton);
    // Neither the release without its own press nor the click on the e-mail label added a URL, so
    // the count stays at the two link opens.
    QCOMPARE(fake->openedUrls.size(), 2);
    QVERIFY(w->isVisible());
}

// Each row names a control by object name and gives its expected caption. The test reads the
// "text" property, which QLabel and QPushButton both have.
void TestHelp::aboutTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("programming") << "StaticText2"
                                 << "Programming:";
    QTest::newRow("e-mail") << "StaticText9"
                            << "E-Mail:";
    QTest::newRow("web site") << "StaticText11"
                              << "Web Site:";
    QTest::newRow("product") << "StaticText1"
                             << "Kestrova";
    QTest::newRow("thanks") << "StaticText3"
                            << "Special Thanks:";
    QTest::newRow("distributed") << "StaticText18"
                                 << "Distributed By:";
    QTest::newRow("OK") << "PushButton1"
                        << "OK";
}

void TestHelp::aboutTexts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    platform::FakeGuard fake;
    AboutBox* w = AboutBox::reach();
    QWidget* c = w->findChild<QWidget*>(name);
    QVERIFY(c);
    QCOMPARE(c->property("text").toString(), text);
    QCOMPARE(w->TabPanel1()->count(), 2);
    QCOMPARE(w->TabPanel1()->tabText(0), QStringLiteral("About"));
    QCOMPARE(w->TabPanel1()->tabText(1), QStringLiteral("Contact Information"));
}

// The help text holds one line per paragraph, with exactly one blank line between paragraphs. It
// is plain ASCII and has no trailing newline.
void TestHelp::instructionsTextStructure() {
    const QString t = helptext::text();
    QVERIFY(!t.contains(QLatin1Char('\r')));
    // With no triple newline, splitting on a blank line cannot leave a paragraph that starts with
    // a newline.
    QVERIFY(!t.contains(QLatin1String("\n\n\n")));
    QVERIFY(!t.endsWith(QLatin1Char('\n')));
    for (QChar c : t)
        QVERIFY(c.unicode() < 128);
    // The 22 paragraphs are indexed from 0 here, while the rows of instructionsQuotedLines count
    // from 1, so lines[13] is their row 14.
    const QStringList lines = t.split(QStringLiteral("\n\n"));
    QCOMPARE(lines.size(), 22);
    for (const QString& l : lines)
        QVERIFY(!l.isEmpty() && !l.contains(QLatin1Char('\n')));
    QCOMPARE(lines[0], QStringLiteral("How To Use Kestrova:"));
    QCOMPARE(lines[2], QStringLiteral("---"));
    QCOMPARE(lines[13], QStringLiteral("***"));
    QCOMPARE(lines[17], QStringLiteral("---"));
    QCOMPARE(lines[18], QStringLiteral("Managing the tournament while it is running:"));
    // The page marker appears once, so the text has exactly one place to split into two printed
    // pages.
    QCOMPARE(t.count(QLatin1String("***")), 1);
    QVERIFY(lines[4].endsWith(QLatin1String("Values can not exceed 2147484000 (2.1 Billion).")));
    // What the clock really does: the warning is for breaks of 10 minutes or more.
    QVERIFY(lines[10].contains(QLatin1String("Breaks of 10 minutes or longer")));
    QVERIFY(!t.contains(QLatin1String("over 5 minutes")));
    QVERIFY(lines[16].contains(QLatin1String("\"Start Tournament\"")));
}

// An empty begins, holds or ends column matches any paragraph, since every string starts with,
// contains and ends with the empty string. Only the filled columns constrain a row.
void TestHelp::instructionsQuotedLines_data() {
    QTest::addColumn<int>("line"); // of the non-empty lines, from 1
    QTest::addColumn<QString>("begins");
    QTest::addColumn<QString>("holds");
    QTest::addColumn<QString>("ends");
    QTest::newRow("title") << 1 << "How To Use Kestrova:"
                           << ""
                           << "How To Use Kestrova:";
    QTest::newRow("separator") << 3 << "---"
                               << ""
                               << "---";
    QTest::newRow("step 1") << 4 << "Step 1: Choose blind increase interval."
                            << ""
                            << "";
    QTest::newRow("step 2") << 5 << "Step 2: Blinds and Ante Schedule."
                            << ""
                            << "Values can not exceed 2147484000 (2.1 Billion).";
    QTest::newRow("step 3") << 7 << "Step 3: Players and Payout Setup."
                            << ""
                            << "";
    QTest::newRow("payouts") << 8 << ""
                             << ""
                             << "Kestrova will auto calculate the payout amounts based on a "
                                "standard WSOP schedule.";
    QTest::newRow("step 4")
        << 11 << "Step 4: Specify audio alerts for blind increases and break notifications."
        << ""
        << "";
    QTest::newRow("step 5") << 12 << "Step 5: Breaks Duration."
                            << "\"Color up $5 chips\""
                            << "";
    QTest::newRow("step 6") << 13 << "Step 6: Appearance/Display Settings."
                            << ""
                            << "when blinds are over 1000000 (1 Mil).";
    QTest::newRow("page break") << 14 << "***"
                                << ""
                                << "***";
    QTest::newRow("page 2") << 15 << "After all these settings are complete"
                            << ""
                            << "";
    QTest::newRow("start") << 17 << ""
                           << "\"Start Tournament\""
                           << "";
    QTest::newRow("second separator") << 18 << "---"
                                      << ""
                                      << "---";
    QTest::newRow("managing") << 19 << "Managing the tournament while it is running:"
                              << ""
                              << "Managing the tournament while it is running:";
}

void TestHelp::instructionsQuotedLines() {
    QFETCH(int, line);
    QFETCH(QString, begins);
    QFETCH(QString, holds);
    QFETCH(QString, ends);
    const QStringList lines = helptext::text().split(QStringLiteral("\n\n"));
    QCOMPARE(lines.size(), 22);
    // line is 1-based, hence line - 1.
    const QString l = lines[line - 1];
    QVERIFY2(l.startsWith(begins), qPrintable(l));
    QVERIFY2(l.contains(holds), qPrintable(l));
    QVERIFY2(l.endsWith(ends), qPrintable(l));
}

void TestHelp::pageSplitOnRealText() {
    const helptext::Pages p = helptext::pages(helptext::text());
    QVERIFY(p.first.startsWith(QLatin1String("How To Use Kestrova:")));
    QVERIFY(p.first.endsWith(QLatin1String("(1 Mil).")));
    QVERIFY(p.second.startsWith(QLatin1String("\nAfter all these settings are complete")));
    QVERIFY(p.second.endsWith(QLatin1String("or else to the last saved defaults.")));
    QVERIFY(!p.first.contains(QLatin1String("***")) && !p.second.contains(QLatin1String("***")));
    // The split drops the marker together with all but one of the newlines around it. "(1
    // Mil).\n\n***\n\nAfter" becomes "(1 Mil)." and "\nAfter", which is 6 characters fewer.
    QCOMPARE(p.first.size() + p.second.size() + 6, helptext::text().size());

    // A text without the marker prints whole on the first page.
    const helptext::Pages none = helptext::pages(QStringLiteral("a\n\nb"));
    QCOMPARE(none.first, QStringLiteral("a\n\nb"));
    QCOMPARE(none.second, QString());
    // A text that is only the marker leaves both pages empty.
    const helptext::Pages bare = helptext::pages(QStringLiteral("***"));
    QCOMPARE(bare.first, QString());
    QCOMPARE(bare.second, QString());
}

// A cancelled page setup stops before the print dialog opens, and a cancelled print dialog stops
// after it. Neither writes the file or shows a message.
void TestHelp::printCancelled_data() {
    QTest::addColumn<bool>("pageSetup");
    QTest::addColumn<int>("printDialogs");
    QTest::newRow("page setup cancelled") << false << 0;
    QTest::newRow("print dialog cancelled") << true << 1;
}

void TestHelp::printCancelled() {
    QFETCH(bool, pageSetup);
    QFETCH(int, printDialogs);
    platform::FakeGuard fake;
    fake->pageSetupAnswer = pageSetup;
    fake->printAnswer = false;
    fake->printFile = testenv::home() + QStringLiteral("/cancelled.pdf");
    helpwindow::reach()->PushButton2_Action();
    QCOMPARE(fake->pageSetups, 1);
    QCOMPARE(fake->printDialogs, printDialogs);
    QVERIFY(!QFile::exists(fake->printFile));
    QVERIFY(fake->messages.isEmpty());
}

void TestHelp::printsTwoPagesEveryTimeAfresh() {
    platform::FakeGuard fake;
    QList<QPageLayout::Orientation> seen;
    // The hook records the orientation it is handed before turning the page. Portrait on both runs
    // shows that the Landscape set during the first print did not carry over to the second.
    fake->onPageSetup = [&](QPrinter& printer) {
        seen << printer.pageLayout().orientation();
        // The user turns the page; the next print must not inherit it.
        printer.setPageOrientation(QPageLayout::Landscape);
    };
    helpwindow* w = helpwindow::reach();
    for (int i = 1; i <= 2; ++i) {
        fake->printFile = testenv::home() + QStringLiteral("/instructions%1.pdf").arg(i);
        w->PushButton2_Action();
        // Each print writes a new file, and each file must hold exactly two pages.
        QCOMPARE(pdfPages(fake->printFile), 2);
    }
    QCOMPARE(fake->pageSetups, 2);
    QCOMPARE(fake->printDialogs, 2);
    QCOMPARE(seen, (QList<QPageLayout::Orientation>{QPageLayout::Portrait, QPageLayout::Portrait}));
    QVERIFY(fake->messages.isEmpty());
    // Keeps the last PDF in the output folder for inspection; the copy's result is not checked.
    QFile::copy(fake->printFile, testenv::outputDir() + QStringLiteral("/instructions.pdf"));
}

// Prints through the real Print button and reads each page back, so the split at the marker is
// checked in the PDF itself and not only in the strings.
void TestHelp::printedPagesHoldTheirOwnText() {
    // Fails with a message, rather than skipping, when pdftotext is not on the path.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext (poppler-utils) reads the printed pages back");
    platform::FakeGuard fake;
    fake->printFile = testenv::home() + QStringLiteral("/pages.pdf");
    helpwindow* w = helpwindow::reach();
    QTest::mouseClick(control<QPushButton>(w, "PushButton2"), Qt::LeftButton);
    QCOMPARE(fake->pageSetups, 1);
    QCOMPARE(fake->printDialogs, 1);
    QVERIFY(w->isVisible());
    QCOMPARE(pdfPages(fake->printFile), 2);
    // Whitespace is removed from both sides of every comparison, so where the lines wrap on the
    // page does not matter.
    const QString one = squeezed(pdfPageText(fake->printFile, 1));
    const QString two = squeezed(pdfPageText(fake->printFile, 2));
    QVERIFY(!one.isEmpty() && !two.isEmpty());

    // Page 1: from the title to the end of step 6.
    QVERIFY2(one.startsWith(squeezed(QStringLiteral("How To Use Kestrova:"))), qPrintable(one));
    QVERIFY2(one.endsWith(squeezed(QStringLiteral("when blinds are over 1000000 (1 Mil)."))),
             qPrintable(one));
    for (const char* step :
         {"Step 1: Choose blind increase interval.", "Step 2: Blinds and Ante Schedule.",
          "Step 3: Players and Payout Setup.",
          "Step 4: Specify audio alerts for blind increases and break notifications.",
          "Step 5: Breaks Duration.", "Step 6: Appearance/Display Settings."})
        QVERIFY2(one.contains(squeezed(QLatin1String(step))), step);
    // Page 2: what follows the marker, to the end.
    QVERIFY2(two.startsWith(squeezed(QStringLiteral("After all these settings are complete"))),
             qPrintable(two));
    QVERIFY(two.contains(squeezed(QStringLiteral("\"Start Tournament\""))));
    QVERIFY(two.contains(squeezed(QStringLiteral("Managing the tournament while it is running:"))));
    // These literals are already in squeezed form, so they can be matched against the squeezed
    // page text directly.
    QVERIFY(!two.contains(QLatin1String("Step1:")));
    QVERIFY(!two.contains(QLatin1String("HowToUseKestrova:")));
    QVERIFY(!one.contains(QLatin1String("***")) && !two.contains(QLatin1String("***")));

    // Nothing of the text is lost or printed twice.
    const QString text = w->EditField1()->toPlainText();
    const qsizetype marker = text.indexOf(QLatin1String("***"));
    QVERIFY(marker > 0);
    // The squeezed text on either side of the marker must equal each page exactly. marker + 3
    // skips the three asterisks, so no text is printed twice or lost.
    QCOMPARE(one, squeezed(text.left(marker)));
    QCOMPARE(two, squeezed(text.mid(marker + 3)));
}

// A path in a folder that does not exist makes QPainter fail to begin. The warning is declared as
// expected, and the case fails if it is not emitted. The failure must reach the user as one Stop
// message.
void TestHelp::printFailureIsReported() {
    platform::FakeGuard fake;
    fake->printFile = testenv::home() + QStringLiteral("/no/such/folder/out.pdf");
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    helpwindow::reach()->PushButton2_Action();
    QCOMPARE(fake->messages.size(), 1);
    QCOMPARE(fake->messages[0].icon, platform::Icon::Stop);
}

void TestHelp::instructionsWindow() {
    platform::FakeGuard fake;
    helpwindow* w = helpwindow::reach();
    QVERIFY(w->isVisible());
    QCOMPARE(helpwindow::reach(), w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Instructions"));
    // The text field keeps 20 pixels at each side. Both 80 by 22 buttons sit at y 466: Close
    // against the right margin (647 − 80 = 567) and Print at the left.
    QCOMPARE(w->size(), QSize(667, 508));
    QCOMPARE(w->EditField1()->geometry(), QRect(20, 14, 627, 437));
    QCOMPARE(w->PushButton1()->geometry(), QRect(567, 466, 80, 22));
    QCOMPARE(w->PushButton2()->geometry(), QRect(20, 466, 80, 22));
    QCOMPARE(w->PushButton1()->text(), QStringLiteral("&Close"));
    QCOMPARE(w->PushButton2()->text(), QStringLiteral("&Print"));
    QCOMPARE(w->EditField1()->toPlainText(), helptext::text());
    QVERIFY(w->grab().save(testenv::outputDir() + QStringLiteral("/instructions.png")));

    // The text cannot be edited.
    QVERIFY(w->EditField1()->isReadOnly());
    // Keys typed into the read-only field change nothing.
    QTest::keyClicks(w->EditField1(), QStringLiteral("xyz"));
    QCOMPARE(w->EditField1()->toPlainText(), helptext::text());

    // Larger: the text grows, the buttons keep to the bottom corners.
    w->resize(867, 608);
    // Growing the window by 200 by 100 grows the text field by the same amount and moves Close to
    // (767, 566); Print only moves down.
    QCOMPARE(w->EditField1()->geometry(), QRect(20, 14, 827, 537));
    QCOMPARE(w->PushButton1()->geometry(), QRect(767, 566, 80, 22));
    QCOMPARE(w->PushButton2()->geometry(), QRect(20, 566, 80, 22));

    QPointer<helpwindow> old = w;
    // The Close button destroys the window rather than just hiding it, unlike OK in the About box.
    QTest::mouseClick(control<QPushButton>(w, "PushButton1"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    QVERIFY(!helpwindow::current());
}

// Return and Escape both press Close and never Print, whether the focus is in the text or on the
// Print button.
void TestHelp::instructionsKeysPressClose_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("onText"); // focus on the text, else on "&Print"
    QTest::newRow("Return in the text") << int(Qt::Key_Return) << true;
    QTest::newRow("Escape in the text") << int(Qt::Key_Escape) << true;
    QTest::newRow("Return on Print") << int(Qt::Key_Return) << false;
    QTest::newRow("Escape on Print") << int(Qt::Key_Escape) << false;
}

void TestHelp::instructionsKeysPressClose() {
    QFETCH(int, key);
    QFETCH(bool, onText);
    platform::FakeGuard fake;
    helpwindow* w = helpwindow::reach();
    QSignalSpy closed(w->PushButton1(), &QPushButton::clicked);
    QSignalSpy printed(w->PushButton2(), &QPushButton::clicked);
    // If a key did press Print, page setup would be refused at once, so no print dialog would open
    // during the case.
    fake->pageSetupAnswer = false;
    // The cast gives both branches of the conditional a common QWidget pointer type.
    QWidget* target = onText ? static_cast<QWidget*>(w->EditField1()) : w->PushButton2();
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(closed.size(), 1);
    QCOMPARE(printed.size(), 0);
    QVERIFY(!w->isVisible());
}

// The menu actions reuse the existing windows. About shows the box that OK had hidden, and
// Instructions brings a minimized window back to normal, both keeping the same instance.
void TestHelp::menuItemsReachTheWindows() {
    platform::FakeGuard fake;
    windows::openAbout();
    AboutBox* about = AboutBox::current();
    QVERIFY(about && about->isVisible());
    about->PushButton1_Action();
    QVERIFY(!about->isVisible());
    windows::openAbout(); // "About..." again shows the hidden box
    QCOMPARE(AboutBox::current(), about);
    QVERIFY(about->isVisible());

    windows::openInstructions();
    helpwindow* help = helpwindow::current();
    QVERIFY(help && help->isVisible());
    help->showMinimized();
    windows::openInstructions();
    QCOMPARE(helpwindow::current(), help);
    QVERIFY(!help->isMinimized());
}

KESTROVA_TEST_MAIN(TestHelp)
#include "tst_help.moc"
