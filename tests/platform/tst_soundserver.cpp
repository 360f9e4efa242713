// Plays alerts through the program's own sound path into a sound server of
// the test's own (PulseAudio with a null sink) and checks, from a recording
// of the sink, that every play arrived whole: the built-in gong and a
// director's sweeps in each file format the audio window offers.
#include "app/builtin.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "testenv.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <sys/prctl.h>

namespace {

constexpr int kRate = 16000;        // the recording: mono, 16-bit, 16000 samples a second
constexpr int kFrame = kRate / 100; // 10 ms
constexpr int kFrameMs = 10;
constexpr int kLoud = 500; // a frame with a sample above this is sound
constexpr int kPlays = 12;
// A play has ended once its player says so and the sink has been quiet for
// this long (or sent nothing, as it does when nothing plays).
constexpr int kQuietEndMs = 500;
// The longest a play may take to begin on a loaded machine: only a play that
// never comes waits this long.
constexpr int kBeginMs = 10000;
// Every counted play has the server stop this long once it has begun, as a
// loaded machine stops it: a player that hands its samples to the server
// loses none of them (they play later), a player that keeps pace with a
// clock of its own skips what it could not play in time.
constexpr int kStallMs = 300;

// The sweeps of tests/data/sounds (make-sweeps.sh): 1.5 s rising linearly
// from 400 Hz to 3000 Hz, so a frame's pitch tells which moment of the
// sound it carries.
constexpr double kSweepFromHz = 400.0;
constexpr double kSweepToHz = 3000.0;
constexpr int kSweepMs = 1500;

// A play's opening is heard when a frame of it carries the pitch of the
// sweep's first 50 ms, its close when one carries that of the last 50 ms. A
// whole play always does (its first full frame is centred within the first
// 15 ms); a play that lost its first 50 ms never does (its first frame with a
// pitch is centred 53 ms in or later), and likewise at the end.
constexpr double kOpeningMs = 50.0;
constexpr double kClosingMs = kSweepMs - 50.0;
// A later frame that sits this much earlier in the sweep than one before it
// plays something again. Under a heavy load the sink's monitor, which the
// recording reads, was seen to repeat up to 30 ms once in a while (the
// server going back over what it had mixed ahead when another stream came
// or went); a player that plays a piece of its own again repeats whole
// pieces of the stream it is handed, 20 ms or more each time.
constexpr double kBackMs = 60.0;

double sweepMsOf(double hz) {
    return (hz - kSweepFromHz) / (kSweepToHz - kSweepFromHz) * kSweepMs;
}

// One 10 ms frame of the recording.
struct Frame {
    bool loud = false;
    double hz = 0; // its steady pitch; 0 when it has none (silence, a gap, a mix)
};

// The recording, cut into 10 ms frames. Counting frames rather than timing
// bursts holds when a loaded machine stutters: a play that stalls and goes
// on still delivers every frame, only later.
struct Meter {
    qint64 at = 0;         // samples seen
    qint64 lastLoud = -1;  // the sample that ends the last frame with sound
    qint64 loudFrames = 0; // frames with sound, all told
    QList<Frame> frames;
    QByteArray pending;
    QElapsedTimer lastData;
    // Pitch from rising zero crossings, each counted only after the wave
    // has gone below -kLoud, so that the faint noise of a codec's silence
    // makes none.
    bool armed = false;
    int prev = 0;
    QList<double> crossings; // within the current frame, in samples

    void feed(const QByteArray& data) {
        lastData.start();
        pending += data;
        const qsizetype frameBytes = 2 * kFrame;
        qsizetype done = 0;
        for (; pending.size() - done >= frameBytes; done += frameBytes) {
            Frame f;
            crossings.clear();
            for (int i = 0; i < kFrame; ++i) {
                const qsizetype b = done + 2 * i;
                const int s =
                    qint16(quint16(quint8(pending[b])) | quint16(quint8(pending[b + 1])) << 8);
                f.loud = f.loud || s > kLoud || s < -kLoud;
                if (s < -kLoud) armed = true;
                if (armed && prev < 0 && s >= 0) {
                    crossings << i - 1 + double(-prev) / double(s - prev);
                    armed = false;
                }
                prev = s;
            }
            f.hz = steadyHz();
            at += kFrame;
            frames << f;
            if (f.loud) {
                ++loudFrames;
                lastLoud = at;
            }
        }
        pending.remove(0, done);
    }

