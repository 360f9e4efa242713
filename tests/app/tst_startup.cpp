// The start of the program as main() runs it, minus the event loop: under the
// test's own QApplication.
#include "app/handover.h"
#include "app/modINICheck.h"
#include "app/startup.h"
#include "app/windows.h"
#include "fakeplatform.h"
#include "help/AboutBox.h"
#include "ordinaryuser.h"
#include "settings/settingsfile.h"
#include "settingsfixture.h"
#include "setup/Window1.h"
#include "state/defaults.h"
#include "state/variables.h"
#include "testenv.h"
#include "unixsocket.h"
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QUrl>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// A settings document whose welcome text and level length differ from the
// built-in defaults.
QString document(const QString& name, const QString& welcome, const QString& mins) {
    QStringList lines = fixtures::defaultLines();
    lines[settingsline::at(settingsline::welcometext)] = welcome;
    lines[settingsline::at(settingsline::mins)] = mins;
    const QString path = testenv::home() + QLatin1Char('/') + name;
    testenv::writeFile(path, fixtures::joined(lines));
    return path;
}

// How many names a plain listing of folder gives before each of names
// (-1 for a name it does not give).
std::vector<int> listedBefore(const QString& folder, const QStringList& names) {
    std::vector<int> at(size_t(names.size()), -1);
    int n = 0;
    for (QDirIterator it(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
         it.hasNext(); ++n) {
        it.next();
        const qsizetype i = names.indexOf(it.fileName());
        if (i >= 0) at[size_t(i)] = n;
    }
    return at;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::FakeGuard> fake;
    QString name; // the hand-over socket of this case

  private slots:
    void init();
    void cleanup();

    void firstStartOpensTheSetupWindowWithTheVersion();
    void documentOnTheCommandLineIsRead_data();
    void documentOnTheCommandLineIsRead();
    void secondStartHandsOverAndOpensNothing();
    void laterStartsReachTheRunningProgram();
    void unansweredHandOverOpensTheDocumentHere_data();
    void unansweredHandOverOpensTheDocumentHere();
    void handOverPastHeldConnectionsReachesTheRunningProgram();
    void oldSettingsFileIsNotCopiedAsTheDataFolder();
    void oldSettingsListedPastTheItemCapAreCopied_data();
    void oldSettingsListedPastTheItemCapAreCopied();
    void oldSettingsLinksLeadToTheSameFiles_data();
    void oldSettingsLinksLeadToTheSameFiles();
    void dataFolderInTheWayIsNamed_data();
    void dataFolderInTheWayIsNamed();
    void lockedDataFolderIsNamedOnlyWhenSavesFail_data();
    void lockedDataFolderIsNamedOnlyWhenSavesFail();
};

void TestStartup::init() {
    static int n = 0;
    name = testenv::home() + QStringLiteral("/runtime/startup-%1").arg(++n);
    QDir().mkpath(QFileInfo(name).absolutePath());
    variables::resetToStartValues();
    QDir(defaults::dataFolder()).removeRecursively();
    QFile::remove(defaults::dataFolder());
    fake = std::make_unique<platform::FakeGuard>();
    // What the start must set, set otherwise before it.
    QCoreApplication::setApplicationName(QStringLiteral("tst_startup"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.0"));
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void TestStartup::cleanup() {
    if (AboutBox* w = AboutBox::current()) delete w;
    if (Window1* w = Window1::current()) delete w;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fake.reset();
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void TestStartup::firstStartOpensTheSetupWindowWithTheVersion() {
    const std::unique_ptr<startup::Running> running =
        startup::begin({QStringLiteral("kestrova")}, name);
    QVERIFY(running);
    QVERIFY(running->receiver().isListening());
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Kestrova"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0"));
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());

    Window1* setup = Window1::current();
    QVERIFY(setup && setup->isVisible());
    QCOMPARE(setup->popupMenu1()->currentText(), QStringLiteral("15 Mins")); // the defaults
    QVERIFY(QFile::exists(defaults::dataFolder()));
    QVERIFY((*fake)->messages.isEmpty());

    // "About..." shows the version this start set.
    windows::openAbout();
    QVERIFY(AboutBox::current());
    QCOMPARE(AboutBox::current()->Label1()->text(), QStringLiteral("1.0"));
}

void TestStartup::documentOnTheCommandLineIsRead_data() {
    QTest::addColumn<bool>("asUrl");
    QTest::newRow("path") << false;
    QTest::newRow("file: address") << true;
}

void TestStartup::documentOnTheCommandLineIsRead() {
    QFETCH(bool, asUrl);
    // An auto-save file that the setup window loads first; the document,
    // read after it, is what holds once the start is over.
    testenv::writeFile(
        defaults::dataFolder() + QStringLiteral("/allsettings.config"), fixtures::joined([] {
            QStringList l = fixtures::defaultLines();
            l[settingsline::at(settingsline::welcometext)] = QStringLiteral("Auto-saved");
            l[settingsline::at(settingsline::mins)] = QStringLiteral("30");
            return l;
        }()));
    const QString doc = document(QStringLiteral("my tournament.kvr"),
                                 QStringLiteral("From the command line"), QStringLiteral("60"));
    const QString arg = asUrl ? QUrl::fromLocalFile(doc).toString() : doc;

    const auto running = startup::begin({QStringLiteral("kestrova"), arg}, name);
    QVERIFY(running);
    QVERIFY(Window1::current() && Window1::current()->isVisible());
    QCOMPARE(variables::welcometext, QStringLiteral("From the command line"));
    QCOMPARE(variables::mins, qint64(60));
    QCOMPARE(Window1::current()->popupMenu1()->currentText(), QStringLiteral("60 Mins"));
    QVERIFY((*fake)->messages.isEmpty());
}

void TestStartup::secondStartHandsOverAndOpensNothing() {
    handover::Receiver first;
    QVERIFY(first.listen(name));
    QSignalSpy spy(&first, &handover::Receiver::documents);
    const QString doc =
        document(QStringLiteral("second.kvr"), QStringLiteral("Handed over"), QStringLiteral("45"));
    QDir(defaults::dataFolder()).removeRecursively();

    QVERIFY(!startup::begin({QStringLiteral("kestrova"), doc}, name));
    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toStringList(), QStringList{doc});
    QVERIFY(!Window1::isOpen());
    QVERIFY(!QFile::exists(defaults::dataFolder())); // nothing loaded, nothing created
    QVERIFY(variables::welcometext != QLatin1String("Handed over"));
}

void TestStartup::laterStartsReachTheRunningProgram() {
    const auto running = startup::begin({QStringLiteral("kestrova")}, name);
    QVERIFY(running);
    Window1* setup = Window1::current();
    QVERIFY(setup);

    // A later start with a document: the running program reads it.
    const QString doc =
        document(QStringLiteral("later.kvr"), QStringLiteral("Opened later"), QStringLiteral("90"));
    QVERIFY(!startup::begin({QStringLiteral("kestrova"), doc}, name));
    QTRY_COMPARE(variables::welcometext, QStringLiteral("Opened later"));
    QCOMPARE(setup->popupMenu1()->currentText(), QStringLiteral("90 Mins"));
    QCOMPARE(Window1::current(), setup);

    // A later start without one brings the setup window forward.
    windows::openAbout();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(AboutBox::current()));
    QVERIFY(!startup::begin({QStringLiteral("kestrova")}, name));
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(setup));
}

