#include "fakeplatform.h"
#include "platform/ctl.h"
#include "platform/formkit.h"
#include "platform/modetimer.h"
#include "platform/placement.h"
#include "platform/safefile.h"
#include "platform/savefile.h"
#include "platform/singlewindow.h"
#include "testenv.h"
#include "unixsocket.h"
#include "watchdog.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QWheelEvent>
#include <fcntl.h>
#include <future>
#include <memory>
#include <poll.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

Q_DECLARE_METATYPE(platform::Opened)

namespace {
struct Log {
    QStringList events;
};
Log& log() {
    static Log l;
    return l;
}

class Probe : public platform::SingleWindow<Probe, QWidget> {
  public:
    bool refuse = false;

  protected:
    void Event_Open() override { log().events << "open"; }
    void Event_Close() override { log().events << QStringLiteral("close open=%1").arg(isOpen()); }
    bool CancelClose(bool quitting) override {
        log().events << QStringLiteral("cancel? quitting=%1").arg(quitting);
        return refuse;
    }
};
} // namespace

class TestPlatform : public QObject {
    Q_OBJECT
  private slots:
    void centred_data();
    void centred();
    void singleWindowReachOpenClose();
    void singleWindowDeletedWithoutClosing();
    void quitAsksEveryWindowFirst();
    void modeTimerModes();
    void codeSetRunsHandlerForSameValue();
    void fakeRecordsAndAnswers();
    void popupTakesTheWheelOnlyWithFocus();
    void digitsRule_data();
    void digitsRule();
    void codeWritesShowTheStart();
    void fitLabelShowsTheWholeCaption();
    void readsNeverWait();
    void readsStopAtTheCap_data();
    void readsStopAtTheCap();
    void opensOnlyOrdinaryFiles_data();
    void opensOnlyOrdinaryFiles();
    void savesOnlyOverOrdinaryFiles_data();
    void savesOnlyOverOrdinaryFiles();
    void savesWhereTheSystemReadsTheName_data();
    void savesWhereTheSystemReadsTheName();
    void saveRefusesALinkChangedMeanwhile_data();
    void saveRefusesALinkChangedMeanwhile();
};

void TestPlatform::centred_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("even") << QSize(1920, 1080) << QSize(800, 600) << QPoint(560, 240);
    QTest::newRow("odd truncates") << QSize(1366, 768) << QSize(703, 585) << QPoint(331, 91);
    QTest::newRow("larger than screen") << QSize(800, 600) << QSize(1001, 700) << QPoint(-100, -50);
}

void TestPlatform::centred() {
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    QFETCH(QPoint, corner);
    QCOMPARE(platform::centred(screen, window), corner);
}

