// Plays alerts through the program's own Qt sound path into a sound server of
// the test's own (PulseAudio with a null sink) and counts, from a recording
// of the sink, the plays that reached it in full.
#include "app/builtin.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "testenv.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>
#include <csignal>
#include <sys/prctl.h>

namespace {

constexpr int kRate = 8000;           // the recording: mono, 16-bit, 8000 samples a second
constexpr int kLoud = 500;            // a sample above this is sound
constexpr int kQuietEnd = kRate / 10; // 100 ms below it ends a burst
constexpr int kPlays = 12;

// Bursts of sound in the recording, separated by silence.
struct Meter {
    qint64 at = 0; // samples seen
    bool inBurst = false;
    qint64 first = 0, last = 0;
    QList<qint64> bursts; // their lengths in samples
    QByteArray carry;
    QElapsedTimer lastData;

    void feed(QByteArray data) {
        lastData.start();
        data.prepend(carry);
        carry = data.size() % 2 ? data.right(1) : QByteArray();
        const qsizetype n = data.size() / 2;
        for (qsizetype i = 0; i < n; ++i, ++at) {
            const auto s =
                qint16(quint16(quint8(data[2 * i])) | quint16(quint8(data[2 * i + 1])) << 8);
            if (s > kLoud || s < -kLoud) {
                if (!inBurst) first = at;
                inBurst = true;
                last = at;
            } else if (inBurst && at - last >= kQuietEnd) {
                close();
            }
        }
    }
    // The server sends nothing while nothing plays: a burst whose data
    // stopped has ended too.
    void closeIfStalled() {
        if (inBurst && lastData.isValid() && lastData.elapsed() > 400) close();
    }
    void close() {
        bursts << last - first + 1;
        inBurst = false;
    }
};

void endChild(QProcess& p) {
    if (p.state() == QProcess::NotRunning) return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
}

// Even when this program dies, the daemon and the recorder go with it.
void diesWithParent(QProcess& p) {
    p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

} // namespace

class TestSoundServer : public QObject {
    Q_OBJECT
    QProcess daemon;
    QProcess recorder;
    Meter meter;

    // Plays the sound `kPlays` times, each once the one before has ended,
    // and returns the length of the burst each play left (0: nothing came).
    QList<qint64> playEach(const platform::SoundRef& sound, int lengthMs) {
        QList<qint64> heard;
        for (int i = 0; i < kPlays; ++i) {
            const qsizetype before = meter.bursts.size();
            sound->play();
            const bool began = QTest::qWaitFor(
                [&] { return meter.inBurst || meter.bursts.size() > before; }, 3000);
            const bool ended = began && QTest::qWaitFor(
                                            [&] {
                                                meter.closeIfStalled();
                                                return meter.bursts.size() > before;
                                            },
                                            lengthMs + 3000);
            heard << (ended ? meter.bursts.constLast() : 0);
            if (began && !ended) break; // a burst without end: the count is off anyway
        }
        return heard;
    }

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPlayReachesTheSink_data();
    void everyPlayReachesTheSink();
};

void TestSoundServer::initTestCase() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QVERIFY2(!runtime.isEmpty() && runtime.startsWith(testenv::home()),
             "the server must live in the test's own runtime folder");
    const QString socket = runtime + QStringLiteral("/pulse/native");

    // Started before anything of Qt Multimedia, which looks for the server
    // once per run.
    diesWithParent(daemon);
    daemon.setProcessChannelMode(QProcess::MergedChannels);
    daemon.start(QStringLiteral("pulseaudio"),
                 {QStringLiteral("--daemonize=no"), QStringLiteral("-n"),
                  QStringLiteral("--system=no"), QStringLiteral("--use-pid-file=no"),
                  QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disable-shm=yes"),
                  QStringLiteral("--load=module-null-sink sink_name=kestrova_sink"),
                  QStringLiteral("--load=module-native-protocol-unix")});
    QVERIFY2(daemon.waitForStarted(5000),
             "pulseaudio cannot be started: install pulseaudio (scripts/deps.sh)");
    const bool up = QTest::qWaitFor(
        [&] { return QFileInfo::exists(socket) || daemon.state() == QProcess::NotRunning; }, 10000);
    QVERIFY2(up && daemon.state() == QProcess::Running,
             qPrintable(QStringLiteral("pulseaudio did not come up: ") +
                        QString::fromLocal8Bit(daemon.readAll())));

    diesWithParent(recorder);
    connect(&recorder, &QProcess::readyReadStandardOutput, this,
            [this] { meter.feed(recorder.readAllStandardOutput()); });
    recorder.start(QStringLiteral("parec"),
                   {QStringLiteral("-d"), QStringLiteral("kestrova_sink.monitor"),
                    QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                    QStringLiteral("--channels=1"), QStringLiteral("--rate=%1").arg(kRate),
                    QStringLiteral("--latency-msec=20")});
    QVERIFY2(recorder.waitForStarted(5000),
             "parec cannot be started: install pulseaudio-utils (scripts/deps.sh)");
    // The recorder is connected once the server lists its stream; until then
    // a play would go unrecorded.
    const bool recording = QTest::qWaitFor(
        [&] {
            QProcess list;
            list.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"),
                                                 QStringLiteral("source-outputs")});
            return list.waitForFinished(2000) && !list.readAllStandardOutput().trimmed().isEmpty();
        },
        10000);
    QVERIFY2(recording && recorder.state() == QProcess::Running,
             qPrintable(QStringLiteral("parec is not recording: ") +
                        QString::fromLocal8Bit(recorder.readAllStandardError())));
}

void TestSoundServer::cleanupTestCase() {
    endChild(recorder);
    endChild(daemon);
}

void TestSoundServer::everyPlayReachesTheSink_data() {
    QTest::addColumn<bool>("builtIn");
    QTest::addColumn<int>("lengthMs"); // of the file's sound
    QTest::newRow("built-in gong") << true << 2000;
    QTest::newRow("director's own wav") << false << 800;
}

void TestSoundServer::everyPlayReachesTheSink() {
    QFETCH(bool, builtIn);
    QFETCH(int, lengthMs);
    QVERIFY(daemon.state() == QProcess::Running && recorder.state() == QProcess::Running);
    // Through the program's own paths: the built-in accessor and the loading
    // of a chosen file, on the Qt platform.
    const platform::SoundRef sound =
        builtIn ? builtin::_x_gong()
                : platform::loadCustomSound(QStringLiteral(KESTROVA_TEST_DATA "/sounds/tone.wav"));
    QVERIFY(sound);

    const QList<qint64> heard = playEach(sound, lengthMs);
    // In full: at least four fifths of the sound's length came through.
    const qint64 full = qint64(lengthMs) * kRate / 1000 * 4 / 5;
    int fullPlays = 0;
    QStringList lengths;
    for (qint64 h : heard) {
        fullPlays += h >= full ? 1 : 0;
        lengths << QString::number(h * 1000 / kRate) + QStringLiteral(" ms");
    }
    QVERIFY2(fullPlays == kPlays, qPrintable(QStringLiteral("%1 of %2 plays heard in full: %3")
                                                 .arg(fullPlays)
                                                 .arg(kPlays)
                                                 .arg(lengths.join(QStringLiteral(", ")))));
}

KESTROVA_TEST_MAIN(TestSoundServer)
#include "tst_soundserver.moc"