void TestStartup::unansweredHandOverOpensTheDocumentHere_data() {
    QTest::addColumn<QString>("peer"); // what holds the hand-over's name
    QTest::newRow("turns it away (all its slots busy)") << "closes";
    QTest::newRow("listens and never accepts") << "never accepts";
    QTest::newRow("reads and never answers") << "silent";
    QTest::newRow("answers something else") << "wrong answer";
}

// A start whose documents nobody confirmed having opens them itself: it
// never ends without a window on a hand-over that may have gone nowhere.
void TestStartup::unansweredHandOverOpensTheDocumentHere() {
    QFETCH(QString, peer);
    QLocalServer server;
    int fd = -1;
    if (peer == QLatin1String("never accepts")) {
        fd = unixsocket::listener(name, 4);
        QVERIFY(fd >= 0);
    } else {
        QVERIFY(server.listen(name));
        connect(&server, &QLocalServer::newConnection, &server, [&server, peer] {
            while (QLocalSocket* c = server.nextPendingConnection()) {
                if (peer == QLatin1String("closes")) {
                    c->abort();
                    continue;
                }
                connect(c, &QLocalSocket::readyRead, c, [c, peer] {
                    c->readAll();
                    if (peer == QLatin1String("wrong answer")) c->write("?");
                });
            }
        });
    }
    const QString doc =
        document(QStringLiteral("here.kvr"), QStringLiteral("Opened here"), QStringLiteral("60"));

    const auto running = startup::begin({QStringLiteral("kestrova"), doc}, name, 1000);
    QVERIFY(running);
    QVERIFY(Window1::current() && Window1::current()->isVisible());
    QCOMPARE(variables::welcometext, QStringLiteral("Opened here"));
    QCOMPARE(Window1::current()->popupMenu1()->currentText(), QStringLiteral("60 Mins"));
    QVERIFY(!running->receiver().isListening()); // the name stays with whoever holds it
    if (fd >= 0) {
        ::close(fd);
        QFile::remove(name);
    }
}

