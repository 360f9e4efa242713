// What a loaded sound holds: every format a director uses decoded into one
// sample format, at most its first minute, and kept in memory, so that a
// file swapped for something else after it was chosen changes nothing and
// no play ever opens the file again. A watchdog guards each play: one that
// opened a FIFO would never return.
#include "platform/platform.h"
#include "testenv.h"
#include "unixsocket.h"
#include "watchdog.h"
#include <QDir>
#include <QTemporaryFile>
#include <QtEndian>
#include <QtTest>
#include <cstdio>
#include <unistd.h>

namespace {

// Every FIFO here has no writer; a play that opens one waits for ever.
// Also alive while the program ends, when Qt's sound threads are joined.
testenv::Watchdog wholeRun("the sound files test", std::chrono::seconds(300));

QString fixture(const char* name) {
    return QStringLiteral(KESTROVA_TEST_DATA "/sounds/") + QLatin1String(name);
}

// 16-bit 44.1 kHz stereo: 176,400 bytes a second.
constexpr qint64 kBytesPerSecond = 176400;

// A 16-bit 44.1 kHz stereo WAV file of the given length, every sample
// counting up, so that where the samples were cut can be read from them.
void writeCountingWav(const QString& path, qint64 seconds) {
    const quint32 frames = quint32(seconds * 44100);
    QByteArray data(qsizetype(frames) * 4, Qt::Uninitialized);
    for (quint32 i = 0; i < frames; ++i) {
        const auto v = qint16(i & 0x7fff);
        qToLittleEndian(v, data.data() + 4 * i);
        qToLittleEndian(v, data.data() + 4 * i + 2);
    }
    QByteArray head("RIFF");
    auto u32 = [&head](quint32 v) { head.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&head](quint16 v) { head.append(reinterpret_cast<const char*>(&v), 2); };
    u32(36 + quint32(data.size()));
    head += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(2);
    u32(44100);
    u32(44100 * 4);
    u16(4);
    u16(16);
    head += "data";
    u32(quint32(data.size()));
    testenv::writeFile(path, head + data);
}

// An MP3 file of silence: MPEG-1 Layer III frames, 128 kbit/s, 48 kHz
// stereo (384 bytes and 1152 samples each), all zeros after the header,
// which a decoder takes for silence. No encoder needed.
void writeSilentMp3(const QString& path, qint64 seconds) {
    QByteArray frame(384, '\0');
    frame[0] = char(0xFF);
    frame[1] = char(0xFB);
    frame[2] = char(0x94);
    testenv::writeFile(path, frame.repeated(qsizetype(seconds * 48000 / 1152)));
}

// Catches what the program prints from its making until text(): GLib's
// messages (GStreamer's CRITICAL lines) go straight to stderr, Qt's through
// the message handler, which QtTest would otherwise keep in its own log.
class ErrorOutput {
  public:
    ErrorOutput() {
        if (!file_.open()) qFatal("cannot make a file for the error output");
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        if (saved_ < 0 || ::dup2(file_.handle(), STDERR_FILENO) < 0)
            qFatal("cannot catch the error output");
        previous_ = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) {
                std::fprintf(stderr, "%s\n", qPrintable(message));
            });
    }
    ~ErrorOutput() { release(); }
    ErrorOutput(const ErrorOutput&) = delete;
    ErrorOutput& operator=(const ErrorOutput&) = delete;

    // Ends the catch: what was printed, which is also passed on to where the
    // output went before, so that the test's log still shows it.
    QByteArray text() {
        release();
        file_.seek(0);
        const QByteArray printed = file_.readAll();
        std::fputs(printed.constData(), stderr);
        return printed;
    }

  private:
    void release() {
        if (saved_ < 0) return;
        qInstallMessageHandler(previous_);
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
    QtMessageHandler previous_ = nullptr;
};

// The decoder hands each piece over through the event loop and waits until
// it is taken, so the wait runs the loop without pause (QTest::qWaitFor
// pauses between its rounds).
platform::SoundRef loadDecoded(const QString& path) {
    platform::SoundRef sound = platform::makeQtPlatform()->loadSound(path);
    if (!sound) return nullptr;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (sound->decoded()) loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    if (!sound->decoded()) loop.exec();
    return sound;
}

} // namespace

class TestSoundFiles : public QObject {
    Q_OBJECT

  private slots:
    void everyFormatDecodesWhole_data();
    void everyFormatDecodesWhole();
    void keepsTheFirstMinute_data();
    void keepsTheFirstMinute();
    void stopsQuietlyAtTheMinute_data();
    void stopsQuietlyAtTheMinute();
    void swappedFilePlaysTheChosenSound_data();
    void swappedFilePlaysTheChosenSound();
};

void TestSoundFiles::everyFormatDecodesWhole_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("ms"); // the sound's length
    // 1.5 s sweeps as a director's files come: CD and video rates, MP3,
    // Ogg Vorbis, FLAC of 16 and 24 bits (refused once: its samples were not
    // a format Qt hands over).
    QTest::newRow("wav 44.1 kHz stereo") << fixture("sweep-44k.wav") << qint64(1500);
    QTest::newRow("wav 48 kHz stereo") << fixture("sweep-48k.wav") << qint64(1500);
    QTest::newRow("mp3") << fixture("sweep.mp3") << qint64(1500);
    QTest::newRow("ogg") << fixture("sweep.ogg") << qint64(1500);
    QTest::newRow("flac 16-bit") << fixture("sweep-16bit.flac") << qint64(1500);
    QTest::newRow("flac 24-bit") << fixture("sweep-24bit.flac") << qint64(1500);
    // 0.8 s, 22.05 kHz mono.
    QTest::newRow("wav 22.05 kHz mono") << fixture("tone.wav") << qint64(800);
}