    // The frame's pitch when its periods are all alike: a frame cut by
    // silence (a late buffer) or holding two plays at once has none.
    double steadyHz() const {
        if (crossings.size() < 4) return 0;
        double shortest = kFrame, longest = 0;
        for (qsizetype i = 1; i < crossings.size(); ++i) {
            const double period = crossings[i] - crossings[i - 1];
            shortest = std::min(shortest, period);
            longest = std::max(longest, period);
        }
        if (longest > 1.25 * shortest) return 0;
        const double hz =
            double(crossings.size() - 1) * kRate / (crossings.last() - crossings.first());
        return hz >= kSweepFromHz - 100 && hz <= kSweepToHz + 100 ? hz : 0;
    }

    bool quiet() const {
        return at - lastLoud >= qint64(kQuietEndMs) * kRate / 1000 ||
               (lastData.isValid() && lastData.elapsed() > 2 * kQuietEndMs);
    }
};

// What one play delivered.
struct Play {
    int loudFrames = 0;
    // For a sweep: how many frames carried its pitch, the earliest and the
    // latest moment of it heard, and whether its frames came in order.
    int pitchedFrames = 0;
    double fromMs = 0;
    double toMs = 0;
    bool inOrder = true;
    double backFromMs = 0, backToMs = 0; // the first step back, when not in order

    qint64 heardMs() const { return qint64(loudFrames) * kFrameMs; }
};

Play playOf(const QList<Frame>& frames) {
    Play p;
    for (const Frame& f : frames) {
        p.loudFrames += f.loud ? 1 : 0;
        if (!f.loud || f.hz <= 0) continue;
        const double ms = sweepMsOf(f.hz);
        const bool first = p.pitchedFrames++ == 0;
        if (!first && ms < p.toMs - kBackMs && p.inOrder) {
            p.inOrder = false;
            p.backFromMs = p.toMs;
            p.backToMs = ms;
        }
        p.fromMs = first ? ms : std::min(p.fromMs, ms);
        p.toMs = first ? ms : std::max(p.toMs, ms);
    }
    return p;
}

// How many 10 ms frames of a 16-bit PCM WAV file hold sound, as the
// recording counts them: its whole content, in frames.
int loudFramesOfWav(const QByteArray& wav) {
    auto u16 = [&](qsizetype at) { return int(quint8(wav[at])) | int(quint8(wav[at + 1])) << 8; };
    auto u32 = [&](qsizetype at) { return qint64(u16(at)) | qint64(u16(at + 2)) << 16; };
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") return -1;
    int channels = 0, rate = 0, bits = 0;
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const qint64 size = u32(at + 4);
        const qsizetype body = at + 8;
        if (size > wav.size() - body) return -1;
        if (id == "fmt " && size >= 16) {
            channels = u16(body + 2);
            rate = int(u32(body + 4));
            bits = u16(body + 14);
        }
        if (id == "data") {
            if (channels < 1 || rate < 100 || bits != 16) return -1;
            const qint64 frameSamples = rate / 100;
            const qint64 samples = size / 2 / channels;
            int loud = 0;
            for (qint64 f = 0; f * frameSamples < samples; ++f) {
                bool sound = false;
                for (qint64 i = f * frameSamples; i < std::min(samples, (f + 1) * frameSamples);
                     ++i) {
                    int sum = 0;
                    for (int c = 0; c < channels; ++c)
                        sum += qint16(u16(body + 2 * (i * channels + c)));
                    sound = sound || std::abs(sum / channels) > kLoud;
                }
                loud += sound ? 1 : 0;
            }
            return loud;
        }
        at = body + size + (size & 1);
    }
    return -1;
}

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