// The running program's connection slots all held, by idle connections and
// by senders that never finish: a later start's document still reaches it.
void TestStartup::handOverPastHeldConnectionsReachesTheRunningProgram() {
    const auto running = startup::begin({QStringLiteral("kestrova")}, name);
    QVERIFY(running);
    std::vector<std::unique_ptr<QLocalSocket>> held;
    for (int i = 0; i < 16; ++i) {
        held.push_back(std::make_unique<QLocalSocket>());
        held.back()->connectToServer(name);
        QVERIFY(held.back()->waitForConnected(1000));
        if (i % 2) held.back()->write("/half/a/path");
    }
    QTRY_COMPARE(running->receiver().connections(), handover::Receiver::maxConnections);

    const QString doc = document(QStringLiteral("crowded.kvr"), QStringLiteral("Past the crowd"),
                                 QStringLiteral("45"));
    QVERIFY(!startup::begin({QStringLiteral("kestrova"), doc}, name));
    QTRY_COMPARE(variables::welcometext, QStringLiteral("Past the crowd"));
    QCOMPARE(Window1::current()->popupMenu1()->currentText(), QStringLiteral("45 Mins"));
    QVERIFY((*fake)->messages.isEmpty());
}

// An old settings "folder" that is a file is not copied: the data folder is
// made as a folder, and saving works on this start and the next.
void TestStartup::oldSettingsFileIsNotCopiedAsTheDataFolder() {
    const QString old = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                        QStringLiteral("/Kestrova");
    QDir(old).removeRecursively();
    testenv::writeFile(old, "an old file, not a folder");
    for (int start = 1; start <= 2; ++start) {
        const auto running = startup::begin({QStringLiteral("kestrova")}, name);
        QVERIFY(running);
        QVERIFY(QFileInfo(defaults::dataFolder()).isDir());
        QVERIFY((*fake)->messages.isEmpty());
        Window1::current()->savedefaults(); // what "Start Tournament" does first
        QVERIFY(QFileInfo(defaults::autoSaveFile()).isFile());
        delete Window1::current();
    }
    QFile f(old);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("an old file, not a folder"));
    f.remove();
}