void TestPlatform::singleWindowReachOpenClose() {
    log().events.clear();
    QVERIFY(!Probe::isOpen());
    Probe* a = Probe::reach();
    QVERIFY(a->isVisible());
    QCOMPARE(Probe::reach(), a); // open handler does not run again
    QCOMPARE(log().events, QStringList{"open"});
    a->hide();
    QCOMPARE(Probe::reach(), a); // hidden is still the same instance
    a->refuse = true;
    QVERIFY(!a->close());
    QVERIFY(Probe::isOpen());
    a->refuse = false;
    QPointer<Probe> guard(a);
    QVERIFY(a->close());
    QVERIFY(!Probe::isOpen());
    QVERIFY(log().events.contains("close open=1")); // open until Event_Close returned
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
    Probe* b = Probe::reach();
    QVERIFY(b != nullptr);
    QCOMPARE(log().events.count("open"), 2);
    b->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Destroying a window without closing it (a parent going away, a test's own
// instance) forgets it only when it is the reached one.
void TestPlatform::singleWindowDeletedWithoutClosing() {
    Probe* reached = Probe::reach();
    { Probe unrelated; }
    QCOMPARE(Probe::current(), reached);
    delete reached;
    QVERIFY(!Probe::isOpen());
    QVERIFY(Probe::current() == nullptr);
    Probe* again = Probe::reach();
    QVERIFY(again && Probe::isOpen());
    again->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestPlatform::quitAsksEveryWindowFirst() {
    log().events.clear();
    Probe* p = Probe::reach();
    QWidget other;
    other.show();
    p->refuse = true;
    QVERIFY(!platform::requestQuit());
    QVERIFY(Probe::isOpen());
    QVERIFY(other.isVisible()); // a refusal leaves every window open
    QVERIFY(log().events.contains("cancel? quitting=1"));
    p->refuse = false;
    p->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestPlatform::modeTimerModes() {
    platform::ModeTimer t(1000, 0);
    QCOMPARE(t.Mode(), 0);
    t.setMode(2);
    QCOMPARE(t.Mode(), 2);
    t.setMode(7);
    QCOMPARE(t.Mode(), 0);
    platform::ModeTimer once(1, 1);
    int fired = 0;
    connect(&once, &platform::ModeTimer::Action, this, [&] { ++fired; });
    QTRY_COMPARE(fired, 1);
    QCOMPARE(once.Mode(), 0); // a single shot turns itself off
}

void TestPlatform::codeSetRunsHandlerForSameValue() {
    QLineEdit e;
    int runs = 0;
    ctl::onText(&e, [&] { ++runs; });
    ctl::setText(&e, "25");
    ctl::setText(&e, "25");
    QCOMPARE(runs, 2);
    e.setText("30"); // any other change still reaches the handler once
    QCOMPARE(runs, 3);

    QComboBox c;
    c.addItems({"a", "b"});
    int picks = 0;
    ctl::onIndex(&c, [&] { ++picks; });
    ctl::setIndex(&c, 0);
    ctl::setIndex(&c, 0);
    QCOMPARE(picks, 2);

    QCheckBox box;
    int toggles = 0;
    ctl::onChecked(&box, [&] { ++toggles; });
    ctl::setChecked(&box, false); // a box's handler answers only a change
    QCOMPARE(toggles, 0);
    ctl::setChecked(&box, true);
    ctl::setChecked(&box, true);
    QCOMPARE(toggles, 1);
}

void TestPlatform::fakeRecordsAndAnswers() {
    platform::FakeGuard fake;
    fake->answers.enqueue(platform::Button::Cancel);
    platform::Message m;
    m.text = "Exit the Tournament?";
    m.action = "Exit";
    m.cancel = "Cancel";
    QCOMPARE(platform::current().message(m), platform::Button::Cancel);
    QCOMPARE(platform::current().message(m), platform::Button::Action);
    const QDateTime t0 = platform::current().now();
    fake->advance(900);
    QCOMPARE(t0.secsTo(platform::current().now()), 900);
    QCOMPARE(platform::current().screenSize(), QSize(1920, 1080));
    QVERIFY(!platform::current().loadSound(testenv::home() + "/nothing.wav"));
}

namespace {
// One notch of the wheel turned towards the user over the middle of w.
void turnWheel(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}
} // namespace

void TestPlatform::popupTakesTheWheelOnlyWithFocus() {
    // A pop-up no window code prepared: the rule holds for every window.
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* popup = new QComboBox(&window);
    popup->addItems({"a", "b", "c"});
    popup->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(popup->focusPolicy(), Qt::StrongFocus); // the wheel hands out no focus
    field->setFocus();
    turnWheel(popup);
    QCOMPARE(popup->currentIndex(), 0);
    QVERIFY(!popup->hasFocus());

    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    popup->setFocus(Qt::TabFocusReason);
    QVERIFY(popup->hasFocus());
    turnWheel(popup);
    QCOMPARE(popup->currentIndex(), 1);
}

void TestPlatform::digitsRule_data() {
    QTest::addColumn<QString>("held"); // written by the program
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed"); // "\b" is Backspace
    QTest::addColumn<QString>("after");
    QTest::newRow("digits and commas") << "" << 0 << "1,5x0 0-"
                                       << "1,500";
    QTest::newRow("ten digits at most") << "" << 0 << "12345678901"
                                        << "1234567890";
    QTest::newRow("commas count no digit") << "" << 0 << "1,234,567,890"
                                           << "1,234,567,890";
    QTest::newRow("minus written: no letter typed") << "-50" << 3 << "x-7"
                                                    << "-507";
    QTest::newRow("minus written: deleting goes") << "-50" << 3 << "\b\b"
                                                  << "-";
    QTest::newRow("eleven written: no digit more") << "12345678901" << 11 << "2"
                                                   << "12345678901";
    QTest::newRow("eleven written: back to ten stays") << "12345678901" << 11 << "\b3"
                                                       << "1234567890";
    QTest::newRow("blank written stays one") << "1 0" << 3 << " 5"
                                             << "1 05";
}

void TestPlatform::digitsRule() {
    QFETCH(QString, held);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QLineEdit f;
    form::digitsOnly(&f, 10);
    ctl::setText(&f, held);
    QCOMPARE(f.text(), held); // the program's text goes in as it is
    f.setCursorPosition(cursor);
    for (QChar c : typed) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(&f, Qt::Key_Backspace);
        else
            QTest::keyClicks(&f, QString(c));
    }
    QCOMPARE(f.text(), after);
    // A paste is one edit under the same rule.
    f.selectAll();
    f.insert(QStringLiteral("2,000"));
    QCOMPARE(f.text(), QStringLiteral("2,000"));
    f.insert(QStringLiteral("a"));
    QCOMPARE(f.text(), QStringLiteral("2,000"));
}

void TestPlatform::codeWritesShowTheStart() {
    QLineEdit f;
    f.resize(80, 22);
    ctl::setText(&f, QStringLiteral("9223372036854775807"));
    QCOMPARE(f.cursorPosition(), 0);
    // The field's own handler rewriting what is being typed keeps the cursor
    // where the typing goes on.
    ctl::onText(&f, [&f] {
        if (f.text().contains(QLatin1Char(',')))
            ctl::setText(&f, f.text().remove(QLatin1Char(',')));
    });
    f.clear();
    QTest::keyClicks(&f, QStringLiteral("1,500"));
    QCOMPARE(f.text(), QStringLiteral("1500"));
    QCOMPARE(f.cursorPosition(), 4);

    form::textLimit(&f);
    const QString longText(40000, QLatin1Char('7'));
    ctl::setText(&f, longText);
    QCOMPARE(f.text(), longText);
}

void TestPlatform::fitLabelShowsTheWholeCaption() {
    QWidget w;
    auto label = [&w](const char* text, int px, QRect r) {
        auto* l = new QLabel(QLatin1String(text), &w);
        l->setFont(form::pixelFont(px, true));
        l->setGeometry(r);
        return l;
    };
    // Too narrow: grows to the right, keeping left, top and height.
    QLabel* narrow = label("Players Remaining:", 12, {10, 20, 40, 20});
    form::fitLabel(narrow);
    QCOMPARE(narrow->pos(), QPoint(10, 20));
    QCOMPARE(narrow->height(), 20);
    QVERIFY(narrow->width() >= narrow->fontMetrics().horizontalAdvance(narrow->text()));
    QVERIFY(narrow->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Too low for its line: grows downward, keeping left, top and width.
    QLabel* low = label("Time Remaining", 10, {10, 50, 280, 8});
    form::fitLabel(low);
    QCOMPARE(low->pos(), QPoint(10, 50));
    QCOMPARE(low->width(), 280);
    QVERIFY(low->height() >= low->fontMetrics().height());
    // Large enough, or wrapping its words: its box stays as it is.
    QLabel* roomy = label("OK", 12, {10, 80, 100, 30});
    QLabel* wrapped = label("Special Thanks: everyone who tested", 12, {10, 120, 60, 10});
    wrapped->setWordWrap(true);
    form::fitLabel(roomy);
    form::fitLabel(wrapped);
    QCOMPARE(roomy->geometry(), QRect(10, 80, 100, 30));
    QCOMPARE(wrapped->geometry(), QRect(10, 120, 60, 10));
}

void TestPlatform::opensOnlyOrdinaryFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("cap");
    QTest::addColumn<platform::Opened>("expected");
    using platform::Opened;
    QTest::newRow("picture") << "picture" << qint64(-1) << Opened::Yes;
    QTest::newRow("link to a picture") << "link" << qint64(-1) << Opened::Yes;
    QTest::newRow("at the cap") << "picture" << qint64(-2) << Opened::Yes;
    QTest::newRow("one byte over the cap") << "picture" << qint64(-3) << Opened::TooLarge;
    QTest::newRow("FIFO") << "fifo" << qint64(-1) << Opened::Unusable;
    QTest::newRow("link to a FIFO") << "fifolink" << qint64(-1) << Opened::Unusable;
    QTest::newRow("device") << "/dev/zero" << qint64(-1) << Opened::Unusable;
    QTest::newRow("folder") << "folder" << qint64(-1) << Opened::Unusable;
    QTest::newRow("missing") << "missing" << qint64(-1) << Opened::Unusable;
    QTest::newRow("empty name") << "" << qint64(-1) << Opened::Unusable;
    QTest::newRow("resource") << ":/res/bk1d.bmp" << qint64(-1) << Opened::Yes;
    QTest::newRow("resource over the cap") << ":/res/bk1d.bmp" << qint64(10) << Opened::TooLarge;
}

// Whatever a path names, opening it returns at once, and anything but an
// ordinary file (or one of the program's resources) is refused.
void TestPlatform::opensOnlyOrdinaryFiles() {
    QFETCH(QString, kind);
    QFETCH(qint64, cap);
    QFETCH(platform::Opened, expected);
    const QString dir = testenv::freshDir(QStringLiteral("open"));
    QImage img(7, 5, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString picture = dir + QStringLiteral("/red.png");
    QVERIFY(img.save(picture));
    const qint64 size = QFileInfo(picture).size();
    if (cap == -2) cap = size;
    if (cap == -3) cap = size - 1;
    QString path = kind;
    if (kind == QLatin1String("picture")) path = picture;
    if (kind == QLatin1String("link")) {
        path = dir + QStringLiteral("/link.png");
        QVERIFY(QFile::link(picture, path));
    }
    if (kind.startsWith(QLatin1String("fifo"))) {
        path = testenv::bareFifo(dir + QStringLiteral("/pipe.png"));
        if (kind == QLatin1String("fifolink")) {
            path = dir + QStringLiteral("/pipelink.png");
            QVERIFY(QFile::link(dir + QStringLiteral("/pipe.png"), path));
        }
    }
    if (kind == QLatin1String("folder")) path = dir;
    if (kind == QLatin1String("missing")) path = dir + QStringLiteral("/gone.png");

    const testenv::Watchdog dog("the opening of a file");
    QFile f(path);
    QCOMPARE(platform::openRegularFile(f, cap), expected);
    QCOMPARE(f.isOpen(), expected == platform::Opened::Yes);
    if (f.isOpen()) QVERIFY(f.readAll().size() > 0);
    f.close();
    const QImage read = platform::readPicture(path);
    if (kind == QLatin1String("picture") || kind == QLatin1String("link")) {
        QCOMPARE(read.size(), QSize(7, 5));
        QCOMPARE(read.pixelColor(3, 2), QColor(Qt::red));
    }
    if (expected == platform::Opened::Unusable) QVERIFY(read.isNull());
}

// Some files call themselves ordinary and still make a read wait for data
// that may never come: the kernel's log, /proc/kmsg, is one. Reads through
// the opener never wait, so neither the setup window nor Start hangs on a
// sound or picture path naming such a file.
void TestPlatform::readsNeverWait() {
    const QString dir = testenv::freshDir(QStringLiteral("nowait"));
    const QString plain = dir + QStringLiteral("/plain.txt");
    {
        QFile f(plain);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("text");
    }
    QFile f(plain);
    QCOMPARE(platform::openRegularFile(f), platform::Opened::Yes);
    QVERIFY(::fcntl(f.handle(), F_GETFL) & O_NONBLOCK);
    QCOMPARE(f.readAll(), QByteArray("text"));
    f.close();

    const QString kmsg = QStringLiteral("/proc/kmsg");
    if (::access("/proc/kmsg", R_OK) != 0) QSKIP("/proc/kmsg is readable by root only");
    QFile log(kmsg);
    QCOMPARE(platform::openRegularFile(log), platform::Opened::Yes);
    QVERIFY(::fcntl(log.handle(), F_GETFL) & O_NONBLOCK);
    // Reading consumes the kernel's messages: read only when none are
    // waiting, which is when a read would hang.
    pollfd p{log.handle(), POLLIN, 0};
    const bool waiting = ::poll(&p, 1, 0) > 0;
    log.close();
    if (waiting) {
        qInfo("the kernel log has unread messages: a read would not wait, so none is tried");
        return;
    }
    // Should a read wait after all, the test fails after a bound instead of
    // hanging; the stuck thread ends with the test program.
    auto done = std::make_shared<std::promise<bool>>();
    std::future<bool> result = done->get_future();
    std::thread([done, kmsg] {
        QByteArray bytes;
        const bool nothing =
            platform::readRegularFile(kmsg, 1024, bytes) != platform::Opened::Yes &&
            platform::readPicture(kmsg).isNull();
        done->set_value(nothing);
    }).detach();
    QVERIFY2(result.wait_for(std::chrono::seconds(5)) == std::future_status::ready,
             "a read of /proc/kmsg waited");
    QVERIFY(result.get());
}

void TestPlatform::readsStopAtTheCap_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("cap");
    QTest::addColumn<platform::Opened>("expected");
    using platform::Opened;
    QTest::newRow("at the cap") << qint64(100000) << qint64(100000) << Opened::Yes;
    QTest::newRow("one byte over") << qint64(100001) << qint64(100000) << Opened::TooLarge;
    QTest::newRow("no cap") << qint64(100001) << qint64(-1) << Opened::Yes;
    QTest::newRow("empty") << qint64(0) << qint64(10) << Opened::Yes;
}

void TestPlatform::readsStopAtTheCap() {
    QFETCH(qint64, size);
    QFETCH(qint64, cap);
    QFETCH(platform::Opened, expected);
    const QString path = testenv::freshDir(QStringLiteral("cap")) + QStringLiteral("/f");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'k'));
    }
    QByteArray bytes("stale");
    QCOMPARE(platform::readRegularFile(path, cap, bytes), expected);
    QCOMPARE(bytes, expected == platform::Opened::Yes ? QByteArray(size, 'k') : QByteArray());
    // Files of /proc claim a size of 0 and still have more to give.
    QCOMPARE(platform::readRegularFile(QStringLiteral("/proc/self/maps"), 10, bytes),
             platform::Opened::TooLarge);
    QVERIFY(bytes.isEmpty());
}