// Even when this program dies, the daemon and the recorder go with it. The
// daemon is sent SIGKILL, which also ends it while it is stopped (a stall).
void diesWithParent(QProcess& p, int signal = SIGTERM) {
    p.setChildProcessModifier([signal] { ::prctl(PR_SET_PDEATHSIG, signal); });
}

// Through the program's own paths: the built-in accessor, and the loading of
// a chosen file on the Qt platform. No file: the built-in gong.
platform::SoundRef soundOf(const QString& file) {
    return file.isEmpty()
               ? builtin::_x_gong()
               : platform::loadCustomSound(QStringLiteral(KESTROVA_TEST_DATA "/sounds/") + file);
}

} // namespace

class TestSoundServer : public QObject {
    Q_OBJECT
    QProcess daemon;
    QProcess recorder;
    QProcess events;
    Meter meter;
    Streams streams;

    // Waits for the sound to begin (false when it never does), stalls the
    // server when asked to once it has, then waits for every play of the
    // sound to end and the sink to go quiet. A play may begin late: loading
    // may still be decoding the file when it is asked for.
    bool waitForPlay(const platform::SoundRef& sound, qint64 loudBefore, int lengthMs,
                     bool stall = false) {
        const bool began = QTest::qWaitFor([&] { return meter.loudFrames > loudBefore; }, kBeginMs);
        // Only a running daemon's own id: kill(0) would stop this program too.
        const auto pid = pid_t(daemon.state() == QProcess::Running ? daemon.processId() : 0);
        if (began && stall && pid > 0) {
            ::kill(pid, SIGSTOP);
            QTest::qWait(kStallMs);
            ::kill(pid, SIGCONT);
        }
        // Past the limit the frames below show what came.
        const bool ended = QTest::qWaitFor(
            [&] { return sound->status() != platform::Sound::Status::Playing && meter.quiet(); },
            lengthMs + kBeginMs);
        return began && ended;
    }

    // Plays the sound `kPlays` times, each once the one before has ended and
    // each with a stall of the server, and returns what each play delivered:
    // the recording from its start to the next play's start.
    QList<Play> playEach(const platform::SoundRef& sound, int lengthMs) {
        QList<Play> plays;
        int lost = 0;
        for (int i = 0; i < kPlays && lost < 2; ++i) {
            const qsizetype first = meter.frames.size();
            const qint64 before = meter.loudFrames;
            sound->play();
            lost += waitForPlay(sound, before, lengthMs, true) ? 0 : 1;
            plays << playOf(meter.frames.mid(first));
        }
        return plays;
    }

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPlayIsWhole_data();
    void everyPlayIsWhole();
    void overlappingPlaysBothSound_data();
    void overlappingPlaysBothSound();
    void playOutlivesItsSound();
    void quittingWhileItSoundsEndsCleanly_data();
    void quittingWhileItSoundsEndsCleanly();
};

void TestSoundServer::initTestCase() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QVERIFY2(!runtime.isEmpty() && runtime.startsWith(testenv::home()),
             "the server must live in the test's own runtime folder");
    const QString socket = runtime + QStringLiteral("/pulse/native");

    // Started before anything of Qt Multimedia, which looks for the server
    // once per run.
    diesWithParent(daemon, SIGKILL);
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

    // One play of the gong, not counted: the server, the recorder and Qt's
    // link to the server are all up and warm before the counted plays. Each
    // file's first play after loading it counts.
    const platform::SoundRef gong = builtin::_x_gong();
    QVERIFY(gong);
    const qint64 warm = meter.loudFrames;
    gong->play();
    waitForPlay(gong, warm, 2000);
}

void TestSoundServer::cleanupTestCase() {
    endChild(events);
    endChild(recorder);
    endChild(daemon);
}