void TestStartup::oldSettingsListedPastTheItemCapAreCopied_data() {
    QTest::addColumn<bool>("linked"); // the auto-save a link to mine.config
    QTest::newRow("the auto-save a file") << false;
    QTest::newRow("the auto-save a link to a file of the folder") << true;
}

// An old data folder of many files, the settings listed past the first
// 10,000 names: the first start still has them, with no box, and the copy
// still stops at 10,000 items. An auto-save that is a link brings the file
// it leads to along.
void TestStartup::oldSettingsListedPastTheItemCapAreCopied() {
    QFETCH(bool, linked);
    const QString old = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                        QStringLiteral("/Kestrova");
    QDir(old).removeRecursively();
    QVERIFY(QDir().mkpath(old));
    int fillers = 0;
    auto addFillers = [&](int count) {
        for (const int end = fillers + count; fillers < end; ++fillers) {
            QFile f(old + QStringLiteral("/f%1").arg(fillers, 6, 10, QLatin1Char('0')));
            if (!f.open(QIODevice::WriteOnly)) return false;
        }
        return true;
    };
    QStringList lines = fixtures::defaultLines();
    lines[settingsline::at(settingsline::welcometext)] = QStringLiteral("From the old folder");
    lines[settingsline::at(settingsline::mins)] = QStringLiteral("60");
    const QByteArray autoSaved = fixtures::joined(lines);
    QDir(defaults::dataFolder()).removeRecursively(); // which the defaults made
    const QByteArray saved("1.0 - Kestrova Data File\nsaved\n");
    QStringList documents; // one of them, at least, listed late
    for (int i = 1; i <= 20; ++i)
        documents << QStringLiteral("saved%1.%2").arg(i).arg(i % 2 ? "kvr" : "KVR");
    // Made between many files: a listing in the order of making, or in the
    // reverse order, has them past the first 10,001. A listing by a hash of
    // the names puts them anywhere, so more files go in until it does.
    QVERIFY(addFillers(10001));
    const QString settings =
        linked ? QStringLiteral("mine.config") : QStringLiteral("allsettings.config");
    testenv::writeFile(old + QLatin1Char('/') + settings, autoSaved);
    if (linked)
        QVERIFY(QFile::link(QStringLiteral("./mine.config"),
                            old + QStringLiteral("/allsettings.config")));
    for (const QString& d : documents)
        testenv::writeFile(old + QLatin1Char('/') + d, saved);
    const int ceiling = 300000;
    for (;;) {
        QVERIFY(addFillers(fillers < 20002 ? 10001 : 20000));
        // The auto-save (and the file it leads to), then the documents.
        QStringList names{QStringLiteral("allsettings.config")};
        if (linked) names << settings;
        const auto firstDocument = names.size();
        const std::vector<int> before = listedBefore(old, names + documents);
        QVERIFY(std::find(before.begin(), before.end(), -1) == before.end());
        if (*std::min_element(before.begin(), before.begin() + firstDocument) > 10000 &&
            *std::max_element(before.begin() + firstDocument, before.end()) > 10000)
            break;
        if (fillers >= ceiling) {
            QDir(old).removeRecursively();
            QSKIP("this file system lists the settings, or every document, among the first "
                  "10,001 names even of 300,000: the copy's order cannot be shown here");
        }
    }

    const auto running = startup::begin({QStringLiteral("kestrova")}, name);
    QVERIFY(running);
    QVERIFY((*fake)->messages.isEmpty());
    QCOMPARE(variables::welcometext, QStringLiteral("From the old folder"));
    QCOMPARE(Window1::current()->popupMenu1()->currentText(), QStringLiteral("60 Mins"));
    const QString data = defaults::dataFolder();
    auto contents = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    QCOMPARE(contents(data + QStringLiteral("/allsettings.config")), autoSaved);
    QCOMPARE(QFileInfo(data + QStringLiteral("/allsettings.config")).isSymLink(), linked);
    if (linked) QCOMPARE(contents(data + QStringLiteral("/mine.config")), autoSaved);
    for (const QString& d : documents)
        QCOMPARE(contents(data + QLatin1Char('/') + d), saved);
    QCOMPARE(QDir(data)
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                 .size(),
             10000);
    QDir(old).removeRecursively();
}