void TestPlatform::savesOnlyOverOrdinaryFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // with DIR for the test's folder
    QTest::addColumn<QString>("written");
    QTest::newRow("nothing there") << "nothing"
                                   << ""
                                   << "saved.kvr";
    QTest::newRow("ordinary file") << "file"
                                   << ""
                                   << "saved.kvr";
    QTest::newRow("link to an ordinary file") << "link to file"
                                              << ""
                                              << "old.kvr";
    QTest::newRow("links to a link to an ordinary file") << "chain to file"
                                                         << ""
                                                         << "old.kvr";
    QTest::newRow("FIFO") << "fifo"
                          << "It is a FIFO, not an ordinary file, and is left as it is."
                          << "";
    QTest::newRow("socket") << "socket"
                            << "It is a socket, not an ordinary file, and is left as it is."
                            << "";
    QTest::newRow("folder") << "folder"
                            << "It is a folder, not an ordinary file, and is left as it is."
                            << "";
    QTest::newRow("link to a FIFO") << "link to fifo"
                                    << "It is a link to \"DIR/pipe\", a FIFO, not an ordinary "
                                       "file; both are left as they are."
                                    << "";
    QTest::newRow("link to a socket") << "link to socket"
                                      << "It is a link to \"DIR/sock\", a socket, not an "
                                         "ordinary file; both are left as they are."
                                      << "";
    QTest::newRow("link to a folder") << "link to folder"
                                      << "It is a link to \"DIR/folder\", a folder, not an "
                                         "ordinary file; both are left as they are."
                                      << "";
    QTest::newRow("links to a link to a FIFO")
        << "chain to fifo"
        << "It is a link to \"DIR/pipe\", a FIFO, not an ordinary file; both are left as they "
           "are."
        << "";
    QTest::newRow("link to nothing") << "dangling"
                                     << "It is a link to \"DIR/nothing\", which does not exist; "
                                        "the link is left as it is."
                                     << "";
    QTest::newRow("links in a loop") << "loop"
                                     << "It is a link that never ends in a file (the links go "
                                        "round in a loop); it is left as it is."
                                     << "";
}

