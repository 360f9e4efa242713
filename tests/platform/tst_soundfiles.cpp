// A director's sound file that something else takes the place of after it
// was chosen: every play returns at once, reports that it played nothing,
// and never hands the path to Qt, which would open it on the clock's thread.
// A watchdog guards each play: one that opened the FIFO would never return.
#include "platform/platform.h"
#include "testenv.h"
#include "watchdog.h"
#include <QDir>
#include <QMediaPlayer>
#include <QPointer>
#include <QtTest>
#include <algorithm>

namespace {

// Every FIFO here has no writer; a play that opens one waits for ever.
// Also alive while the program ends, when Qt's sound threads are joined.
testenv::Watchdog wholeRun("the sound files test", std::chrono::seconds(300));

} // namespace

class TestSoundFiles : public QObject {
    Q_OBJECT

  private slots:
    void swappedFileRefusesAtOnce_data();
    void swappedFileRefusesAtOnce();
    void playOutlivesItsSound();
};

void TestSoundFiles::swappedFileRefusesAtOnce_data() {
    QTest::addColumn<QString>("swap");
    QTest::addColumn<int>("kind");
    for (const char* swap : {"fifo", "symlink to fifo", "gone", "folder", "symlink to device"})
        QTest::newRow(swap) << QString::fromLatin1(swap) << int(platform::SoundKind::Media);
    // The built-in kind from a folder on disk: never handed to the effect
    // player, which would open it on a thread the program's end waits for.
    QTest::newRow("effect: fifo") << "fifo" << int(platform::SoundKind::Effect);
    QTest::newRow("effect: symlink to fifo")
        << "symlink to fifo" << int(platform::SoundKind::Effect);
}

void TestSoundFiles::swappedFileRefusesAtOnce() {
    QFETCH(QString, swap);
    QFETCH(int, kind);
    const QString dir = testenv::freshDir(QStringLiteral("swapped"));
    const QString path = dir + QStringLiteral("/alert.wav");
    QVERIFY(QFile::copy(QStringLiteral(KESTROVA_TEST_DATA "/sounds/tone.wav"), path));
    auto real = platform::makeQtPlatform();
    platform::SoundRef sound = real->loadSound(path, platform::SoundKind(kind));
    QVERIFY(sound);
    QVERIFY(sound->play()); // the file as chosen plays

    QVERIFY(QFile::remove(path));
    if (swap == QLatin1String("fifo")) {
        testenv::bareFifo(path);
    } else if (swap == QLatin1String("symlink to fifo")) {
        QVERIFY(QFile::link(testenv::bareFifo(dir + QStringLiteral("/pipe")), path));
    } else if (swap == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (swap == QLatin1String("symlink to device")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    }
    {
        const testenv::Watchdog dog("a play of a swapped sound file");
        QVERIFY(!sound->play());
        QVERIFY(!sound->play()); // and again, as at the next level
        QCoreApplication::processEvents();
    }

    // Put back, the file plays again: each play reads it anew.
    if (swap == QLatin1String("folder"))
        QVERIFY(QDir().rmdir(path));
    else if (swap != QLatin1String("gone"))
        QVERIFY(QFile::remove(path));
    QVERIFY(QFile::copy(QStringLiteral(KESTROVA_TEST_DATA "/sounds/tone.wav"), path));
    QVERIFY(sound->play());
    sound.reset();
}

// The director picks another sound while a test of the first still sounds:
// the play goes on; only the end of the application ends it early.
void TestSoundFiles::playOutlivesItsSound() {
    auto real = platform::makeQtPlatform();
    platform::SoundRef sound =
        real->loadSound(QStringLiteral(KESTROVA_TEST_DATA "/sounds/tone.wav"));
    QVERIFY(sound);
    // Plays of earlier cases may still be ending: only this case's two count.
    const QList<QMediaPlayer*> before = qApp->findChildren<QMediaPlayer*>();
    QVERIFY(sound->play());
    QVERIFY(sound->play());
    sound.reset();
    QList<QPointer<QMediaPlayer>> ours;
    for (QMediaPlayer* m : qApp->findChildren<QMediaPlayer*>())
        if (!before.contains(m)) ours << m;
    QCOMPARE(ours.size(), 2);
    // Each then ends by itself.
    QVERIFY(QTest::qWaitFor(
        [&] { return std::all_of(ours.cbegin(), ours.cend(), [](const auto& m) { return !m; }); },
        60000));
}

KESTROVA_TEST_MAIN(TestSoundFiles)
#include "tst_soundfiles.moc"
