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
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <sys/prctl.h>

namespace {

constexpr int kRate = 8000;         // the recording: mono, 16-bit, 8000 samples a second
constexpr int kFrame = kRate / 100; // 10 ms
constexpr int kLoud = 500;          // a frame with a sample above this is sound
constexpr int kPlays = 12;
// A play has ended once its player says so and the sink has been quiet for
// this long (or sent nothing, as it does when nothing plays).
constexpr int kQuietEndMs = 500;
// The longest a play may take to begin on a loaded machine: only a play that
// never comes waits this long.
constexpr int kBeginMs = 10000;

// The recording, cut into 10 ms frames: how many held sound, and when the
// last one did. Counting sound frames rather than timing bursts holds when a
// loaded machine stutters: a play that stalls and goes on still delivers
// every frame, only later.
struct Meter {
    qint64 at = 0;         // samples seen
    qint64 lastLoud = -1;  // the sample that ends the last frame with sound
    qint64 loudFrames = 0; // frames with sound, all told
    QByteArray pending;
    QElapsedTimer lastData;

    void feed(QByteArray data) {
        lastData.start();
        pending += data;
        const qsizetype frameBytes = 2 * kFrame;
        qsizetype done = 0;
        for (; pending.size() - done >= frameBytes; done += frameBytes) {
            bool loud = false;
            for (int i = 0; i < kFrame && !loud; ++i) {
                const qsizetype b = done + 2 * i;
                const auto s =
                    qint16(quint16(quint8(pending[b])) | quint16(quint8(pending[b + 1])) << 8);
                loud = s > kLoud || s < -kLoud;
            }
            at += kFrame;
            if (loud) {
                ++loudFrames;
                lastLoud = at;
            }
        }
        pending.remove(0, done);
    }
    bool quiet() const {
        return at - lastLoud >= qint64(kQuietEndMs) * kRate / 1000 ||
               (lastData.isValid() && lastData.elapsed() > 2 * kQuietEndMs);
    }
};

// The server's playback streams, followed through its event feed: each play
// of the program opens one of its own.
struct Streams {
    QSet<int> live;
    QSet<int> fresh; // opened since the last reset
    int most = 0;    // the most of them open at once
    bool subscribed = false;

    void reset() {
        fresh.clear();
        most = 0;
    }
    QByteArray pending;

    void feed(const QByteArray& data) {
        pending += data;
        for (qsizetype nl; (nl = pending.indexOf('\n')) >= 0; pending.remove(0, nl + 1)) {
            const QByteArray line = pending.left(nl);
            subscribed = true;
            const qsizetype hash = line.indexOf("sink-input #");
            if (hash < 0) continue;
            const int id = line.mid(hash + 12).trimmed().toInt();
            if (line.contains("'new'")) {
                live.insert(id);
                fresh.insert(id);
            }
            if (line.contains("'remove'")) live.remove(id);
            most = std::max(most, int((live & fresh).size()));
        }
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

platform::SoundRef soundOf(bool builtIn) {
    // Through the program's own paths: the built-in accessor and the loading
    // of a chosen file, on the Qt platform.
    return builtIn
               ? builtin::_x_gong()
               : platform::loadCustomSound(QStringLiteral(KESTROVA_TEST_DATA "/sounds/tone.wav"));
}

} // namespace

class TestSoundServer : public QObject {
    Q_OBJECT
    QProcess daemon;
    QProcess recorder;
    QProcess events;
    Meter meter;
    Streams streams;

    // Waits for the sound to begin (false when it never does), then for
    // every play of it to end and the sink to go quiet.
    bool waitForPlay(const platform::SoundRef& sound, qint64 loudBefore, int lengthMs) {
        const bool began = QTest::qWaitFor([&] { return meter.loudFrames > loudBefore; }, kBeginMs);
        // Past the limit the count below shows what came.
        const bool ended = QTest::qWaitFor(
            [&] { return sound->status() != platform::Sound::Status::Playing && meter.quiet(); },
            lengthMs + kBeginMs);
        return began && ended;
    }