// A save replaces an ordinary file or makes one where nothing stands, and
// follows links to an ordinary file. Whatever else stands at the name is
// refused with the reason, never opened (a FIFO would wait) and left, with
// everything beside it, as it was.
void TestPlatform::savesOnlyOverOrdinaryFiles() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QFETCH(QString, written);
    const QString dir = testenv::freshDir(QStringLiteral("save"));
    reason.replace(QStringLiteral("DIR"), dir);
    testenv::writeFile(dir + QStringLiteral("/old.kvr"), "old content\n");
    testenv::writeFile(dir + QStringLiteral("/folder/inside"), "kept\n");
    testenv::bareFifo(dir + QStringLiteral("/pipe"));
    const int socket = unixsocket::listener(dir + QStringLiteral("/sock"), 1);
    QVERIFY(socket >= 0);
    const auto closeSocket = qScopeGuard([socket] { ::close(socket); });
    const QString path = dir + QStringLiteral("/saved.kvr");
    auto link = [&](const QString& to, const QString& at) {
        QVERIFY(QFile::link(to, dir + QLatin1Char('/') + at));
    };
    if (kind == QLatin1String("file")) testenv::writeFile(path, "old content\n");
    if (kind == QLatin1String("link to file")) link(QStringLiteral("old.kvr"), "saved.kvr");
    if (kind == QLatin1String("chain to file")) {
        link(QStringLiteral("old.kvr"), "middle");
        link(QStringLiteral("middle"), "saved.kvr");
    }
    if (kind == QLatin1String("fifo")) QVERIFY(QFile::rename(dir + QStringLiteral("/pipe"), path));
    if (kind == QLatin1String("socket"))
        QVERIFY(QFile::rename(dir + QStringLiteral("/sock"), path));
    if (kind == QLatin1String("folder"))
        QVERIFY(QFile::rename(dir + QStringLiteral("/folder"), path));
    if (kind == QLatin1String("link to fifo")) link(QStringLiteral("pipe"), "saved.kvr");
    if (kind == QLatin1String("link to socket")) link(dir + QStringLiteral("/sock"), "saved.kvr");
    if (kind == QLatin1String("link to folder")) link(QStringLiteral("folder"), "saved.kvr");
    if (kind == QLatin1String("chain to fifo")) {
        link(QStringLiteral("pipe"), "middle");
        link(dir + QStringLiteral("/middle"), "saved.kvr");
    }
    if (kind == QLatin1String("dangling")) link(QStringLiteral("nothing"), "saved.kvr");
    if (kind == QLatin1String("loop")) {
        link(QStringLiteral("saved.kvr"), "other");
        link(QStringLiteral("other"), "saved.kvr");
    }

    QMap<QString, QString> expected = testenv::folderContents(dir);
    const testenv::Watchdog dog("a save");
    QCOMPARE(platform::saveWhole(path, "new content\n"), reason);
    if (!written.isEmpty()) expected[written] = QStringLiteral("file: new content\n");
    QCOMPARE(testenv::folderContents(dir), expected);
    // The in-place writer, for a folder that takes no temporary file, keeps
    // to the same rule.
    QCOMPARE(platform::rewriteInPlace(path, "newer\n"), reason);
    if (!written.isEmpty()) expected[written] = QStringLiteral("file: newer\n");
    QCOMPARE(testenv::folderContents(dir), expected);
}