void TestStartup::oldSettingsLinksLeadToTheSameFiles_data() {
    // The texts of the old auto-save link and of the document link (OLD is
    // the old folder, SYNC the director's own folder), and whether they lead to the old folder's
    // mine.config and real-friday.kvr or to the director's files kept outside it,
    // sync/kestrova.config and sync/friday.kvr.
    QTest::addColumn<QString>("autoSave");
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("outside");
    QTest::newRow("./name") << "./mine.config"
                            << "./real-friday.kvr" << false;
    QTest::newRow("bare name") << "mine.config"
                               << "real-friday.kvr" << false;
    QTest::newRow("down a folder and back") << "sub/../mine.config"
                                            << "sub/../real-friday.kvr" << false;
    QTest::newRow("up and into the folder by its name") << "../Kestrova/mine.config"
                                                        << "../Kestrova/real-friday.kvr" << false;
    QTest::newRow("absolute, into the folder") << "OLD/mine.config"
                                               << "OLD/real-friday.kvr" << false;
    QTest::newRow("to a link to the file") << "./current"
                                           << "./real-friday.kvr" << false;
    // From the new folder, this text would lead nowhere.
    QTest::newRow("relative, out of the folder") << "../../sync/kestrova.config"
                                                 << "../../sync/friday.kvr" << true;
    QTest::newRow("absolute, out of the folder") << "SYNC/kestrova.config"
                                                 << "SYNC/friday.kvr" << true;
}

// The old folder's auto-save and a settings document are links: after the
// first start each leads to the same file as before, read and saved there.
// One that led within the old folder (a director who points the auto-save
// at one of several settings files) leads to the copy of that file, so the
// settings are saved in the new folder and the old folder, copied once and
// left, stays as it was. One that led out still leads to that file.
void TestStartup::oldSettingsLinksLeadToTheSameFiles() {
    QFETCH(QString, autoSave);
    QFETCH(QString, document);
    QFETCH(bool, outside);
    const QString old = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                        QStringLiteral("/Kestrova");
    QDir(old).removeRecursively();
    QVERIFY(QDir().mkpath(old + QStringLiteral("/sub")));
    const QString sync = testenv::freshDir(QStringLiteral("sync"));
    const auto tidy = qScopeGuard([&] {
        QDir(old).removeRecursively();
        QDir(sync).removeRecursively();
    });
    for (QString* text : {&autoSave, &document})
        text->replace(QStringLiteral("OLD"), old).replace(QStringLiteral("SYNC"), sync);
    const QString inside = old + QStringLiteral("/mine.config");
    const QString away = sync + QStringLiteral("/kestrova.config");
    QStringList lines = fixtures::defaultLines();
    lines[settingsline::at(settingsline::welcometext)] = QStringLiteral("Sync Sunday");
    testenv::writeFile(outside ? away : inside, fixtures::joined(lines));
    lines[settingsline::at(settingsline::welcometext)] = QStringLiteral("Other Night");
    testenv::writeFile(outside ? inside : away, fixtures::joined(lines));
    testenv::writeFile(old + QStringLiteral("/real-friday.kvr"),
                       "1.0 - Kestrova Data File\nfriday\n");
    testenv::writeFile(sync + QStringLiteral("/friday.kvr"),
                       "1.0 - Kestrova Data File\nfriday away\n");
    QVERIFY(QFile::link(QStringLiteral("mine.config"), old + QStringLiteral("/current")));
    QVERIFY(QFile::link(autoSave, old + QStringLiteral("/allsettings.config")));
    QVERIFY(QFile::link(document, old + QStringLiteral("/friday.kvr")));
    const QMap<QString, QString> before = testenv::folderContents(old);
    QDir(defaults::dataFolder()).removeRecursively(); // which the defaults made

    const auto running = startup::begin({QStringLiteral("kestrova")}, name);
    QVERIFY(running);
    QCOMPARE((*fake)->messageTexts(), QStringList());
    QCOMPARE(variables::welcometext, QStringLiteral("Sync Sunday"));
    const QString data = QFileInfo(defaults::dataFolder()).canonicalFilePath();
    QVERIFY(!data.isEmpty());
    const QString leadsTo = outside ? QFileInfo(sync).canonicalFilePath() : data;
    const QString settings =
        leadsTo + (outside ? QStringLiteral("/kestrova.config") : QStringLiteral("/mine.config"));
    for (const auto& [link, file] :
         {std::pair{QStringLiteral("/allsettings.config"), settings},
          std::pair{QStringLiteral("/friday.kvr"),
                    leadsTo + (outside ? QStringLiteral("/friday.kvr")
                                       : QStringLiteral("/real-friday.kvr"))}}) {
        const QString copy = data + link;
        QVERIFY2(QFileInfo(copy).isSymLink(), qPrintable(copy));
        QCOMPARE(QFileInfo(copy).canonicalFilePath(), file);
    }

    variables::welcometext = QStringLiteral("Saturday Turbo");
    QTest::mouseClick(Window1::current()->findChild<QWidget*>(QStringLiteral("start")),
                      Qt::LeftButton);
    QCOMPARE((*fake)->messageTexts(), QStringList());
    QVERIFY(variables::gameon);
    QVERIFY(QFileInfo(data + QStringLiteral("/allsettings.config")).isSymLink());
    QFile f(settings);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll().split('\n').value(settingsline::at(settingsline::welcometext)),
             QByteArray("Saturday Turbo"));
    QCOMPARE(testenv::folderContents(old), before);
    windows::endTournament(windows::Ending::Exit);
    QCOMPARE(variables::welcometext, QStringLiteral("Saturday Turbo"));
}