void TestSoundServer::everyPlayIsWhole_data() {
    QTest::addColumn<QString>("file"); // none: the built-in gong
    QTest::addColumn<int>("lengthMs"); // of the file's sound
    QTest::newRow("built-in gong") << QString() << 2000;
    QTest::newRow("wav 44.1 kHz stereo 16-bit") << QStringLiteral("sweep-44k.wav") << kSweepMs;
    QTest::newRow("wav 48 kHz stereo 16-bit") << QStringLiteral("sweep-48k.wav") << kSweepMs;
    QTest::newRow("mp3") << QStringLiteral("sweep.mp3") << kSweepMs;
    QTest::newRow("ogg") << QStringLiteral("sweep.ogg") << kSweepMs;
    QTest::newRow("flac 16-bit") << QStringLiteral("sweep-16bit.flac") << kSweepMs;
    QTest::newRow("flac 24-bit") << QStringLiteral("sweep-24bit.flac") << kSweepMs;
}

// Every play, each once the one before has ended, delivers its whole sound:
// at least 95% of its frames (a play cut short or missing pieces has fewer)
// and, for a sweep, its opening and its close, in order.
void TestSoundServer::everyPlayIsWhole() {
    QFETCH(QString, file);
    QFETCH(int, lengthMs);
    QVERIFY(daemon.state() == QProcess::Running && recorder.state() == QProcess::Running);
    const platform::SoundRef sound = soundOf(file);
    QVERIFY2(sound, qPrintable(file + QStringLiteral(" does not load as a sound")));
    const bool sweep = !file.isEmpty();
    // The gong fades out: its sound is the frames of its own file that the
    // recording would count as sound.
    int ownFrames = lengthMs / kFrameMs;
    if (!sweep) {
        QFile gong(sound->path());
        QVERIFY2(gong.open(QIODevice::ReadOnly), qPrintable(sound->path()));
        ownFrames = loudFramesOfWav(gong.readAll());
        QVERIFY2(
            ownFrames > 100,
            qPrintable(QStringLiteral("gong.wav has %1 sound frames of 10 ms").arg(ownFrames)));
    }
    const int leastFrames = (ownFrames * 95 + 99) / 100;

    const QList<Play> plays = playEach(sound, lengthMs);
    int whole = 0;
    QStringList heard;
    QStringList faults;
    for (qsizetype i = 0; i < plays.size(); ++i) {
        const Play& p = plays[i];
        const QString n = QString::number(i + 1);
        QStringList missing;
        if (p.loudFrames < leastFrames)
            missing
                << QStringLiteral("%1 ms short").arg(qint64(ownFrames - p.loudFrames) * kFrameMs);
        if (sweep) {
            heard << (p.pitchedFrames == 0 ? QStringLiteral("%1 ms (no sweep)").arg(p.heardMs())
                                           : QStringLiteral("%1 ms (sweep %2-%3 ms)")
                                                 .arg(p.heardMs())
                                                 .arg(qRound(p.fromMs))
                                                 .arg(qRound(p.toMs)));
            if (p.pitchedFrames == 0) {
                missing << QStringLiteral("no frame of the sweep heard");
            } else {
                if (p.fromMs >= kOpeningMs) missing << QStringLiteral("first 50 ms missing");
                if (p.toMs <= kClosingMs) missing << QStringLiteral("last 50 ms missing");
                if (!p.inOrder)
                    missing << QStringLiteral("out of order (%1 ms of the sweep after %2 ms)")
                                   .arg(qRound(p.backToMs))
                                   .arg(qRound(p.backFromMs));
            }
        } else {
            heard << QStringLiteral("%1 ms").arg(p.heardMs());
        }
        if (missing.isEmpty())
            ++whole;
        else
            faults << QStringLiteral("play %1: %2").arg(n, missing.join(QStringLiteral(", ")));
    }
    for (qsizetype i = plays.size(); i < kPlays; ++i)
        faults << QStringLiteral("play %1 not made: two plays never began").arg(i + 1);
    const QString report = QStringLiteral("%1 of %2 plays whole: %3")
                               .arg(whole)
                               .arg(kPlays)
                               .arg(heard.join(QStringLiteral(", ")));
    qInfo("%s", qPrintable(report));
    QVERIFY2(whole == kPlays,
             qPrintable(report + QStringLiteral("; ") + faults.join(QStringLiteral("; "))));
}