void TestPlatform::savesWhereTheSystemReadsTheName_data() {
    // Links as "name>text" and files holding "old", both under the test's
    // folder; DIR in a text or a reason is that folder. The name is saved
    // to; the new content must land in `lands` and nowhere else (nothing is
    // written when it is empty, and the reason says why).
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("lands");
    QTest::addColumn<QString>("reason");
    // The data folder kept elsewhere and reached by a link; the auto-save in
    // it a relative link up and across. Taken from where the link's folder
    // is named, "../shared" would be home/shared.
    const QStringList linkedDataFolder{
        "home/Kestrova>DIR/data/kestrova",
        "data/kestrova/allsettings.config>../shared/settings.config"};
    QTest::newRow("linked folder, relative link, nothing at the named place")
        << linkedDataFolder << QStringList{"data/shared/settings.config"}
        << "home/Kestrova/allsettings.config"
        << "data/shared/settings.config"
        << "";
    QTest::newRow("linked folder, relative link, a file at the named place")
        << linkedDataFolder
        << QStringList{"data/shared/settings.config", "home/shared/settings.config"}
        << "home/Kestrova/allsettings.config"
        << "data/shared/settings.config"
        << "";
    QTest::newRow("linked folder, relative link to nothing, a file at the named place")
        << linkedDataFolder << QStringList{"data/kestrova/other", "home/shared/settings.config"}
        << "home/Kestrova/allsettings.config"
        << ""
        << "It is a link to \"DIR/data/shared/settings.config\", which does not exist; the "
           "link is left as it is.";
    // A document in a linked folder, then a relative link to a linked
    // folder, an absolute link through a relative link to a folder, and a
    // relative link up from there; a decoy file at each place the texts
    // name.
    QTest::newRow("relative and absolute links, links to folders on the way")
        << QStringList{"docs>DIR/x/y", "x/y/friday.kvr>../m/next", "x/m>../z", "z/next>DIR/w/last",
                       "w>x/y",        "x/y/last>../final.kvr"}
        << QStringList{"x/final.kvr", "m/next", "final.kvr"} << "docs/friday.kvr"
        << "x/final.kvr"
        << "";
    // ".." after a name that is a link goes up from where that link leads.
    QTest::newRow("a link's text down a linked folder and back up")
        << QStringList{"friday.kvr>sub/../saved.kvr", "sub>DIR/p/q"}
        << QStringList{"p/saved.kvr", "saved.kvr"} << "friday.kvr"
        << "p/saved.kvr"
        << "";
    QTest::newRow("the name itself through a linked folder and ..")
        << QStringList{"sub>p/q"} << QStringList{"p/saved.kvr", "saved.kvr"} << "sub/../saved.kvr"
        << "p/saved.kvr"
        << "";
    // Above the root is the root.
    QTest::newRow("more .. than folders above")
        << QStringList{"a/b>" + QStringLiteral("../").repeated(40) + "DIR/p/saved.kvr"}
        << QStringList{"p/saved.kvr"} << "a/b"
        << "p/saved.kvr"
        << "";
}