void TestStartup::dataFolderInTheWayIsNamed_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a file") << "file";
    QTest::newRow("a link to nothing") << "dangling link";
    QTest::newRow("a file above it") << "blocked";
    if (::geteuid() != 0) QTest::newRow("a folder it may not write") << "read-only";
}

// An installation broken before: what stands where the data folder belongs
// is named at start, with what to do, and left as it is; the program runs
// on with the built-in settings.
void TestStartup::dataFolderInTheWayIsNamed() {
    QFETCH(QString, kind);
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    const QString blocked = testenv::home() + QStringLiteral("/blocked");
    if (kind == QLatin1String("blocked")) {
        testenv::writeFile(blocked, "a file");
        qputenv("XDG_DATA_HOME", (blocked + QStringLiteral("/share")).toLocal8Bit());
    }
    const QString folder = defaults::dataFolder();
    if (kind == QLatin1String("file")) testenv::writeFile(folder, "the director's own");
    if (kind == QLatin1String("dangling link"))
        QVERIFY(QFile::link(testenv::home() + QStringLiteral("/nothing-here"), folder));
    if (kind == QLatin1String("read-only")) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }

    const auto running = startup::begin({QStringLiteral("kestrova")}, name);
    qputenv("XDG_DATA_HOME", savedData);
    QVERIFY(running);
    QVERIFY(Window1::current() && Window1::current()->isVisible());
    QCOMPARE(Window1::current()->popupMenu1()->currentText(), QStringLiteral("15 Mins"));
    QString expected;
    if (kind == QLatin1String("blocked"))
        expected = QStringLiteral("Settings cannot be saved: the folder \"%1\" could not be made. "
                                  "Check the folders above it, then start Kestrova again.")
                       .arg(blocked + QStringLiteral("/share/Kestrova"));
    else if (kind == QLatin1String("read-only"))
        expected = QStringLiteral("Settings cannot be saved: the folder \"%1\" cannot be written "
                                  "to. Make it writable, then start Kestrova again.")
                       .arg(folder);
    else
        expected = QStringLiteral("Settings cannot be saved: \"%1\" is not a folder. Kestrova "
                                  "keeps its settings in a folder of that name; move or rename "
                                  "what is there, then start Kestrova again.")
                       .arg(folder);
    QCOMPARE((*fake)->messageTexts(), QStringList{expected});
    QCOMPARE((*fake)->messages.at(0).icon, platform::Icon::Stop);

    // Left as it was.
    if (kind == QLatin1String("file")) {
        QFile f(folder);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("the director's own"));
    }
    if (kind == QLatin1String("dangling link"))
        QCOMPARE(QFileInfo(folder).symLinkTarget(),
                 testenv::home() + QStringLiteral("/nothing-here"));
    if (kind == QLatin1String("blocked")) QVERIFY(QFileInfo(blocked).isFile());
    QFile::remove(blocked);
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::remove(folder);
}