    // Plays the sound `kPlays` times, each once the one before has ended,
    // and returns in milliseconds the sound that reached the sink from each
    // play's start to the next play's start.
    QList<qint64> playEach(const platform::SoundRef& sound, int lengthMs) {
        QList<qint64> heard;
        int lost = 0;
        for (int i = 0; i < kPlays && lost < 2; ++i) {
            const qint64 before = meter.loudFrames;
            sound->play();
            lost += waitForPlay(sound, before, lengthMs) ? 0 : 1;
            heard << (meter.loudFrames - before) * 1000 * kFrame / kRate;
        }
        return heard;
    }

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPlayReachesTheSink_data();
    void everyPlayReachesTheSink();
    void overlappingPlaysBothSound_data();
    void overlappingPlaysBothSound();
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

    // The server's events, followed from before the recorder connects: its
    // arrival shows that the feed is live.
    diesWithParent(events);
    connect(&events, &QProcess::readyReadStandardOutput, this,
            [this] { streams.feed(events.readAllStandardOutput()); });
    events.start(QStringLiteral("pactl"), {QStringLiteral("subscribe")});
    QVERIFY2(events.waitForStarted(5000),
             "pactl cannot be started: install pulseaudio-utils (scripts/deps.sh)");
    QTest::qWait(200);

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
    QVERIFY2(QTest::qWaitFor([&] { return streams.subscribed; }, 10000),
             "the server's event feed stays silent");
}

void TestSoundServer::cleanupTestCase() {
    endChild(events);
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
    const platform::SoundRef sound = soundOf(builtIn);
    QVERIFY(sound);
    // One play first, not counted: the server, the recorder and the player
    // are all up and warm before the counted plays.
    const qint64 warm = meter.loudFrames;
    sound->play();
    waitForPlay(sound, warm, lengthMs);

    const QList<qint64> heard = playEach(sound, lengthMs);
    // In full: at least four fifths of the sound's length came through.
    const qint64 full = qint64(lengthMs) * 4 / 5;
    int fullPlays = 0;
    QStringList lengths;
    for (qint64 h : heard) {
        fullPlays += h >= full ? 1 : 0;
        lengths << QString::number(h) + QStringLiteral(" ms");
    }
    qInfo("heard: %s", qPrintable(lengths.join(QStringLiteral(", "))));
    QVERIFY2(fullPlays == kPlays, qPrintable(QStringLiteral("%1 of %2 plays heard in full: %3")
                                                 .arg(fullPlays)
                                                 .arg(kPlays)
                                                 .arg(lengths.join(QStringLiteral(", ")))));
}

void TestSoundServer::overlappingPlaysBothSound_data() {
    everyPlayReachesTheSink_data();
}

// A second play while the first still sounds: both reach the server and
// play there side by side, and the pair sounds at least as long as one play.
// A second play that cut the first off would leave one stream at a time in
// every round. On a busy machine the second stream can open only after a
// short first one has ended, so one round of three side by side is enough.
void TestSoundServer::overlappingPlaysBothSound() {
    QFETCH(bool, builtIn);
    QFETCH(int, lengthMs);
    const platform::SoundRef sound = soundOf(builtIn);
    QVERIFY(sound);
    QStringList rounds;
    int together = 0;
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        const qint64 before = meter.loudFrames;
        streams.reset();
        sound->play();
        const bool began = QTest::qWaitFor([&] { return meter.loudFrames > before; }, kBeginMs);
        sound->play(); // the first is sounding now
        waitForPlay(sound, before, lengthMs);
        const qint64 heard = (meter.loudFrames - before) * 1000 * kFrame / kRate;
        const bool both = began && streams.most >= 2 && heard >= qint64(lengthMs) * 4 / 5;
        together += both ? 1 : 0;
        rounds << QStringLiteral("%1 ms heard, %2 at once").arg(heard).arg(streams.most);
    }
    qInfo("pairs: %s", qPrintable(rounds.join(QStringLiteral("; "))));
    QVERIFY2(together >= 1, qPrintable(QStringLiteral("%1 of %2 pairs played side by side: %3")
                                           .arg(together)
                                           .arg(kRounds)
                                           .arg(rounds.join(QStringLiteral("; ")))));
}

KESTROVA_TEST_MAIN(TestSoundServer)
#include "tst_soundserver.moc"