// A save writes exactly the file that a read of the same name opens: each
// link is followed from the folder it really stands in, as the system
// follows it. Whatever else the texts could be taken to name is left byte
// for byte, and the name reads back what was saved.
void TestPlatform::savesWhereTheSystemReadsTheName() {
    QFETCH(QStringList, links);
    QFETCH(QStringList, files);
    QFETCH(QString, save);
    QFETCH(QString, lands);
    QFETCH(QString, reason);
    const QString made = testenv::freshDir(QStringLiteral("savelinks"));
    // The folder as the system names it: the reasons name real places.
    const QString dir = QFileInfo(made).canonicalFilePath();
    QVERIFY(!dir.isEmpty());
    reason.replace(QStringLiteral("DIR"), dir);
    QVERIFY(QDir().mkpath(dir + QStringLiteral("/p/q")));
    QVERIFY(QDir().mkpath(dir + QStringLiteral("/x/y")));
    QVERIFY(QDir().mkpath(dir + QStringLiteral("/z")));
    QVERIFY(QDir().mkpath(dir + QStringLiteral("/a")));
    for (const QString& f : files)
        testenv::writeFile(dir + QLatin1Char('/') + f, "old\n");
    for (const QString& l : links) {
        const QString at = dir + QLatin1Char('/') + l.section(QLatin1Char('>'), 0, 0);
        QString text = l.section(QLatin1Char('>'), 1);
        text.replace(QStringLiteral("DIR"), dir);
        QVERIFY(QDir().mkpath(QFileInfo(at).path()));
        QVERIFY2(
            ::symlink(QFile::encodeName(text).constData(), QFile::encodeName(at).constData()) == 0,
            qPrintable(at));
    }
    const QString path = dir + QLatin1Char('/') + save;

    QMap<QString, QString> expected = testenv::folderContents(dir);
    QCOMPARE(platform::saveWhole(path, "new content\n"), reason);
    if (!lands.isEmpty()) expected[lands] = QStringLiteral("file: new content\n");
    QCOMPARE(testenv::folderContents(dir), expected);
    QByteArray back;
    if (!lands.isEmpty()) {
        QCOMPARE(platform::readRegularFile(path, -1, back), platform::Opened::Yes);
        QCOMPARE(back, QByteArray("new content\n"));
    }
    // The writer for a folder that takes no temporary file goes the same way.
    QCOMPARE(platform::rewriteInPlace(path, "newer\n"), reason);
    if (!lands.isEmpty()) expected[lands] = QStringLiteral("file: newer\n");
    QCOMPARE(testenv::folderContents(dir), expected);
    if (!lands.isEmpty()) {
        QCOMPARE(platform::readRegularFile(path, -1, back), platform::Opened::Yes);
        QCOMPARE(back, QByteArray("newer\n"));
    }
}