void TestSoundFiles::everyFormatDecodesWhole() {
    QFETCH(QString, file);
    QFETCH(qint64, ms);
    platform::SoundRef sound = loadDecoded(file);
    QVERIFY(sound);
    QVERIFY(sound->decoded());
    QCOMPARE(sound->status(), platform::Sound::Status::Ready);
    const qint64 got = sound->samples().size();
    QCOMPARE(got % 4, 0);
    // MP3 and Vorbis encoders add a few milliseconds of their own.
    const qint64 want = ms * kBytesPerSecond / 1000;
    QVERIFY2(got >= want - kBytesPerSecond / 100 && got <= want + kBytesPerSecond / 10,
             qPrintable(QStringLiteral("%1 bytes of samples, %2 expected").arg(got).arg(want)));
}

void TestSoundFiles::keepsTheFirstMinute_data() {
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<qint64>("kept");
    QTest::newRow("59 s: all of it") << qint64(59) << qint64(59 * kBytesPerSecond);
    QTest::newRow("60 s: all of it") << qint64(60) << qint64(60 * kBytesPerSecond);
    QTest::newRow("70 s: the first minute") << qint64(70) << qint64(60 * kBytesPerSecond);
}

void TestSoundFiles::keepsTheFirstMinute() {
    QFETCH(qint64, seconds);
    QFETCH(qint64, kept);
    const QString path = testenv::freshDir(QStringLiteral("long")) + QStringLiteral("/long.wav");
    writeCountingWav(path, seconds);
    platform::SoundRef sound = loadDecoded(path);
    QVERIFY(sound);
    QVERIFY(sound->decoded());
    const QByteArray samples = sound->samples();
    QCOMPARE(qint64(samples.size()), kept);
    // The start, in order: nothing of it dropped.
    const qint64 lastFrame = kept / 4 - 1;
    QCOMPARE(qFromLittleEndian<qint16>(samples.constData()), qint16(0));
    QCOMPARE(qFromLittleEndian<qint16>(samples.constData() + 4 * lastFrame),
             qint16(lastFrame & 0x7fff));
}

void TestSoundFiles::stopsQuietlyAtTheMinute_data() {
    QTest::addColumn<QString>("format");
    // A WAV decodes as fast as its bytes are handed over: the stop comes
    // while the decoder still asks for more. An MP3 decodes ahead: the stop
    // comes with decoded buffers still announced.
    QTest::newRow("wav, 90 s") << QStringLiteral("wav");
    QTest::newRow("mp3, 90 s") << QStringLiteral("mp3");
}

// Decoding stopped at the minute is stopped for good: nothing more is read
// from the decoder, nor fed to it, which GStreamer and Qt would complain of.
void TestSoundFiles::stopsQuietlyAtTheMinute() {
    QFETCH(QString, format);
    const QString path =
        testenv::freshDir(QStringLiteral("quiet")) + QStringLiteral("/long.") + format;
    if (format == QLatin1String("wav"))
        writeCountingWav(path, 90);
    else
        writeSilentMp3(path, 90);
    ErrorOutput output;
    platform::SoundRef sound = loadDecoded(path);
    // Everything queued before the stop (the decoder's thread is done by
    // then) is handled now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QByteArray printed = output.text();
    QVERIFY(sound);
    QVERIFY(sound->decoded());
    QCOMPARE(qint64(sound->samples().size()), 60 * kBytesPerSecond);
    QByteArrayList complaints;
    for (const QByteArray& line : printed.split('\n'))
        if (line.contains("CRITICAL") || line.contains("QGstAppSrc")) complaints << line;
    QVERIFY2(complaints.isEmpty(), complaints.join('\n').constData());
}

void TestSoundFiles::swappedFilePlaysTheChosenSound_data() {
    QTest::addColumn<QString>("swap");
    for (const char* swap :
         {"fifo", "symlink to fifo", "gone", "folder", "socket", "text", "another sound"})
        QTest::newRow(swap) << QString::fromLatin1(swap);
}

void TestSoundFiles::swappedFilePlaysTheChosenSound() {
    QFETCH(QString, swap);
    const QString dir = testenv::freshDir(QStringLiteral("swapped"));
    const QString path = dir + QStringLiteral("/alert.wav");
    QVERIFY(QFile::copy(fixture("sweep-44k.wav"), path));
    platform::SoundRef sound = loadDecoded(path);
    QVERIFY(sound);
    const QByteArray chosen = sound->samples();
    QVERIFY(!chosen.isEmpty());

    QVERIFY(QFile::remove(path));
    int socket = -1;
    if (swap == QLatin1String("fifo")) {
        testenv::bareFifo(path);
    } else if (swap == QLatin1String("symlink to fifo")) {
        QVERIFY(QFile::link(testenv::bareFifo(dir + QStringLiteral("/pipe")), path));
    } else if (swap == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (swap == QLatin1String("socket")) {
        socket = unixsocket::listener(path, 1);
        QVERIFY(socket >= 0);
    } else if (swap == QLatin1String("text")) {
        testenv::writeFile(path, "These are the notes of the tournament, not a sound.\n");
    } else if (swap == QLatin1String("another sound")) {
        QVERIFY(QFile::copy(fixture("tone.wav"), path));
    }
    {
        const testenv::Watchdog dog("a play of a swapped sound file");
        QVERIFY(sound->play());
        QVERIFY(sound->play()); // and again, as at the next level
        QCoreApplication::processEvents();
    }
    QVERIFY(sound->status() != platform::Sound::Status::Failed);
    QCOMPARE(sound->samples(), chosen);
    if (socket >= 0) ::close(socket);
}

KESTROVA_TEST_MAIN(TestSoundFiles)
#include "tst_soundfiles.moc"
