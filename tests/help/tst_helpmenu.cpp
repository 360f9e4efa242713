// The Help menu of the setup window chosen as the director chooses it, the
// About box's button pressed, and the printed instructions measured.
#include "fakeplatform.h"
#include "help/AboutBox.h"
#include "help/helpwindow.h"
#include "setup/Window1.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>

namespace {

void closeWindows() {
    if (AboutBox* w = AboutBox::current()) w->close();
    if (helpwindow* w = helpwindow::current()) w->close();
    if (Window1* w = Window1::current()) w->hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The item of the setup window's own menu bar, found by its captions.
QAction* setupMenuItem(Window1* w, const QString& menu, const QString& caption) {
    for (QAction* m : w->menuBar()->actions()) {
        if (m->text() != menu || !m->menu()) continue;
        for (QAction* a : m->menu()->actions())
            if (a->text() == caption) return a;
    }
    return nullptr;
}

struct Word {
    QString text;
    double left = 0, top = 0, height = 0;
};

// The words of one page of a PDF file with their boxes, in points.
QList<Word> pdfWords(const QString& path, int page, QSizeF* pageSize) {
    QProcess p;
    const QString n = QString::number(page);
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), n,
                                          QStringLiteral("-l"), n, path, QStringLiteral("-")});
    QList<Word> words;
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return words;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression pageRe(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    if (const auto m = pageRe.match(html); m.hasMatch() && pageSize)
        *pageSize = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    const QRegularExpression wordRe(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto it = wordRe.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words << Word{m.captured(4), m.captured(1).toDouble(), m.captured(2).toDouble(),
                      m.captured(3).toDouble() - m.captured(2).toDouble()};
    }
    return words;
}

} // namespace

class TestHelpMenu : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void helpItemsOfTheSetupWindow();
    void aboutOkPressedTwice();
    void printedAtTenPointsFromTheTop();

  private:
    std::unique_ptr<platform::FakeGuard> fake_;
};

void TestHelpMenu::init() {
    fake_ = std::make_unique<platform::FakeGuard>();
    variables::resetToStartValues();
    QDir(defaults::dataFolder()).removeRecursively();
}

void TestHelpMenu::cleanup() {
    closeWindows();
    fake_.reset();
}

// "Instructions..." opens the instructions and nothing else; "About..." the
// About box; each again brings back the one window there is. The items act
// for the window in front, the setup window.
void TestHelpMenu::helpItemsOfTheSetupWindow() {
    Window1* setup = Window1::reach();
    QAction* instructions = setupMenuItem(setup, QStringLiteral("Help"), "Instructions...");
    QAction* about = setupMenuItem(setup, QStringLiteral("Help"), "About...");
    QVERIFY(instructions && about);
    auto choose = [&](QAction* item) {
        QApplication::setActiveWindow(setup);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(setup));
        item->trigger();
    };

    choose(instructions);
    helpwindow* help = helpwindow::current();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Instructions"));
    QVERIFY(!AboutBox::current());

    choose(about);
    AboutBox* box = AboutBox::current();
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("Kestrova"));
    QCOMPARE(helpwindow::current(), help);
    QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("PushButton1")), Qt::LeftButton);
    QVERIFY(!box->isVisible());

    help->showMinimized();
    choose(instructions);
    QCOMPARE(helpwindow::current(), help);
    QVERIFY(!help->isMinimized());
    QVERIFY(!box->isVisible());
    choose(about);
    QCOMPARE(AboutBox::current(), box);
    QVERIFY(box->isVisible());
    int shownHelp = 0, shownAbout = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        shownHelp += w->windowTitle() == QLatin1String("Instructions");
        shownAbout += w->windowTitle() == QLatin1String("Kestrova");
    }
    QCOMPARE(shownHelp, 1);
    QCOMPARE(shownAbout, 1);
}

// "OK" hides the box; "About..." shows the same box on the tab it was left
// on; "OK" again hides it again.
void TestHelpMenu::aboutOkPressedTwice() {
    Window1* setup = Window1::reach();
    QAction* about = setupMenuItem(setup, QStringLiteral("Help"), "About...");
    auto choose = [&] {
        QApplication::setActiveWindow(setup);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(setup));
        about->trigger();
    };
    choose();
    AboutBox* box = AboutBox::current();
    QVERIFY(box);
    auto* ok = box->findChild<QPushButton*>(QStringLiteral("PushButton1"));
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    box->TabPanel1()->setCurrentIndex(1);
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!box->isVisible());
    choose();
    QCOMPARE(AboutBox::current(), box);
    QVERIFY(box->isVisible());
    QCOMPARE(box->TabPanel1()->currentIndex(), 1);
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!box->isVisible());
    QCOMPARE(AboutBox::current(), box);
    QVERIFY((*fake_)->openedUrls.isEmpty());
}

// Both pages are drawn at 10 points from the top-left corner of a fresh,
// upright page: the words stand about 11 points high (12 points would give
// 13), the first line at the top.
void TestHelpMenu::printedAtTenPointsFromTheTop() {
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext (poppler-utils) reads the printed pages back");
    platform::FakePlatform& fake = **fake_;
    fake.printFile = testenv::home() + QStringLiteral("/ten.pdf");
    helpwindow* w = helpwindow::reach();
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("PushButton2")), Qt::LeftButton);
    QCOMPARE(fake.pageSetups, 1);
    QCOMPARE(fake.printDialogs, 1);
    for (int page = 1; page <= 2; ++page) {
        QSizeF size;
        const QList<Word> words = pdfWords(fake.printFile, page, &size);
        QVERIFY2(words.size() > 50, qPrintable(QString::number(page)));
        QVERIFY2(size.width() < size.height(), "upright");
        const Word first = words.first();
        QCOMPARE(first.text, page == 1 ? QStringLiteral("How") : QStringLiteral("After"));
        QVERIFY2(first.height > 10.0 && first.height < 12.0,
                 qPrintable(QString::number(first.height)));
        for (const Word& word : words)
            QVERIFY2(word.height < 12.0, qPrintable(word.text));
        // Page 2 opens with its empty line: its first words stand one line
        // lower than page 1's.
        QVERIFY2(first.top < (page == 1 ? 20.0 : 40.0), qPrintable(QString::number(first.top)));
        if (page == 2) QVERIFY2(first.top > 20.0, qPrintable(QString::number(first.top)));
    }
}

KESTROVA_TEST_MAIN(TestHelpMenu)
#include "tst_helpmenu.moc"