void TestPlatform::saveRefusesALinkChangedMeanwhile_data() {
    QTest::addColumn<bool>("inPlace");     // the writer for a folder that takes no new file
    QTest::addColumn<QString>("changeTo"); // what the link leads to by the second look
    QTest::addColumn<QString>("reason");   // DIR for the test's folder
    const QString changed = QStringLiteral("Where it leads was changed while it was being "
                                           "saved, so nothing was written; it is left as it is.");
    const QString fifo = QStringLiteral("It is a link to \"DIR/pipe\", a FIFO, not an ordinary "
                                        "file; both are left as they are.");
    QTest::newRow("replacing, now to another file") << false << "b.kvr" << changed;
    QTest::newRow("in place, now to another file") << true << "b.kvr" << changed;
    QTest::newRow("replacing, now to a FIFO") << false << "pipe" << fifo;
    QTest::newRow("in place, now to a FIFO") << true << "pipe" << fifo;
}

// The link a save follows is changed after the save has looked where it
// leads and before the new content lands: the save is refused, and neither
// the file it led to nor the one it leads to now is touched.
void TestPlatform::saveRefusesALinkChangedMeanwhile() {
    QFETCH(bool, inPlace);
    QFETCH(QString, changeTo);
    QFETCH(QString, reason);
    const QString dir =
        QFileInfo(testenv::freshDir(QStringLiteral("savechanged"))).canonicalFilePath();
    reason.replace(QStringLiteral("DIR"), dir);
    testenv::writeFile(dir + QStringLiteral("/a.kvr"), "A\n");
    testenv::writeFile(dir + QStringLiteral("/b.kvr"), "B\n");
    testenv::bareFifo(dir + QStringLiteral("/pipe"));
    const QString path = dir + QStringLiteral("/saved.kvr");
    QVERIFY(QFile::link(QStringLiteral("a.kvr"), path));
    int changes = 0;
    platform::setBetweenLooks([&] {
        ++changes;
        // Swapped whole, as a director's tool swaps it.
        const QString next = dir + QStringLiteral("/next");
        QVERIFY(QFile::link(changeTo, next));
        QVERIFY(::rename(QFile::encodeName(next).constData(),
                         QFile::encodeName(path).constData()) == 0);
    });
    const auto untie = qScopeGuard([] { platform::setBetweenLooks({}); });
    QMap<QString, QString> expected = testenv::folderContents(dir);
    expected[QStringLiteral("saved.kvr")] = QStringLiteral("link: ") + changeTo;

    const QByteArray data("new content\n");
    QCOMPARE(inPlace ? platform::rewriteInPlace(path, data) : platform::saveWhole(path, data),
             reason);
    QCOMPARE(changes, 1);
    QCOMPARE(testenv::folderContents(dir), expected);
}

KESTROVA_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