void TestSoundServer::overlappingPlaysBothSound_data() {
    QTest::addColumn<QString>("file"); // none: the built-in gong
    QTest::addColumn<int>("lengthMs");
    QTest::newRow("built-in gong") << QString() << 2000;
    QTest::newRow("wav 44.1 kHz stereo 16-bit") << QStringLiteral("sweep-44k.wav") << kSweepMs;
}

// A second play while the first still sounds: both reach the server and
// play there side by side, and the pair sounds at least as long as one play.
// A second play that cut the first off would leave one stream at a time in
// every round. On a busy machine the second stream can open only after a
// short first one has ended, so one round of three side by side is enough.
void TestSoundServer::overlappingPlaysBothSound() {
    QFETCH(QString, file);
    QFETCH(int, lengthMs);
    const platform::SoundRef sound = soundOf(file);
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

// The director picks another sound while a test of the first still sounds:
// the sound is let go at once, and its play still arrives whole.
void TestSoundServer::playOutlivesItsSound() {
    platform::SoundRef sound = soundOf(QStringLiteral("sweep-44k.wav"));
    QVERIFY(sound);
    const qsizetype first = meter.frames.size();
    const qint64 before = meter.loudFrames;
    QVERIFY(sound->play());
    sound.reset();
    QVERIFY(QTest::qWaitFor([&] { return meter.loudFrames > before; }, kBeginMs));
    QVERIFY(QTest::qWaitFor([&] { return meter.quiet() && streams.live.isEmpty(); },
                            kSweepMs + kBeginMs));
    const Play p = playOf(meter.frames.mid(first));
    const QString heard = QStringLiteral("%1 ms (sweep %2-%3 ms)")
                              .arg(p.heardMs())
                              .arg(qRound(p.fromMs))
                              .arg(qRound(p.toMs));
    QVERIFY2(p.loudFrames >= (kSweepMs / kFrameMs) * 95 / 100 && p.fromMs < kOpeningMs &&
                 p.toMs > kClosingMs && p.inOrder,
             qPrintable(heard));
}

void TestSoundServer::quittingWhileItSoundsEndsCleanly_data() {
    QTest::addColumn<int>("afterMs"); // from the plays' start to the quit
    for (int ms : {0, 10, 30, 60, 300})
        QTest::newRow(qPrintable(QStringLiteral("%1 ms").arg(ms))) << ms;
}

// The program quits while the gong and a director's sound still sound, at
// moments from before the first sample to the middle of the plays: it ends
// with its own exit code, never aborted by the sound library, on every run.
void TestSoundServer::quittingWhileItSoundsEndsCleanly() {
    QFETCH(int, afterMs);
    for (int run = 0; run < 8; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        diesWithParent(child, SIGKILL);
        // The child keeps this program's environment: the same server.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--play-and-quit"), QString::number(afterMs)});
        const bool ended = child.waitForFinished(30000);
        if (!ended) child.kill();
        const QString said = QString::fromLocal8Bit(child.readAll()).right(600);
        QVERIFY2(ended, qPrintable(QStringLiteral("run %1 did not end: %2").arg(run).arg(said)));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(QStringLiteral("run %1 ended with status %2, code %3: %4")
                                .arg(run)
                                .arg(int(child.exitStatus()))
                                .arg(child.exitCode())
                                .arg(said)));
    }
}

// The child of quittingWhileItSoundsEndsCleanly: on the parent's server, the
// gong once and a sweep twice, then the application quits.
static int playAndQuit(int argc, char** argv) {
    QApplication app(argc, argv);
    const int afterMs = QByteArray(argv[2]).toInt();
    const platform::SoundRef gong = builtin::_x_gong();
    const platform::SoundRef sweep = soundOf(QStringLiteral("sweep-44k.wav"));
    if (!gong || !sweep) return 3;
    gong->play();
    sweep->play();
    sweep->play();
    QTimer::singleShot(afterMs, &app, &QCoreApplication::quit);
    return app.exec();
}

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--play-and-quit") == 0) return playAndQuit(argc, argv);
    testenv::prepare();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    form::prepareApplication();
    TestSoundServer tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_soundserver.moc"