void TestStartup::lockedDataFolderIsNamedOnlyWhenSavesFail_data() {
    QTest::addColumn<QString>("autoSave"); // in a folder that takes no new file
    QTest::addColumn<bool>("saves");
    QTest::newRow("a file it may write") << "writable" << true;
    QTest::newRow("a link to a file it may write") << "link" << true;
    QTest::newRow("a file it may not write") << "read-only" << false;
    QTest::newRow("no file") << "none" << false;
}

// A data folder that takes no new file still takes every save while the
// auto-save file in it may be written: the start says so only when a save
// would fail. As an ordinary user, whom the folder's mode keeps out, even
// where the tests run as root.
void TestStartup::lockedDataFolderIsNamedOnlyWhenSavesFail() {
    QFETCH(QString, autoSave);
    QFETCH(bool, saves);
    const testenv::OrdinaryUserDataHome base;
    QVERIFY(base.isValid());
    const QString folder = base.path() + QStringLiteral("/Kestrova");
    const QString file = folder + QStringLiteral("/allsettings.config");
    const QString elsewhere = base.path() + QStringLiteral("/elsewhere.config");
    QVERIFY(QDir().mkpath(folder));
    const QByteArray old("the settings before\n");
    if (autoSave == QLatin1String("link")) {
        testenv::writeFile(elsewhere, old);
        ::chmod(QFile::encodeName(elsewhere).constData(), 0666);
        QVERIFY(QFile::link(elsewhere, file));
    } else if (autoSave != QLatin1String("none")) {
        testenv::writeFile(file, old);
        ::chmod(QFile::encodeName(file).constData(),
                autoSave == QLatin1String("writable") ? 0666 : 0444);
    }
    ::chmod(QFile::encodeName(folder).constData(), 0555);
    const auto restore = qScopeGuard([&] { ::chmod(QFile::encodeName(folder).constData(), 0755); });

    const QString expected =
        QStringLiteral("Settings cannot be saved: the folder \"%1\" cannot be written to. Make "
                       "it writable, then start Kestrova again.")
            .arg(folder);
    // 1 for the message, 2 for some other text; 4 when the save fails.
    const int answer = testenv::asOrdinaryUser([&] {
        const QString trouble = modINICheck::dataFolderTrouble(QStringLiteral("Kestrova"));
        int r = trouble.isEmpty() ? 0 : trouble == expected ? 1 : 2;
        try {
            settingsfile::write(defaults::autoSaveFile()); // what "Start Tournament" does
        } catch (const settingsfile::WriteError&) {
            r += 4;
        }
        return r;
    });
    QCOMPARE(answer, saves ? 0 : 1 + 4);
    QFile f(QFileInfo(file).exists() ? file : elsewhere);
    if (autoSave != QLatin1String("none")) {
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll() != old, saves);
    }
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot),
             autoSave == QLatin1String("none") ? QStringList() : QStringList{"allsettings.config"});
}

KESTROVA_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
